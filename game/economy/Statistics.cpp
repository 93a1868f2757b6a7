#include "game/economy/Statistics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/platform/Prefs.h"
#include "game/shared/Constants.h"

namespace Korvane {
namespace {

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
            if (timeLongestSession < std::numeric_limits<int>::max() - 1 - timeLongestSession) {
                // A huge session must not wrap the total either.
                const std::int64_t total = std::int64_t{timeLongestSession} + value;
                timeLongestSession = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
            }
            break;
        case TypesCounters::MergesMade:
            CountOne(mergesMade);
            break;
        default:
            break;
    }
}

void Statistics::NewRecordBreakingCube(int value) { recordBreakingCube = value; }

void Statistics::Save() const {
    engine::Prefs::SetInt(Constants::KeyMergesMade, mergesMade);
    engine::Prefs::SetInt(Constants::KeyTimeLongestSession, timeLongestSession);
    engine::Prefs::SetInt(Constants::KeyCountSessions, countSessions);
    engine::Prefs::SetInt(Constants::KeyRecordBreakingCube, recordBreakingCube);
}

void Statistics::Load() {
    mergesMade = engine::Prefs::GetInt(Constants::KeyMergesMade, 0);
    timeLongestSession = engine::Prefs::GetInt(Constants::KeyTimeLongestSession, 0);
    countSessions = engine::Prefs::GetInt(Constants::KeyCountSessions, 0);
    recordBreakingCube = engine::Prefs::GetInt(Constants::KeyRecordBreakingCube, 5);
}

void Statistics::Reset() {
    for (const char* key : {Constants::KeyMergesMade, Constants::KeyTimeLongestSession, Constants::KeyCountSessions,
                            Constants::KeyCountPandorasBox, Constants::KeyRecordBreakingCube}) {
        if (engine::Prefs::HasKey(key)) engine::Prefs::DeleteKey(key);
    }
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
