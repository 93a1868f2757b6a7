/*
 * Gathers tuning figures from two sources: event handlers add up merges, credits, pieces and
 * boxes, while a call each frame compares the board with what was seen the frame before. New cubes
 * get a tracking entry, which is followed until the cube leaves play. Attach comes first, then
 * Observe with a game time that never runs backwards, and the report at the end reads the totals.
 */
#include "game/bot/BoardObserver.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/economy/CubeCollapsedWindow.h"
#include "game/economy/Inventory.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"

namespace Korvane {
namespace {

constexpr double kJumpWindow = 3.0;       // seconds a jump has to reach its target
constexpr float kOnTargetDistance = 1.2f;  // within about a cube's width
constexpr float kRestSpeed = 0.1f;

using State = Cube3D::TypeState;

// Distance on the ground plane; height is left out because a jumping cube is above its target for
// much of the flight.
float Flat(engine::Vector3 a, engine::Vector3 b) { return glm::length(engine::Vector2{a.x - b.x, a.z - b.z}); }

// The cube a merged cube aims at: the nearest idle cube of its number.
Cube3D* JumpTarget(const Cube3D& born) {
    // On equal distances the cube listed first is kept, as only a strictly smaller distance
    // replaces it.
    Cube3D* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : Controllers::Level->cubes()) {
        Cube3D* cube = ref.get();
        if (!cube || cube == &born || cube->number != born.number || !cube->CanBeTarget()) continue;
        const float d = glm::distance(cube->transform().position(), born.transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = cube;
        }
    }
    return best;
}

bool AtRest(const Cube3D& cube) {
    // A cube not yet fired or still in its shot may be momentarily slow, so its state rules it out
    // before the speed is looked at.
    if (cube.state == State::Start || cube.state == State::Shot) return false;
    // A cube without a body, or with a kinematic one, is not moved by the physics and counts as
    // resting.
    return !cube.rb || cube.rb->isKinematic() || glm::length(cube.rb->velocity()) < kRestSpeed;
}

}  // namespace

void BoardObserver::Attach(std::function<long long()> coinsEarned, std::function<int()> picturesCompleted) {
    coinsEarned_ = std::move(coinsEarned);
    picturesCompleted_ = std::move(picturesCompleted);
    Controllers::Events->OnChangedSliceCounter.Add(this, [this](int value) { creditedValues_ += value; });
    Controllers::Events->OnChangedMosaicCounter.Add(this, [this](int value) { piecesEarned_ += value; });
    Controllers::Events->ChestIsOpen.Add(this, [this] { ++boxesOpened_; });
    Controllers::Events->OnMergerCubes.Add(this, [this](Cube3D* first, Cube3D* second) { CountMerge(first, second); });
}

void BoardObserver::CountMerge(Cube3D* first, Cube3D* second) {
    if (!first || !second) return;
    // The first cube alone decides whose merge it is, so each merge goes into just one of the two
    // counts.
    ++(first->mergeByPlayer ? mergesByPlayer_ : mergesByRefill_);
}

long long BoardObserver::CoinsEarned() const { return coinsEarned_ ? coinsEarned_() : 0; }

void BoardObserver::WatchRecordWindow(double now) {
    const CubeCollapsedWindow* window = Controllers::CubeCollapsedWindow.get();
    const bool open = window && window->uiCubeCollapsedWindow && window->uiCubeCollapsedWindow->activeSelf();
    // Only the change from closed to open counts, so a window that stays up for 200 frames is one
    // opening.
    if (open && !recordWindowOpen_) {
        ++recordWindows_;
        recordWindowSeconds_.push_back(now);
    }
    recordWindowOpen_ = open;
}

