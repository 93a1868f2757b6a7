#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace Korvane {

// The statistics card of the pause menu: lifetime figures, read afresh each time it opens.
class StatisticsScreen : public engine::Behaviour {
public:
    // The rows' names, and their values in the same order: numbers read as the coin counter does
    // (1,234,567; 1.2M), times in hours and minutes.
    static const std::vector<std::string>& Names();
    static std::vector<std::string> Values();
    static std::string DurationText(int seconds);

    // Set in the scene: one label per row, in the order of Names().
    std::vector<engine::Ref<engine::Label>> values;

    void OnEnable() override;
};

}  // namespace Korvane
