/*
 * Exercises the player's counters and items in an inventory, with stored values held by prefs in
 * memory. The fixture gives each test a new event controller and writes the coin and empty-chest
 * events into one list of strings. A test sets fields or stored values, calls the inventory, then
 * compares its fields, the prefs and that list, so a change of balance and the signal for it are
 * checked together. The JSON test needs neither prefs nor events and stays outside the fixture.
 */
#include "game/economy/Inventory.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"

namespace Korvane {
namespace {

using engine::Prefs;

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::OpenInMemory();
        // A new controller for each test drops the handlers added by the test before, which
        // captured a fixture that no longer exists.
        Controllers::Events = std::make_shared<EventController>();
        Controllers::Events->ChangedCoins.Add(this, [this](std::string text) { raised.push_back("ChangedCoins " + text); });
        Controllers::Events->ChestIsEmpty.Add(this, [this] { raised.push_back("ChestIsEmpty"); });
    }
    void TearDown() override { engine::Log::SetCapture(false); }

    Inventory inventory;
    std::vector<std::string> raised;
};

TEST_F(InventoryTest, AFirstStartLoadsFullEnergyAndEmptyCounters) {
    inventory.MaximumValues.MaxEnergy = 8;
    // Set so that Load has something to overwrite: with no stored key the balance must become 0,
    // not stay at 40.
    inventory.Coins = 40;

    inventory.Load();

    // Energy is the counter that starts full: with nothing stored it takes MaxEnergy, here 8,
    // where the others take 0 or, for the record, 5.
    EXPECT_EQ(inventory.Energy, 8);
    EXPECT_EQ(inventory.Crystals, 0);
    EXPECT_EQ(inventory.Coins, 0);
    EXPECT_EQ(inventory.FireNumber(), 0);
    EXPECT_EQ(inventory.Statistics.CountSessions(), 0);
    EXPECT_EQ(inventory.Statistics.TimeLongestSession(), 0);
    EXPECT_EQ(inventory.Statistics.MergesMade(), 0);
    EXPECT_EQ(inventory.Statistics.RecordBreakingCube(), 5);
}

TEST_F(InventoryTest, SaveAndLoadKeepEveryValueUnderItsKey) {
    inventory.Energy = 3;
    inventory.Crystals = 12;
    inventory.Coins = 250;
    inventory.SetFireNumber(41);
    inventory.Statistics.IncreaseCounter(TypesCounters::CounterSessions, 1);
    inventory.Statistics.IncreaseCounter(TypesCounters::TimeSession, 95);

    inventory.Save();

    EXPECT_EQ(Prefs::GetInt("Energy"), 3);
    EXPECT_EQ(Prefs::GetInt("Crystals"), 12);
    EXPECT_EQ(Prefs::GetInt("Coins"), 250);
    EXPECT_EQ(Prefs::GetInt("FireNumber"), 41);
    EXPECT_EQ(Prefs::GetInt("CountSessions"), 1);
    EXPECT_EQ(Prefs::GetInt("TimeLongestSession"), 95);
    // The fallback of -1 tells a stored 0 apart from a key that was not written.
    EXPECT_EQ(Prefs::GetInt("MergesMade", -1), 0);
    EXPECT_EQ(Prefs::GetInt("RecordBreakingCube"), 5);
    // A second inventory shares nothing with the first but the prefs, so what it holds must have
    // come from the stored keys.
    Inventory loaded;
    loaded.Load();
    EXPECT_EQ(loaded.Coins, 250);
    EXPECT_EQ(loaded.FireNumber(), 41);
    EXPECT_EQ(loaded.Statistics.TimeLongestSession(), 95);
}

TEST_F(InventoryTest, AddingCoinsTellsTheAmountAddedNotTheBalance) {
    inventory.Coins = 10;

    inventory.AddCoins(7);

    EXPECT_EQ(inventory.Coins, 17);
    EXPECT_EQ(raised, (std::vector<std::string>{"ChangedCoins 7"}));
}