// The pace is judged by how long a player waits for each new record, to the second.
void BoardObserver::WatchRecord(double now) {
    const int record = Data::Inventory->Statistics.RecordBreakingCube();
    // The first call only sets the starting point. A game restored with record 64 adds no row for
    // it; a rise to 128 at second 40 adds one.
    if (record > lastRecord_ && lastRecord_ >= 0) newRecords_.push_back({{"record", record}, {"second", now}});
    lastRecord_ = std::max(lastRecord_, record);
}

// How long the player may be left with nothing to merge: the pair check should end such a spell.
void BoardObserver::WatchPairs(double now) {
    if (Controllers::Level->HasEqualPair()) {
        withoutPairSince_ = -1.0;
        return;
    }
    if (withoutPairSince_ < 0.0) withoutPairSince_ = now;
    // Updated on every frame of the spell, so one still running when the report is made is
    // included. Without a pair since 10.0, a call at 14.5 gives 4.5 seconds.
    longestWithoutPair_ = std::max(longestWithoutPair_, now - withoutPairSince_);
}

void BoardObserver::TakeMinute(double now) {
    // The game clock adds up frame times, so a run of whole minutes ends a hair short of its last one.
    constexpr double kClockSlack = 1e-6;
    const auto minute = static_cast<int>((now + kClockSlack) / 60.0);
    // The rows already taken tell whether this minute is due. With one row, a clock at 119.9999995
    // still gives minute 2 thanks to the slack, and the row is taken; later calls in that minute
    // return here.
    if (minute <= static_cast<int>(perMinute_.size())) return;
    perMinute_.push_back({{"minute", minute},
                          {"record", Data::Inventory->Statistics.RecordBreakingCube()},
                          {"score", Controllers::Level->score()},
                          {"pieces_earned", piecesEarned_},
                          {"coins_earned", CoinsEarned()},
                          {"merges", mergesByPlayer_ + mergesByRefill_},
                          {"merges_by_player", mergesByPlayer_},
                          {"record_windows", recordWindows_},
                          {"boxes_opened", boxesOpened_},
                          {"pictures_completed", picturesCompleted_ ? picturesCompleted_() : 0}});
}

void BoardObserver::Track(Cube3D& cube, double now) {
    Tracked tracked;
    tracked.cube = cube;
    tracked.lastState = static_cast<int>(cube.state);
    // The Start state marks a cube fired by a refill only if it was seen before leaving that
    // state, so observing must not skip frames.
    tracked.fired = cube.state == State::Start && !cube.IsBornOfMerging;
    tracked.bornAt = now;
    if (cube.IsBornOfMerging) {
        // The target is fixed at the first sight of the merged cube; with no partner to aim at,
        // the jump stays out of the hit share.
        tracked.target = JumpTarget(cube);
        if (tracked.target) ++jumpsWithTarget_;
    } else {
        // There is no jump to judge, so the entry can be dropped as soon as the cube leaves play.
        tracked.judged = true;
    }
    if (tracked.fired) {
        ++fired_;
        // The first fired cube starts the clock; those that follow before the board settles belong
        // to the same refill.
        if (!refillRunning_) {
            refillRunning_ = true;
            refillStart_ = now;
        }
    }
    tracked_.push_back(tracked);
}

void BoardObserver::Judge(Tracked& tracked, double now) {
    Cube3D* cube = tracked.cube.get();
    Cube3D* target = tracked.target.get();
    if (!target) {
        tracked.judged = true;
        return;
    }
    const bool merged = cube && cube->state == State::Merger;
    // Being near on the ground plane is not enough: the height limit keeps a cube still flying
    // over its target from counting as landed.
    const bool landed = cube && Flat(cube->transform().position(), target->transform().position()) < kOnTargetDistance &&
                        cube->transform().position().y < 1.3f;
    if (merged || landed) {
        ++jumpsOnTarget_;
        // Hits are tested before the time limit, so one seen on a late frame still counts. A cube
        // born at 10.0 without a hit is given up on the first frame after 13.0.
        tracked.judged = true;
    } else if (!cube || now - tracked.bornAt > kJumpWindow) {
        tracked.judged = true;
    }
}

