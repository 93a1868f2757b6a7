#pragma once

namespace Korvane {

// Item names shared by the reward tables and the inventory.
struct ItemNames {
    static constexpr const char* Coin = "coin";
};

}  // namespace Korvane
