/*
 * Starts the game over stored settings and a save file that each test prepares, and checks what
 * comes up and what is written back. Both have to be in place before Start, which reads them to
 * choose between the tutorial and the saved board. After that a test pauses, lets time pass, sends
 * the application's pause or quit, or resets, and then looks at the shared level, the inventory,
 * the prefs and the file. Several tests turn on whether the record allows saving yet, since below
 * it neither file nor keys may appear.
 */
#include "game/flow/GameController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Prefs.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/economy/Inventory.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameSettings.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/flow/GameFrameScene.h"

namespace Korvane {
namespace {

using engine::Prefs;

// The keys a full save writes, used both to see what is stored and to check that nothing was left
// out. StoredKeys answers in this order, so expected lists have to follow it.
const std::vector<const char*> kStoredKeys = {
    "Music",    "Sounds",     "Vibra",      "Tutorial",           "UseCustomQueue", "RateUsWasMade",
    "Energy",   "Crystals",   "Coins",      "FireNumber",         "MergesMade",     "TimeLongestSession",
    "CountSessions", "RecordBreakingCube", "CurrentIndexQueue", "ReduceMotion", "TierMarks"};

CubeData RestingCube(int number, float x) {
    CubeData cube;
    cube.number = number;
    cube.x = x;
    cube.y = 0.5f;
    cube.z = 5.0f;
    // In a unit quaternion a w of 1 means no rotation.
    cube.qW = 1.0f;
    return cube;
}

// The two cubes of 8 would merge if they met, so they stand three units apart with the 16 between
// them.
const LevelData kSavedBoard{320, {RestingCube(8, -1.5f), RestingCube(16, 0.0f), RestingCube(8, 1.5f)}};

std::vector<int> Numbers(const Level& level) {
    std::vector<int> numbers;
    for (const auto& cube : level.cubes()) numbers.push_back(cube->number);
    return numbers;
}

class GameControllerTest : public testing::GameFrameScene {
protected:
    void TearDown() override { engine::Log::SetCapture(false); }

