/*
 * Copies the settings between the struct's fields and the preferences store, one key per field,
 * with switches stored as 1 or 0. Load fills every field, using a default where the key is absent,
 * and Save writes every field back, so a Save made before Load would overwrite stored choices with
 * defaults. IsFirstStart relies on Save writing the music key, and ResetData deletes that key
 * again.
 */
#include "game/shared/UserSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/shared/Constants.h"

namespace Korvane {
namespace {

// Only a stored 1 reads as true: a 0, but also a 2 or a -1, gives false.
bool GetFlag(const char* key, bool defaultValue) { return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1; }
void SetFlag(const char* key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

}  // namespace

bool UserSettings::IsFirstStart() { return !engine::Prefs::HasKey(Constants::KeyMusic); }

void UserSettings::Load() {
    IsMusic = GetFlag(Constants::KeyMusic, true);
    IsSounds = GetFlag(Constants::KeySounds, true);
    IsVibra = GetFlag(Constants::KeyVibra, true);
    IsReduceMotion = GetFlag(Constants::KeyReduceMotion, false);
    IsTierMarks = GetFlag(Constants::KeyTierMarks, false);
    IsTutorial = GetFlag(Constants::KeyTutorial, true);
    TutorialStep = engine::Prefs::GetInt(Constants::KeyTutorialStep, kNoTutorialStep);
    TutorialMessages = engine::Prefs::GetInt(Constants::KeyTutorialMessages, 0);
    UseCustomQueue = GetFlag(Constants::KeyUseCustomQueue, true);
    IsRateUsWasMade = GetFlag(Constants::KeyRateUsWasMade, false);
}

void UserSettings::Save() const {
    SetFlag(Constants::KeyMusic, IsMusic);
    SetFlag(Constants::KeySounds, IsSounds);
    SetFlag(Constants::KeyVibra, IsVibra);
    SetFlag(Constants::KeyReduceMotion, IsReduceMotion);
    SetFlag(Constants::KeyTierMarks, IsTierMarks);
    SetFlag(Constants::KeyTutorial, IsTutorial);
    engine::Prefs::SetInt(Constants::KeyTutorialStep, TutorialStep);
    engine::Prefs::SetInt(Constants::KeyTutorialMessages, TutorialMessages);
    SetFlag(Constants::KeyUseCustomQueue, UseCustomQueue);
    SetFlag(Constants::KeyRateUsWasMade, IsRateUsWasMade);
}

// Afterwards IsFirstStart is true until the next Save. That Save writes the fields left alone
// here, such as IsMusic, with the values they still have in memory.
void UserSettings::ResetData() {
    for (const char* key : {Constants::KeyMusic, Constants::KeySounds, Constants::KeyVibra, Constants::KeyReduceMotion,
                            Constants::KeyTierMarks, Constants::KeyTutorial, Constants::KeyTutorialStep,
                            Constants::KeyTutorialMessages, Constants::KeyRateUsWasMade}) {
        if (engine::Prefs::HasKey(key)) engine::Prefs::DeleteKey(key);
    }
    IsTutorial = true;
    TutorialStep = kNoTutorialStep;
    TutorialMessages = 0;
    UseCustomQueue = true;
    engine::Log::Info("GameSettings reset complete");
}

}  // namespace Korvane
