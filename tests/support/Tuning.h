#pragma once
// A tuning a test puts in place of the asset and may go on changing: the game reads it through
// Data::GameSettings, read-only, as it reads the loaded asset.

#include <cassert>
#include <memory>

#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"

namespace testsupport {

inline std::shared_ptr<Korvane::GameSettings>& InstalledTuning() {
    static std::shared_ptr<Korvane::GameSettings> tuning;
    return tuning;
}

// A newly created asset's values, in place from now on, with the player's settings and the
// session as on a new device.
inline Korvane::GameSettings& InstallTuning() {
    Korvane::Data::UserSettings = {};
    Korvane::Data::Session = {};
    InstalledTuning() = std::make_shared<Korvane::GameSettings>();
    Korvane::Data::GameSettings = InstalledTuning();
    return *InstalledTuning();
}

// The tuning InstallTuning put in place.
inline Korvane::GameSettings& Tuning() {
    assert(InstalledTuning() && Korvane::Data::GameSettings == InstalledTuning());
    return *InstalledTuning();
}

}  // namespace testsupport
