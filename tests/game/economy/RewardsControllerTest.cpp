/*
 * Checks what a merge leaves on the board: whether it drops at all, how many items, and what each
 * coin is worth when there is no room for all of them. The fixture joins a rewards controller to a
 * multiplier, a one-entry table and a cube that serves only as number and place. TryGetReward puts
 * its drops under the runtime holder, and the tests count the children there before and after. The
 * last test reads the table from the game's resources instead.
 */
#include "game/economy/RewardsController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Resources.h"
#include "game/cubes/Cube3D.h"
#include "engine/physics/Rigidbody.h"
#include "game/economy/Coin.h"
#include "game/economy/RewardPresets.h"
#include "game/scene/CoinTemplate.h"
#include "tests/game/economy/EconomyScene.h"
#include "tests/game/economy/MultiplierRig.h"

namespace Korvane {
namespace {

using engine::Vector3;

// The count is drawn from minDrop up to but not including maxDrop, so 1 and 3 give 1 or 2. Equal
// bounds give just that number: 2 and 2 give 2.
struct Item {
    int dropPercent;
    int minDrop;
    int maxDrop;
};

struct DropCase {
    const char* name;
    int mergedNumber;
    std::vector<Item> itemsForFour;  // the table has one entry, for 4
    int multiplier;
    bool isUseRewards;
    std::set<int> drops;  // every count seen over the seeds
};

// Away from zero on each axis, so a drop left at the origin would be noticed.
constexpr Vector3 kMergeAt{1.0f, 0.5f, 4.0f};

class DropRolls : public testing::EconomyScene, public ::testing::WithParamInterface<DropCase> {
protected:
    DropRolls() {
        multiplier = &testing::MakeMultiplier(scene, poof);
        rewards = &scene.CreateObject("Rewards").AddComponent<RewardsController>();
        rewards->parentRuntime = runtime->transform();
        rewards->rewardPresets = std::make_shared<RewardPresets>();
        // A cube that never wakes: only its number and place are read.
        engine::GameObject& cubeObject = scene.CreateObject("Cube");
        // Has to come before the component is added, so that the cube is already inactive when it
        // gets its Cube3D.
        cubeObject.SetActive(false);
        cubeObject.transform().SetPosition(kMergeAt);
        cube = &cubeObject.AddComponent<Cube3D>();
    }

    void UseTable(const std::vector<Item>& items) {
        Rewards entry;
        entry.numberCube = 4;
        for (const Item& item : items) {
            RewardItem reward;
            reward.dropPercent = item.dropPercent;
            reward.minDrop = item.minDrop;
            reward.maxDrop = item.maxDrop;
            // Two entries with the same template: whichever one is picked, the number of drops has
            // to come out the same.
            reward.templates = {{&drop}, {&drop}};
            entry.rewards.push_back(reward);
        }
        rewards->rewardPresets->list = {entry};
    }

    // Counts everything dropped since the start of the test, so callers compare two readings.
    int Dropped() const { return runtime->transform().childCount(); }

