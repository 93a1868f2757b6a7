/*
 * Drives the tutorial through the game frame scene and checks its steps, its pointing hand, its
 * message panels and the cursor animation. Tests that need the game call Start first, then adjust
 * steps or waypoints, advance time with Run and feed taps through a scripted input. NextStep moves
 * currentStep on from -1 and loads the numbers that Fire then takes; moving on from the last step
 * ends the tutorial. The panel fixture adds sounds and a message prefab to the same scene, while
 * the cursor test uses a scene of its own.
 */
#include "game/tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/audio/AudioController.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/flow/GameController.h"
#include "game/shared/Controllers.h"
#include "game/tutorial/CursorShakeAnim.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/MessagesTutorial.h"
#include "tests/game/flow/GameFrameScene.h"
#include "tests/support/VirtualClock.h"

namespace Korvane {
namespace {

constexpr float kNear = 1e-4f;

class TutorialTest : public testing::GameFrameScene {
protected:
    TutorialTest() { scene.GetService<engine::InputSystem>().SetBackend(&input); }
    // input is destroyed before the base class and its scene, so the input system must let go of
    // it first.
    ~TutorialTest() override { scene.GetService<engine::InputSystem>().SetBackend(nullptr); }

    HandTutorial& Hand() const { return *tutorial->handTutorial; }
    engine::Transform& HandRoot() const { return *Hand().root; }
    void Tap() { input.Tap({100.0f, 100.0f}); }
    // The count is read once, before the first number is taken. A count of 0 gives an empty list
    // without asking for a number.
    std::vector<int> Fire() {
        std::vector<int> numbers;
        for (int count = tutorial->GetCountNumbersStep(); count > 0; --count) numbers.push_back(tutorial->GetNextNumberCube());
        return numbers;
    }
    // The whole parameter list is compared, so an event with another result or an extra parameter
    // does not count.
    int Completions(const std::string& result) const {
        int count = 0;
        for (const auto& event : analytics.events()) {
            count += event.name == "tutorial_completed" &&
                     event.params == engine::AnalyticsParams{{"result", result}};
        }
        return count;
    }

