#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <nlohmann/json.hpp>

namespace Korvane {

class Cube3D;

// Watches the board from outside, frame by frame, for tuning: which fired cubes are lost, whether
// a merged cube's jump lands on its target, how long a refill takes to come to rest, the sum of
// the merge values credited to the score, whose merges they are (the player's or the refills'),
// how often the record window opens, and the coins earned, minute by minute. It changes nothing.
class BoardObserver {
public:
    // Listens to the merges and the credited merge values; `coinsEarned` tells the coins earned
    // so far, before any spending.
    // `picturesCompleted` tells how many mosaic pictures have every piece in place.
    void Attach(std::function<long long()> coinsEarned, std::function<int()> picturesCompleted);
    void Observe(double gameSeconds);
    // Takes the row of a minute that ends with the run, after the last frame was observed.
    void TakeMinute(double gameSeconds);
    void AddToReport(nlohmann::json& report) const;
    // Mosaic pieces the slice counter has earned since Attach.
    int piecesEarned() const { return piecesEarned_; }

private:
    struct Tracked {
        engine::Ref<Cube3D> cube;
        int lastState = 0;
        bool fired = false;
        bool becameIdle = false;
        // A merged cube's jump: the cube it aims at and when it was born.
        engine::Ref<Cube3D> target;
        double bornAt = 0.0;
        bool judged = false;
    };

    void Track(Cube3D& cube, double now);
    void Judge(Tracked& tracked, double now);
    void CountMerge(Cube3D* first, Cube3D* second);
    long long CoinsEarned() const;
    void WatchRecordWindow(double now);
    void WatchRecord(double now);
    void WatchPairs(double now);

    std::vector<Tracked> tracked_;  // by Ref, so a new cube at a dead one's address is new
    int fired_ = 0;
    int firedLost_ = 0;
    int lost_ = 0;
    int jumpsWithTarget_ = 0;
    int jumpsOnTarget_ = 0;
    long long creditedValues_ = 0;
    int piecesEarned_ = 0;
    int boxesOpened_ = 0;
    bool refillRunning_ = false;
    double refillStart_ = 0.0;
    std::vector<double> settleSeconds_;
    int mergesByPlayer_ = 0;
    int mergesByRefill_ = 0;
    int recordWindows_ = 0;
    bool recordWindowOpen_ = false;
    nlohmann::json recordWindowSeconds_ = nlohmann::json::array();  // when each window opened
    int lastRecord_ = -1;  // none seen yet: the record a restored game starts with is not new
    nlohmann::json newRecords_ = nlohmann::json::array();  // each new record and its second
    std::function<long long()> coinsEarned_;
    std::function<int()> picturesCompleted_;
    double withoutPairSince_ = -1.0;  // < 0: the board holds an equal pair
    double longestWithoutPair_ = 0.0;
    nlohmann::json perMinute_ = nlohmann::json::array();
};

}  // namespace Korvane
