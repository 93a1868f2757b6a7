/*
 * Checks where analytics events end up. The log tests write through JsonLinesAnalytics and read
 * the file back as JSON, including the case where the log's path is taken by something that is not
 * a plain file. The social tests install an in-memory sink first, then drive the SDK and look at
 * what the sink recorded or which callbacks ran.
 */
#include "engine/platform/Analytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <functional>
#include <sstream>

#include "tests/engine/platform/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/SocialSdk.h"

namespace {

using engine::AnalyticsParams;

// The ordered JSON type keeps keys as written, so a dump shows their real order. A malformed or
// blank line makes the parser throw, which fails the test.
std::vector<nlohmann::ordered_json> Lines(const std::string& text) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(JsonLinesAnalytics, AppendsOneLinePerEventWithParametersInOrder) {
    TempFolder folder;
    const auto file = folder / "analytics.jsonl";
    folder.Write("analytics.jsonl", "{\"event\": \"earlier\", \"params\": {}, \"t\": 0}\n");
    {
        engine::JsonLinesAnalytics analytics(file);
        analytics.ReportEvent("session_statistics", {{"session", 3}, {"time", 59}});
        // The keys are deliberately not alphabetical, so a sorting map would show up as a, m, z.
        // The value 1.5 is exact in a float and prints without stray digits.
        analytics.ReportEvent("mixed", {{"z", std::string("True")}, {"a", 1.5f}, {"m", false}});
        // Flushed per line: readable before the log is closed.
        EXPECT_EQ(Lines(folder.Read("analytics.jsonl")).size(), 3u);
    }

    const auto lines = Lines(folder.Read("analytics.jsonl"));

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].dump(), R"({"event":"session_statistics","params":{"session":3,"time":59},"t":0.0})");
    EXPECT_EQ(lines[2].dump(), R"({"event":"mixed","params":{"z":"True","a":1.5,"m":false},"t":0.0})");
}

// The log is never followed through a link or into a FIFO: what is already there stays untouched.
TEST(JsonLinesAnalytics, RefusesALinkOrAFifoInsteadOfTheLog) {
    TempFolder folder;
    folder.Write("elsewhere", "someone else's file\n");
    const auto log = folder / "analytics.jsonl";
    const auto makeLink = [&] { std::filesystem::create_symlink(folder / "elsewhere", log); };
    // Opening a FIFO for writing normally waits for a reader; there is none here, so an ordinary
    // open would hang the test.
    const auto makeFifo = [&] { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); };
    for (const auto& make : {std::function<void()>(makeLink), std::function<void()>(makeFifo)}) {
        std::filesystem::remove(log);
        make();
        // Capture covers the log's whole life, so the message counts whether it comes on opening
        // or on the first event.
        engine::Log::SetCapture(true);
        engine::Log::ClearCaptured();
        {
            engine::JsonLinesAnalytics analytics(log);
            analytics.ReportEvent("session_statistics", {{"session", 3}});
        }
        engine::Log::SetCapture(false);
        EXPECT_NE(engine::Log::Captured().find("analytics are dropped"), std::string::npos);
        EXPECT_EQ(folder.Read("elsewhere"), "someone else's file\n");
    }
}

class SocialSdkTest : public ::testing::Test {
protected:
    // Installed anew for each test, before its body creates an SDK, so the event counts start from
    // zero.
    engine::MemoryAnalytics& analytics = engine::Analytics::Install<engine::MemoryAnalytics>();
};

TEST_F(SocialSdkTest, InitialisedSdkRecordsActivationsAndAppEventsTaggedSocial) {
    engine::LocalSocialSdk sdk;
    bool completed = false;
    sdk.Init([&] { completed = true; }, nullptr);

    sdk.ActivateApp();
    sdk.LogAppEvent("fb_mobile_tutorial_completion", {{"fb_content_id", std::string("tutorial_step_1")}});

    EXPECT_TRUE(completed);
    EXPECT_TRUE(sdk.IsInitialized());
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[0].name, "activate_app");
    EXPECT_EQ(analytics.events()[0].source, "social");
    EXPECT_EQ(analytics.events()[1].name, "fb_mobile_tutorial_completion");
    EXPECT_EQ(analytics.events()[1].params, (AnalyticsParams{{"fb_content_id", std::string("tutorial_step_1")}}));
}

TEST_F(SocialSdkTest, FailedInitialisationStillCompletesAndRecordsNothing) {
    engine::LocalSocialSdk sdk(false);
    bool completed = false;
    sdk.Init([&] { completed = true; }, nullptr);

    sdk.ActivateApp();

    // Completion only says that the attempt is over; whether it succeeded has to be asked of
    // IsInitialized.
    EXPECT_TRUE(completed);
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_TRUE(analytics.events().empty());
}

TEST_F(SocialSdkTest, CoveringTheGameCallsTheHideCallback) {
    engine::LocalSocialSdk sdk;
    std::vector<bool> shown;
    sdk.Init(nullptr, [&](bool isGameShown) { shown.push_back(isGameShown); });

    sdk.SetGameCovered(true);
    sdk.SetGameCovered(false);

    // The callback is told whether the game is shown, the opposite of covered, so covering gives
    // false first.
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

}  // namespace