TEST_F(InventoryTest, TheBalanceStopsAtTheLargestIntInsteadOfWrapping) {
    // Three below the limit, so adding 10 would pass it by 7. The balance stops at the limit, yet
    // the event still names the 10 asked for and not the 3 that fitted; the next call adds nothing
    // and still tells 1.
    inventory.Coins = std::numeric_limits<int>::max() - 3;

    inventory.AddCoins(10);
    inventory.AddCoins(1);

    EXPECT_EQ(inventory.Coins, std::numeric_limits<int>::max());
    EXPECT_EQ(raised, (std::vector<std::string>{"ChangedCoins 10", "ChangedCoins 1"}));
}

// The "0" makes the counter show the new balance at once instead of counting up to it.
TEST_F(InventoryTest, ASpendingNeverRunsIntoDebtAndTellsZero) {
    // One spending within the balance, one that takes exactly all of it, and one far beyond it: 40
    // - 2000 ends at 0, not at -1960.
    const struct {
        int coins;
        int spent;
        int left;
    } cases[] = {{90, 60, 30}, {90, 90, 0}, {40, 2000, 0}};
    for (const auto& c : cases) {
        // The cases share one list, so it is emptied to check that each spending raises exactly
        // one event.
        raised.clear();
        inventory.Coins = c.coins;
        inventory.SpendCoins(c.spent);
        EXPECT_EQ(inventory.Coins, c.left) << c.coins << " - " << c.spent;
        EXPECT_EQ(raised, (std::vector<std::string>{"ChangedCoins 0"}));
    }
}

TEST_F(InventoryTest, OnlyTheFireNumberIsCountedAndResetQuietly) {
    inventory.Coins = 9;
    // FireNumber comes twice, hence the 2 below. The other types must pass through without
    // touching the coins or raising an event.
    for (TypesCounters type : {TypesCounters::FireNumber, TypesCounters::FireNumber, TypesCounters::Coins,
                               TypesCounters::MergesMade, TypesCounters::CounterPandorasBox}) {
        inventory.IncreaseCounter(type);
    }
    EXPECT_EQ(inventory.FireNumber(), 2);
    EXPECT_EQ(inventory.Coins, 9);

    inventory.ResetCounter(TypesCounters::FireNumber);
    inventory.ResetCounter(TypesCounters::MergesMade);

    EXPECT_EQ(inventory.FireNumber(), 0);
    EXPECT_TRUE(raised.empty());
}

