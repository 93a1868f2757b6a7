#pragma once

namespace Pellimor {

// The pools of audio sources; music has one source of its own.
enum class TypeAudioSource : int { Muzic = 0, UI = 1, Effect = 2, CubeHit = 3, RisingCombo = 4, Coin = 5 };

}  // namespace Pellimor