    engine::InputScript input;
};

TEST_F(TutorialTest, AFreshGameTurnsTheTutorialAndItsHandOn) {
    Start();

    EXPECT_TRUE(tutorial->IsTutorial());
    EXPECT_TRUE(Controllers::Level->IsTutorial());
    EXPECT_TRUE(HandRoot().gameObject().activeSelf());
    EXPECT_EQ(HandRoot().localScale(), engine::Vector3(0.0f));
    EXPECT_EQ(Hand().currentPoint, 0);
}

TEST_F(TutorialTest, StepsComeInOrderAndMovingOnFromTheLastOneFinishesTheTutorial) {
    Start();
    tutorial->listNumbersStep = {{{2, 2}}, {{4, 2, 4}}, {{8}}};

    tutorial->NextStep();
    EXPECT_EQ(Fire(), (std::vector<int>{2, 2}));
    tutorial->NextStep();
    EXPECT_EQ(Fire(), (std::vector<int>{4, 2, 4}));
    tutorial->NextStep();
    EXPECT_EQ(Fire(), std::vector<int>{8});
    EXPECT_TRUE(tutorial->IsTutorial());  // its last step is still the player's to merge
    EXPECT_EQ(Completions("True"), 0);

    // Three steps need a fourth call to finish: the first three select steps 0, 1 and 2, and this
    // one finds no step left.
    tutorial->NextStep();

    EXPECT_FALSE(tutorial->IsTutorial());
    EXPECT_EQ(Completions("True"), 1);
    EXPECT_EQ(tutorial->GetCountNumbersStep(), 0);
    EXPECT_TRUE(tutorial->currentListNumbers.empty());
}

TEST_F(TutorialTest, ASingleStepIsFiredAndTheNextRefillFinishesTheTutorial) {
    Start();
    tutorial->listNumbersStep = {{{2, 4}}};

    tutorial->NextStep();
    EXPECT_TRUE(tutorial->IsTutorial());
    EXPECT_EQ(Fire(), (std::vector<int>{2, 4}));
    tutorial->NextStep();

    EXPECT_FALSE(tutorial->IsTutorial());
    EXPECT_EQ(Completions("True"), 1);
}

TEST_F(TutorialTest, TheLevelFiresNothingUntilThePlayerHasMergedThenTheStepsWhenNoPairIsLeft) {
    Start();
    tutorial->listNumbersStep = {{{2, 4, 8}}, {{16}}};
    auto fired = [] {
        std::vector<int> numbers;
        for (const auto& cube : Controllers::Level->cubes()) numbers.push_back(cube->number);
        return numbers;
    };

    // 4.2 s is as long as the runs that take the hand through one full loop in the next test. Time
    // alone must not start a step.
    Run(4.2);
    EXPECT_TRUE(fired().empty());
    EXPECT_EQ(tutorial->currentStep, -1);

    tutorial->playerHasMerged = true;
    Run(3.0);

    EXPECT_EQ(fired(), (std::vector<int>{2, 4, 8}));  // three cubes are enough: none of them pairs
    EXPECT_EQ(tutorial->currentStep, 0);
    EXPECT_TRUE(tutorial->IsTutorial());
}

TEST_F(TutorialTest, TheHandLoopsFromThePressToTheReleasePointUntilTheFirstTouch) {
    Start();
    Hand().points[0]->SetPosition({-1.0f, 0.5f, 3.0f});
    Hand().points[1]->SetPosition({1.5f, 0.5f, 7.0f});
    Tap();  // while it grows: not yet for the hand
    Run(0.55);
    ASSERT_TRUE(Hand().active);
    EXPECT_NEAR(HandRoot().localScale().x, 1.0f, kNear);

    // Counted from Start, the hand has grown by 0.55 s, is at the press point by 1.6 s, has
    // pressed by 2.6 s, is at the release point by 3.65 s and has released by 4.2 s.
    Run(1.05);  // the move to the press point
    EXPECT_NEAR(glm::distance(HandRoot().position(), Hand().points[0]->position()), 0.0f, kNear);
    Run(1.0);  // the press
    EXPECT_NEAR(Hand().hand_root->localScale().x, 0.75f, kNear);
    EXPECT_NEAR(Hand().circle->localScale().x, 1.0f, kNear);
    Run(1.05);
    EXPECT_NEAR(glm::distance(HandRoot().position(), Hand().points[1]->position()), 0.0f, kNear);
    Run(0.55);  // the release, and on towards the press point again
    EXPECT_NEAR(Hand().hand_root->localScale().x, 1.0f, kNear);
    EXPECT_EQ(Hand().currentPoint, 0);

    Tap();
    Run(0.05);
    // The touch switches active off within 0.05 s, but the hand object may stay a little longer;
    // it must be gone 0.4 s after the tap.
    EXPECT_FALSE(Hand().active);
    Run(0.35);
    EXPECT_FALSE(HandRoot().gameObject().activeSelf());
}

// A window or card pauses the board: the hand is not shown over it and its taps are not the player's first touch.
TEST_F(TutorialTest, TheHandHidesWhileTheBoardIsPaused) {
    Start();
    Run(0.55);
    ASSERT_TRUE(Hand().active);

    game->Pause(true);
    Run(0.05);
    // activeInHierarchy also turns false when a parent is switched off, so the check holds
    // whichever object does the hiding.
    EXPECT_FALSE(Hand().hand_root->gameObject().activeInHierarchy());
    EXPECT_FALSE(Hand().circle->gameObject().activeInHierarchy());
    Tap();
    Run(0.05);
    EXPECT_TRUE(Hand().active);

    game->Pause(false);
    Run(0.05);
    EXPECT_TRUE(Hand().hand_root->gameObject().activeInHierarchy());
    EXPECT_TRUE(Hand().circle->gameObject().activeInHierarchy());
    EXPECT_TRUE(Hand().active);
}

TEST_F(TutorialTest, AThirdWaypointStopsTheLoopThere) {
    Start();
    Hand().points.push_back(Hand().points[1]);
    Hand().currentPoint = 2;
    // From point 2 the hand neither wraps to 0 nor turns back. 3.0 s is well beyond the 1.05 s
    // allowed for a normal move, so a further step would show.
    Hand().NextPoint();
    Run(3.0);

    EXPECT_EQ(Hand().currentPoint, 2);
    EXPECT_FALSE(Hand().isChangedDirection);
}

class TutorialMessagesTest : public TutorialTest {
protected:
    TutorialMessagesTest()
        : panel("Message", [](engine::GameObject& root) {
              root.transform().SetLocalPosition({0.0f, 200.0f, 0.0f});
              root.AddComponent<MessagesTutorial>();
          }) {}

    void SetUp() override {
        Start();
        auto& audio = *Controllers::Audio;
        for (const char* name : {"open_messages", "close_messages"}) {
            // The clip carries the name of its table entry, so Heard can tell which sound was
            // played last.
            audio.soundTable->m_dataArray.push_back({name, Pellimor::TypeAudioSource::UI, {Clip(name)}, 1.0f});
        }
        audio.as_UI = {&scene.CreateObject("UI").AddComponent<engine::AudioSource>()};
        // Two entries share one prefab, so two panels can be made and a third request finds none
        // left.
        tutorial->messages = {{&panel}, {&panel}};
        tutorial->parentMessagesTutorial = &scene.CreateObject("Messages").transform();
    }

