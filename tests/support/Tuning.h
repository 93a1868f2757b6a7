#pragma once
// A tuning a test puts in place of the asset and may go on changing: the game reads it through
// Data::GameSettings, read-only, as it reads the loaded asset. The board's measures are the
// shipped asset's.

#include <cassert>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/shared/BoardLayout.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"

namespace testsupport {

inline std::shared_ptr<Korvane::GameSettings>& InstalledTuning() {
    static std::shared_ptr<Korvane::GameSettings> tuning;
    return tuning;
}

// The shipped board, read from the source tree whatever the resources' root is now.
inline std::shared_ptr<const Korvane::BoardLayout> ShippedBoardLayout() {
    static const auto layout = std::make_shared<const Korvane::BoardLayout>(
        nlohmann::json::parse(std::ifstream(MOSAIC_SOURCE_DIR "/assets/resources/BoardLayout.json")).get<Korvane::BoardLayout>());
    return layout;
}

// A newly created asset's values, in place from now on, on the shipped board, with the player's
// settings and the session as on a new device.
inline Korvane::GameSettings& InstallTuning() {
    Korvane::Data::BoardLayout = ShippedBoardLayout();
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
