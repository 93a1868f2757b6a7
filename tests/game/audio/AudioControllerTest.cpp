/*
 * Checks how the audio controller picks a source for a named sound and what happens when its pools
 * are busy or sounds are off. A sound table maps each name to a pool, its clips and a volume, and
 * the controller starts the clip on a source of that pool. The backend is silent and time moves
 * only when a test runs a frame, so clip lengths and play positions are exact. Play may cut off a
 * busy source, while PlayCubeHit gives way.
 */
#include "game/audio/AudioController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/Tuning.h"

namespace Pellimor {
namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// Builds a clip of constant samples whose length follows from the sample count: half a second
// takes kFrequency / 2 frames. The cast drops any fraction of a frame.
Clip Seconds(const std::string& name, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kFrequency);
    return std::make_shared<engine::AudioClip>(name, 1, std::vector<std::int16_t>(frames, 500));
}

class AudioControllerTest : public ::testing::Test {
protected:
    // The members below are complete before this body runs, so the clips can go straight into the
    // table. Each entry has a volume of its own, which lets a test tell from the source which
    // entry was used.
    AudioControllerTest() {
        testsupport::InstallTuning();
        scene.GetService<engine::AudioSystem>().UseBackend(std::make_unique<engine::SilentAudioBackend>());
        audio.soundTable = std::make_shared<SoundTable>();
        audio.soundTable->m_dataArray = {
            {"background_music", TypeAudioSource::Muzic, {music}, 0.4f},
            {"open_menu", TypeAudioSource::UI, {click}, 0.5f},
            {"close_menu", TypeAudioSource::UI, {clack}, 0.7f},
            {"cube_hit", TypeAudioSource::CubeHit, {hit}, 0.6f},
        };
        audio.as_Muzic = &Source();
        audio.as_UI = {&Source()};
        // Three sources, against one for the interface, so that a pool can be partly busy as well
        // as full.
        audio.as_CubeHit = {&Source(), &Source(), &Source()};
    }

    engine::AudioSource& Source() {
        return scene.CreateObject("Source").AddComponent<engine::AudioSource>();
    }
    void Frame(double seconds) { clock.RunFrames(1, seconds); }

    // Comes first because the clock and the controller are both built from it.
    engine::Scene scene;
    testsupport::VirtualClock clock{scene};
    Clip music = Seconds("music", 20.0f), click = Seconds("click", 0.5f), clack = Seconds("clack", 0.5f),
         hit = Seconds("hit", 0.25f);
    AudioController& audio = scene.CreateObject("Audio").AddComponent<AudioController>();
};

TEST_F(AudioControllerTest, RegistersItselfAsTheGamesAudio) {
    EXPECT_EQ(Korvane::Controllers::Audio.get(), &audio);
}

TEST_F(AudioControllerTest, PlaysTheNamedClipOnItsPoolAtItsVolume) {
    // No pool is named here: it comes from the entry in the table.
    audio.Play("background_music");
    audio.Play("open_menu");

    EXPECT_TRUE(audio.as_Muzic->isPlaying());
    EXPECT_EQ(audio.as_Muzic->clip(), music);
    EXPECT_FLOAT_EQ(audio.as_Muzic->volume(), 0.4f);
    EXPECT_EQ(audio.as_UI[0]->clip(), click);
    EXPECT_FLOAT_EQ(audio.as_UI[0]->volume(), 0.5f);

    audio.StopMuzic();
    EXPECT_FALSE(audio.as_Muzic->isPlaying());
}

