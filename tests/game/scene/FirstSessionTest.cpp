// A player's first session on the real scene, through the real input path: they follow the hand.

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/app/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/economy/Inventory.h"
#include "game/scene/MosaicCubesGame.h"
#include "game/scene/TutorialMessageTemplates.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/scene/GameInProcess.h"

namespace Korvane {
namespace {

using engine::Vector2;
using engine::Vector3;

// Plays with seed 1, so the opening board and the hand's choice of cubes repeat from run to run.
class FirstSessionTest : public ::testing::Test, protected Korvane::testing::GameInProcess {
protected:
    FirstSessionTest() { Start(1); }

    HandTutorial& Hand() const { return *Tutorial::instance->handTutorial; }
    // The hand shrinks as it presses. The limit is 0.99 and not 1 so that rounding in a resting
    // scale does not count as a press.
    bool HandPressing() const { return Hand().active && Hand().hand_root->localScale().x < 0.99f; }

    // The board's cube nearest the hand's waypoint, across the board.
    Cube3D* CubeUnder(int point) const {
        // Height is left out, since the hand's waypoint need not lie at the cube's height. On a
        // tie the earlier cube in the list wins, and with no cubes the result is null, so callers
        // must check it.
        const Vector3 at = Hand().points[static_cast<std::size_t>(point)]->position();
        Cube3D* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const auto& ref : Controllers::Level->cubes()) {
            Cube3D* cube = ref.get();
            if (!cube) continue;
            const Vector3 p = cube->transform().position();
            const float d = glm::length(Vector2{p.x - at.x, p.z - at.z});
            if (d < best) {
                best = d;
                nearest = cube;
            }
        }
        return nearest;
    }
    Vector2 Screen(Vector3 world) const {
        const Vector3 p = Data::Camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Where the finger goes so that the carried cube hovers over `target`.
    Vector2 Over(const Cube3D& target) const {
        // The carried cube hangs at the finger's point plus this offset, so the offset is taken
        // off first: with 1 in z and a target at z = 5, the finger goes to z = 4.
        const Vector3 offset = Data::GameSettings->catchedCubePosOffset;
        const Vector3 p = target.transform().position();
        return Screen({p.x - offset.x, 0.0f, p.z - offset.z});
    }
    bool CardShown() const { return loop->scene().Find(kTutorialMessageName) != nullptr; }

};

// Times are game seconds, which advance only through Frame, so the limits do not depend on the
// machine's speed.
TEST_F(FirstSessionTest, ThePlayerFollowsTheHandMergesAndTheFirstCardFollowsTheirMerge) {
    while (!HandPressing() && Now() < 10.0) Frame();
    ASSERT_TRUE(HandPressing()) << "the hand never pressed";
    const double handPressed = Now();
    Cube3D* pressed = CubeUnder(0);
    Cube3D* partner = CubeUnder(1);
    ASSERT_TRUE(pressed && partner);
    // The hand must show a pair with equal numbers, or copying it would not lead to a merge.
    ASSERT_EQ(pressed->number, partner->number);
    EXPECT_EQ(pressed->state, Cube3D::TypeState::Idle) << "the hand pressed a cube that cannot be caught";
    const engine::GameObject* hint = Hand().hint.get();
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->activeInHierarchy()) << "the hand shows without its words";

    // The player reacts within 0.2 s, as a player copying the hand would.
    for (int frame = 0; frame < 9; ++frame) Frame();
    // The press reaches the game in the Frame that follows. Nine frames of waiting and this one
    // make 10/60, about 0.17 s, which keeps within the 0.2 s checked below.
    input.Press(Screen(pressed->transform().position() + Vector3{0.0f, 0.45f, 0.0f}));
    Frame();
    ASSERT_LE(Now() - handPressed, 0.2);
    EXPECT_EQ(pressed->state, Cube3D::TypeState::Catched);
    EXPECT_FALSE(hint->activeInHierarchy()) << "the words outstay the hand";
    // No frame runs here: the drag is only queued and plays out during the loop below.
    input.MoveTo(Over(*partner), 30).Wait(20).Release();

    // A Ref turns empty once its cube is destroyed, so it can be tested after the merge, when the
    // plain pointer may no longer be used.
    const engine::Ref<Cube3D> carried = pressed;
    const Statistics& statistics = Data::Inventory->Statistics;
    double merged = -1.0;
    // The merge time stays at -1 until a merge is counted. The checks come before the count is
    // read, so they also cover the frame of the merge itself: the card has to appear in a later
    // one.
    for (; Now() < handPressed + 6.0 && merged < 0.0; Frame()) {
        EXPECT_EQ(Data::Inventory->FireNumber(), 0) << "a refill fired before the player's merge";
        EXPECT_FALSE(CardShown()) << "a card came before the player's merge";
        if (statistics.MergesMade() > 0) merged = Now();
    }
    // Stops here on failure, because the wait for the card is measured from the merge time.
    ASSERT_GE(merged, 0.0) << "the player's merge never happened";
    EXPECT_FALSE(carried) << "the merge was not the carried cube's";

    while (!CardShown() && Now() < merged + 3.0) Frame();
    EXPECT_TRUE(CardShown()) << "no card followed the player's merge";
    EXPECT_TRUE(Tutorial::instance->IsTutorial());
}

}  // namespace
}  // namespace Korvane