    // A player who has played before and made a record cube.
    void ReturningPlayer() {
        Prefs::SetInt("Music", 1);
        // Equal to the highest cube of the saved board, so this player is at the record, where the
        // tests below expect saving to be allowed.
        Prefs::SetInt("RecordBreakingCube", 16);
        Prefs::SetInt("Coins", 30);
        WriteSave(kSavedBoard);
    }
    std::vector<std::string> StoredKeys() const {
        std::vector<std::string> stored;
        for (const char* key : kStoredKeys) {
            if (Prefs::HasKey(key)) stored.emplace_back(key);
        }
        return stored;
    }
};

TEST_F(GameControllerTest, AFreshInstallStartsTheTutorialLevel) {
    // Capturing begins before Start, because the line looked for is logged while the game starts.
    engine::Log::SetCapture(true);
    engine::Log::ClearCaptured();

    Start();

    EXPECT_EQ(LevelName(), "TutorialLevel");
    EXPECT_EQ(game->level.get(), Controllers::Level.get());
    EXPECT_TRUE(tutorial->IsTutorial());
    EXPECT_TRUE(Controllers::Level->IsTutorial());
    EXPECT_EQ(GameController::GameState(), TypeGameState::Run);
    EXPECT_TRUE(Data::IsFirstStart);
    // Starting counts as a session by itself: nothing was stored and the counter already reads 1.
    EXPECT_EQ(Data::Inventory->Statistics.CountSessions(), 1);
    EXPECT_EQ(updatedRecord, 1);
    EXPECT_NE(engine::Log::Captured().find("IsFirstStart = True\n"), std::string::npos);
}

TEST_F(GameControllerTest, ALaterStartRestoresTheSavedBoardWithoutTheTutorial) {
    ReturningPlayer();

    Start();

    EXPECT_EQ(LevelName(), "BaseLevel");
    EXPECT_FALSE(Data::IsFirstStart);
    EXPECT_FALSE(tutorial->IsTutorial());
    EXPECT_FALSE(Controllers::Level->IsTutorial());
    EXPECT_EQ(Controllers::Level->score(), 320);
    EXPECT_EQ(Numbers(*Controllers::Level), (std::vector<int>{8, 16, 8}));
    EXPECT_EQ(Data::Inventory->Coins, 30);
}

// A first start is a data folder with neither file: a board beside missing settings is the player's.
TEST_F(GameControllerTest, StoredSettingsMissingBesideASaveKeepTheBoard) {
    // Only the board is written and no setting at all, which is the one difference from a fresh
    // install.
    WriteSave(kSavedBoard);

    Start();

    EXPECT_TRUE(HasSave());
    EXPECT_FALSE(Data::IsFirstStart);
    EXPECT_EQ(LevelName(), "BaseLevel");
    EXPECT_FALSE(tutorial->IsTutorial());
    EXPECT_EQ(Controllers::Level->score(), 320);
}

TEST_F(GameControllerTest, APauseInsideAPauseResumesToTheStateBeforeTheFirst) {
    ReturningPlayer();
    Start();
    // The first cube shows for the board whether it is stopped: a kinematic body is not moved by
    // forces or gravity.
    const engine::Rigidbody& body = *Controllers::Level->cubes()[0]->rb;

    game->Pause(true);
    // The second pause must not note Pause as the state to return to, or the single resume below
    // would lead back into the pause. It also means that pauses are not counted: one resume ends
    // both.
    game->Pause(true);
    EXPECT_EQ(GameController::GameState(), TypeGameState::Pause);
    EXPECT_TRUE(body.isKinematic());

    game->Pause(false);
    EXPECT_EQ(GameController::GameState(), TypeGameState::Run);
    EXPECT_EQ(game->lastGameState, TypeGameState::Run);
    EXPECT_FALSE(body.isKinematic());
}

TEST_F(GameControllerTest, BelowTheRecordGoingToTheBackgroundKeepsNothing) {
    // Starts with nothing stored, so any key or file found at the end was written by the game.
    Start();
    Run(0.5);

    scene.SendApplicationPause(true);

    EXPECT_FALSE(HasSave());
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{});
}

TEST_F(GameControllerTest, AtTheRecordGoingToTheBackgroundSavesTheBoardAndTheProgress) {
    ReturningPlayer();
    Start();
    // Differs from the 320 in the file, so reading 450 proves that the board was written again.
    Controllers::Level->SetScore(450);
    engine::Log::SetCapture(true);
    // Emptied after Start, so that the one line expected below is all that going to the background
    // logs.
    engine::Log::ClearCaptured();

    scene.SendApplicationPause(true);

    const LevelData saved = ReadSave();
    EXPECT_EQ(saved.levelScore, 450);
    ASSERT_EQ(saved.cubes.size(), 3u);
    EXPECT_EQ(saved.cubes[1].number, 16);
    // Only three keys were stored at the start, so the rest must have come from this save.
    EXPECT_EQ(StoredKeys().size(), kStoredKeys.size());
    EXPECT_EQ(Prefs::GetInt("Coins"), 30);
    EXPECT_EQ(Prefs::GetInt("CountSessions"), 1);
    EXPECT_EQ(Prefs::GetInt("RecordBreakingCube"), 16);
    EXPECT_EQ(Prefs::GetInt("Tutorial"), 1);
    EXPECT_EQ(engine::Log::Captured(), "Saving game\n");
}

// A crash costs at most the autosave interval of play. The board is paused so nothing merges
// while the clock runs; saving goes on in a pause.
TEST_F(GameControllerTest, PlaySavesTheBoardAndTheProgressEveryIntervalOnceSavingIsAllowed) {
    ReturningPlayer();
    Start();
    game->Pause(true);
    const float interval = Data::GameSettings->autosaveSeconds;
    Controllers::Level->SetScore(500);
    // The game keeps its values in memory, so the keys that return later must come from an
    // autosave, with the 30 coins still in them.
    Prefs::DeleteAll();

    // One second short of the interval. The next step goes half a second past it, so the save has
    // to fall between the two checks.
    Run(interval - 1.0);
    EXPECT_EQ(ReadSave().levelScore, 320) << "not yet";
    EXPECT_FALSE(Prefs::HasKey("Coins"));

    Run(1.5);
    EXPECT_EQ(ReadSave().levelScore, 500);
    EXPECT_EQ(Prefs::GetInt("Coins"), 30);

    Controllers::Level->SetScore(700);
    // The clock now stands half a second past the second interval, which shows that saving repeats
    // and does not happen just once.
    Run(interval);
    EXPECT_EQ(ReadSave().levelScore, 700);
}

TEST_F(GameControllerTest, ANewRecordIsSavedSoonAfterIt) {
    ReturningPlayer();
    Start();
    game->Pause(true);
    Controllers::Level->SetScore(640);

    // The board is paused and cannot merge its way to a record, so the new one is entered and
    // announced by hand. The save follows after its own delay; the test allows 0.1 s more for it.
    Data::Inventory->Statistics.NewRecordBreakingCube(32);
    Controllers::Events->OnUpdateRecord.Invoke();
    Run(Data::GameSettings->saveAfterRecordSeconds + 0.1);

    EXPECT_EQ(ReadSave().levelScore, 640);
    EXPECT_EQ(Prefs::GetInt("RecordBreakingCube"), 32);
}

TEST_F(GameControllerTest, BelowTheRecordPlayNeverSaves) {
    Start();
    game->Pause(true);

    // Two full intervals and a second more give the autosave two chances to write, and it must
    // take neither.
    Run(Data::GameSettings->autosaveSeconds * 2.0 + 1.0);

    EXPECT_FALSE(HasSave());
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{});
}

