// Taking a shot back on the real scene, through the real input path.

#include <gtest/gtest.h>


#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/economy/CubeCollapsedWindow.h"
#include "game/economy/Inventory.h"
#include "game/flow/GameController.h"
#include "game/rewind/RewindController.h"
#include "game/scene/MosaicCubesGame.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "tests/game/save/TempDataFolder.h"

namespace Korvane {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;

// A board past the tutorial: a minute of the bot's play, then the player's hand on it.
class RewindTest : public ::testing::Test {
protected:
    RewindTest() {
        const std::string prepare = std::string(MOSAIC_BINARY) + " --headless --bot --seconds 60 --seed 5 --data-dir " +
                                    folder.path().string() + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(prepare.c_str()), 0);
        options.headless = true;
        options.seed = 5;
        options.dataDir = folder.path();
        options.resourcesRoot = MOSAIC_SOURCE_DIR "/assets/resources";
        EXPECT_EQ(engine::PrepareRun(options), 0);
        loop = std::make_unique<engine::FrameLoop>(game, options);
        loop->scene().GetService<engine::InputSystem>().SetBackend(&input);
        rewind = loop->scene().Find("Rewind")->GetComponent<RewindController>();
        while (GameController::GameState() != TypeGameState::Run && loop->gameSeconds() < 10.0) Frame();
        Frames(60);
        Controllers::Events->OnRewind.Add(this, [this](int) { atRewind = Report(); });
    }
    ~RewindTest() override { loop->scene().GetService<engine::InputSystem>().SetBackend(nullptr); }

    void Frame() { loop->Frame(kFrame, loop->gameSeconds() + kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void PlayInput() {
        while (!input.done()) Frame();
    }
    // What a shot can change, as the report tells it.
    nlohmann::json Report() {
        nlohmann::json report;
        game.AddToReport(loop->scene(), report);
        // Time goes on through a rewind.
        report["records"].erase("seconds_played");
        report["records"].erase("longest_session");
        return {{"board", report["board"]}, {"score", report["score"]}, {"merges", report["merges"]},
                {"record", report["record"]}, {"coins", report["coins"]}, {"fire_number", report["fire_number"]},
                {"multiplier", report["multiplier"]}, {"mosaic", report["mosaic"]}, {"box", report["box"]},
                {"coins_to_chest", report["coins_to_chest"]}, {"records", report["records"]}};
    }
    Vector2 Screen(Vector3 world) const {
        const Vector3 p = Data::Camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The smallest pair of equal cubes (no record comes of it) once the board is at rest, with
    // nothing on its way anywhere.
    std::pair<Cube3D*, Cube3D*> RestingPair() {
        for (int tries = 0; tries < 1200; ++tries, Frame()) {
            if (!Controllers::Level || !BoardAtRest(loop->scene(), nullptr, rewind->boxes.get())) continue;
            std::pair<Cube3D*, Cube3D*> smallest{nullptr, nullptr};
            for (const auto& a : Controllers::Level->cubes()) {
                for (const auto& b : Controllers::Level->cubes()) {
                    const bool pair = a.get() != b.get() && a->number == b->number;
                    if (pair && (!smallest.first || a->number < smallest.first->number)) smallest = {a.get(), b.get()};
                }
            }
            if (smallest.first) return smallest;
        }
        return {nullptr, nullptr};
    }
    // Catches a cube of an equal pair, carries it over its partner and drops it; returns the
    // board as it was caught.
    nlohmann::json Shoot() {
        auto [pressed, partner] = RestingPair();
        EXPECT_TRUE(pressed && partner);
        if (!pressed) return {};
        nlohmann::json before = Report();
        input.Press(Screen(pressed->transform().position() + Vector3{0.0f, 0.45f, 0.0f}));
        Frame();
        EXPECT_EQ(pressed->state, Cube3D::TypeState::Catched);
        const Vector3 offset = Data::GameSettings->catchedCubePosOffset;
        const Vector3 p = partner->transform().position();
        input.MoveTo(Screen({p.x - offset.x, 0.0f, p.z - offset.z}), 30).Wait(20).Release();
        PlayInput();
        return before;
    }
    // The board as caught, with the rewind counted and paid for.
    static nlohmann::json Rewound(nlohmann::json caught, int price) {
        caught["coins"] = caught["coins"].get<int>() - price;
        caught["records"]["rewinds_used"] = caught["records"]["rewinds_used"].get<int>() + 1;
        caught["records"]["coins_spent"] = caught["records"]["coins_spent"].get<int>() + price;
        return caught;
    }
    void TapRewind() {
        const auto* rect = loop->scene().Find("RewindButton")->GetComponent<engine::RectTransform>();
        input.Tap(rect->screenRect().center());
        PlayInput();
    }

    Korvane::testing::TempDataFolder folder;
    engine::RunOptions options;
    MosaicCubesGame game;
    std::unique_ptr<engine::FrameLoop> loop;
    engine::InputScript input;
    RewindController* rewind = nullptr;
    nlohmann::json atRewind;
};

TEST_F(RewindTest, RewindPutsBackTheCaughtBoardFreeOnceThenForItsPrice) {
    const nlohmann::json caught = Shoot();
    const int mergesBefore = caught["merges"].get<int>();
    ASSERT_TRUE(rewind->offered());
    Frames(40);  // the merge and what it set off
    ASSERT_GT(Data::Inventory->Statistics.MergesMade(), mergesBefore);
    ASSERT_TRUE(rewind->offered());
    ASSERT_NE(Report(), caught);
    TapRewind();
    ASSERT_FALSE(atRewind.is_null()) << "the button did not rewind";
    EXPECT_EQ(atRewind, Rewound(caught, 0));
    EXPECT_FALSE(rewind->offered());
    EXPECT_FALSE(loop->scene().Find("RewindButton"));

    // The board goes on from there; the next rewind costs the price.
    // Enough for the price, and far enough below the box's that the coins of the shot, and those
    // still on their way to the chest, do not fill it up.
    Data::Inventory->Coins = Data::GameSettings->rewindPrice;
    ASSERT_LT(Data::GameSettings->rewindPrice, Data::GameSettings->pandorasBoxPrice);
    atRewind = nullptr;
    nlohmann::json second = Shoot();
    ASSERT_TRUE(rewind->offered());
    Frames(10);
    TapRewind();
    ASSERT_FALSE(atRewind.is_null());
    EXPECT_EQ(atRewind, Rewound(second, Data::GameSettings->rewindPrice));
}

TEST_F(RewindTest, RewindAfterARecordWindowIsRefused) {
    Shoot();
    ASSERT_TRUE(rewind->offered());
    // The shot made a record big enough for its window.
    Controllers::CubeCollapsedWindow->OnShow(Data::GameSettings->minCubeForRecordWindow);
    Frame();
    EXPECT_FALSE(rewind->offered());
    EXPECT_FALSE(rewind->Rewind());
    EXPECT_TRUE(atRewind.is_null());
}

}  // namespace
}  // namespace Korvane
