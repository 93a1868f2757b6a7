#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/audio/SoundTable.h"
#include "game/audio/TypeAudioSource.h"

namespace Pellimor {

// Plays every sound of the game by name. Short sounds of one kind share a pool of sources so they
// do not cut each other off; music has its own source.
class AudioController : public engine::Behaviour {
public:
    using Sources = std::vector<engine::Ref<engine::AudioSource>>;

    std::shared_ptr<SoundTable> soundTable;
    engine::Ref<engine::AudioSource> as_Muzic;
    Sources as_UI;
    Sources as_Effects;
    Sources as_CubeHit;
    Sources as_RisingCombo;
    Sources as_Coin;

    void Awake() override;

    // Interrupting: a busy source is stopped for the new sound.
    void Play(std::string_view soundNames);
    void Play(std::string_view soundNames, TypeAudioSource typeAudioSource);
    // Not interrupting: nothing plays when the chosen source is busy.
    void PlayCubeHit(std::string_view soundNames);
    void PlayCubeHit(std::string_view soundNames, TypeAudioSource typeAudioSource);

    engine::AudioSource* GetAudioSource(TypeAudioSource typeAudioSource) const;
    // The first free source of the pool, else its first source.
    static engine::AudioSource* GetAudioSource(const Sources& sources);
    std::shared_ptr<const engine::AudioClip> GetClip(std::string_view soundNames) const;
    float GetVolume(std::string_view soundNames) const;
    void StopMuzic();

private:
    const SoundData* Entry(std::string_view soundNames) const;
    void PlayOn(std::string_view soundNames, TypeAudioSource typeAudioSource, bool interrupt);
};

}  // namespace Pellimor