    engine::Prefab poof{"Poof", [](engine::GameObject&) {}};
    engine::Prefab drop{"Drop", [](engine::GameObject&) {}};
    MultiplierController* multiplier = nullptr;
    RewardsController* rewards = nullptr;
    Cube3D* cube = nullptr;
};

TEST_P(DropRolls, OneMergeDropsByTheTableTimesTheMultiplier) {
    const DropCase& table = GetParam();
    UseTable(table.itemsForFour);
    // Each boost adds one to a value that starts at 0. No frame runs in this test, so the bar
    // cannot drain and the value holds for all the seeds.
    for (int i = 0; i < table.multiplier; ++i) multiplier->CoinMultiplierBoost();
    rewards->isUseRewards = table.isUseRewards;
    cube->number = table.mergedNumber;

    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // Fixed seeds give the same rolls on each run, so a row cannot pass one time and fail the
        // next.
        engine::Random::InitState(seed);
        const int before = Dropped();
        rewards->TryGetReward(cube);
        seen.insert(Dropped() - before);
        for (int i = before; i < Dropped(); ++i) {
            EXPECT_EQ(runtime->transform().GetChild(i)->position(), kMergeAt);
        }
    }
    // Equality works both ways: a count outside the table fails, and so does an expected count
    // that never came up in the 40 seeds.
    EXPECT_EQ(seen, table.drops) << table.name;
}

// With a multiplier of 4 a count of 3 becomes 12. At 50 percent the merge drops 0 or 5 but nothing
// between, as the chance is rolled once and not per item. Of two candidates only one drops, so 1
// or 3 is seen and never their sum of 4.
INSTANTIATE_TEST_SUITE_P(
    Tables, DropRolls,
    ::testing::Values(DropCase{"no entry for the number", 8, {{100, 2, 2}}, 1, true, {0}},
                      DropCase{"every item at 0 percent", 4, {{0, 1, 3}, {0, 2, 2}}, 1, true, {0}},
                      DropCase{"a fixed count", 4, {{100, 2, 2}}, 1, true, {2}},
                      DropCase{"the upper bound is exclusive", 4, {{100, 1, 3}}, 1, true, {1, 2}},
                      DropCase{"times the multiplier", 4, {{100, 3, 3}}, 4, true, {12}},
                      DropCase{"one roll for the whole merge", 4, {{50, 5, 5}}, 1, true, {0, 5}},
                      DropCase{"candidates share the draw", 4, {{100, 1, 1}, {100, 3, 3}}, 1, true, {1, 3}},
                      DropCase{"switched off", 4, {{100, 2, 2}}, 1, false, {0}}));

// Coins of the game's template, under a small cap.
class CoinCap : public DropRolls {
protected:
    CoinCap() {
        // Registered prefabs outlast a test, so the template is added only if an earlier test has
        // not done so.
        if (!engine::Prefab::Find(kCoinTemplateName)) engine::Prefab::Register({kCoinTemplateName, BuildCoinTemplate});
        rewards->maxCoinsInPhysics = 10;
        Rewards entry;
        entry.numberCube = 4;
        RewardItem reward;
        reward.dropPercent = 100;
        // Equal bounds and 100 percent leave nothing to chance, so each merge is worth 23.
        reward.minDrop = 23;
        reward.maxDrop = 23;
        reward.templates = {{engine::Prefab::Find(kCoinTemplateName)}};
        entry.rewards.push_back(reward);
        rewards->rewardPresets->list = {entry};
        cube->number = 4;
        multiplier->CoinMultiplierBoost();  // times one
    }
    std::vector<int> Values(int from) const {
        std::vector<int> values;
        for (int i = from; i < Dropped(); ++i) values.push_back(runtime->transform().GetChild(i)->gameObject().GetComponent<Coin>()->value);
        return values;
    }
};

TEST_F(CoinCap, AMergeBeyondTheCapDropsFewerCoinsWorthTheSameAndAFullBoardStillDropsOne) {
    rewards->TryGetReward(cube);
    // 23 coins into 10 places: 23 / 10 is 2 with 3 left over, so the first three coins carry 3 and
    // the other seven 2, and 9 + 14 is 23 again.
    EXPECT_EQ(Values(0), (std::vector<int>{3, 3, 3, 2, 2, 2, 2, 2, 2, 2}));
    rewards->TryGetReward(cube);  // the first ten still tumble
    // The cap is used up, so a single coin carries the whole 23. It goes over the cap, but the
    // player loses no value.
    EXPECT_EQ(Values(10), std::vector<int>{23});

    // Coins that lie still have left the physics world and make room again.
    for (int i = 0; i < Dropped(); ++i) runtime->transform().GetChild(i)->gameObject().GetComponent<engine::Rigidbody>()->SetKinematic(true);
    // None of the eleven coins counts any more, so 23 new ones fit under 48 and each is worth 1.
    rewards->maxCoinsInPhysics = 48;
    rewards->TryGetReward(cube);
    EXPECT_EQ(Values(11), std::vector<int>(23, 1));
}

TEST(RewardPresetsAsset, EveryCubeNumberDropsCoinsOfTheCoinTemplate) {
    const engine::Prefab& coin = engine::Prefab::Find(kCoinTemplateName)
                                     ? *engine::Prefab::Find(kCoinTemplateName)
                                     : engine::Prefab::Register({kCoinTemplateName, BuildCoinTemplate});
    // The coin template is registered by now, so that the loaded table can point at it; the check
    // of the prefab's address below rests on that.
    engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
    const auto presets = engine::Resources::Load<RewardPresets>("RewardPresets");
    ASSERT_TRUE(presets);

    std::set<int> numbers;
    for (const Rewards& entry : presets->list) {
        numbers.insert(entry.numberCube);
        ASSERT_FALSE(entry.rewards.empty()) << entry.numberCube;
        for (const RewardItem& item : entry.rewards) {
            EXPECT_EQ(item.ItemName, "coin");
            EXPECT_GT(item.dropPercent, 0) << entry.numberCube;
            ASSERT_EQ(item.templates.size(), 1u) << entry.numberCube;
            EXPECT_EQ(item.templates.front().prefab, &coin);
        }
    }
    // Runs from 2 to 2^30, the largest power of two an int can hold; one more shift would
    // overflow.
    for (int power = 1; power <= 30; ++power) EXPECT_TRUE(numbers.contains(1 << power)) << (1 << power);
}

}  // namespace
}  // namespace Korvane
