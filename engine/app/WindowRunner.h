#pragma once
#include "engine/app/GameHost.h"

namespace engine {

// Plays in an SDL window (portrait 540 x 960, resizable, high-DPI aware) with an OpenGL 3.3
// core context, on the real clock, paced to Application::targetFrameRate (60 when unset) and
// with its vertical sync and screen-sleep wishes. Minimising the window sends the application
// to the background and restoring it brings it back; closing it, SIGINT, SIGTERM,
// Application::Quit or the end of --seconds run the quit path. With --screenshot the last frame
// is written as PNG. Returns the process exit code.
int RunWindow(GameHost& host, const RunOptions& options);

}  // namespace engine
