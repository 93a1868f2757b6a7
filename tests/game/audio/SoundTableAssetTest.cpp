/*
 * Loads the game's real SoundTable.json and holds it against a list of the sounds the game needs.
 * For each sound it checks the pool, the volume and the length of the clips, so a missing row or a
 * wrong pool shows up here and not as silence in the game.
 */
#include "game/audio/SoundTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/audio/SoundNames.h"

namespace Pellimor {
namespace {

// One row of the required table: the sound's name and the pool its entry must use.
struct Expected {
    const char* name;
    TypeAudioSource pool;
};

// Every name the game plays, and the pool that keeps it from cutting off sounds of other kinds.
constexpr Expected kSounds[] = {
    {SoundNames::background_music, TypeAudioSource::Muzic},
    {SoundNames::button_click, TypeAudioSource::UI},
    {SoundNames::open_menu, TypeAudioSource::UI},
    {SoundNames::close_menu, TypeAudioSource::UI},
    {SoundNames::open_messages, TypeAudioSource::UI},
    {SoundNames::close_messages, TypeAudioSource::UI},
    {SoundNames::open_window, TypeAudioSource::UI},
    {SoundNames::close_window_or_messagebox, TypeAudioSource::UI},
    {SoundNames::level_finish_cheer, TypeAudioSource::Effect},
    {SoundNames::positive_blip_effect, TypeAudioSource::Effect},
    {SoundNames::coin_collect, TypeAudioSource::Coin},
    {SoundNames::coin_fall, TypeAudioSource::Coin},
    {SoundNames::cube_hit, TypeAudioSource::CubeHit},
    {SoundNames::rising_combo, TypeAudioSource::RisingCombo},
    {SoundNames::emoji, TypeAudioSource::Effect},
    {SoundNames::next_number_achived, TypeAudioSource::Effect},
    {SoundNames::special_cube_ready, TypeAudioSource::Effect},
    {SoundNames::special_cube_activate, TypeAudioSource::Effect},
};

TEST(SoundTableAsset, HasAnAudibleClipForEverySoundOfTheGame) {
    // The path starts at the source directory, which comes in as a string macro, so the test
    // doesn't depend on the working directory.
    std::ifstream in(MOSAIC_SOURCE_DIR "/assets/resources/SoundTable.json");
    const SoundTable table = nlohmann::json::parse(in).get<SoundTable>();

    // Equal sizes together with the lookups below rule out surplus rows: with 18 distinct names
    // all found, a nineteenth row would break this count.
    EXPECT_EQ(table.m_dataArray.size(), std::size(kSounds));
    for (const Expected& sound : kSounds) {
        const SoundData* entry = table.GetById(sound.name);
        // Has to be an ASSERT, since the lines below read through the pointer. The name in the
        // message tells which sound failed.
        ASSERT_NE(entry, nullptr) << sound.name;
        EXPECT_EQ(entry->m_AudioSource, sound.pool) << sound.name;
        EXPECT_GT(entry->m_volume, 0.0f) << sound.name;
        EXPECT_LE(entry->m_volume, 1.0f) << sound.name;
        ASSERT_FALSE(entry->m_clip.empty()) << sound.name;
        for (const auto& clip : entry->m_clip) {
            EXPECT_GT(clip->length(), 0.02f) << sound.name;
            // Music may last up to a minute, while other sounds must stay below 2.5 s. The lower
            // limit above catches clips with next to no content.
            EXPECT_LT(clip->length(), sound.pool == TypeAudioSource::Muzic ? 60.0f : 2.5f) << sound.name;
        }
    }
}

}  // namespace
}  // namespace Pellimor
