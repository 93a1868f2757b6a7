/*
 * Builds the parameters of each event and sends them through the static Report, which checks the
 * reporting setting before handing them to engine::Analytics. Data::GameSettings must be set
 * before any report, and Data::Inventory before those that carry a session count.
 */
#include "game/analytics/AnalyticsController.h"

#include <string>
#include <utility>

#include "game/economy/Inventory.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"

namespace Korvane {
namespace {

int Sessions() { return Data::Inventory->Statistics.CountSessions(); }

}  // namespace

void AnalyticsController::Report(std::string_view eventType, engine::AnalyticsParams parameters) {
    // Callers have built their parameters by now, so Sessions() runs even when reporting is off.
    if (!Data::GameSettings->IsReportAnalytics) return;
    engine::Analytics::Instance().ReportEvent(eventType, std::move(parameters));
}

void AnalyticsController::ReportTutorialCompleted(bool isTrue) {
    Report(TUTORIAL_COMPLETED, {{"result", std::string(isTrue ? "True" : "False")}});
}

void AnalyticsController::ReportCubeCompleted(int number) {
    Report(CUBE_COMPLETED, {{"number", number}, {"session", Sessions()}});
}

void AnalyticsController::ReportPandorasBox() { Report(PANDORAS_BOX, {{"session", Sessions()}}); }

void AnalyticsController::ReportSessionStatistics(int time) {
    Report(SESSION_STATISTICS, {{"session", Sessions()}, {"time", time}});
}

}  // namespace Korvane
