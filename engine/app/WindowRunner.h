#pragma once
#include <memory>

#include "engine/app/GameHost.h"

namespace engine {

// Plays in an SDL window (portrait 540 x 960, resizable, high-DPI aware) with an OpenGL 3.3
// core context, on the real clock, paced to Application::targetFrameRate (60 when unset) and
// with its vertical sync and screen-sleep wishes. Minimising the window sends the application
// to the background and restoring it brings it back; closing it, SIGINT, SIGTERM,
// Application::Quit or the end of --seconds run the quit path. With --screenshot the last frame
// is written as PNG; a screenshot, or --virtual-clock, plays on the virtual clock, the same run as
// headless for a seed. Returns the process exit code (on the web, 0 at once: the browser then
// runs the frames).
int RunWindow(std::unique_ptr<GameHost> host, RunOptions options);

}  // namespace engine
