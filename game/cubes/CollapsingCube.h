#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Rigidbody;
class Routine;
}  // namespace engine

namespace Korvane {

// The broken-up cube a merge leaves behind: its pieces fly apart, shrink and vanish.
class CollapsingCube : public engine::Behaviour {
public:
    float delayDestroy = 2.0f;  // seconds over which the pieces shrink
    std::vector<engine::Ref<engine::MeshRenderer>> pieceCube;
    std::vector<engine::Ref<engine::Rigidbody>> rb;

    void SetMaterial(std::shared_ptr<engine::Material> mat);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Collapse();
};

}  // namespace Korvane
