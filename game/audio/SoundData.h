#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "game/audio/TypeAudioSource.h"

namespace Pellimor {

// One named sound: interchangeable clips, a volume and the pool that plays it.
struct SoundData {
    std::string m_ID;
    TypeAudioSource m_AudioSource = TypeAudioSource::Effect;
    std::vector<std::shared_ptr<const engine::AudioClip>> m_clip;
    float m_volume = 1.0f;

    // One of the clips, drawn at random; none when the entry has no clips.
    std::shared_ptr<const engine::AudioClip> GetClip() const;
};

// Clips come as synthesis recipes and are rendered as the entry is read.
void from_json(const nlohmann::json& json, SoundData& data);

}  // namespace Pellimor
