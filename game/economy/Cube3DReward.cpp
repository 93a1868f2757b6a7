/*
 * Shows a number on a display cube by setting the body's material and the label texts. SetNumber
 * may come before or after Start, because both dress the cube from the stored number.
 */
#include "game/economy/Cube3DReward.h"

#include "game/cubes/CubePresets.h"
#include "game/cubes/CubeTexts.h"
#include "game/shared/Data.h"

namespace Korvane {

void Cube3DReward::Start() { Init(); }

void Cube3DReward::SetNumber(int value) {
    number = value;
    Init();
}

void Cube3DReward::Init() {
    const auto material = Data::CubePresets->GetMaterialByNumber(number);
    for (const auto& renderer : renderersBody) {
        if (renderer) renderer->SetSharedMaterial(material);
    }
    texts->SetNumber(number);
}

}  // namespace Korvane
