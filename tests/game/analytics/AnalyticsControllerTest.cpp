/*
 * Checks which events the analytics controller sends, with which names and parameters, and that a
 * tuning flag silences it. An in-memory sink is installed in place of a real service, and the
 * tests compare the events it has gathered. Preferences, tuning and inventory are global, so they
 * are set up anew for each test.
 */
#include "game/analytics/AnalyticsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "game/economy/Inventory.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "tests/support/Tuning.h"

namespace Korvane {
namespace {

using engine::AnalyticsEvent;
using engine::AnalyticsParams;

class AnalyticsControllerTest : public ::testing::Test {
protected:
    // Runs after the members below are built, so the controller already exists by now. The session
    // number it reports must therefore be read when an event is sent, not when the controller is
    // created.
    void SetUp() override {
        engine::Prefs::OpenInMemory();
        // Comes back as the session parameter of the expected events.
        engine::Prefs::SetInt("CountSessions", 6);
        testsupport::InstallTuning();
        Data::Inventory = std::make_shared<Inventory>();
        Data::Inventory->Load();
    }

    const std::vector<AnalyticsEvent>& Sent() const { return analytics.events(); }

    // Declared ahead of the scene and the controller because members are built in order: the sink
    // is in place before the controller exists.
    engine::MemoryAnalytics& analytics = engine::Analytics::Install<engine::MemoryAnalytics>();
    engine::Scene scene;
    AnalyticsController& controller = scene.CreateObject("Analytics").AddComponent<AnalyticsController>();
};

void ExpectEvent(const AnalyticsEvent& event, const std::string& name, const AnalyticsParams& params) {
    EXPECT_EQ(event.name, name);
    EXPECT_EQ(event.params, params);
    EXPECT_EQ(event.source, "");
}

TEST_F(AnalyticsControllerTest, EachReportSendsItsEventWithItsParametersInOrder) {
    controller.ReportTutorialCompleted(true);
    controller.ReportTutorialCompleted(false);
    controller.ReportCubeCompleted(64);
    controller.ReportPandorasBox();
    controller.ReportSessionStatistics(59);

    ASSERT_EQ(Sent().size(), 5u);
    // The flag travels as the text True or False, not as a boolean.
    ExpectEvent(Sent()[0], "tutorial_completed", {{"result", std::string("True")}});
    ExpectEvent(Sent()[1], "tutorial_completed", {{"result", std::string("False")}});
    ExpectEvent(Sent()[2], "cube_completed", {{"number", 64}, {"session", 6}});
    ExpectEvent(Sent()[3], "pandoras_box", {{"session", 6}});
    ExpectEvent(Sent()[4], "session_statistics", {{"session", 6}, {"time", 59}});
}

TEST_F(AnalyticsControllerTest, NothingIsSentWhileReportingIsOff) {
    // Read at the time of each report: it is switched off here, after the controller was made, and
    // must stop both the member reports and the static Report.
    testsupport::Tuning().IsReportAnalytics = false;

    controller.ReportCubeCompleted(16);
    AnalyticsController::Report("level_start", {{"level", 1}});

    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsControllerTest, TheControllerRegistersItselfAsTheInstance) {
    // The fixture never assigns Instance, so creating the component has to do it.
    EXPECT_EQ(AnalyticsController::Instance.get(), &controller);
}

}  // namespace
}  // namespace Korvane
