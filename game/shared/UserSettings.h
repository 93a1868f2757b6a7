#pragma once

namespace Korvane {

// The player's own settings, kept in the preferences store: the switches of the settings panel,
// the tutorial flag and where a tutorial closed midway stopped, the queue switch and the rate-us flag.
struct UserSettings {
    bool IsMusic = true;
    bool IsSounds = true;
    bool IsVibra = true;
    // Looks only, never the game's rules or timings: calmer effects, and a shape per tier on the
    // cubes' faces besides their colour.
    bool IsReduceMotion = false;
    bool IsTierMarks = false;
    bool IsTutorial = true;
    static constexpr int kNoTutorialStep = -2;
    // The step and the panels shown of a tutorial still going on at the last save; none otherwise
    // (and in files from before they were kept).
    int TutorialStep = kNoTutorialStep;
    int TutorialMessages = 0;
    bool UseCustomQueue = true;
    bool IsRateUsWasMade = false;

    // No "Music" key stored yet: nothing has ever been saved on this device.
    static bool IsFirstStart();
    void Load();
    void Save() const;
    // Forgets the stored settings except the queue switch; the ones in memory stay as they are.
    void ResetData();
};

}  // namespace Korvane
