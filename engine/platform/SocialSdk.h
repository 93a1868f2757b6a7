#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "engine/platform/Analytics.h"
#include "engine/platform/Installed.h"

namespace engine {

class LocalSocialSdk;

// A social network's app-events SDK.
class SocialSdk : public Installed<SocialSdk, LocalSocialSdk> {
public:
    using InitCallback = std::function<void()>;
    // Called with false when the SDK's own screen covers the game, with true when it is shown again.
    using HideCallback = std::function<void(bool isGameShown)>;

    virtual ~SocialSdk() = default;
    virtual void Init(InitCallback onComplete, HideCallback onHideUnity) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, const AnalyticsParams& params,
                             std::optional<float> valueToSum = std::nullopt) = 0;
};

// Stands in for the SDK on the desktop: initialises at once (or fails, when built to), and
// records activations and app events in the analytics log, tagged "social". Over in-memory
// analytics it is the in-memory SDK tests read.
class LocalSocialSdk final : public SocialSdk {
public:
    static constexpr std::string_view kSource = "social";
    static constexpr std::string_view kActivateAppEvent = "activate_app";

    explicit LocalSocialSdk(bool initSucceeds = true) : initSucceeds_(initSucceeds) {}

    void Init(InitCallback onComplete, HideCallback onHideUnity) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, const AnalyticsParams& params,
                     std::optional<float> valueToSum = std::nullopt) override;

    // The SDK's screen covering the game and going away again, as its hide callback reports it.
    void SetGameCovered(bool covered);

private:
    bool initSucceeds_;
    bool initialized_ = false;
    HideCallback onHide_;
};

}  // namespace engine