void BoardObserver::Observe(double now) {
    if (!Controllers::Level) return;
    WatchRecordWindow(now);
    WatchRecord(now);
    WatchPairs(now);
    TakeMinute(now);
    for (const auto& ref : Controllers::Level->cubes()) {
        Cube3D* cube = ref.get();
        // A reference to a destroyed cube gives null and so matches no living one.
        if (cube && std::none_of(tracked_.begin(), tracked_.end(), [cube](const Tracked& t) { return t.cube.get() == cube; })) {
            Track(*cube, now);
        }
    }
    bool allAtRest = true;
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        Tracked& tracked = *it;
        // Judging comes before the entry can be erased below, so a jump that ends on the frame its
        // cube leaves play still gets its verdict.
        if (!tracked.judged && tracked.target) Judge(tracked, now);
        Cube3D* cube = tracked.cube.get();
        // A cube may still exist after the level has taken it off its list; both are needed to be
        // in play.
        const bool inPlay = cube && std::any_of(Controllers::Level->cubes().begin(), Controllers::Level->cubes().end(),
                                                [cube](const auto& r) { return r.get() == cube; });
        if (!inPlay) {
            // The state is the one from the last frame in play. Merger there means the cube went
            // into a merge; any other state means it was lost.
            if (tracked.lastState != static_cast<int>(State::Merger)) {
                ++lost_;
                // A fired cube that had once come to Idle made it onto the board, so its later
                // loss is not held against the shot.
                if (tracked.fired && !tracked.becameIdle) ++firedLost_;
            }
            if (tracked.judged || !tracked.target) {
                // Erasing gives the next entry, so the step at the loop's end must be skipped.
                it = tracked_.erase(it);
                continue;
            }
        } else {
            tracked.lastState = static_cast<int>(cube->state);
            if (cube->state == State::Idle) tracked.becameIdle = true;
            allAtRest = allAtRest && AtRest(*cube);
        }
        ++it;
    }
    // A cube in Start is not at rest, so a refill cannot settle on the frame it begins. The level
    // must also have finished adding, or a gap between two shots could pass for the end.
    if (refillRunning_ && allAtRest && !Controllers::Level->isAddingCubes()) {
        refillRunning_ = false;
        settleSeconds_.push_back(now - refillStart_);
    }
}

void BoardObserver::AddToReport(nlohmann::json& report) const {
    // Takes a copy, so sorting leaves the recorded order alone. For an even count it gives the
    // upper of the middle two: 1, 2, 3, 4 gives 3.
    auto median = [](std::vector<double> values) {
        if (values.empty()) return 0.0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    report["cubes_lost"] = lost_;
    report["credited_merge_values"] = creditedValues_;
    report["merges_by_player"] = mergesByPlayer_;
    report["merges_by_refill"] = mergesByRefill_;
    report["record_windows"] = recordWindows_;
    report["record_window_seconds"] = recordWindowSeconds_;
    report["new_records"] = newRecords_;
    report["coins_earned"] = CoinsEarned();
    report["per_minute"] = perMinute_;
    // The shares fall back to 0 when nothing was counted, which avoids a division by zero; 2 lost
    // of 40 fired gives 0.05.
    report["tuning"] = {
        {"fired", fired_},
        {"fired_lost", firedLost_},
        {"fired_lost_share", fired_ ? static_cast<double>(firedLost_) / fired_ : 0.0},
        {"jumps_with_target", jumpsWithTarget_},
        {"jumps_on_target", jumpsOnTarget_},
        {"on_target_share", jumpsWithTarget_ ? static_cast<double>(jumpsOnTarget_) / jumpsWithTarget_ : 0.0},
        {"refills_settled", settleSeconds_.size()},
        {"refill_settle_median_seconds", median(settleSeconds_)},
        {"longest_without_pair_seconds", longestWithoutPair_},
    };
}

}  // namespace Korvane
