#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/Analytics.h"

namespace Korvane {

// Builds the game's analytics events and sends them while reporting is switched on.
class AnalyticsController : public engine::Behaviour {
public:
    static constexpr const char* TUTORIAL_COMPLETED = "tutorial_completed";
    static constexpr const char* CUBE_COMPLETED = "cube_completed";
    static constexpr const char* PANDORAS_BOX = "pandoras_box";
    static constexpr const char* SESSION_STATISTICS = "session_statistics";
    static constexpr const char* RATE_US = "rate_us";
    static constexpr const char* PAYMENT_SUCCEEDED = "payment_succeed";
    static constexpr const char* LEVEL_START = "level_start";
    static constexpr const char* LEVEL_FINISH = "level_finish";

    static inline engine::Ref<AnalyticsController> Instance;

    // Dropped silently while the settings switch reporting off.
    static void Report(std::string_view eventType, engine::AnalyticsParams parameters);

    void ReportTutorialCompleted(bool isTrue);
    void ReportCubeCompleted(int number);
    void ReportPandorasBox();
    void ReportSessionStatistics(int time);

    void Awake() override { Instance = this; }
};

}  // namespace Korvane
