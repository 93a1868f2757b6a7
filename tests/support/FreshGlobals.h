#pragma once
// Every global of the engine back to the state a fresh test process starts in, before each test:
// the whole binary run in one process, in any order, behaves as each test run alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SocialSdk.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace testsupport {

class FreshGlobals : public ::testing::EmptyTestEventListener {
public:
    // `more` resets the globals of what the binary tests beyond the engine.
    explicit FreshGlobals(std::function<void()> more = {}) : more_(std::move(more)) {}

    // What the process started with, once every static is made.
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        resourcesRoot_ = engine::Resources::root();
        logEnabled_ = engine::Log::Enabled();
        screenWidth_ = engine::Screen::width();
        screenHeight_ = engine::Screen::height();
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Time::Reset();
        engine::Random::InitState(std::mt19937_64::default_seed);
        engine::Prefs::OpenInMemory();
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(resourcesRoot_);
        engine::Application::ResetState();
        engine::Log::SetCapture(false);
        engine::Log::ClearCaptured();
        engine::Log::SetEnabled(logEnabled_);
        engine::SetCommitStepHook({});
        engine::Haptics::Install<engine::CountingHaptics>();
        engine::Analytics::Install<engine::MemoryAnalytics>();
        engine::SocialSdk::Install<engine::LocalSocialSdk>();
        engine::SystemInfo::OverrideSystemMemorySize(std::nullopt);
        engine::Camera::SetMain(nullptr);
        engine::Screen::SetSize(screenWidth_, screenHeight_);
        if (more_) more_();
    }

    // Appended once, at start-up, before any test runs.
    static bool Install(std::function<void()> more = {}) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGlobals(std::move(more)));
        return true;
    }

private:
    std::function<void()> more_;
    std::filesystem::path resourcesRoot_;
    bool logEnabled_ = false;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace testsupport
