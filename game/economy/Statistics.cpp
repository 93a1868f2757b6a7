/*
 * Keeps four play statistics in memory and exchanges them with the preferences store.
 * IncreaseCounter and NewRecordBreakingCube change them during play, Save passes them to Prefs,
 * and Load reads them back. Reset deletes the stored keys and returns the fields to their starting
 * values. The limits in Load match those that IncreaseCounter keeps.
 */
#include "game/economy/Statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/platform/Prefs.h"
#include "game/shared/Constants.h"

namespace Korvane {
namespace {

// The last value that may still be counted up. CountOne takes a counter from here to one below the
// int maximum and refuses from then on.
constexpr int kLastCountable = std::numeric_limits<int>::max() - 2;

bool CountOne(int& counter) {
    if (counter > kLastCountable) return false;
    ++counter;
    return true;
}

}  // namespace

void Statistics::IncreaseCounter(TypesCounters type, int value) {
    switch (type) {
        case TypesCounters::CounterSessions:
            CountOne(countSessions);
            break;
        case TypesCounters::TimeSession:
            // Worked out in 64 bits: neither the test nor a huge session may wrap.
            if (std::int64_t{timeLongestSession} < std::int64_t{std::numeric_limits<int>::max()} - 1 - timeLongestSession) {
                const std::int64_t total = std::int64_t{timeLongestSession} + value;
                // The value alone can push the total out of the int range, so it is clamped before
                // the cast: a stored 10 with a value of -25 gives 0.
                timeLongestSession = static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
            }
            break;
        case TypesCounters::MergesMade:
            CountOne(mergesMade);
            break;
        // FireNumber, Coins and CounterPandorasBox have no field here and change nothing.
        default:
            break;
    }
}

// Stores the value as given; whether it beats the old record is for the caller to decide.
void Statistics::NewRecordBreakingCube(int value) { recordBreakingCube = value; }

void Statistics::Save() const {
    engine::Prefs::SetInt(Constants::KeyMergesMade, mergesMade);
    engine::Prefs::SetInt(Constants::KeyTimeLongestSession, timeLongestSession);
    engine::Prefs::SetInt(Constants::KeyCountSessions, countSessions);
    engine::Prefs::SetInt(Constants::KeyRecordBreakingCube, recordBreakingCube);
}

// Stored counters are held to the range the game itself could have counted to.
void Statistics::Load() {
    const auto counter = [](const char* key, int limit) { return std::clamp(engine::Prefs::GetInt(key, 0), 0, limit); };
    // One above kLastCountable is the highest value CountOne can reach, so a full counter survives
    // a reload. The time below may reach the int maximum, because IncreaseCounter clamps it there.
    mergesMade = counter(Constants::KeyMergesMade, kLastCountable + 1);
    timeLongestSession = counter(Constants::KeyTimeLongestSession, std::numeric_limits<int>::max());
    countSessions = counter(Constants::KeyCountSessions, kLastCountable + 1);
    // A missing key gives 5, the same start as the member default and Reset.
    recordBreakingCube = std::max(engine::Prefs::GetInt(Constants::KeyRecordBreakingCube, 5), 0);
}

void Statistics::Reset() {
    for (const char* key : {Constants::KeyMergesMade, Constants::KeyTimeLongestSession, Constants::KeyCountSessions,
                            Constants::KeyCountPandorasBox, Constants::KeyRecordBreakingCube}) {
        if (engine::Prefs::HasKey(key)) engine::Prefs::DeleteKey(key);
    }
    // Deleting the keys does not touch the fields; left alone, they would be written back by the
    // next Save.
    countSessions = 0;
    timeLongestSession = 0;
    mergesMade = 0;
    recordBreakingCube = 5;
}

void from_json(const nlohmann::json& json, Statistics& statistics) {
    statistics.countSessions = json.value("countSessions", statistics.countSessions);
    statistics.timeLongestSession = json.value("timeLongestSession", statistics.timeLongestSession);
    statistics.mergesMade = json.value("mergesMade", statistics.mergesMade);
    statistics.recordBreakingCube = json.value("recordBreakingCube", statistics.recordBreakingCube);
}

}  // namespace Korvane
