/*
 * Raises merges and refills on a small level and checks what they leave behind. Tests place cubes,
 * raise a merge by hand or load the level, then advance the virtual clock so that animations,
 * floating numbers and refills run in simulated time. A merge replaces its pair at once unless the
 * game is paused, but its credit reaches the score later, when the floating number arrives. Refill
 * tests set the tuning and the queue before the load and count fired cubes from there. State
 * shared through the game-wide data carries over between the cases of one test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/audio/SoundNames.h"
#include "game/board/FloatingNumber.h"
#include "game/board/Level.h"
#include "game/board/QueueEmissionCubes.h"
#include "game/cubes/CubePresets.h"
#include "game/cubes/CubeTexts.h"
#include "game/economy/CubeCollapsedWindow.h"
#include "game/economy/Inventory.h"
#include "game/economy/MultiplierController.h"
#include "game/flow/GameController.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/board/BoardScene.h"
#include "tests/support/Tuning.h"

namespace Korvane {
namespace {

using testing::BoardScene;
using State = Cube3D::TypeState;
using Pellimor::SoundNames;

constexpr float kAtRest = 0.5f;  // height of a cube lying on the floor

// Places on the board in rows of five, apart enough that no two cubes touch.
engine::Vector3 Grid(int i) {
    // Index 7 is column 2 of row 1, which gives x = 0 and z = 3.2. Fifteen cubes take three rows,
    // from z = 2.0 to 4.4.
    return {-2.4f + 1.2f * static_cast<float>(i % 5), kAtRest, 2.0f + 1.2f * static_cast<float>(i / 5)};
}

class LevelMergingTest : public BoardScene {
protected:
    // Belongs to the shared inventory, so merge counts and the record carry on from one case of a
    // test to the next.
    Statistics& statistics() const { return Data::Inventory->Statistics; }
    bool WindowOpen() const { return window->uiCubeCollapsedWindow->activeSelf(); }
    // Lets the merge's floating number reach the counter.
    void LetNumbersArrive() { Run(1.5); }
};

TEST_F(LevelMergingTest, AMergeMakesTheNextCubeAtTheMidpointAndCreditsNumberTimesMultiplier) {
    // The credit is based on the number of the merging cubes, not on the 16 they make: 8 with no
    // boosts before, and 3 x 8 = 24 after two.
    const struct {
        int boostsBefore;
        int value;
        int emojis;
    } cases[] = {{0, 8, 0}, {2, 24, 1}};
    for (const auto& c : cases) {
        auto cubes = Place({{8, {-1.0f, kAtRest, 5.0f}}, {8, {1.0f, kAtRest, 5.0f}}, {32, {3.0f, kAtRest, 9.0f}}});
        RunFrames(1);  // the cubes of the last case are gone
        // A score above zero shows that the credit is added to it and does not replace it.
        level->SetScore(100);
        sliceCounter.clear();
        for (int i = 0; i < c.boostsBefore; ++i) multiplier->CoinMultiplierBoost();

        Merge(*cubes[0], *cubes[1]);

        // The pair leaves the list and the merged cube goes to its end, so the 32, placed last,
        // now comes first.
        ASSERT_EQ(Numbers(), (std::vector<int>{32, 16}));
        const Cube3D& merged = *level->cubes()[1];
        EXPECT_TRUE(merged.IsBornOfMerging);
        // Numbered and coloured before its first frame, so it is never drawn blank.
        EXPECT_EQ(merged.texts->texts.front()->text, "16");
        EXPECT_EQ(merged.renderersBody.front()->sharedMaterial(), Data::CubePresets->GetMaterialByNumber(16));
        EXPECT_LT(glm::distance(merged.transform().position(), engine::Vector3{0.0f, kAtRest, 5.0f}), 1e-3f);
        EXPECT_EQ(Count("MergeEffect"), 1);
        EXPECT_EQ(Count("Emoji"), c.emojis);
        EXPECT_EQ(Playing(SoundNames::emoji), c.emojis);
        // The statistics outlive the case, so the second case finds the first one's merge already
        // counted.
        EXPECT_EQ(statistics().MergesMade(), c.boostsBefore == 0 ? 1 : 2);
        const auto* number = scene.FindObjectOfType<FloatingNumber>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetComponent<engine::TextMesh>()->text, std::to_string(c.value));
        // The credit travels with the floating number, so the score must not move yet.
        EXPECT_EQ(level->score(), 100);

        LetNumbersArrive();

        EXPECT_EQ(level->score(), 100 + c.value);
        // One entry means the counter heard of the credit once, with the full amount.
        EXPECT_EQ(sliceCounter, (std::vector<int>{c.value}));
        Run(5.0);  // the multiplier drains back to zero
    }
}

// A quick chain of merges shows one "WOW!" at a time, never a stack of them.
TEST_F(LevelMergingTest, AWowShowsOnlyWhenTheLastOneIsGone) {
    const struct {
        double after;  // seconds since the last merge
        int emojis;    // made so far (each lingers, shrunk away, to its 3 s end)
    } merges[] = {{0.0, 1}, {0.3, 1}, {1.5, 2}};
    // The multiplier drains with time, so it starts high enough for all three merges to earn a
    // cheer.
    for (int i = 0; i < 5; ++i) multiplier->CoinMultiplierBoost();
    int heard = 0;
    for (const auto& m : merges) {
        // The waits add up, so the merges come at 0, 0.3 and 1.8 s. At 1.8 s the first emoji has
        // shrunk away, which lets a new one show, but its object lives until 3 s and so two are
        // counted.
        Run(m.after);
        auto cubes = Place({{8, {-1.0f, kAtRest, 5.0f}}, {8, {1.0f, kAtRest, 5.0f}}});
        // A cheer from an earlier merge may still be playing, so the number playing is compared
        // with the one just before this merge.
        const int before = Playing(SoundNames::emoji);
        Merge(*cubes[0], *cubes[1]);
        heard += Playing(SoundNames::emoji) > before;
        EXPECT_EQ(Count("Emoji"), m.emojis) << "after " << m.after << " s";
    }
    EXPECT_EQ(heard, 3);  // every merge is cheered, the second by its sound alone
}

// Two 8s make 16, which beats a record of 8 and reaches the threshold of 10. Two 4s make 8, which
// beats 5 but stays under it. A 16 against a record of 16 is no record, as only a larger number
// counts.
TEST_F(LevelMergingTest, ANewRecordIsKeptAndOnlyABigOneIsCelebrated) {
    const struct {
        int record;
        int merged;  // number of the merging pair
        int newRecord;
        bool updated;  // and reported, with the session count
        bool celebrated;
    } cases[] = {
        {8, 8, 16, true, true},    // a record of at least minCubeForRecord
        {5, 4, 8, true, false},    // a record, but a small one
        {16, 8, 16, false, false}  // equal to the record
    };
    testsupport::Tuning().minCubeForRecord = 10;
    // Stored before the load, which is where the statistics pick up the session count that the
    // report must carry.
    engine::Prefs::SetInt("CountSessions", 6);
    statistics().Load();
    const auto& analytics = engine::Analytics::Install<engine::MemoryAnalytics>();
    for (const auto& c : cases) {
        // This overwrites the record, downwards too: the first case leaves 16 behind and the
        // second starts again from 5.
        statistics().NewRecordBreakingCube(c.record);
        updatedRecord = 0;
        // Taken after the record is set up, so that the difference below comes from the merge
        // alone.
        const std::size_t reportsBefore = analytics.events().size();
        auto cubes = Place({{c.merged, {-1.0f, kAtRest, 5.0f}}, {c.merged, {1.0f, kAtRest, 5.0f}}});

        Merge(*cubes[0], *cubes[1]);

        EXPECT_EQ(statistics().RecordBreakingCube(), c.newRecord);
        EXPECT_EQ(updatedRecord, c.updated ? 1 : 0);
        ASSERT_EQ(analytics.events().size(), reportsBefore + (c.updated ? 1 : 0));
        if (c.updated) {
            const engine::AnalyticsEvent& report = analytics.events().back();
            EXPECT_EQ(report.name, "cube_completed");
            EXPECT_EQ(report.params, (engine::AnalyticsParams{{"number", c.newRecord}, {"session", 6}}));
        }
        EXPECT_EQ(Playing(SoundNames::next_number_achived), c.celebrated ? 1 : 0);
        EXPECT_EQ(WindowOpen(), c.celebrated);
        // A celebrated record opens the window, and the game stays paused while it is open.
        EXPECT_EQ(GameController::GameState(), c.celebrated ? TypeGameState::Pause : TypeGameState::Run);
        if (c.celebrated) {
            EXPECT_EQ(Data::Session.RewardForBigCube, 160);
            // Closed before the next case, whose merge would otherwise wait for the pause to end.
            window->CloseWindow();
        }
        // Lets the record sound run out, since the next case expects none to be playing.
        Run(2.0);
    }
}

TEST_F(LevelMergingTest, MergeValuesStopTheScoreAtTheLargestInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    auto cubes = Place({{8, {-1.0f, kAtRest, 5.0f}}, {8, {1.0f, kAtRest, 5.0f}}});
    // Room for 2 more, while the pair is worth 8. The sum has to be cut off at the limit, because
    // overflow of a signed int is undefined.
    level->SetScore(kMax - 2);

    Merge(*cubes[0], *cubes[1]);
    LetNumbersArrive();

    EXPECT_EQ(level->score(), kMax);
}

// A merge raised during a pause is held back and carried out once the game goes on. If the pair is
// destroyed in the meantime, the held merge must end without making a cube or counting itself.
TEST_F(LevelMergingTest, AMergeWaitsOutAPauseAndADestroyedPairDoesNothing) {
    auto cubes = Place({{4, {-1.0f, kAtRest, 5.0f}}, {4, {1.0f, kAtRest, 5.0f}}, {2, {0.0f, kAtRest, 8.0f}}});
    game->Pause(true);

    Merge(*cubes[0], *cubes[1]);
    // The clock runs on through the pause, so the pair is kept apart by the pause and not by a
    // lack of time.
    Run(0.5);
    EXPECT_EQ(Numbers(), (std::vector<int>{4, 4, 2}));

    game->Pause(false);
    RunFrames(2);
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 8}));

    auto pair = Place({{2, {-1.0f, kAtRest, 5.0f}}, {2, {1.0f, kAtRest, 5.0f}}});
    game->Pause(true);
    Merge(*pair[0], *pair[1]);
    level->Reset();
    // Lets the reset cubes be destroyed while the pause still holds, so the waiting merge finds
    // its pair gone when it resumes.
    RunFrames(2);
    game->Pause(false);
    Run(0.5);
    EXPECT_TRUE(level->cubes().empty());
    // The one merge counted is that of the two 4s; the destroyed pair of 2s adds nothing.
    EXPECT_EQ(statistics().MergesMade(), 1);
}

// The jump aims at the nearest equal cube, wherever it stands in the list.
TEST_F(LevelMergingTest, TheMergedCubeJumpsTowardsTheNearestIdleEqualCube) {
    // The merged 16 appears at x = 0, with equal cubes 1.5 to the right and 3.5 to the left. The
    // first two cases swap their order in the list. The last two rule out the near cube, by its
    // state or by its clearing flag, so the far one is chosen.
    const struct {
        bool nearFirst;
        State nearState;
        bool nearClearing;
        float expectedSide;  // +1 towards the near cube, -1 towards the far one
    } cases[] = {
        {true, State::Idle, false, 1.0f},
        {false, State::Idle, false, 1.0f},
        {false, State::Shot, false, -1.0f},
        {false, State::Idle, true, -1.0f},
    };
    for (const auto& c : cases) {
        const Placed nearCube{16, {1.5f, kAtRest, 5.0f}};
        const Placed farCube{16, {-3.5f, kAtRest, 5.0f}};
        auto cubes = Place({{8, {-0.5f, kAtRest, 5.0f}}, {8, {0.5f, kAtRest, 5.0f}}, c.nearFirst ? nearCube : farCube,
                            c.nearFirst ? farCube : nearCube});
        // The merging pair takes places 0 and 1, so the two targets stand at 2 and 3 in the order
        // chosen by the case.
        Cube3D& nearest = *cubes[c.nearFirst ? 2 : 3];
        nearest.state = c.nearState;
        nearest.clearing = c.nearClearing;
        const Cube3D* expected = c.expectedSide > 0 ? &nearest : cubes[c.nearFirst ? 3 : 2];
        EXPECT_EQ(level->GetNearestCubeByNumber({0.0f, kAtRest, 5.0f}, 16), expected);

        Merge(*cubes[0], *cubes[1]);
        RunFrames(3);

        const Cube3D& merged = *level->cubes().back();
        // Multiplying by the side lets one check serve both directions: a velocity of -3 towards
        // the far cube gives 3.
        EXPECT_GT(merged.rb->velocity().x * c.expectedSide, 2.0f);  // a random jump stays within 1.2
    }
}

TEST_F(LevelMergingTest, TheJumpForceScalesTheDistanceToTheTarget) {
    auto cubes = Place({{2, {0.0f, kAtRest, 5.0f}}, {4, {1.0f, kAtRest, 7.0f}}});

    // The target lies 1 away along x, 2 along z and at the same height, yet the force still has an
    // upward part of 500, so the cube hops.
    EXPECT_EQ(level->GetJumpForceToTarget(*cubes[0], *cubes[1]), (engine::Vector3{500.0f, 500.0f, 10000.0f}));
    // The board does hold a 2, but about 2000 units away, which is out of reach. Callers must
    // expect null when no cube qualifies.
    EXPECT_EQ(level->GetNearestCubeByNumber({2000.0f, 0.0f, 0.0f}, 2), nullptr);
}

TEST_F(LevelMergingTest, TooFewCubesOrNoEqualPairCountAsNoPairs) {
    std::vector<Placed> distinct;
    // The numbers double from 2 to 32768, so no two of the fifteen are equal.
    for (int i = 0; i < 15; ++i) distinct.push_back({2 << i, Grid(i)});
    std::vector<Placed> fourteenWithPairs(distinct.begin(), distinct.end() - 1);
    // All fourteen are equal, so it is the count alone, one short of fifteen, that makes the
    // answer no.
    for (Placed& cube : fourteenWithPairs) cube.number = 2;
    std::vector<Placed> fifteenWithOnePair = distinct;
    // The last cube turns from 32768 into a 2 and pairs with the first, so the search has to span
    // the whole list.
    fifteenWithOnePair[14].number = 2;

    Place(fourteenWithPairs);
    EXPECT_FALSE(level->AreTherePairs());
    Place(fifteenWithOnePair);
    EXPECT_TRUE(level->AreTherePairs());
    Place(distinct);
    EXPECT_FALSE(level->AreTherePairs());
}

// Only the cubes a refill has just added are looked at: older ones may have merged meanwhile.
// The tutorial's board waits for the player's first merge, then for each step to be merged away,
// however few cubes it holds; the refill after its last step already fires the queue.
TEST_F(LevelMergingTest, RefillsFireTheTutorialThenTheQueueThenTheSpawnLists) {
    tutorial->isTutorial = true;
    level->SetTutorial(*tutorial);
    // Neither step holds a pair of its own, so nothing is left to merge and the next refill may
    // move on.
    tutorial->listNumbersStep = {{{2, 4}}, {{8}}};
    Data::UserSettings.UseCustomQueue = true;
    Data::QueueEmissionCubes->customQueue = {{{16, 32}}};
    testsupport::Tuning().numberOfCubesToAdd = 3;
    auto lastFired = [this](std::size_t count) {
        const std::vector<int> numbers = Numbers();
        // With too few cubes the whole list is returned, so the comparison fails cleanly instead
        // of reading before the start of the vector.
        if (numbers.size() < count) return numbers;
        return std::vector<int>(numbers.end() - static_cast<std::ptrdiff_t>(count), numbers.end());
    };
    level->Load();

    Run(2.2);
    // Time for a refill has passed, but the player has not merged yet, so nothing is fired.
    EXPECT_EQ(FireNumber(), 0);
    tutorial->playerHasMerged = true;
    Run(2.1);
    EXPECT_EQ(lastFired(2), (std::vector<int>{2, 4}));
    Run(2.1);
    EXPECT_EQ(lastFired(1), (std::vector<int>{8}));
    EXPECT_TRUE(tutorial->IsTutorial());
    // The steps are used up. This one refill ends the tutorial and fires the queue's pool, and as
    // that pool is also the last, the queue switches itself off.
    Run(2.1);
    EXPECT_FALSE(tutorial->IsTutorial());
    EXPECT_EQ(lastFired(2), (std::vector<int>{16, 32}));
    EXPECT_FALSE(Data::UserSettings.UseCustomQueue);
    // Counted since the load: 2 + 1 from the tutorial's steps and 2 from the queue.
    EXPECT_EQ(FireNumber(), 5);

    Run(2.2);
    // With tutorial and queue both done, the refill adds numberOfCubesToAdd, so 5 becomes 8. The
    // numbers may vary, so just their range is checked.
    EXPECT_EQ(FireNumber(), 8);
    for (int number : lastFired(3)) EXPECT_TRUE(number == 2 || number == 4 || number == 8) << number;
}

TEST_F(LevelMergingTest, AFullBoardWithAPairIsNotRefilled) {
    std::vector<Placed> board;
    // Numbers repeat after eight cubes: 2 to 256, then 2 to 128 again. That makes seven pairs on a
    // board of fifteen, enough cubes for pairs to count.
    for (int i = 0; i < 15; ++i) board.push_back({2 << (i % 8), Grid(i)});
    Place(board);
    level->Load();

    Run(6.0);

    EXPECT_EQ(FireNumber(), 0);
}

TEST_F(LevelMergingTest, APauseInTheMiddleOfARefillDoesNotStopIt) {
    testsupport::Tuning().numberOfCubesToAdd = 10;
    // Ten cubes at 0.1 s apart stretch the refill over about a second, long enough to pause inside
    // it.
    testsupport::Tuning().delayAddCubes = 0.1f;
    level->Load();
    Run(2.0);
    // Steps frame by frame to stop right after the first cube. The limit of 60 frames turns a
    // refill that does not start into a failure instead of an endless loop.
    for (int frame = 0; frame < 60 && FireNumber() == 0; ++frame) RunFrames(1);
    ASSERT_EQ(FireNumber(), 1);

    game->Pause(true);
    Run(2.0);
    EXPECT_EQ(FireNumber(), 10);
    EXPECT_FALSE(level->isAddingCubes());

    // The game is still paused. Ten cubes are too few to count as having pairs, so a new refill
    // would be due, but none starts.
    Run(4.0);
    EXPECT_EQ(FireNumber(), 10);
}

TEST_F(LevelMergingTest, TheFirstFiveCubesEverTakeAnEasyNumberFromTheBoard) {
    Place({{64, {0.0f, kAtRest, 8.0f}}, {4, {1.0f, kAtRest, 8.0f}}});
    // Exactly five, so the whole refill falls under the rule for the first cubes. All come out as
    // 4, the lower of the two numbers on the board.
    testsupport::Tuning().numberOfCubesToAdd = 5;
    level->Load();

    Run(2.3);

    EXPECT_EQ(Numbers(), (std::vector<int>{64, 4, 4, 4, 4, 4, 4}));
}

}  // namespace
}  // namespace Korvane
