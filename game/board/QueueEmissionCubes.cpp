/*
 * Hands out cube numbers from the designed pools. The caller asks for the count first, since that
 * call loads the next pool when the current one is empty, and then takes that many numbers.
 * Reaching the last pool clears a flag in the user settings, while the numbers already loaded stay
 * available.
 */
#include "game/board/QueueEmissionCubes.h"

#include <algorithm>

#include "engine/platform/Prefs.h"
#include "game/shared/Constants.h"
#include "game/shared/Data.h"
#include "game/shared/UserSettings.h"

namespace Korvane {

int QueueEmissionCubes::GetCountNumbers() {
    if (currentQueue.empty()) {
        NextQueue();
        InitQueue();
    }
    return static_cast<int>(currentQueue.size());
}

int QueueEmissionCubes::GetNextNumberCube() {
    const int number = currentQueue.front();
    currentQueue.pop_front();
    return number;
}

void QueueEmissionCubes::Save() const { engine::Prefs::SetInt(Constants::KeyCurrentIndexQueue, currentIndex); }

void QueueEmissionCubes::Load() {
    // A stored index outside the pools would stop every refill for good.
    const int lastPool = static_cast<int>(customQueue.size()) - 1;
    // Only the index comes back, not the numbers: with three pools and a stored 1, an empty queue
    // next loads pool 2. Without pools both bounds are -1.
    currentIndex = std::clamp(engine::Prefs::GetInt(Constants::KeyCurrentIndexQueue, -1), -1, std::max(lastPool, -1));
    SwitchOffWhenAtLastPool();
}

void QueueEmissionCubes::ResetData() {
    if (engine::Prefs::HasKey(Constants::KeyCurrentIndexQueue)) engine::Prefs::DeleteKey(Constants::KeyCurrentIndexQueue);
    Data::UserSettings.UseCustomQueue = true;
    currentQueue.clear();
    currentIndex = -1;
}

void QueueEmissionCubes::NextQueue() {
    // The cap keeps the index from growing without end: with three pools it goes from -1 through
    // 0, 1, 2 and 3 to 4, and stays there.
    currentIndex = std::min(currentIndex, static_cast<int>(customQueue.size())) + 1;
    SwitchOffWhenAtLastPool();
}

void QueueEmissionCubes::InitQueue() {
    // An asset without pools (reachable after a reset) gives an empty refill instead of a bad index.
    const bool hasPool = currentIndex >= 0 && currentIndex < static_cast<int>(customQueue.size());
    currentQueue.clear();
    if (hasPool) {
        const auto& numbers = customQueue[static_cast<std::size_t>(currentIndex)].ListNumbers;
        currentQueue.assign(numbers.begin(), numbers.end());
    }
}

void QueueEmissionCubes::SwitchOffWhenAtLastPool() const {
    // The size is made signed before the subtraction; an unsigned 0 - 1 would wrap to a huge
    // number. Without pools the limit is -1, so the flag goes off at once.
    if (currentIndex >= static_cast<int>(customQueue.size()) - 1) Data::UserSettings.UseCustomQueue = false;
}

void from_json(const nlohmann::json& json, QueueEmissionCubes& queue) {
    queue.customQueue = json.value("customQueue", std::vector<PulCubes>{});
}

}  // namespace Korvane