TEST_F(GameControllerTest, ReturningToTheForegroundDoesNothing) {
    ReturningPlayer();
    // The settings stay but the board is removed, so a save written by the return would be seen.
    std::filesystem::remove(folder / "levelData.dat");
    Start();
    // Kept to show later that the level is still the same object and was not built anew.
    const Level* level = Controllers::Level.get();

    scene.SendApplicationPause(false);
    Run(0.1);

    EXPECT_FALSE(HasSave());
    // Just the three keys the returning player began with; neither the start nor the return has
    // written another.
    EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"Music", "Coins", "RecordBreakingCube"}));
    EXPECT_EQ(Controllers::Level.get(), level);
    EXPECT_EQ(GameController::GameState(), TypeGameState::Run);
}

TEST_F(GameControllerTest, QuittingDuringTheTutorialReportsItUnfinishedThenTheSession) {
    Start();
    // Moves the start back by 59.9 s. The time is reported as 59, so fractions are cut off and not
    // rounded up.
    game->gameStartTime = engine::Time::time() - 59.9f;
    // Leaves out what the start reported, so only events from quitting are counted.
    analytics.Clear();

    scene.SendApplicationQuit();

    // Stops the test on a wrong count, since the events are read by index next.
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[0].name, "tutorial_completed");
    EXPECT_EQ(analytics.events()[0].params, (engine::AnalyticsParams{{"result", std::string("False")}}));
    EXPECT_EQ(analytics.events()[1].name, "session_statistics");
    EXPECT_EQ(analytics.events()[1].params, (engine::AnalyticsParams{{"session", 1}, {"time", 59}}));
}

TEST_F(GameControllerTest, QuittingAfterTheTutorialReportsOnlyTheSessionAndSaves) {
    ReturningPlayer();
    Start();
    analytics.Clear();

    scene.SendApplicationQuit();

    // The tutorial is over for this player, so no event about it goes ahead of the session's.
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].name, "session_statistics");
    EXPECT_TRUE(HasSave());
}

