#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class GameObject;
}

namespace Korvane {

class CubeTexts;

// A cube that only shows a number in its preset's looks: no physics, no input.
class Cube3DReward : public engine::Behaviour {
public:
    int number = 2;
    // Template values.
    engine::Ref<engine::GameObject> body;
    std::vector<engine::Ref<engine::MeshRenderer>> renderersBody;  // entries may be empty
    engine::Ref<CubeTexts> texts;

    void SetNumber(int value);
    // Dresses the body and the labels for `number`; a number without a preset leaves the body bare.
    void Init();

    void Start() override;
};

}  // namespace Korvane
