#pragma once

namespace GameHelpers {

// The currencies a display can show.
enum class TypeItem { Coin = 0 };

}  // namespace GameHelpers
