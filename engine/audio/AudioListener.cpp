/*
 * Reads and changes the listener state kept by the current scene's AudioSystem; each setter hands
 * the other value back unchanged, and SetListener then updates the playing sources.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
AudioSystem& System() { return Scene::Current().GetService<AudioSystem>(); }
}  // namespace

float AudioListener::volume() { return System().listenerVolume_; }
bool AudioListener::mute() { return System().listenerMute_; }

void AudioListener::SetVolume(float volume) {
    AudioSystem& system = System();
    // Out-of-range volumes are clamped, so 1.5 becomes 1.0.
    system.SetListener(std::clamp(volume, 0.0f, 1.0f), system.listenerMute_);
}

void AudioListener::SetMute(bool mute) {
    AudioSystem& system = System();
    system.SetListener(system.listenerVolume_, mute);
}

}  // namespace engine
