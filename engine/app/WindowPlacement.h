#pragma once
#include <optional>
#include <vector>

namespace engine {

// A window's place and size on the desktop, in screen coordinates.
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

// Where the window opens: the rect it was left at when that still fits whole on one of the
// displays' usable areas; else the default size centred on the first display (shrunk to fit).
WindowRect PlaceWindow(const std::optional<WindowRect>& remembered, const std::vector<WindowRect>& displays,
                       int defaultWidth, int defaultHeight);

// The rect kept in the preferences, if one was kept; and keeping one.
std::optional<WindowRect> RememberedWindowRect();
void RememberWindowRect(const WindowRect& rect);

}  // namespace engine
