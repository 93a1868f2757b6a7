// The shipped cube colours, checked as a player sees them: every number readable on its face, and
// every two presets that can lie on one board (within 8 tiers) clearly apart, also for players
// with protanopia, deuteranopia or tritanopia.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/platform/Resources.h"
#include "game/cubes/CubePresets.h"

namespace Korvane {
namespace {

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Rgb Linear(const engine::Color& c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)}; }

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const engine::Color& c) {
    const Rgb l = Linear(c);
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
}

double Contrast(const engine::Color& a, const engine::Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

Rgb Simulated(const Matrix& m, const Rgb& l) {
    Rgb out{};
    for (std::size_t i = 0; i < 3; ++i) out[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
    return out;
}

// CIE L*a*b* of linear sRGB, D65 white.
Rgb Lab(const Rgb& l) {
    const double x = (0.4124564 * l[0] + 0.3575761 * l[1] + 0.1804375 * l[2]) / 0.95047;
    const double y = 0.2126729 * l[0] + 0.7151522 * l[1] + 0.0721750 * l[2];
    const double z = (0.0193339 * l[0] + 0.1191920 * l[1] + 0.9503041 * l[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double DeltaE76(const Matrix& vision, const engine::Color& a, const engine::Color& b) {
    const Rgb p = Lab(Simulated(vision, Linear(a)));
    const Rgb q = Lab(Simulated(vision, Linear(b)));
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

engine::Color Hex(std::uint32_t rgb) { return engine::ColorFromHex(rgb); }

// The measures themselves: black on white, and pairs of the old palette as they were first measured.
TEST(CubePalette, TheMeasuresGiveTheirKnownFigures) {
    EXPECT_NEAR(Contrast(Hex(0xFFFFFF), Hex(0x000000)), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(Hex(0xFF8C42), Hex(0xFFFFFF)), 2.31, 0.01);
    // The yellow and the lime of the old palette: apart for most eyes, nearly one under deuteranopia.
    EXPECT_NEAR(DeltaE76(kDeuteranopia, Hex(0xFFD23F), Hex(0xC5E63A)), 2.55, 0.01);
    EXPECT_NEAR(DeltaE76(kProtanopia, Hex(0xFFD23F), Hex(0xC5E63A)), 7.33, 0.01);
    EXPECT_GT(DeltaE76(kNormal, Hex(0xFFD23F), Hex(0xC5E63A)), 20.0);
}

class ShippedPalette : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = engine::Resources::root();
        engine::Resources::SetRoot(MOSAIC_SOURCE_DIR "/assets/resources");
        presets = engine::Resources::Require<CubePresets>("CubePresets");
    }
    void TearDown() override { engine::Resources::SetRoot(previousRoot); }

    std::filesystem::path previousRoot;
    std::shared_ptr<const CubePresets> presets;
};

TEST_F(ShippedPalette, EveryNumberReadsOnItsFaceAsLargeText) {
    ASSERT_FALSE(presets->presets.empty());
    for (const CubePresets::Preset& preset : presets->presets) {
        ASSERT_TRUE(preset.cubeMaterial) << preset.number;
        EXPECT_GE(Contrast(preset.textColor, preset.cubeMaterial->color), 3.0) << preset.number;
    }
}

TEST_F(ShippedPalette, PresetsThatShareABoardStayApartForEveryEye) {
    constexpr std::size_t kBoardSpan = 8;
    constexpr double kApart = 15.0;
    const std::array<std::pair<const char*, const Matrix*>, 4> visions{
        {{"normal", &kNormal}, {"protanopia", &kProtanopia}, {"deuteranopia", &kDeuteranopia}, {"tritanopia", &kTritanopia}}};
    const auto& list = presets->presets;
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size() && j <= i + kBoardSpan; ++j) {
            for (const auto& [name, matrix] : visions) {
                EXPECT_GE(DeltaE76(*matrix, list[i].cubeMaterial->color, list[j].cubeMaterial->color), kApart)
                    << list[i].number << " and " << list[j].number << " under " << name;
            }
        }
    }
}

}  // namespace
}  // namespace Korvane
