#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane {

// How the bot plays. `fast` is the tuning bot: it moves as soon as the board lets it and sees
// every cube. `person` plays as a person does, by the figures of play by hand: it thinks between
// moves, sees only the cubes in view, misses its drop point now and then and reads every card
// before it answers. The game is paced with `person`.
struct BotPace {
    std::string name;
    float thinkMin = 0.0f;  // seconds between two moves
    float thinkMax = 0.0f;
    float readMin = 0.0f;   // seconds before answering a window or a card
    float readMax = 0.0f;
    int carryFrames = 14;   // frames of the drag towards the partner
    int watchFrames = 30;   // frames of watching a drop before the next move
    float releaseError = 0.0f;  // the furthest the drop may land from the partner's middle
    float missShare = 0.0f;     // share of drops that land beside the partner instead
    float tidyShare = 0.0f;     // share of moves that only shift a cube to make room
    int choices = 1;            // picks among this many of the best pairs
    bool seesOnlyInView = false;  // a cube hidden behind another is not noticed
    bool visitsOnBadge = false;   // goes to the mosaic as soon as pieces wait

    static BotPace Fast();
    static BotPace Person();
    // The pace of that name, none for an unknown name.
    static std::optional<BotPace> Named(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace Korvane
