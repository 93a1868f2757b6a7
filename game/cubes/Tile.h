#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Korvane {

// A floor tile that picks its material and colour at random when it wakes.
class Tile : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> rend;
    std::vector<std::shared_ptr<engine::Material>> materials;  // not empty while the flag is on
    std::vector<engine::Color> colors;                         // not empty while the flag is on
    bool isSetRandomMaterial = true;
    bool isSetRandomColor = true;

    void Awake() override;
};

}  // namespace Korvane
