/*
 * Picks the rect the window opens at and keeps it between runs as four integer preferences.
 * PlaceWindow works from its arguments alone, while the other two functions convert between a rect
 * and the preferences.
 */
#include "engine/app/WindowPlacement.h"

#include <algorithm>

#include "engine/platform/Prefs.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 200;  // below this the board cannot be played

// Shared edges count as inside, so a window filling the whole area passes.
bool Inside(const WindowRect& rect, const WindowRect& area) {
    return rect.x >= area.x && rect.y >= area.y && rect.x + rect.width <= area.x + area.width &&
           rect.y + rect.height <= area.y + area.height;
}

}  // namespace

WindowRect PlaceWindow(const std::optional<WindowRect>& remembered, const std::vector<WindowRect>& displays,
                       int defaultWidth, int defaultHeight) {
    if (remembered && remembered->width >= kSmallestSide && remembered->height >= kSmallestSide) {
        // The rect must fit one display whole; a window straddling two falls through to the
        // default.
        for (const WindowRect& display : displays) {
            if (Inside(*remembered, display)) return *remembered;
        }
    }
    // Calling front() on an empty vector is undefined, so this case returns first.
    if (displays.empty()) return {0, 0, defaultWidth, defaultHeight};
    const WindowRect& first = displays.front();
    // A portrait window keeps its shape when the display is too small for it.
    const double shrink = std::min({1.0, static_cast<double>(first.width) / defaultWidth,
                                    static_cast<double>(first.height) / defaultHeight});
    // One factor scales both sides: 600x1000 on a 1920x800 area shrinks by 0.8 to 480x800, placed
    // 720 from its left edge.
    const int width = static_cast<int>(defaultWidth * shrink), height = static_cast<int>(defaultHeight * shrink);
    return {first.x + (first.width - width) / 2, first.y + (first.height - height) / 2, width, height};
}

std::optional<WindowRect> RememberedWindowRect() {
    // None here makes PlaceWindow use the default size.
    if (!Prefs::HasKey("WindowWidth") || !Prefs::HasKey("WindowHeight")) return std::nullopt;
    return WindowRect{Prefs::GetInt("WindowX"), Prefs::GetInt("WindowY"), Prefs::GetInt("WindowWidth"),
                      Prefs::GetInt("WindowHeight")};
}

// FrameLoop::Quit saves preferences only on its first call, so a rect set later misses that save.
void RememberWindowRect(const WindowRect& rect) {
    Prefs::SetInt("WindowX", rect.x);
    Prefs::SetInt("WindowY", rect.y);
    Prefs::SetInt("WindowWidth", rect.width);
    Prefs::SetInt("WindowHeight", rect.height);
}

}  // namespace engine
