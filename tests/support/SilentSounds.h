#pragma once
// Silent clips named after their sound, so a test can tell which sounds are playing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace testsupport {

inline std::shared_ptr<const engine::AudioClip> SilentClip(std::string_view name, int seconds) {
    return std::make_shared<engine::AudioClip>(std::string(name), 1,
                                               std::vector<std::int16_t>(engine::AudioClip::kFrequency * seconds));
}

// Sources in the scene playing the named sound.
inline int Playing(const engine::Scene& scene, std::string_view sound) {
    int playing = 0;
    for (const auto& object : scene.objects()) {
        const auto* source = object->GetComponent<engine::AudioSource>();
        if (source && source->isPlaying() && source->clip()->name() == sound) ++playing;
    }
    return playing;
}

}  // namespace testsupport
