/*
 * Imitates a social SDK by passing activations and events to the analytics log once Init has
 * succeeded.
 */
#include "engine/platform/SocialSdk.h"

#include "engine/core/Log.h"

namespace engine {

void LocalSocialSdk::Init(InitCallback onComplete, HideCallback onHideUnity) {
    // Set before the callback runs, so onComplete can already log events. It is called after a
    // failed start too, so it has to check IsInitialized.
    initialized_ = initSucceeds_;
    onHide_ = std::move(onHideUnity);
    if (onComplete) onComplete();
}

void LocalSocialSdk::ActivateApp() {
    if (!initialized_) {
        Log::Warning("social SDK: app activation before initialisation is dropped");
        return;
    }
    Analytics::Instance().Record(kSource, kActivateAppEvent, {});
}

void LocalSocialSdk::LogAppEvent(std::string_view name, const AnalyticsParams& params,
                                 std::optional<float> valueToSum) {
    if (!initialized_) {
        Log::Warning("social SDK: app event before initialisation is dropped");
        return;
    }
    AnalyticsParams recorded = params;
    if (valueToSum) recorded.emplace_back("valueToSum", *valueToSum);
    Analytics::Instance().Record(kSource, name, std::move(recorded));
}

void LocalSocialSdk::SetGameCovered(bool covered) {
    // The callback takes "is shown", the opposite of covered.
    if (onHide_) onHide_(!covered);
}

}  // namespace engine
