#pragma once
#include <deque>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/PulCubes.h"

namespace Korvane {

// The designed pools that the board's refills fire after the tutorial, one whole pool per
// refill, until the last pool has been used. Only the index of the pool in use is stored, so a
// pool that was being fired when the game was saved counts as used.
class QueueEmissionCubes {
public:
    static constexpr std::string_view kResourceType = "QueueEmissionCubes";

    std::vector<PulCubes> customQueue;
    // Numbers of the pool in use not yet fired.
    std::deque<int> currentQueue;
    // Pool in use; -1 before the first one.
    int currentIndex = -1;

    // Moves on to the next pool when the current one is used up; the count of numbers to fire.
    int GetCountNumbers();
    // The next number of the pool in use, which must not be used up.
    int GetNextNumberCube();
    void Save() const;
    void Load();
    void ResetData();

private:
    void NextQueue();
    void InitQueue();
    // Moving onto the last pool ends the queue: that pool is still fired, later refills are random.
    void SwitchOffWhenAtLastPool() const;
};

void from_json(const nlohmann::json& json, QueueEmissionCubes& queue);

}  // namespace Korvane
