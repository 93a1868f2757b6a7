/*
 * Plays a half-second clip through an audio source in a real scene, with a silent backend standing
 * in for the sound device. The tests step a virtual clock in quarter-second frames and compare two
 * views: what the source says of itself, and which voices the backend holds, at what volume, pitch
 * and loop setting. Later tests add the listener's mute and volume and the system's away state,
 * which change what is heard but not the source's own volume.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/VirtualClock.h"

namespace {
using namespace engine;

// Frames of a quarter second, so clip ends fall exactly on frames.
constexpr double kFrame = 0.25;

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        auto silent = std::make_unique<SilentAudioBackend>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // test only observes the backend through it and does not own it.
        backend = silent.get();
        scene.GetService<AudioSystem>().UseBackend(std::move(silent));
        source.SetClip(halfSecond);
    }

    void Frames(int count) { clock.RunFrames(count, kFrame); }
    // The one voice playing; an empty playback unless there is exactly one.
    AudioBackend::Playback Heard() const {
        return Voices() == 1 ? backend->voices().begin()->second : AudioBackend::Playback{};
    }
    std::size_t Voices() const { return backend->voices().size(); }

    // Members initialise in the order declared, so the scene must stay ahead of the clock and the
    // source, which are both made from it.
    Scene scene;
    testsupport::VirtualClock clock{scene};
    SilentAudioBackend* backend = nullptr;
    // One channel at kFrequency samples a second, so kFrequency / 2 samples last 0.5 s, or two
    // frames.
    std::shared_ptr<const AudioClip> halfSecond =
        std::make_shared<AudioClip>("half", 1, std::vector<std::int16_t>(AudioClip::kFrequency / 2, 1000));
    AudioSource& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, StopsPlayingOnceTheClipHasPlayedThrough) {
    source.SetVolume(0.7f);
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    ASSERT_EQ(Voices(), 1u);
    EXPECT_EQ(Heard().clip, halfSecond);
    EXPECT_FLOAT_EQ(Heard().volume, 0.7f);
    EXPECT_FALSE(Heard().loop);

    Frames(1);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.25f);

    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(AudioSourceTest, RunsOnUnscaledTime) {
    Time::SetTimeScale(0.0f);
    source.Play();
    Frames(2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopingKeepsPlayingAndWrapsItsTime) {
    source.SetLoop(true);
    source.Play();
    ASSERT_TRUE(Heard().loop);

    Frames(7);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.25f);  // 1.75 s into a half-second loop
    EXPECT_EQ(Voices(), 1u);
}

TEST_F(AudioSourceTest, StopEndsPlaybackAndItsVoice) {
    source.SetLoop(true);
    source.Play();
    Frames(1);

    source.Stop();

    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(AudioSourceTest, PlayingAgainRestartsWithOneVoice) {
    source.Play();
    Frames(1);
    source.Play();

    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    EXPECT_EQ(Voices(), 1u);
    // The clip has 0.25 s left only because the second Play began it anew; without the restart
    // this frame would have been its end.
    Frames(1);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, DoublePitchEndsInHalfTheTime) {
    source.SetPitch(2.0f);
    source.Play();
    EXPECT_FLOAT_EQ(Heard().pitch, 2.0f);
    // At double pitch one 0.25 s frame covers 0.5 s of clip, which is all of it.
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsIt) {
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying());  // inactive sources do not play

    source.gameObject().SetActive(true);
    source.Play();
    scene.Destroy(source.gameObject());
    // Destroy waits for the end of a frame, so one must run before the voice is gone.
    Frames(1);
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(AudioSourceTest, ListenerMuteSilencesEverySourceWhileTheirClocksRunOn) {
    source.SetVolume(0.8f);
    source.SetLoop(true);
    source.Play();
    AudioSource& other = scene.CreateObject("other").AddComponent<AudioSource>();
    other.SetClip(halfSecond);

    AudioListener::SetMute(true);
    other.Play();  // started while muted

    ASSERT_EQ(Voices(), 2u);
    for (const auto& [voice, playback] : backend->voices()) EXPECT_FLOAT_EQ(playback.volume, 0.0f) << voice;
    EXPECT_FLOAT_EQ(source.volume(), 0.8f);
    // The half-second clip ends unheard while the loop goes on, which also leaves the single voice
    // that Heard() needs below.
    Frames(2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(other.isPlaying());

    AudioListener::SetMute(false);
    AudioListener::SetVolume(0.5f);
    // The source's volume times the listener's: 0.8 * 0.5 = 0.4, then 0.2 * 0.5 = 0.1. Both
    // changes reach a voice that is already playing.
    EXPECT_FLOAT_EQ(Heard().volume, 0.4f);
    source.SetVolume(0.2f);
    EXPECT_FLOAT_EQ(Heard().volume, 0.1f);
}

TEST_F(AudioSourceTest, BeingAwaySilencesAndComingBackRestoresTheGamesOwnMute) {
    source.SetVolume(0.8f);
    source.SetLoop(true);
    source.Play();
    auto& audio = scene.GetService<AudioSystem>();

    audio.SetAway(true);
    EXPECT_FLOAT_EQ(Heard().volume, 0.0f);
    AudioListener::SetMute(false);  // the game's own unmute does not bring the sound back while away
    EXPECT_FLOAT_EQ(Heard().volume, 0.0f);
    audio.SetAway(false);
    EXPECT_FLOAT_EQ(Heard().volume, 0.8f);

    AudioListener::SetMute(true);
    audio.SetAway(true);
    audio.SetAway(false);
    EXPECT_FLOAT_EQ(Heard().volume, 0.0f);  // still muted by the game
    AudioListener::SetMute(false);
}

}  // namespace
