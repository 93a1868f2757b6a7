/*
 * Fires the queue's pools of numbers one refill at a time and checks when the queue gives way.
 * Asking for the count moves on to the next pool, and the numbers are then taken one by one.
 * Moving onto the last pool switches off a game-wide flag while that pool's numbers are still to
 * be fired. Only the index of the current pool is saved, so a restart goes on with the pool after
 * it. An index of -1 means that no pool has been used.
 */
#include "game/board/QueueEmissionCubes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "game/shared/Constants.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "tests/support/Tuning.h"

namespace Korvane {
namespace {

class QueueEmissionCubesTest : public ::testing::Test {
protected:
    // The preferences live in memory and start empty, so no test sees an index stored by another.
    void SetUp() override {
        engine::Prefs::OpenInMemory();
        engine::Prefs::DeleteAll();
        testsupport::InstallTuning();
        // Three pools of different sizes, so the last index is 2.
        queue.customQueue = {{{2, 2}}, {{4, 8, 4}}, {{16}}};
    }

    // What one refill that uses the queue fires.
    std::vector<int> Refill() {
        std::vector<int> fired;
        // The count is read once, before the loop, because asking for it moves the queue on to the
        // next pool. Asking again in the condition would skip pools.
        for (int count = queue.GetCountNumbers(); count > 0; --count) fired.push_back(queue.GetNextNumberCube());
        return fired;
    }

    bool UseCustomQueue() const { return Data::UserSettings.UseCustomQueue; }

