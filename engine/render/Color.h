#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Red, green, blue and alpha in [0, 1], straight (not premultiplied) alpha, in sRGB as designers
// pick them. A glm vector, so tweens and lerps work on it directly (.r .g .b .a read the channels).
using Color = glm::vec4;

// 0xRRGGBB, as colours are written in design notes.
inline Color ColorFromHex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

}  // namespace engine