TEST_F(AudioControllerTest, WithSoundsSwitchedOffNothingStarts) {
    Korvane::Data::UserSettings.IsSounds = false;

    audio.Play("background_music");
    audio.Play("open_menu", TypeAudioSource::UI);
    audio.PlayCubeHit("cube_hit");

    EXPECT_FALSE(audio.as_Muzic->isPlaying());
    EXPECT_FALSE(audio.as_UI[0]->isPlaying());
    for (const auto& source : audio.as_CubeHit) EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioControllerTest, ASecondSoundOnAOneSourcePoolCutsTheFirstOff) {
    audio.Play("open_menu");
    // Leaves the half-second click still playing, so the only source of its pool is busy.
    Frame(0.2);

    audio.Play("close_menu");

    engine::AudioSource& source = *audio.as_UI[0];
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip(), clack);
    EXPECT_FLOAT_EQ(source.volume(), 0.7f);
    // Zero shows the new clip starts from its beginning instead of going on from 0.2.
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioControllerTest, PlayTakesTheFirstFreeSourceAndLeavesTheBusyOnesAlone) {
    // Started directly on the sources, with clips the cube hit does not use, so a source that was
    // taken over would show a different clip.
    audio.as_CubeHit[0]->SetClip(click);
    audio.as_CubeHit[0]->Play();
    audio.as_CubeHit[1]->SetClip(clack);
    audio.as_CubeHit[1]->Play();

    audio.Play("cube_hit");

    EXPECT_EQ(audio.as_CubeHit[0]->clip(), click);
    EXPECT_EQ(audio.as_CubeHit[1]->clip(), clack);
    EXPECT_TRUE(audio.as_CubeHit[2]->isPlaying());
    EXPECT_EQ(audio.as_CubeHit[2]->clip(), hit);
}

TEST_F(AudioControllerTest, ACubeHitIsDroppedOnlyWhenTheWholePoolIsBusy) {
    audio.PlayCubeHit("cube_hit");
    audio.PlayCubeHit("cube_hit");
    audio.PlayCubeHit("cube_hit");
    for (const auto& source : audio.as_CubeHit) ASSERT_TRUE(source->isPlaying());
    // The hits last 0.25 seconds, so at 0.1 the three sources are still busy.
    Frame(0.1);

    audio.PlayCubeHit("cube_hit");

    // A restarted source would read 0 here.
    for (const auto& source : audio.as_CubeHit) EXPECT_FLOAT_EQ(source->time(), 0.1f);
    // 0.1 + 0.2 = 0.3 seconds is past the end of the hits, so the pool is free again and the next
    // one starts on the first source.
    Frame(0.2);  // the hits are over
    audio.PlayCubeHit("cube_hit");
    EXPECT_TRUE(audio.as_CubeHit[0]->isPlaying());
}

TEST_F(AudioControllerTest, AnInterruptingPlayOnABusyPoolRestartsItsFirstSource) {
    for (int i = 0; i < 3; ++i) audio.PlayCubeHit("cube_hit");
    Frame(0.1);

    // The same sound through Play is not dropped: with no source free it takes the first and
    // starts it over, and the second keeps its position.
    audio.Play("cube_hit");

    EXPECT_FLOAT_EQ(audio.as_CubeHit[0]->time(), 0.0f);
    EXPECT_FLOAT_EQ(audio.as_CubeHit[1]->time(), 0.1f);
}

TEST_F(AudioControllerTest, AnUnknownNamePlaysNothing) {
    audio.Play("no_such_sound");
    audio.PlayCubeHit("no_such_sound");

    EXPECT_FALSE(audio.as_UI[0]->isPlaying());
    EXPECT_EQ(audio.GetClip("no_such_sound"), nullptr);
}

TEST(SoundTableLookup, FindsTheFirstEntryOfTheExactName) {
    SoundTable table;
    // Two entries share a name; the lower volume marks the first, which must win. The last check
    // shows that letter case counts.
    table.m_dataArray = {{"coin_fall", TypeAudioSource::Coin, {}, 0.2f}, {"coin_fall", TypeAudioSource::UI, {}, 0.9f}};

    ASSERT_NE(table.GetById("coin_fall"), nullptr);
    EXPECT_FLOAT_EQ(table.GetById("coin_fall")->m_volume, 0.2f);
    EXPECT_EQ(table.GetById("Coin_fall"), nullptr);
}

}  // namespace
}  // namespace Pellimor
