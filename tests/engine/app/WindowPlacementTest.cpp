/*
 * Checks a window's placement from a remembered rect, a list of displays and a default size, then
 * the storing of that rect in preferences. Placement is plain input and output; storage runs on
 * in-memory preferences.
 */
#include "engine/app/WindowPlacement.h"

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"

namespace {
using namespace engine;

TEST(WindowPlacement, TheRememberedRectWhenItFitsADisplayElseTheDefaultCentred) {
    const WindowRect laptop{0, 0, 1920, 1040}, side{1920, 0, 1080, 1880};
    const struct {
        const char* name;
        std::optional<WindowRect> remembered;
        std::vector<WindowRect> displays;
        WindowRect placed;
    } cases[] = {
        {"nothing remembered", std::nullopt, {laptop}, {690, 40, 540, 960}},
        {"remembered, fits", WindowRect{100, 50, 600, 900}, {laptop}, {100, 50, 600, 900}},
        {"on the second display", WindowRect{2000, 100, 700, 1400}, {laptop, side}, {2000, 100, 700, 1400}},
        {"the second display is gone", WindowRect{2000, 100, 700, 1400}, {laptop}, {690, 40, 540, 960}},
        {"too tall for any display", WindowRect{0, 0, 800, 2400}, {laptop, side}, {690, 40, 540, 960}},
        {"a sliver", WindowRect{10, 10, 40, 30}, {laptop}, {690, 40, 540, 960}},
        {"a small screen shrinks the default", std::nullopt, {{0, 0, 1366, 700}}, {486, 0, 393, 700}},
        {"no display known", std::nullopt, {}, {0, 0, 540, 960}},
    };
    // On the laptop display the default lands at x = (1920 - 540) / 2 = 690 and y = (1040 - 960) /
    // 2 = 40. At 700 high the width shrinks in proportion, 540 * 700 / 960 = 393.75, cut to 393.
    for (const auto& c : cases) EXPECT_EQ(PlaceWindow(c.remembered, c.displays, 540, 960), c.placed) << c.name;
}

TEST(WindowPlacement, TheRectIsKeptInThePreferences) {
    Prefs::OpenInMemory();
    EXPECT_FALSE(RememberedWindowRect().has_value());
    RememberWindowRect({-20, 30, 640, 1000});
    EXPECT_EQ(RememberedWindowRect(), (WindowRect{-20, 30, 640, 1000}));
}

}  // namespace
