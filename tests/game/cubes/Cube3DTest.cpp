/*
 * Runs real cubes through physics and time and checks how they change state, merge, pause, fall,
 * leave the board and die. Each test builds its cubes with the fixture, steps the scene by frames
 * or seconds, then reads the state, the body, the sounds playing or the recorded merges. Times are
 * checked just before and just after the expected moment, so changing a delay in the game means
 * moving both checks. Several tests loop over cases in one scene and must clear their cubes before
 * the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/Level.h"
#include "game/cubes/CollapsingCube.h"
#include "game/cubes/CubePresets.h"
#include "game/cubes/CubeTexts.h"
#include "game/flow/GameController.h"
#include "game/scene/CubeTemplate.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "tests/game/cubes/CubeScene.h"
#include "tests/support/Tuning.h"

namespace Korvane::testing {
namespace {

using engine::Vector3;

// Writes down which cube heard of a contact with another cube, in the order they heard it.
class CubeContactLog : public engine::Behaviour {
public:
    // The list is borrowed, so it must outlive every frame in which this component can hear a
    // contact.
    explicit CubeContactLog(std::vector<Cube3D*>& log) : log_(&log) {}
    void OnCollisionEnter(const engine::Collision& collision) override {
        // Contacts with the floor are ignored. The cube written down is the one this component
        // sits on, not the one it touched.
        if (collision.gameObject->GetComponent<Cube3D>()) log_->push_back(GetComponent<Cube3D>());
    }

private:
    std::vector<Cube3D*>* log_;
};

using Cube3DTest = CubeScene;

// The checks fall at 0.45, 0.55, 1.45 and 1.55 s, on either side of the changes at 0.5 s and 0.5 +
// 1.0 = 1.5 s.
TEST_F(Cube3DTest, AShotCubeIsStartForHalfASecondThenShotForASecondEvenAfterLandingOnTheFloor) {
    Cube3D& cube = MakeCube(2, {0.0f, 2.0f, 4.0f}, State::Start);
    cube.Shot(0.0f);

    Run(0.45);
    EXPECT_EQ(cube.state, State::Start);
    Run(0.1);
    EXPECT_EQ(cube.state, State::Shot);
    Run(0.9);  // it has landed by now
    EXPECT_EQ(cube.state, State::Shot);
    Run(0.1);
    EXPECT_EQ(cube.state, State::Idle);
}

// A cube fired from above lands on a resting cube about 0.6 s after the shot, already in Shot.
TEST_F(Cube3DTest, AShotCubeLandingOnAnotherCubeEndsItsFlightOrMergesWithAnEqualOne) {
    struct Case {
        int lowerNumber;
        State firedAfterLanding;
        State lowerAfterLanding;
    };
    // The fired cube is a 4, so the first case is an equal pair and the second is not. The check
    // at 1.0 s comes before the 1.5 s at which a flight ends by itself, so Idle in the second case
    // can only come from the landing.
    for (const Case& c : {Case{4, State::Merger, State::Merger}, Case{8, State::Idle, State::Idle}}) {
        SCOPED_TRACE(c.lowerNumber);
        Cube3D& lower = MakeCube(c.lowerNumber, {0.0f, 0.5f, 4.0f});
        Cube3D& fired = MakeCube(4, {0.0f, 3.5f, 4.0f}, State::Start);
        fired.Shot(0.0f);
        Run(1.0);
        EXPECT_EQ(fired.state, c.firedAfterLanding);
        EXPECT_EQ(lower.state, c.lowerAfterLanding);
        // The next pair is made at the same spot, so this one has to be gone first.
        scene.Destroy(lower.gameObject());
        scene.Destroy(fired.gameObject());
        Run(0.5);
    }
}

TEST_F(Cube3DTest, ACubeBornOfAMergeIsIdleAtOnceAndPopsIn) {
    Cube3D& cube = MakeCube(16, {0.0f, 0.5f, 4.0f}, State::Start);
    // Set before the first frame, which is when the cube acts on it: after that single frame it is
    // Idle, without the half second a shot cube spends in Start.
    cube.IsBornOfMerging = true;
    RunFrames(1);
    EXPECT_EQ(cube.state, State::Idle);
    // The peak lasts only a moment, so the scale is sampled after every frame; the last check
    // wants it back at exactly 1.
    float largest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        largest = std::max(largest, cube.transform().localScale().x);
    }
    // It heads for 1.55 over 0.2 s and turns back at 0.2 s, a frame before it gets there.
    EXPECT_GT(largest, 1.4f);
    EXPECT_LE(largest, 1.55f);
    EXPECT_FLOAT_EQ(cube.transform().localScale().x, 1.0f);
}

// The centres start 1.1 apart and the cubes are 1 high, so the gap is 0.1, which a free fall
// covers in about 0.14 s. The last check is still inside the half second of Start.
TEST_F(Cube3DTest, AFreshCubeTouchingAnEqualCubeDuringItsStartDoesNotMerge) {
    Cube3D& resting = MakeCube(4, {0.0f, 0.5f, 4.0f});
    Cube3D& fired = MakeCube(4, {0.0f, 1.6f, 4.0f}, State::Start);
    fired.Shot(0.0f);
    RunFrames(3);
    // Counted before the touch, so sounds from settling on the floor are left out of the
    // comparison.
    const int hitsBefore = Playing("cube_hit");

    Run(0.4);  // touching since about 0.15 s
    EXPECT_EQ(fired.state, State::Start);
    EXPECT_EQ(resting.state, State::Idle);
    EXPECT_EQ(Playing("rising_combo"), 0);
    EXPECT_EQ(Playing("cube_hit"), hitsBefore + 1);  // the resting cube heard the fresh one
}

// The faces start 0.6 apart and close at 4 per second, so they touch after about 0.15 s. The touch
// starts the merge and its sound; the merge event follows 0.4 s later.
TEST_F(Cube3DTest, TwoEqualCubesPushedTogetherMergeOnceWithTheNoticingCubeFirst) {
    std::vector<Cube3D*> heard;
    Cube3D& left = MakeCube(8, {-0.8f, 0.5f, 4.0f});
    Cube3D& right = MakeCube(8, {0.8f, 0.5f, 4.0f});
    left.gameObject().AddComponent<CubeContactLog>(heard);
    right.gameObject().AddComponent<CubeContactLog>(heard);
    RunFrames(1);
    left.rb->SetVelocity({4.0f, 0.0f, 0.0f});

    while (left.state != State::Merger && now() < 1.0) RunFrames(1);
    const double touched = now();
    ASSERT_EQ(left.state, State::Merger);
    EXPECT_EQ(right.state, State::Merger);
    EXPECT_EQ(Playing("rising_combo"), 1);
    EXPECT_TRUE(merges.empty());

    Run(1.0);
    ASSERT_EQ(merges.size(), 1u);
    ASSERT_FALSE(heard.empty());
    // Which cube hears the contact first is up to the physics, so the expected order is taken from
    // the log instead of being fixed to left and right.
    Cube3D* noticing = heard.front();
    EXPECT_EQ(merges[0].cube1, noticing);
    EXPECT_EQ(merges[0].cube2, noticing == &left ? &right : &left);
    // The event may come up to two frames late, at 0.433 s; the tiny margin below 0.4 only absorbs
    // rounding.
    EXPECT_GE(merges[0].at - touched, 0.4 - 1e-9);
    EXPECT_LE(merges[0].at - touched, 0.4 + 2.0 / 60.0);
}

// While the two bodies are still apart each shows its number (neither is a blank cube beside its
// twin); once they overlap only one set shows, and however long the level keeps a merging pair (a
// pause, a card, the record window) it shows its colour and number, not a blank white block: the
// whitening is a short flash.
TEST_F(Cube3DTest, AMergingPairShowsOneNumberAndItsColourHoweverLongItIsHeld) {
    const auto pair = StartMerge(8);
    // StartMerge reports failures without stopping the test, and the checks below make no sense
    // for a pair that is not merging.
    if (HasFailure()) return;
    // A number counts as shown when its first text is more than half opaque, so a fading one is
    // never counted halfway.
    const auto visibleSets = [&] {
        int sets = 0;
        for (const Cube3D* cube : pair) sets += cube->texts->texts.front()->color.a > 0.5f;
        return sets;
    };
    EXPECT_EQ(visibleSets(), 2) << "apart";

    Run(0.1);
    const engine::Color own = Data::CubePresets->GetMaterialByNumber(8)->color;
    EXPECT_GT(pair[0]->renderersBody.front()->material()->color.b, own.b) << "flashing towards white";
    EXPECT_EQ(visibleSets(), 2) << "still apart";
    Run(0.15);
    EXPECT_EQ(visibleSets(), 1) << "overlapping";
    // Far past the 0.4 s a merge takes, as when the level holds the pair back.
    Run(3.0);
    EXPECT_EQ(visibleSets(), 1);
    for (const Cube3D* cube : pair) {
        const engine::Color shown = cube->renderersBody.front()->material()->color;
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(shown[channel], own[channel], 1e-4f);
    }
}

// The same pair and push as in the merge test, so the pause is the only difference. A dropped
// contact makes no hit sound either.
TEST_F(Cube3DTest, ContactsWhilePausedAreDropped) {
    Cube3D& left = MakeCube(8, {-0.8f, 0.5f, 4.0f});
    Cube3D& right = MakeCube(8, {0.8f, 0.5f, 4.0f});
    GameController::SetGameState(TypeGameState::Pause);
    RunFrames(1);
    left.rb->SetVelocity({4.0f, 0.0f, 0.0f});
    Run(1.0);
    EXPECT_EQ(left.state, State::Idle);
    EXPECT_EQ(right.state, State::Idle);
    EXPECT_EQ(Playing("cube_hit"), 0);
    EXPECT_TRUE(merges.empty());
}

TEST_F(Cube3DTest, TheBoardWatchDropsCubesOutsideTheBoardEveryTwoSeconds) {
    struct Case {
        Vector3 position;
        bool kept;
    };
    // The limits are met closely: x may be 4.5 but not 4.51, z may be 13 but not 13.01, while y
    // must stay above -5, so -5 itself is out and -4.99 is in.
    const Case cases[] = {
        {{4.5f, 1.0f, 4.0f}, true},    {{4.51f, 1.0f, 4.0f}, false}, {{-4.51f, 1.0f, 4.0f}, false},
        {{0.0f, -5.0f, 4.0f}, false},  {{0.0f, -4.99f, 4.0f}, true}, {{0.0f, 1.0f, 13.0f}, true},
        {{0.0f, 1.0f, 13.01f}, false}, {{0.0f, 1.0f, -1.01f}, false},
    };
    Level* level = nullptr;
    {
        engine::Scene::BuildScope build(scene);
        level = &scene.CreateObject("Level").AddComponent<Level>();
        level->SetEnabled(false);  // only its list of cubes is wanted here
    }
    // A Ref turns false once its cube is destroyed, so it can be tested safely where a plain
    // pointer would dangle.
    std::vector<engine::Ref<Cube3D>> watched;
    for (const Case& c : cases) {
        Cube3D& cube = MakeCube(2, c.position);
        cube.SetKinematic(true);  // stays where it is put
        level->AddCube(&cube);
        watched.emplace_back(cube);
    }

    // At 1.95 s nothing has been dropped yet, not even the cubes outside; the first sweep comes at
    // 2 s, before the check at 2.05 s.
    Run(1.95);
    EXPECT_EQ(level->cubes().size(), std::size(cases));
    Run(0.1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<bool>(watched[i]), cases[i].kept);
        EXPECT_EQ(std::ranges::count(level->cubes(), watched[i]), cases[i].kept ? 1 : 0);
    }
}

TEST_F(Cube3DTest, PausingAndResumingKeepsBothVelocitiesExactly) {
    Cube3D& cube = MakeCube(2, {0.0f, 3.0f, 4.0f}, State::Shot);
    RunFrames(1);
    cube.rb->SetVelocity({1.5f, 2.25f, -0.75f});
    cube.rb->SetAngularVelocity({0.3f, -1.2f, 0.9f});
    RunFrames(3);
    // Read just before the pause, because gravity has already changed the values set above during
    // three frames.
    const Vector3 velocity = cube.rb->velocity();
    const Vector3 spin = cube.rb->angularVelocity();
    const Vector3 where = cube.transform().position();

    cube.Pause(true);
    Run(1.0);
    EXPECT_EQ(cube.transform().position(), where);
    cube.Pause(false);
    // No frame runs after resuming: a physics step would add gravity and the exact comparison
    // would fail.
    EXPECT_FALSE(cube.rb->isKinematic());
    EXPECT_EQ(cube.rb->velocity(), velocity);
    EXPECT_EQ(cube.rb->angularVelocity(), spin);
}

// One physics step of an idle cube in the air: gravity (9.81) plus the booster (45) when it
// falls faster than 0.1, and the cap of 8 on the way up.
TEST_F(Cube3DTest, AnIdleCubeIsPushedDownWhileFallingAndCappedWhileRising) {
    struct Case {
        float before;
        float after;
    };
    constexpr float kStep = 0.02f;
    // From -1 the step gives -1 - 54.81 * 0.02 = -2.096; from -0.05 only gravity acts, giving
    // -0.246. From 12 the cap comes first and gravity second, so the result is 7.804 and not 8.
    for (const Case& c : {Case{-1.0f, -1.0f - (9.81f + 45.0f) * kStep}, Case{-0.05f, -0.05f - 9.81f * kStep},
                          Case{5.0f, 5.0f - 9.81f * kStep}, Case{12.0f, 8.0f - 9.81f * kStep}}) {
        SCOPED_TRACE(c.before);
        Cube3D& cube = MakeCube(2, {0.0f, 5.0f, 4.0f});
        cube.rb->SetVelocity({0.0f, c.before, 0.0f});
        scene.Frame(kStep, now());  // exactly one physics step
        EXPECT_NEAR(cube.rb->velocity().y, c.after, 0.02f);
        scene.Destroy(cube.gameObject());
        RunFrames(1);
    }
}

// The barrier fills x from 3 to 4. The cube's front face starts at x 2 and covers that distance of
// 1 at speed 6 in about 0.17 s.
TEST_F(Cube3DTest, ACubeEnteringABarrierIsPutBackAboveTheBoardKeepingItsVelocity) {
    engine::GameObject& barrier = scene.CreateObject("Barrier");
    barrier.SetTag("BarrierTrigger");
    barrier.transform().SetPosition({3.5f, 1.0f, 4.0f});
    auto& volume = barrier.AddComponent<engine::BoxCollider>();
    volume.SetSize({1.0f, 2.0f, 10.0f});
    // As a trigger it lets the cube in; a solid box would bounce it and spoil the velocity check.
    volume.SetTrigger(true);
    Cube3D& cube = MakeCube(2, {1.5f, 0.6f, 4.0f}, State::Shot);
    RunFrames(1);
    cube.rb->SetVelocity({6.0f, 0.0f, 0.0f});

    while (cube.transform().position().z < 8.0f && now() < 1.0) RunFrames(1);
    // The cube starts at z 4 and moves along x, so passing z 8 shows that it has been put back.
    const Vector3 returned = cube.transform().position();
    EXPECT_NEAR(returned.x, 0.0f, 0.2f);
    EXPECT_NEAR(returned.y, 5.0f, 0.1f);
    EXPECT_NEAR(returned.z, 9.0f, 0.01f);
    EXPECT_GT(cube.rb->velocity().x, 3.0f);
}

TEST_F(Cube3DTest, DyingLeavesACollapsingCubeOnlyWhenAskedAndAllowed) {
    const engine::Prefab collapsing("CollapsingCube", BuildCollapsingCubeTemplate);
    // The settings keep only a pointer, so the prefab has to live until the last case has run.
    testsupport::Tuning().collapsingCubeTemplate.prefab = &collapsing;
    struct Case {
        bool asked;
        bool allowed;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        testsupport::Tuning().UseCollapsingCube = c.allowed;
        engine::Ref<Cube3D> cube = MakeCube(16, {1.0f, 0.5f, 4.0f});
        RunFrames(1);
        cube->Die(c.asked);
        RunFrames(1);
        EXPECT_FALSE(cube);
        CollapsingCube* left = scene.FindObjectOfType<CollapsingCube>();
        // A collapsing cube appears only if the caller asks for it and the settings allow it;
        // either one alone leaves nothing.
        ASSERT_EQ(left != nullptr, c.asked && c.allowed);
        if (left) {
            EXPECT_EQ(left->pieceCube.front()->sharedMaterial(), Data::CubePresets->GetMaterialByNumber(16));
            // Left in the scene, it would be found by the search in the next case.
            scene.Destroy(left->gameObject());
            RunFrames(1);
        }
    }
}

}  // namespace
}  // namespace Korvane::testing
