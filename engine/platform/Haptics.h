#pragma once
#include "engine/platform/Installed.h"

namespace engine {

class CountingHaptics;

// Short vibration pulses of a phone.
class Haptics : public Installed<Haptics, CountingHaptics> {
public:
    virtual ~Haptics() = default;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
};

// The desktop has no vibration motor: pulses are only counted, which is what tests read.
class CountingHaptics final : public Haptics {
public:
    void LightImpact() override { ++lightImpacts_; }
    void MediumImpact() override { ++mediumImpacts_; }
    int lightImpacts() const { return lightImpacts_; }
    int mediumImpacts() const { return mediumImpacts_; }

private:
    int lightImpacts_ = 0;
    int mediumImpacts_ = 0;
};

}  // namespace engine
