/*
 * Plays sounds by name: the table gives the entry, the pool gives a source, and one of the entry's
 * clips starts on it. The overloads without a pool use the one named in the entry, and all of them
 * end in PlayOn, differing there by the interrupt flag. An unknown name logs a warning and plays
 * nothing.
 */
#include "game/audio/AudioController.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/UserSettings.h"

namespace Pellimor {

void AudioController::Awake() { Korvane::Controllers::Audio = this; }

void AudioController::Play(std::string_view soundNames) {
    // An unknown name stops here, so PlayOn does not look it up and warn a second time.
    if (const SoundData* entry = Entry(soundNames)) Play(soundNames, entry->m_AudioSource);
}

void AudioController::Play(std::string_view soundNames, TypeAudioSource typeAudioSource) {
    PlayOn(soundNames, typeAudioSource, true);
}

void AudioController::PlayCubeHit(std::string_view soundNames) {
    if (const SoundData* entry = Entry(soundNames)) PlayCubeHit(soundNames, entry->m_AudioSource);
}

void AudioController::PlayCubeHit(std::string_view soundNames, TypeAudioSource typeAudioSource) {
    PlayOn(soundNames, typeAudioSource, false);
}

void AudioController::PlayOn(std::string_view soundNames, TypeAudioSource typeAudioSource, bool interrupt) {
    // This gate covers music as well, but it does not stop what is already playing.
    if (!Korvane::Data::UserSettings.IsSounds) return;
    const SoundData* entry = Entry(soundNames);
    engine::AudioSource* source = GetAudioSource(typeAudioSource);
    if (entry == nullptr || source == nullptr) return;
    auto clip = entry->GetClip();
    // A pool yields a busy source only when it has no free one. With three sources all playing,
    // Play cuts off the first, while PlayCubeHit drops the new sound.
    if (source->isPlaying()) {
        if (!interrupt) return;
        source->Stop();
    }
    source->SetVolume(entry->m_volume);
    source->SetClip(std::move(clip));
    source->Play();
}

engine::AudioSource* AudioController::GetAudioSource(TypeAudioSource typeAudioSource) const {
    switch (typeAudioSource) {
        case TypeAudioSource::Muzic: return as_Muzic.get();
        case TypeAudioSource::UI: return GetAudioSource(as_UI);
        case TypeAudioSource::Effect: return GetAudioSource(as_Effects);
        case TypeAudioSource::CubeHit: return GetAudioSource(as_CubeHit);
        case TypeAudioSource::RisingCombo: return GetAudioSource(as_RisingCombo);
        case TypeAudioSource::Coin: return GetAudioSource(as_Coin);
    }
    return nullptr;
}

engine::AudioSource* AudioController::GetAudioSource(const Sources& sources) {
    for (const auto& source : sources) {
        if (source && !source->isPlaying()) return source.get();
    }
    // The first reference may itself be empty, so callers must check for null even when the pool
    // has entries.
    return sources.empty() ? nullptr : sources.front().get();
}

std::shared_ptr<const engine::AudioClip> AudioController::GetClip(std::string_view soundNames) const {
    const SoundData* entry = Entry(soundNames);
    // Each call draws anew, so two calls with one name may return different clips.
    return entry ? entry->GetClip() : nullptr;
}

float AudioController::GetVolume(std::string_view soundNames) const {
    const SoundData* entry = Entry(soundNames);
    return entry ? entry->m_volume : 0.0f;
}

void AudioController::StopMuzic() {
    if (as_Muzic) as_Muzic->Stop();
}

const SoundData* AudioController::Entry(std::string_view soundNames) const {
    // Without a table every name counts as unknown.
    const SoundData* entry = soundTable ? soundTable->GetById(soundNames) : nullptr;
    if (entry == nullptr) engine::Log::Warning("no sound named \"" + std::string(soundNames) + "\"");
    return entry;
}

}  // namespace Pellimor
