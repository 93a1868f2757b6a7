/*
 * One switch to the mosaic and one back are followed on a virtual clock, with checks placed just
 * before and just after each moment that matters. The fixture starts the whole game frame first
 * and then adds the location controller, so the switch acts on a running game.
 */
#include "game/mosaic/LocationController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"
#include "game/flow/GameController.h"
#include "tests/game/flow/GameFrameScene.h"
#include "tests/game/mosaic/LocationRig.h"

namespace Korvane::testing {
namespace {

class LocationControllerTest : public GameFrameScene {
protected:
    void SetUp() override {
        Start();
        engine::Scene::BuildScope build(scene);
        location = &MakeLocationController(scene);
    }
    void Listen() {
        // The test calls this after the start, so only later announcements are collected.
        Controllers::Events->OnSwitchLocation.Add(this, [this](TypeLocation l) { announced.push_back(l); });
    }
    bool MosaicShown() const { return location->mosaicCamera->gameObject().activeSelf(); }

    LocationController* location = nullptr;
    std::vector<TypeLocation> announced;
};

TEST_F(LocationControllerTest, TheSwitchHappensUnderTheCurtainAndIsAnnouncedAtEightTenths) {
    Run(0.1);
    Listen();
    EXPECT_FALSE(MosaicShown());
    location->SwitchLocation(TypeLocation::Mosaic);
    Run(0.2);
    location->SwitchLocation(TypeLocation::Main);  // ignored: a switch is under way
    Run(0.18);
    EXPECT_EQ(GameController::GameState(), TypeGameState::Run);
    EXPECT_FALSE(MosaicShown());
    // The checks above ran at 0.2 + 0.18 = 0.38 s; this step reaches 0.42 s, so the swap lies
    // between them.
    Run(0.04);
    EXPECT_EQ(GameController::GameState(), TypeGameState::Pause);
    EXPECT_TRUE(MosaicShown());
    EXPECT_FALSE(location->gameMenu->activeSelf());
    EXPECT_TRUE(location->curtain->blocksRaycasts());
    // This reaches 0.78 s and the next step 0.82 s, either side of the announcement.
    Run(0.36);
    EXPECT_TRUE(announced.empty());
    Run(0.04);
    EXPECT_EQ(announced, std::vector<TypeLocation>{TypeLocation::Mosaic});
    EXPECT_FALSE(location->curtain->blocksRaycasts());
    EXPECT_GT(location->curtain->alpha(), 0.5f);  // still fading out, until 2 s
    // 0.82 + 1.3 = 2.12 s, past the end of the fade.
    Run(1.3);
    EXPECT_LT(location->curtain->alpha(), 0.01f);

    location->SwitchLocation(TypeLocation::Main);
    Run(0.9);
    EXPECT_EQ(GameController::GameState(), TypeGameState::Run);
    EXPECT_EQ(announced.back(), TypeLocation::Main);
}

}  // namespace
}  // namespace Korvane::testing
