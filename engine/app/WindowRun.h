#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/app/GameHost.h"
#include "engine/app/WindowPlacement.h"
#include "engine/core/Math.h"
#include "engine/render/RenderList.h"
#include "engine/render/SceneGatherer.h"

namespace engine {

class FrameLoop;
class GlRenderer;
class SdlInputBackend;

// One run of the game in a window: SDL's video, the window and its GL context, the renderer and
// the game's frame loop. The platform's loop calls Frame until it returns false, then Finish.
class WindowRun {
public:
    using Clock = std::chrono::steady_clock;

    // The run owns its game and options: on the web it outlives the call that started it.
    WindowRun(std::unique_ptr<GameHost> host, RunOptions options);
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    // Opens the window and builds the game. Returns 0, or an exit code (having said why).
    int Open();
    // Handles the window's events, plays one frame and draws it; false once the run is over. On
    // the virtual clock it plays as many frames as fit in `budget` of wall time and draws the
    // last, so a slow display does not slow a bot's run.
    bool Frame(Clock::duration budget = Clock::duration::zero());
    // Waits until the next frame is due (the desktop's own loop; a browser paces itself).
    void WaitForNextFrame() const;
    // The window's place, the screenshot, the frame-time log line, the quit path and the report.
    // Returns the exit code.
    int Finish();

    // The report as it would be written now, and where a world point shows on the screen: what
    // the web page's read-only hooks give.
    std::string ReportJson() const;
    Vector3 ScreenPoint(Vector3 world) const;
    long long frames() const;

private:
    struct Video;
    struct Window;
    struct Pacing;
    struct FrameTimes;
    void HandleEvents();
    void UpdateAway();
    void Draw();
    bool finished() const;
    bool onVirtualClock() const { return options_.virtualClock || options_.screenshot.has_value(); }

    std::unique_ptr<GameHost> host_;
    const RunOptions options_;
    std::unique_ptr<Video> video_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<SdlInputBackend> input_;
    std::unique_ptr<Pacing> pacing_;
    std::unique_ptr<FrameTimes> times_;
    DisplayPose poses_;
    RenderList list_;
    Clock::time_point wallStart_, frameStart_, last_;
    Clock::duration frameTime_{};
    WindowRect windowed_;  // the last size and place outside fullscreen
    bool remember_ = false;
    bool playerInput_ = false;
    bool pauseWhenUnfocused_ = false;
    bool running_ = true;
    // Away: minimised, hidden (a browser's tab in the background), or (as the player chose)
    // another window has the focus. The board waits and the sound is muted while the game is away.
    bool minimised_ = false, hidden_ = false, unfocused_ = false, away_ = false;
};

}  // namespace engine