TEST_F(InventoryTest, ResetDataDeletesEveryKeyAndStartsOverAtFiveEnergy) {
    inventory.MaximumValues.MaxEnergy = 8;
    inventory.Coins = 70;
    inventory.Statistics.IncreaseCounter(TypesCounters::MergesMade, 1);
    inventory.Save();
    // Written by hand to check that the reset deletes this key too. Music is not one of the
    // inventory's keys and has to survive.
    Prefs::SetInt("CountPandorasBox", 4);
    Prefs::SetInt("Music", 1);
    engine::Log::SetCapture(true);
    // Emptied just before the call, because the log is later compared as a whole and not searched.
    engine::Log::ClearCaptured();

    inventory.ResetData();

    for (const char* key : {"Energy", "Crystals", "Coins", "FireNumber", "MergesMade", "TimeLongestSession",
                            "CountSessions", "CountPandorasBox", "RecordBreakingCube"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    }
    EXPECT_TRUE(Prefs::HasKey("Music"));
    // The reset gives 5 energy although the maximum is 8. It also deletes the key, so the Load at
    // the end finds nothing stored and fills up to 8.
    EXPECT_EQ(inventory.Energy, 5);
    EXPECT_EQ(inventory.Coins, 0);
    EXPECT_EQ(inventory.Statistics.MergesMade(), 0);
    EXPECT_EQ(inventory.Statistics.RecordBreakingCube(), 5);
    EXPECT_EQ(engine::Log::Captured(), "Inventory data reset complete\n");
    // The coins fell from 70 to 0 without a ChangedCoins event, so whatever shows the balance is
    // not told of a reset this way.
    EXPECT_TRUE(raised.empty());

    inventory.Load();
    EXPECT_EQ(inventory.Energy, 8);
}

TEST_F(InventoryTest, ItemsAreLookedUpByTheirExactName) {
    EXPECT_FALSE(inventory.CheckItemByName("coin"));
    // The call without a name is made on an empty list first: it answers 0.
    EXPECT_EQ(inventory.GetCountItemByName(), 0);

    for (const auto& [name, count] : {std::pair{"coin", 3}, std::pair{"Inventory", 7}, std::pair{"Inventory", 9}}) {
        RewardItem item;
        item.ItemName = name;
        item.count = count;
        inventory.items.push_back(item);
    }

    EXPECT_TRUE(inventory.CheckItemByName("coin"));
    EXPECT_FALSE(inventory.CheckItemByName("Coin"));
    // Without an argument the lookup goes to the item named "Inventory". Two entries have that
    // name and the first one counts: 7, not 9 and not their sum of 16.
    EXPECT_EQ(inventory.GetCountItemByName(), 7);
}

TEST(InventoryAsset, ReadsItsFieldsFromJson) {
    // The text has no "name" field, yet the name reads "Inventory" afterwards. The record is
    // spelled with a small first letter here, unlike its key in the prefs, and its 8 differs from
    // the starting 5 so that a skipped field would show.
    const auto json = nlohmann::json::parse(R"({"type": "Inventory", "Energy": 4, "FireNumber": 2,
        "MaximumValues": {"MaxEnergy": 6}, "Statistics": {"recordBreakingCube": 8},
        "items": [{"ItemName": "coin", "count": 5}]})");

    const auto inventory = json.get<Inventory>();

    EXPECT_EQ(inventory.name, "Inventory");
    EXPECT_EQ(inventory.Energy, 4);
    EXPECT_EQ(inventory.FireNumber(), 2);
    EXPECT_EQ(inventory.MaximumValues.MaxEnergy, 6);
    EXPECT_EQ(inventory.Statistics.RecordBreakingCube(), 8);
    EXPECT_TRUE(inventory.CheckItemByName("coin"));
}

// Whatever the stored values, the counters start in their ranges and never wrap when counted on.
TEST_F(InventoryTest, StoredValuesAtTheLimitsAreHeldToTheirRanges) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    Prefs::SetInt("Coins", -50);
    Prefs::SetInt("Energy", kMin);
    Prefs::SetInt("Crystals", -1);
    Prefs::SetInt("FireNumber", kMax);
    Prefs::SetInt("MergesMade", kMax);
    Prefs::SetInt("CountSessions", kMin);
    Prefs::SetInt("TimeLongestSession", kMin);

    inventory.Load();
    inventory.IncreaseCounter(TypesCounters::FireNumber);
    inventory.Statistics.IncreaseCounter(TypesCounters::MergesMade, 1);
    inventory.Statistics.IncreaseCounter(TypesCounters::CounterSessions, 1);
    inventory.Statistics.IncreaseCounter(TypesCounters::TimeSession, kMax);
    // The most negative amount on a balance already at 0: the sum has to stay at 0 and neither go
    // below it nor wrap round to a large positive number.
    inventory.AddCoins(kMin);

    EXPECT_EQ(inventory.Coins, 0);
    EXPECT_EQ(inventory.Energy, 0);
    EXPECT_EQ(inventory.Crystals, 0);
    EXPECT_EQ(inventory.FireNumber(), kMax);
    // MergesMade stops one below the largest int, while FireNumber stops at the largest int
    // itself.
    EXPECT_EQ(inventory.Statistics.MergesMade(), kMax - 1);
    // The stored minimum is first raised to 0 and then counted on once, which gives 1.
    EXPECT_EQ(inventory.Statistics.CountSessions(), 1);
    EXPECT_EQ(inventory.Statistics.TimeLongestSession(), kMax);
    // The first call brings 0 to the limit exactly; the second would overflow and has to leave it
    // there.
    inventory.AddCoins(kMax);
    inventory.AddCoins(kMax);
    EXPECT_EQ(inventory.Coins, kMax);
}

}  // namespace
}  // namespace Korvane
