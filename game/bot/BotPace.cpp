#include "game/bot/BotPace.h"

namespace Korvane {

BotPace BotPace::Fast() { return {.name = "fast"}; }

// By hand a person made about 33 merges a minute, half of them by refills and chains. A person
// does not land every drop: about a third land beside the partner or on a neighbour, and now and
// then a move only shifts a cube that lies on others to make room.
BotPace BotPace::Person() {
    return {.name = "person",
            .thinkMin = 1.2f,
            .thinkMax = 3.5f,
            .readMin = 1.0f,
            .readMax = 2.5f,
            .carryFrames = 45,
            .watchFrames = 45,
            .releaseError = 0.5f,
            .missShare = 0.35f,
            .tidyShare = 0.15f,
            .choices = 3,
            .seesOnlyInView = true,
            .visitsOnBadge = true};
}

std::optional<BotPace> BotPace::Named(std::string_view name) {
    for (BotPace pace : {Fast(), Person()}) {
        if (pace.name == name) return pace;
    }
    return std::nullopt;
}

std::vector<std::string> BotPace::Names() { return {Fast().name, Person().name}; }

}  // namespace Korvane
