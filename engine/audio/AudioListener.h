#pragma once

namespace engine {

// What the player hears of the current scene as a whole: one volume over every source, and a
// switch that silences them all. Muted sources go on playing (and ending) unheard.
class AudioListener {
public:
    static float volume();
    // 0..1
    static void SetVolume(float volume);
    static bool mute();
    static void SetMute(bool mute);
};

}  // namespace engine
