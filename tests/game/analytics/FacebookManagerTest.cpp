/*
 * Checks how FacebookManager starts the social SDK, records the app's activation, reacts when the
 * SDK covers the game and reports the tutorial event. A local SDK stands in for the real one and
 * an in-memory backend collects the events. A test installs the SDK in the state it wants first
 * and wakes the manager after that, because the manager deals with the SDK as it is created.
 */
#include "game/analytics/FacebookManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/SocialSdk.h"

namespace Korvane {
namespace {

class FacebookManagerTest : public ::testing::Test {
protected:
    // Log capture and the time scale are global, so they are put back here even when a test fails
    // half way, or the next test would inherit them.
    void TearDown() override {
        engine::Log::SetCapture(false);
        engine::Time::SetTimeScale(1.0f);
    }

    // Adding the component is enough to set the manager going, so the SDK has to be installed
    // before this call.
    FacebookManager& Wake() { return scene.CreateObject("Facebook").AddComponent<FacebookManager>(); }
    int Activations() const {
        int count = 0;
        // Counts by name, so other events in the list don't disturb the result.
        for (const auto& event : analytics.events()) count += event.name == "activate_app" ? 1 : 0;
        return count;
    }

    engine::MemoryAnalytics& analytics = engine::Analytics::Install<engine::MemoryAnalytics>();
    engine::Scene scene;
};

TEST_F(FacebookManagerTest, StartsTheSdkAndRecordsTheActivation) {
    engine::SocialSdk::Install<engine::LocalSocialSdk>();

    FacebookManager& manager = Wake();

    EXPECT_EQ(FacebookManager::Instance(), &manager);
    EXPECT_TRUE(engine::SocialSdk::Instance().IsInitialized());
    EXPECT_EQ(Activations(), 1);
}

TEST_F(FacebookManagerTest, AnSdkAlreadyStartedOnlyRecordsTheActivation) {
    // Started here with empty callbacks, so the single activation expected below must come from
    // the manager.
    engine::SocialSdk::Install<engine::LocalSocialSdk>().Init({}, {});

    Wake();

    EXPECT_EQ(Activations(), 1);
}

TEST_F(FacebookManagerTest, AFailedStartIsLoggedAndNothingElseHappens) {
    // The false makes the start fail. Captured text is cleared before waking so that the log holds
    // the failure message alone.
    engine::SocialSdk::Install<engine::LocalSocialSdk>(false);
    engine::Log::SetCapture(true);
    engine::Log::ClearCaptured();

    Wake();

    EXPECT_EQ(engine::Log::Captured(), "Failed to Initialize the Facebook SDK\n");
    EXPECT_TRUE(analytics.events().empty());
}

TEST_F(FacebookManagerTest, TheGameClockStopsWhileTheSdkCoversTheGame) {
    auto& sdk = engine::SocialSdk::Install<engine::LocalSocialSdk>();
    Wake();

    // Covering the game sets the global time scale to 0 and uncovering it brings back 1.
    sdk.SetGameCovered(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    sdk.SetGameCovered(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(FacebookManagerTest, TheTutorialEventCarriesItsThreeParameters) {
    engine::SocialSdk::Install<engine::LocalSocialSdk>();
    FacebookManager& manager = Wake();
    // Waking has already recorded the activation. Clearing it leaves the tutorial event as the
    // only entry, at index 0.
    analytics.Clear();

    manager.LevelEnded(3);

    ASSERT_EQ(analytics.events().size(), 1u);
    const auto& event = analytics.events()[0];
    EXPECT_EQ(event.source, "social");
    EXPECT_EQ(event.name, "fb_mobile_tutorial_completion");
    EXPECT_EQ(event.params, (engine::AnalyticsParams{
                                {"fb_content_id", std::string("tutorial_step_1")},
                                {"fb_description", std::string("First step in the tutorial, clicking the first button!")},
                                {"fb_success", std::string("1")}}));
}

}  // namespace
}  // namespace Korvane
