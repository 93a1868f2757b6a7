#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Korvane {

// Lifetime totals the statistics screen shows beside the game's own counters, each kept in the
// preferences under its own key; counters stop at the largest int instead of wrapping.
struct PlayTotals {
    int bestScore = 0;
    int boxesOpened = 0;
    int coinsEarned = 0;
    int coinsSpent = 0;  // emptied by boxes and paid for rewinds
    int rewindsUsed = 0;
    int secondsPlayed = 0;
    int longestSession = 0;  // seconds

    bool operator==(const PlayTotals&) const = default;
};

// Keeps the totals from the game's events and stored values: the score, each rise of the coin
// balance, a box emptying it, a rewind, and the seconds of play while the board runs.
class PlayRecords : public engine::Behaviour {
public:
    static inline engine::Ref<PlayRecords> instance;

    const PlayTotals& totals() const { return totals_; }
    // A rewind takes back what its shot added.
    void Restore(const PlayTotals& totals);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ScoreChanged();
    void CountEarnings();
    void CountTime();
    void BoxOpened();
    void Rewound(int price);
    void Store() const;

    PlayTotals totals_;
    double sessionSeconds_ = 0.0;
    int lastCoins_ = 0;
};

}  // namespace Korvane