TEST_F(GameControllerTest, ResetDuringARefillStartsAnEmptyTutorialLevelAndForgetsAllProgress) {
    // This test needs prefs in a folder and not only in memory, so that opening them again later
    // shows what has really been written.
    Prefs::Open(folder.path());
    ReturningPlayer();
    // Stored as off, so that finding it on after the reset shows a return to the default.
    Prefs::SetInt("UseCustomQueue", 0);
    Prefs::SetInt("CurrentIndexQueue", 2);
    Start();
    tutorial->isTutorial = true;
    // Forty cubes in one step keep the refill busy, so it is still adding when the reset comes
    // after 2.2 s.
    tutorial->listNumbersStep = {{std::vector<int>(40, 2)}};
    Run(2.2);
    // Only its address is compared after the reset; it must not be followed then, as that level
    // has been replaced.
    Level* old = Controllers::Level.get();
    // The rest of the test means something only while cubes are still being added, so it stops
    // here if they are not.
    ASSERT_TRUE(old->isAddingCubes());

    game->ResetGame();
    // Opening again drops the values in memory, so the wipe must have reached the folder within
    // ResetGame, not in some later save.
    Prefs::Open(folder.path());  // what a crash right now would leave behind
    Run(0.5);

    EXPECT_EQ(Controllers::Level.get(), game->level.get());
    EXPECT_NE(Controllers::Level.get(), old);
    EXPECT_EQ(LevelName(), "TutorialLevel");
    EXPECT_EQ(Controllers::Level->score(), 0);
    EXPECT_TRUE(Controllers::Level->cubes().empty());
    // Half a second has passed since the reset, so this also covers cubes that the interrupted
    // refill might still have brought in.
    EXPECT_EQ(scene.FindObjectOfType<Cube3D>(), nullptr);
    EXPECT_FALSE(HasSave());
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{"UseCustomQueue"});
    EXPECT_TRUE(Data::UserSettings.UseCustomQueue);
    EXPECT_EQ(Data::Inventory->Coins, 0);
    // Unlike a start, a reset does not count as a session, so the counter reads 0 here and not 1.
    EXPECT_EQ(Data::Inventory->Statistics.CountSessions(), 0);
    EXPECT_TRUE(Data::UserSettings.IsTutorial);
    EXPECT_TRUE(tutorial->IsTutorial());
    EXPECT_EQ(tutorial->currentStep, -1);
    EXPECT_EQ(GameController::GameState(), TypeGameState::Run);
}

// The record's rename is made to fail: the wipe never reaches the disk.
TEST_F(GameControllerTest, AResetThatCannotBeWrittenSaysSoAndStillStartsANewGame) {
    Prefs::Open(folder.path());
    ReturningPlayer();
    // The old progress has to be on the disk first, or there would be nothing for the failed wipe
    // to leave behind.
    ASSERT_TRUE(Prefs::Save());
    Start();
    // The counter is shared by the whole program and may already be above 0, so only its rise is
    // checked.
    const int failuresBefore = engine::Application::saveFailures();
    // The hook is told the name of each step of the commit. Removing the temporary file at this
    // step leaves the rename with nothing to move, so the commit fails there.
    engine::SetCommitStepHook([this](int, std::string_view call) {
        if (call == "rename record") std::filesystem::remove(folder / "commit.journal.tmp");
    });
    engine::Log::SetCapture(true);

    game->ResetGame();
    // Taken out right after the reset, because it captures this fixture and would also break later
    // commits.
    engine::SetCommitStepHook({});
    Run(0.5);

    EXPECT_GT(engine::Application::saveFailures(), failuresBefore);
    EXPECT_NE(engine::Log::Captured().find("the reset could not be written"), std::string::npos);
    EXPECT_TRUE(HasSave());
    // The disk still holds the whole old board, while the running game has moved on to an empty
    // level with no coins. Memory is reset even when the store is not.
    EXPECT_EQ(ReadSave(), kSavedBoard);
    EXPECT_EQ(LevelName(), "TutorialLevel");
    EXPECT_EQ(Controllers::Level->score(), 0);
    EXPECT_TRUE(Controllers::Level->cubes().empty());
    EXPECT_EQ(Data::Inventory->Coins, 0);
    EXPECT_TRUE(tutorial->IsTutorial());
}

TEST_F(GameControllerTest, DebugControlsChangeTheSessionsCarryNeverTheTuningOrTheStore) {
    Start();
    // Both are references to the live objects, so the checks below see each change as it is made.
    const GameSettings& tuning = *Data::GameSettings;
    const SessionState& session = Data::Session;

    game->Button3();
    // The session is asked with the tuning as an argument: it answers with its own value if a
    // button has set one, and otherwise with the tuning's.
    EXPECT_TRUE(session.AlternativePhysics(tuning));
    game->Button2();
    EXPECT_FALSE(session.AlternativePhysics(tuning));
    EXPECT_FLOAT_EQ(session.CatchedMoveYSpeed(tuning), 7.5f);
    game->Button1();
    // The speed went from 7.5 back to the tuning's own 2, so this button takes the session's value
    // back.
    EXPECT_FLOAT_EQ(session.CatchedMoveYSpeed(tuning), tuning.catchedMoveYSpeed);
    EXPECT_FALSE(tuning.alternativePhysics);
    EXPECT_FLOAT_EQ(tuning.catchedMoveYSpeed, 2.0f);
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Korvane
