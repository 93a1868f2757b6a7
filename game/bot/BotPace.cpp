#include "game/bot/BotPace.h"

namespace Korvane {

BotPace BotPace::Fast() { return {.name = "fast"}; }

// By hand a person made about 33 merges a minute, half of them by refills and chains.
BotPace BotPace::Person() {
    return {.name = "person",
            .thinkMin = 1.2f,
            .thinkMax = 3.5f,
            .readMin = 1.0f,
            .readMax = 2.5f,
            .carryFrames = 45,
            .watchFrames = 45,
            .releaseError = 0.5f,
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
