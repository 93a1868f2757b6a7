/*
 * Gathers lifetime totals from two sides: event handlers count scores, boxes and rewinds as they
 * happen, while the per-frame update compares the coin balance and the session time with what it
 * saw before. Whichever side changes totals_ then writes the whole set to the preferences, so the
 * two stay in step. The totals are loaded on waking, before the handlers are attached at the
 * start. Restoring after a rewind must come before the rewind event, or the count and price of
 * that rewind would be overwritten.
 */
#include "game/records/PlayRecords.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/board/Level.h"
#include "game/board/PandorasBoxSpawner.h"
#include "game/economy/Inventory.h"
#include "game/economy/PandorasBox.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameStateHolder.h"

namespace Korvane {
namespace {

constexpr const char* kBestScore = "BestScore";
constexpr const char* kBoxesOpened = "BoxesOpened";
constexpr const char* kCoinsEarned = "CoinsEarned";
constexpr const char* kCoinsSpent = "CoinsSpent";
constexpr const char* kRewindsUsed = "RewindsUsed";
constexpr const char* kSecondsPlayed = "SecondsPlayed";
constexpr const char* kLongestSession = "LongestSession";

// A negative amount counts as nothing, so a total does not fall here. The sum is made in long long
// before the cap: 2147483640 plus 10 gives 2147483647 instead of overflowing an int.
void AddTo(int& counter, long long amount) {
    counter = static_cast<int>(std::min<long long>(counter + std::max(amount, 0LL), INT_MAX));
}

}  // namespace

void PlayRecords::Awake() {
    instance = this;
    // The list fills PlayTotals by position, so its order must match the order in which the fields
    // are declared.
    totals_ = {engine::Prefs::GetInt(kBestScore),     engine::Prefs::GetInt(kBoxesOpened),
               engine::Prefs::GetInt(kCoinsEarned),   engine::Prefs::GetInt(kCoinsSpent),
               engine::Prefs::GetInt(kRewindsUsed),   engine::Prefs::GetInt(kSecondsPlayed),
               engine::Prefs::GetInt(kLongestSession)};
}

void PlayRecords::Start() {
    EventController& events = *Controllers::Events;
    events.ChangedScore.Add(this, &PlayRecords::ScoreChanged);
    events.ChestIsEmpty.Add(this, &PlayRecords::BoxOpened);
    events.OnRewind.Add(this, &PlayRecords::Rewound);
    // The balance already held is the baseline; without it the first update would count that whole
    // balance as earned.
    lastCoins_ = Data::Inventory->Coins;
}

void PlayRecords::OnDestroy() {
    if (!Controllers::Events) return;
    EventController& events = *Controllers::Events;
    events.ChangedScore.Remove(this, &PlayRecords::ScoreChanged);
    events.ChestIsEmpty.Remove(this, &PlayRecords::BoxOpened);
    events.OnRewind.Remove(this, &PlayRecords::Rewound);
}

void PlayRecords::Restore(const PlayTotals& totals) {
    // Time goes on: a rewind takes back the shot, not the seconds spent on it.
    const int seconds = totals_.secondsPlayed;
    const int longest = totals_.longestSession;
    totals_ = totals;
    totals_.secondsPlayed = seconds;
    totals_.longestSession = longest;
    Store();
}

void PlayRecords::Update() {
    CountEarnings();
    CountTime();
}

// Every rise of the balance was earned: coins reaching the chest, a record's reward.
void PlayRecords::CountEarnings() {
    const int coins = Data::Inventory->Coins;
    if (coins > lastCoins_) {
        AddTo(totals_.coinsEarned, static_cast<long long>(coins) - lastCoins_);
        Store();
    }
    // Taken over after a fall too, so later rises count from the lower balance: 100 to 40 adds
    // nothing, then 40 to 55 adds 15.
    lastCoins_ = coins;
}

// Whole seconds of play, counted while the board runs.
void PlayRecords::CountTime() {
    if (GameStateHolder::GameState() != TypeGameState::Run) return;
    // Totals change when a whole second is crossed: 12.98 plus 0.04 goes from 12 to 13 and adds
    // one, while 12.50 plus 0.04 stays at 12 and writes nothing. The fraction lives on in
    // sessionSeconds_.
    const int before = static_cast<int>(sessionSeconds_);
    sessionSeconds_ += engine::Time::unscaledDeltaTime();
    const int now = static_cast<int>(sessionSeconds_);
    if (now == before) return;
    AddTo(totals_.secondsPlayed, now - before);
    totals_.longestSession = std::max(totals_.longestSession, now);
    Store();
}

void PlayRecords::ScoreChanged() {
    if (!Controllers::Level || Controllers::Level->score() <= totals_.bestScore) return;
    totals_.bestScore = Controllers::Level->score();
    Store();
}

void PlayRecords::BoxOpened() {
    AddTo(totals_.boxesOpened, 1);
    // The opening counts even when the spawner or its box cannot be found; then just the coins go
    // uncounted.
    const engine::GameObject* spawner = gameObject().scene().Find("PandorasBoxSpawner");
    const auto* boxes = spawner ? spawner->GetComponent<PandorasBoxSpawner>() : nullptr;
    if (boxes && boxes->box) AddTo(totals_.coinsSpent, boxes->box->coinsPaid);
    Store();
}

void PlayRecords::Rewound(int price) {
    AddTo(totals_.rewindsUsed, 1);
    AddTo(totals_.coinsSpent, price);
    Store();
}

// Into the preferences, which reach the disk with the next save.
void PlayRecords::Store() const {
    engine::Prefs::SetInt(kBestScore, totals_.bestScore);
    engine::Prefs::SetInt(kBoxesOpened, totals_.boxesOpened);
    engine::Prefs::SetInt(kCoinsEarned, totals_.coinsEarned);
    engine::Prefs::SetInt(kCoinsSpent, totals_.coinsSpent);
    engine::Prefs::SetInt(kRewindsUsed, totals_.rewindsUsed);
    engine::Prefs::SetInt(kSecondsPlayed, totals_.secondsPlayed);
    engine::Prefs::SetInt(kLongestSession, totals_.longestSession);
}

}  // namespace Korvane
