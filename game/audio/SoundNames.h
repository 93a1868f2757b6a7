/*
 * Names the sounds as constants, so a misspelled identifier fails to compile instead of ending as
 * a missing entry at run time. Each string repeats its identifier and must equal an m_ID in the
 * sound table, because the lookup compares exactly.
 */
#pragma once

namespace Pellimor {

// Every sound the game plays by name; each is an entry of the sound table.
struct SoundNames {
    static constexpr const char* background_music = "background_music";
    static constexpr const char* button_click = "button_click";
    static constexpr const char* open_menu = "open_menu";
    static constexpr const char* close_menu = "close_menu";
    static constexpr const char* open_messages = "open_messages";
    static constexpr const char* close_messages = "close_messages";
    static constexpr const char* open_window = "open_window";
    static constexpr const char* close_window_or_messagebox = "close_window_or_messagebox";
    static constexpr const char* level_finish_cheer = "level_finish_cheer";
    static constexpr const char* positive_blip_effect = "positive_blip_effect";
    static constexpr const char* coin_collect = "coin_collect";
    static constexpr const char* coin_fall = "coin_fall";
    static constexpr const char* cube_hit = "cube_hit";
    static constexpr const char* rising_combo = "rising_combo";
    static constexpr const char* emoji = "emoji";
    // The string is spelled like the identifier; changing it means changing the table entry's m_ID
    // too, or the sound is no longer found.
    static constexpr const char* next_number_achived = "next_number_achived";
    static constexpr const char* special_cube_ready = "special_cube_ready";
    static constexpr const char* special_cube_activate = "special_cube_activate";
};

}  // namespace Pellimor