    static std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
        return std::make_shared<engine::AudioClip>(name, 1, std::vector<std::int16_t>(22050));
    }
    std::string Heard() const { return Controllers::Audio->as_UI[0]->clip()->name(); }
    MessagesTutorial* Shown() const {
        auto& children = tutorial->parentMessagesTutorial->children();
        return children.empty() ? nullptr : children.back()->gameObject().GetComponent<MessagesTutorial>();
    }

    engine::Prefab panel;
};

TEST_F(TutorialMessagesTest, APanelSlidesInIgnoresEarlyTapsAndClosesOnTheNextOne) {
    // The pause is set by hand so that closing the panel has something to lift.
    game->Pause(true);
    tutorial->CreateMessagesTutorial();
    MessagesTutorial* message = Shown();
    ASSERT_NE(message, nullptr);
    EXPECT_FLOAT_EQ(message->transform().localPosition().y, 1000.0f);
    EXPECT_EQ(Heard(), "open_messages");
    Run(0.2);
    Tap();
    // At 0.8 s the panel has arrived, and the tap made at 0.2 s must not have been kept for later.
    // It becomes closable by 1.0 s.
    Run(0.6);  // arrived, but not yet closable
    EXPECT_FLOAT_EQ(message->transform().localPosition().y, 200.0f);
    EXPECT_FALSE(message->isDie);
    EXPECT_EQ(GameController::GameState(), TypeGameState::Pause);
    Run(0.2);
    ASSERT_TRUE(message->isActive);

    Tap();
    Run(0.05);

    EXPECT_TRUE(message->isDie);
    EXPECT_EQ(GameController::GameState(), TypeGameState::Run);
    EXPECT_EQ(Heard(), "close_messages");
    Run(0.35);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(TutorialMessagesTest, PanelsAreShownInOrderAndAResetStartsOverAtTheFirst) {
    tutorial->CreateMessagesTutorial();
    tutorial->CreateMessagesTutorial();
    tutorial->CreateMessagesTutorial();  // none left
    EXPECT_EQ(tutorial->parentMessagesTutorial->children().size(), 2u);
    // This moves currentStep to 0, so the -1 after Reset proves that the step was set back too.
    tutorial->NextStep();

    tutorial->Reset();

    EXPECT_EQ(tutorial->currentMessages, 0);
    EXPECT_EQ(tutorial->currentStep, -1);
    tutorial->NextStep();
    EXPECT_EQ(tutorial->currentStep, 0);
}

TEST(CursorShakeAnim, RocksBetweenItsTwoRotationsWhileEnabled) {
    engine::Scene scene;
    engine::GameObject& cursor = scene.CreateObject("Cursor");
    // The cursor is inactive while the component is added, so the angles and the duration are set
    // before the cursor is switched on.
    cursor.SetActive(false);
    cursor.transform().SetLocalEulerAngles({0.0f, 0.0f, 5.0f});
    auto& shake = cursor.AddComponent<CursorShakeAnim>();
    shake.leftRot = {0.0f, 0.0f, 20.0f};
    shake.rightRot = {0.0f, 0.0f, -20.0f};
    shake.animDur = 0.5f;
    testsupport::VirtualClock clock{scene};
    float lowest = 0.0f, highest = 0.0f;
    auto run = [&](double seconds) {
        // The 1e-9 limit absorbs rounding in the repeated subtraction, so 0.3 s gives 30 frames
        // and not 31.
        for (; seconds > 1e-9; seconds -= 0.01) {
            clock.RunFrames(1, 0.01);
            const float z = cursor.transform().localEulerAngles().z;
            // An angle may come back in the range 0 to 360, so 340 is turned into -20 before the
            // extremes are compared.
            const float signedZ = z > 180.0f ? z - 360.0f : z;
            lowest = std::min(lowest, signedZ);
            highest = std::max(highest, signedZ);
        }
    };

    cursor.SetActive(true);
    run(2.6);
    EXPECT_NEAR(highest, 20.0f, 0.5f);
    EXPECT_NEAR(lowest, -20.0f, 0.5f);

    cursor.SetActive(false);
    const float stopped = cursor.transform().localEulerAngles().z;
    run(0.3);
    EXPECT_EQ(cursor.transform().localEulerAngles().z, stopped);
    // Enabling again brings back the 5 degrees the cursor had before its first swing, not the
    // angle at which it stopped.
    cursor.SetActive(true);
    EXPECT_NEAR(cursor.transform().localEulerAngles().z, 5.0f, 0.01f);
}

}  // namespace
}  // namespace Korvane
