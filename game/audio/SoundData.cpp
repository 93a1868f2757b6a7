/*
 * Reads a sound entry from JSON and hands out one of its clips per request. The JSON library finds
 * from_json by argument lookup; clips are prepared there, so GetClip merely picks.
 */
#include "game/audio/SoundData.h"

#include <stdexcept>
#include <utility>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Random.h"

namespace Pellimor {
namespace {

TypeAudioSource ReadPool(const nlohmann::json& json) {
    static constexpr std::pair<const char*, TypeAudioSource> kPools[] = {
        {"Muzic", TypeAudioSource::Muzic},     {"UI", TypeAudioSource::UI},
        {"Effect", TypeAudioSource::Effect},   {"CubeHit", TypeAudioSource::CubeHit},
        {"RisingCombo", TypeAudioSource::RisingCombo}, {"Coin", TypeAudioSource::Coin},
    };
    const auto name = json.get<std::string>();
    for (const auto& [poolName, pool] : kPools) {
        if (name == poolName) return pool;
    }
    // Names match exactly, including case; anything else aborts reading the entry.
    throw std::invalid_argument("unknown audio source pool \"" + name + "\"");
}

}  // namespace

std::shared_ptr<const engine::AudioClip> SoundData::GetClip() const {
    if (m_clip.empty()) return nullptr;
    // The upper bound must be exclusive: three clips have indexes 0 to 2.
    return m_clip[static_cast<std::size_t>(engine::VisualRandom::Range(0, static_cast<int>(m_clip.size())))];
}

void from_json(const nlohmann::json& json, SoundData& data) {
    data.m_ID = json.at("m_ID").get<std::string>();
    data.m_AudioSource = ReadPool(json.at("m_AudioSource"));
    data.m_volume = json.value("m_volume", data.m_volume);
    // Without this, reading into a used entry would append.
    data.m_clip.clear();
    for (const auto& recipe : json.at("m_clip")) {
        // Numbering starts at zero: "click" gives click#0, then click#1.
        const std::string name = data.m_ID + "#" + std::to_string(data.m_clip.size());
        data.m_clip.push_back(engine::ClipSynth::Prepare(name, recipe));
    }
}

}  // namespace Pellimor
