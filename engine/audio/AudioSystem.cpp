/*
 * Keeps the list of playing sources and passes their starts, stops and volume changes to one
 * backend. Start adds a source and Stop removes it, while BeginFrame moves the clocks on. Heard
 * combines source volume with the listener and away state, both at the start and on later changes.
 */
#include "engine/audio/AudioSystem.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem(Scene&) : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    // Sources may outlive the system while the scene tears down; they must not call back.
    for (AudioSource* source : playing_) {
        backend_->Stop(source->voice_);
        source->playing_ = false;
        source->system_ = nullptr;
    }
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend issued these voices, so they stop before it is replaced. The loop walks a
    // copy because Stop erases from playing_.
    for (AudioSource* source : std::vector(playing_)) source->Stop();
    backend_ = std::move(backend);
}

void AudioSystem::UseDevice() {
    std::string whyNot;
    if (auto mixer = MixerAudioBackend::Open(whyNot)) {
        UseBackend(std::move(mixer));
        return;
    }
    // Shared by every AudioSystem in the process, so a later one does not warn again.
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("audio: no sound device (" + whyNot + "), playing silently");
    }
    UseBackend(std::make_unique<SilentAudioBackend>());
}

void AudioSystem::BeginFrame() {
    const double elapsed = Time::unscaledDeltaTime();
    for (AudioSource* source : std::vector(playing_)) source->Advance(elapsed);
}

void AudioSystem::Start(AudioSource& source) {
    playing_.push_back(&source);
    source.voice_ = backend_->Start({source.clip_, Heard(source), source.playingLoop_, source.playingPitch_});
}

void AudioSystem::Stop(AudioSource& source) {
    std::erase(playing_, &source);
    backend_->Stop(source.voice_);
    source.voice_ = AudioBackend::kNoVoice;
}

void AudioSystem::ApplyVolume(AudioSource& source) { backend_->SetVolume(source.voice_, Heard(source)); }

float AudioSystem::Heard(const AudioSource& source) const {
    // Mute or away gives 0; otherwise 0.5 at the source and 0.5 at the listener give 0.25.
    return listenerMute_ || away_ ? 0.0f : source.volume_ * listenerVolume_;
}

void AudioSystem::SetAway(bool away) {
    // Held apart from listenerMute_, so coming back leaves the game's mute as it was.
    away_ = away;
    for (AudioSource* source : playing_) ApplyVolume(*source);
}

void AudioSystem::SetListener(float volume, bool mute) {
    listenerVolume_ = volume;
    listenerMute_ = mute;
    for (AudioSource* source : playing_) ApplyVolume(*source);
}

}  // namespace engine
