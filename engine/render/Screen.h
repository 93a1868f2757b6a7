#pragma once

namespace engine {

// The size of the drawing surface in pixels, set by the app (window or headless) and read by
// cameras and canvases. Screen space has its origin at the bottom-left corner, y up.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Sizes below one pixel are taken as one, so aspects stay finite.
    static void SetSize(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
    }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
};

}  // namespace engine