    QueueEmissionCubes queue;
};

TEST_F(QueueEmissionCubesTest, RefillsFirePoolAfterPoolAndMovingOntoTheLastSwitchesTheQueueOff) {
    EXPECT_EQ(Refill(), (std::vector<int>{2, 2}));
    EXPECT_TRUE(UseCustomQueue());
    EXPECT_EQ(Refill(), (std::vector<int>{4, 8, 4}));
    EXPECT_TRUE(UseCustomQueue());

    EXPECT_EQ(queue.GetCountNumbers(), 1);
    // The flag is already off here although the 16 has yet to be fired, so a refill under way must
    // finish by its count and not look at the flag again.
    EXPECT_FALSE(UseCustomQueue());
    EXPECT_EQ(queue.GetNextNumberCube(), 16);
}

TEST_F(QueueEmissionCubesTest, OnePoolIsFiredAndEndsTheQueue) {
    // A single pool is first and last at once, so the first refill already ends the queue.
    queue.customQueue = {{{2, 4}}};

    EXPECT_EQ(Refill(), (std::vector<int>{2, 4}));
    EXPECT_FALSE(UseCustomQueue());
}

TEST_F(QueueEmissionCubesTest, OnlyTheIndexIsStoredSoTheSavedPoolCountsAsUsed) {
    Refill();
    // Moves on to pool 1, of which just the first 4 is fired before the save.
    queue.GetCountNumbers();
    queue.GetNextNumberCube();  // pool 1 half fired when the game is saved
    queue.Save();
    EXPECT_EQ(engine::Prefs::GetInt(Constants::KeyCurrentIndexQueue), 1);

    QueueEmissionCubes restarted;
    restarted.customQueue = queue.customQueue;
    restarted.Load();

    EXPECT_TRUE(UseCustomQueue());
    // The restarted queue goes on to pool 2 and fires its 16. The 8 and the 4 left over from pool
    // 1 are dropped.
    EXPECT_EQ(restarted.GetCountNumbers(), 1);
    EXPECT_FALSE(UseCustomQueue());
    EXPECT_EQ(restarted.GetNextNumberCube(), 16);
}

TEST_F(QueueEmissionCubesTest, LoadSwitchesTheQueueOffOnlyAtOrBeyondTheLastPool) {
    // With three pools, a stored 1 still leaves pool 2 to fire. A stored 2 means the last has been
    // used, and 5 is held to 2 with the same result.
    const struct {
        int stored;
        bool on;
    } cases[] = {{-1, true}, {1, true}, {2, false}, {5, false}};
    for (const auto& c : cases) {
        // Switched on again for each case, since an earlier one may have left it off.
        Data::UserSettings.UseCustomQueue = true;
        engine::Prefs::SetInt(Constants::KeyCurrentIndexQueue, c.stored);
        queue.Load();
        EXPECT_EQ(queue.currentIndex, std::min(c.stored, 2)) << "held to the last pool";
        EXPECT_EQ(UseCustomQueue(), c.on) << "stored " << c.stored;
    }
    // With nothing stored, the index falls back to -1, the start of the queue.
    engine::Prefs::DeleteAll();
    queue.Load();
    EXPECT_EQ(queue.currentIndex, -1);
}

TEST_F(QueueEmissionCubesTest, NoPoolsSwitchTheQueueOffAndARefillAfterAResetFiresNothing) {
    queue.customQueue.clear();
    queue.Load();
    EXPECT_FALSE(UseCustomQueue());

    queue.ResetData();
    // The reset switches the queue on even without pools. The next refill then gets a count of 0
    // and switches it off again.
    EXPECT_TRUE(UseCustomQueue());
    EXPECT_EQ(queue.GetCountNumbers(), 0);
    EXPECT_FALSE(UseCustomQueue());
}

TEST_F(QueueEmissionCubesTest, ResetDataForgetsTheIndexAndStartsAgainAtPoolZero) {
    Refill();
    Refill();
    Refill();
    // Stores the index of the last pool, so there is a key for the reset to remove.
    queue.Save();

    queue.ResetData();

    EXPECT_FALSE(engine::Prefs::HasKey(Constants::KeyCurrentIndexQueue));
    EXPECT_TRUE(UseCustomQueue());
    EXPECT_EQ(Refill(), (std::vector<int>{2, 2}));
}

// The shipped pools teach: each has a pair to merge, and they grow.
TEST(QueueEmissionCubesAsset, ShipsGrowingPoolsThatEachHoldAPair) {
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
    const auto asset = engine::Resources::Load<QueueEmissionCubes>("CubeSets/QueueEmissionCubes");
    ASSERT_NE(asset, nullptr);
    ASSERT_GE(asset->customQueue.size(), 6u);
    std::size_t previous = 0;
    for (const PulCubes& pool : asset->customQueue) {
        const auto& numbers = pool.ListNumbers;
        // Pools may be equal in size to the one before but not smaller.
        EXPECT_GE(numbers.size(), previous);
        previous = numbers.size();
        bool hasPair = false;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            for (std::size_t j = i + 1; j < numbers.size(); ++j) hasPair = hasPair || numbers[i] == numbers[j];
        }
        EXPECT_TRUE(hasPair);
    }
}

// A stored index outside the pools would stop every refill for good: it is held to the pools.
TEST_F(QueueEmissionCubesTest, AStoredIndexOutsideThePoolsIsHeldToThem) {
    // The values below -1 are held to -1, so the next refill starts at pool 0. The largest int is
    // held to the last pool, which counts as used, so an empty list here stands for a queue that
    // is off.
    const struct {
        int stored;
        std::vector<int> nextRefill;
    } cases[] = {{std::numeric_limits<int>::min(), {2, 2}}, {-7, {2, 2}}, {std::numeric_limits<int>::max(), {}}};
    for (const auto& stored : cases) {
        SCOPED_TRACE(stored.stored);
        engine::Prefs::SetInt(Constants::KeyCurrentIndexQueue, stored.stored);
        Data::UserSettings.UseCustomQueue = true;
        // As after a restart, no numbers are left from the case before, so the refill depends on
        // the stored index alone.
        queue.currentQueue.clear();

        queue.Load();

        EXPECT_GE(queue.currentIndex, -1);
        EXPECT_LT(queue.currentIndex, 3);
        if (!stored.nextRefill.empty()) EXPECT_EQ(Refill(), stored.nextRefill);
        else EXPECT_FALSE(UseCustomQueue());
    }
}

}  // namespace
}  // namespace Korvane
