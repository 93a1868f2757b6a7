#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // none for a static collider
    GameObject* gameObject = nullptr;
};

// The current scene's physics world, as game code reaches it.
class Physics {
public:
    static constexpr int kAllLayers = ~0;

    // The nearest non-trigger collider on a layer of `layerMask` (bit n for layer n) that the ray
    // meets within `maxDistance`. Transforms set since the last step are taken into account.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
