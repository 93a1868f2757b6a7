#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct RenderList;

struct RendererSettings {
    bool shadows = true;
    int shadowMapSize = 1024;
    int samples = 4;     // multisampling; fewer when the GL has fewer
    bool gles = false;   // the context is OpenGL ES 3.0
};

struct FrameStats {
    int drawCalls = 0;
    int instances = 0;
};

// Draws a RenderList with OpenGL 3.3 core (or ES 3.0): forward lighting with one directional
// light and its shadow map, instanced meshes, world text, particles, then the user interface.
// Made only by the window runner, with its context current; headless runs never make one.
class GlRenderer {
public:
    explicit GlRenderer(const RendererSettings& settings = {});
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Into the window's framebuffer, `width` x `height` pixels.
    void Draw(const RenderList& list, int width, int height);
    // The frame last drawn, RGBA, top row first (as image files keep it).
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

    bool shadows() const;
    void SetShadows(bool shadows);
    int samples() const;
    const FrameStats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
