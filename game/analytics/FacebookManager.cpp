/*
 * Brings up the social SDK from Awake and records an app activation by one of two paths: at once
 * if the SDK is already initialized, otherwise from InitCallback after Init.
 */
#include "game/analytics/FacebookManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SocialSdk.h"

namespace Korvane {

void FacebookManager::Awake() {
    instance_ = this;
    auto& sdk = engine::SocialSdk::Instance();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    sdk.Init(&FacebookManager::InitCallback, &FacebookManager::OnHideGame);
}

void FacebookManager::InitCallback() {
    auto& sdk = engine::SocialSdk::Instance();
    // The callback can also arrive after a failed start, so the state is checked again before
    // activating.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        engine::Log::Info("Failed to Initialize the Facebook SDK");
    }
}

// Showing the game sets the scale to 1, whatever it was before hiding.
void FacebookManager::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

// The level number is ignored; each call logs the same tutorial event.
void FacebookManager::LevelEnded(int) {
    engine::SocialSdk::Instance().LogAppEvent("fb_mobile_tutorial_completion",
                                              {{"fb_content_id", std::string("tutorial_step_1")},
                                               {"fb_description",
                                                std::string("First step in the tutorial, clicking the first button!")},
                                               {"fb_success", std::string("1")}});
}

}  // namespace Korvane
