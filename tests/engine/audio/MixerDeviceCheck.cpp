#include "engine/audio/MixerAudioBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/ClipSynth.h"

namespace {
using namespace engine;

// Needs a sound device, so it is not part of the suite. Run it by hand:
//   build/test_engine_audio --gtest_also_run_disabled_tests --gtest_filter='MixerDevice.*'
// (SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw in front writes what is played to a file.)
TEST(MixerDevice, DISABLED_OpensAndPlaysAClipOnItsOwnChannel) {
    std::string whyNot;
    auto mixer = MixerAudioBackend::Open(whyNot);
    ASSERT_NE(mixer, nullptr) << whyNot;
    auto clip = std::make_shared<AudioClip>(ClipSynth::Render("blip", nlohmann::json::parse(R"({"layers": [
        {"tone": "sine", "freq": "A5", "envelope": {"decay": 0.3}}]})")));

    const auto voice = mixer->Start({clip, 0.5f, false, 1.0f});
    ASSERT_NE(voice, AudioBackend::kNoVoice) << Mix_GetError();
    EXPECT_EQ(Mix_Playing(-1), 1);

    mixer->Stop(voice);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
