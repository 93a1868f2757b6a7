#pragma once
#include <nlohmann/json.hpp>

#include "game/economy/TypesCounters.h"

namespace Korvane {

// Long-term counters of play, kept in the preferences store.
class Statistics {
public:
    int CountSessions() const { return countSessions; }
    int TimeLongestSession() const { return timeLongestSession; }
    int MergesMade() const { return mergesMade; }
    // The biggest cube number made so far.
    int RecordBreakingCube() const { return recordBreakingCube; }

    // Counters stop short of the largest int instead of wrapping.
    void IncreaseCounter(TypesCounters type, int value);
    void NewRecordBreakingCube(int value);

    void Save() const;
    void Load();
    void Reset();

private:
    friend void from_json(const nlohmann::json& json, Statistics& statistics);

    int countSessions = 0;
    int timeLongestSession = 0;
    int mergesMade = 0;
    int recordBreakingCube = 5;
};

void from_json(const nlohmann::json& json, Statistics& statistics);

}  // namespace Korvane
