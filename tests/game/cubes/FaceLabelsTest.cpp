// The labels on a board cube's faces as the camera sees them: upright on top whatever the cube's
// turn, and with the tier's shape beside the number once the tier-marks setting is on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/cubes/CubePresets.h"
#include "game/cubes/CubeTexts.h"
#include "game/shared/Data.h"
#include "tests/game/cubes/CubeScene.h"

namespace Korvane::testing {
namespace {

class FaceLabels : public CubeScene {
protected:
    // The label whose face looks up, and how well its up agrees with the camera's (1: upright).
    static const engine::TextMesh& TopLabel(const Cube3D& cube) {
        const engine::TextMesh* top = nullptr;
        for (const auto& label : cube.texts->texts) {
            const engine::Vector3 outwards = -label->transform().forward();
            if (outwards.y > 0.9f) top = label.get();
        }
        return *top;
    }
    static float Upright(const engine::TextMesh& label) {
        return glm::dot(label.transform().up(), Data::Camera->transform().up());
    }
};

TEST_F(FaceLabels, TheTopNumberReadsUprightHoweverTheCubeIsTurned) {
    for (float turn : {0.0f, 90.0f, 180.0f, 270.0f, 200.0f}) {
        Cube3D& cube = MakeCube(8, {0.0f, 0.5f, 5.0f});
        cube.transform().SetRotation(engine::Euler({0.0f, turn, 0.0f}));
        RunFrames(1);
        EXPECT_GT(Upright(TopLabel(cube)), 0.6f) << "turned " << turn;
        scene.Destroy(cube.gameObject());
    }
}

TEST_F(FaceLabels, ARestingCubeTurnedAgainReadsUprightAgain) {
    Cube3D& cube = MakeCube(8, {0.0f, 0.5f, 5.0f});
    RunFrames(3);  // settled: the labels are not turned again while nothing changes
    for (float turn : {90.0f, 180.0f, 0.0f, 270.0f}) {
        cube.transform().SetRotation(engine::Euler({0.0f, turn, 0.0f}));
        RunFrames(2);
        EXPECT_GT(Upright(TopLabel(cube)), 0.6f) << "turned " << turn;
    }
    // A label turned by hand while the cube rests is put right again.
    engine::Transform& top = TopLabel(cube).transform();
    top.SetLocalRotation(top.localRotation() * engine::Euler({0.0f, 0.0f, 180.0f}));
    RunFrames(1);
    EXPECT_GT(Upright(TopLabel(cube)), 0.6f);
}

TEST_F(FaceLabels, TierShapesShowWhileTheSettingIsOnAndDifferWithinEightTiers) {
    Cube3D& cube = MakeCube(16, {0.0f, 0.5f, 5.0f});
    RunFrames(1);
    ASSERT_EQ(cube.texts->marks.size(), cube.texts->texts.size());
    for (const auto& mark : cube.texts->marks) EXPECT_FALSE(mark->enabled()) << "off by default";

    Data::UserSettings.IsTierMarks = true;
    RunFrames(1);
    for (const auto& mark : cube.texts->marks) {
        EXPECT_TRUE(mark->enabled());
        EXPECT_EQ(mark->text, CubeTexts::GetTierMark(16));
        EXPECT_EQ(mark->color, Data::CubePresets->GetTextColorByNumber(16));
    }
    Data::UserSettings.IsTierMarks = false;
    RunFrames(1);
    EXPECT_FALSE(cube.texts->marks.front()->enabled());

    const auto& presets = Data::CubePresets->presets;
    for (std::size_t i = 0; i + 8 < presets.size(); ++i) {
        std::set<std::string> shapes;
        for (std::size_t j = i; j <= i + 8; ++j) shapes.insert(CubeTexts::GetTierMark(presets[j].number));
        EXPECT_EQ(shapes.size(), 9u) << "from " << presets[i].number;
    }
    EXPECT_EQ(CubeTexts::GetTierMark(3), "") << "no preset, no shape";
}

}  // namespace
}  // namespace Korvane
