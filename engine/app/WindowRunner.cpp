#include "engine/app/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/CanvasDrawing.h"
#include "engine/app/Recording.h"
#include "engine/app/Runner.h"
#include "engine/app/SdlInputBackend.h"
#include "engine/app/WindowPlacement.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderList.h"
#include "engine/render/SceneGatherer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDefaultFrameRate = 60;
constexpr int kDefaultWidth = 540, kDefaultHeight = 960;
// Players who keep the game running beside other windows can turn this off in prefs.json.
constexpr const char* kPauseWhenUnfocusedKey = "PauseWhenUnfocused";

int Fail(const std::string& what) {
    std::fprintf(stderr, "mosaic-cubes: %s: %s\n", what.c_str(), SDL_GetError());
    return 1;
}

// SDL's video subsystem for the life of the run. Our own SIGINT/SIGTERM handlers stay in charge.
struct SdlVideo {
    bool ok;
    SdlVideo() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    ~SdlVideo() { SDL_Quit(); }
};

// The window and its GL context: 3.3 core, or ES 3.0 where core is not offered.
struct GlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool gles = false;

    bool Open(const WindowRect& rect) {
        window = SDL_CreateWindow("Mosaic Cubes", rect.x, rect.y, rect.width, rect.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) return false;
        for (const bool es : {false, true}) {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
            context = SDL_GL_CreateContext(window);
            gles = es;
            if (context) return true;
        }
        return false;
    }
    ~GlWindow() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }
};

// The class must be known before the window is made; an outside setting of it wins.
void NameWindowClass(const std::string& windowClass) {
    if (windowClass.empty()) return;
    ::setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
}

void SetIcon(SDL_Window* window, WindowIdentity& identity) {
    if (identity.iconSize <= 0) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(identity.iconRgba.data(), identity.iconSize,
                                                           identity.iconSize, 32, identity.iconSize * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

std::vector<WindowRect> UsableDisplayAreas() {
    std::vector<WindowRect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect area;
        if (SDL_GetDisplayUsableBounds(i, &area) == 0) areas.push_back({area.x, area.y, area.w, area.h});
    }
    return areas;
}

// Where the window is, as SDL_CreateWindow takes it: the frame's corner, so that a restored window
// does not creep down by its title bar at every start.
WindowRect CurrentRect(SDL_Window* window) {
    WindowRect rect;
    SDL_GetWindowPosition(window, &rect.x, &rect.y);
    SDL_GetWindowSize(window, &rect.width, &rect.height);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
        rect.x -= left;
        rect.y -= top;
    }
    return rect;
}

bool IsFullscreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

// F11 and Alt+Enter, the two keys desktop players reach for.
bool IsFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}

void FollowDrawableSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

// Rigid bodies are shown between their last two physics steps, so motion looks smooth at any
// frame rate while game code sees the simulated pose.
DisplayPose InterpolatedBodies(Scene& scene) {
    return [&scene](const GameObject& object, Vector3& position, Quaternion& rotation) {
        const auto* body = object.GetComponent<Rigidbody>();
        const auto* world = scene.FindService<PhysicsWorld>();
        if (!body || !world || !body->isActiveAndEnabled()) return false;
        const Pose pose = body->InterpolatedPose(world->InterpolationAlpha());
        position = pose.position;
        rotation = pose.rotation;
        return true;
    };
}

// The application's pacing wishes, applied when they change.
class Pacing {
public:
    void Apply() {
        const int vsync = Application::vSyncCount() > 0 ? 1 : 0;
        if (vsync != vsync_) {
            vsync_ = vsync;
            SDL_GL_SetSwapInterval(vsync);
        }
        const int awake = Application::sleepTimeout() == Application::kNeverSleep ? 1 : 0;
        if (awake != awake_) {
            awake_ = awake;
            awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
    }
    Clock::duration frameTime() const {
        const int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFrameRate;
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    }

private:
    int vsync_ = -1;
    int awake_ = -1;
};

// How long frames take to make, sleep aside, for the log at the end of the run.
struct FrameTimes {
    double total = 0.0;
    double worst = 0.0;
    long long count = 0;
    void Add(Clock::duration work) {
        const double ms = std::chrono::duration<double, std::milli>(work).count();
        total += ms;
        worst = std::max(worst, ms);
        ++count;
    }
};

// A replay is drawn at the size it was played at.
void ShowRecordedSize(SDL_Window* window, const Recording& recording) {
    for (const RecordedStep& step : recording.steps) {
        if (step.kind != RecordedStep::Kind::Frame) continue;
        SDL_SetWindowSize(window, step.screenWidth, step.screenHeight);
        FollowDrawableSize(window);
        return;
    }
}

}  // namespace

int RunWindow(GameHost& host, const RunOptions& options) {
    WindowIdentity identity = host.Identity();
    NameWindowClass(identity.windowClass);
    SdlVideo video;
    if (!video.ok) return Fail("cannot start SDL video");
    // A picture is taken at the default size (or the one asked for), a replay at the recorded one; a
    // player's window opens where it was left, unless a size is asked for on the command line.
    const bool remember = !options.screenshot && !options.replay;
    const bool sized = options.windowWidth > 0;
    const WindowRect placed = PlaceWindow(remember && !sized ? RememberedWindowRect() : std::nullopt, UsableDisplayAreas(),
                                          sized ? options.windowWidth : kDefaultWidth,
                                          sized ? options.windowHeight : kDefaultHeight);
    GlWindow gl;
    if (!gl.Open(placed)) return Fail("cannot open a window with OpenGL 3.3");
    SetIcon(gl.window, identity);
    FollowDrawableSize(gl.window);
    RendererSettings settings;
    settings.gles = gl.gles;
    std::unique_ptr<GlRenderer> renderer;
    try {
        renderer = std::make_unique<GlRenderer>(settings);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mosaic-cubes: cannot start the renderer: %s\n", e.what());
        return 1;
    }

    const auto wallStart = Clock::now();
    FrameLoop loop(host, options);
    Scene& scene = loop.scene();
    scene.GetService<AudioSystem>().UseDevice();
    SdlInputBackend input(gl.window);
    // A replay's input is the recording's; the window only shows it.
    const bool playerInput = !options.bot && !options.replay;
    if (playerInput) scene.GetService<InputSystem>().SetBackend(&input);
    if (options.replay) ShowRecordedSize(gl.window, *options.replay);
    const DisplayPose poses = InterpolatedBodies(scene);

    Pacing pacing;
    FrameTimes times;
    RenderList list;
    bool running = true;
    // Away: minimised, or (as the player chose) another window has the focus. The board waits and
    // the sound is muted while the game is away.
    bool minimised = false, unfocused = false, away = false;
    const bool pauseWhenUnfocused = remember && Prefs::GetInt(kPauseWhenUnfocusedKey, 1) != 0;
    WindowRect windowed = placed;  // the last size and place outside fullscreen
    auto last = Clock::now();
    const auto updateAway = [&] {
        const bool nowAway = minimised || (unfocused && pauseWhenUnfocused);
        if (nowAway == away) return;
        away = nowAway;
        if (!options.replay) loop.Pause(away);  // a replay pauses where the recording did
        scene.GetService<AudioSystem>().SetAway(away);
        if (!away) last = Clock::now();  // the time away is not game time
    };
    while (running && !quitRequested && !Application::quitRequested()) {
        const auto frameStart = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) running = false;
            if (IsFullscreenToggle(event)) {
                SDL_SetWindowFullscreen(gl.window, IsFullscreen(gl.window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                continue;
            }
            if (event.type != SDL_WINDOWEVENT) {
                if (playerInput) input.Handle(event);
                continue;
            }
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    unfocused = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    unfocused = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MOVED:
                    FollowDrawableSize(gl.window);
                    if (!IsFullscreen(gl.window) && !(SDL_GetWindowFlags(gl.window) & SDL_WINDOW_MAXIMIZED)) {
                        windowed = CurrentRect(gl.window);
                    }
                    break;
                default:
                    break;
            }
            updateAway();
        }
        if (!running) break;
        if (away) {
            // The board waits; the last frame stays on screen.
            if (!minimised) {
                renderer->Draw(list, Screen::width(), Screen::height());
                SDL_GL_SwapWindow(gl.window);
            }
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        pacing.Apply();
        const auto now = Clock::now();
        auto frameTime = pacing.frameTime();
        if (options.replay) {
            // Shown at the pace it was played.
            const auto delta = loop.ReplayStep();
            if (!delta) break;
            frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*delta));
        } else if (options.screenshot) {
            // A picture is taken on the virtual clock, so a seed gives the same frame on any machine.
            loop.Frame(options.frameSeconds, loop.gameSeconds() + options.frameSeconds);
        } else {
            loop.Frame(std::chrono::duration<double>(now - last).count(),
                       std::chrono::duration<double>(now - wallStart).count());
        }
        last = now;
        GatherScene(scene, poses, list);
        list.ui.Clear();
        DrawCanvases(scene, list.ui);
        renderer->Draw(list, Screen::width(), Screen::height());
        SDL_GL_SwapWindow(gl.window);
        times.Add(Clock::now() - frameStart);
        if (options.seconds >= 0.0 && loop.gameSeconds() >= options.seconds) break;
        // A picture on the virtual clock need not wait for the wall clock.
        if (!options.screenshot) std::this_thread::sleep_until(frameStart + frameTime);
    }

    if (remember) RememberWindowRect(windowed);
    int code = 0;
    if (options.screenshot && loop.frames() > 0) {
        // The last frame again, into the back buffer, where it can be read.
        renderer->Draw(list, Screen::width(), Screen::height());
        if (!WritePng(*options.screenshot, Screen::width(), Screen::height(),
                      renderer->ReadPixels(Screen::width(), Screen::height()))) {
            std::fprintf(stderr, "mosaic-cubes: cannot write the screenshot %s\n", options.screenshot->c_str());
            code = 1;
        }
    }
    if (times.count > 0) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "window: %lld frames, %.2f ms of work per frame on average, %.2f ms at most; %d draw calls for "
                      "%d mesh instances, %dx multisampling, shadows %s",
                      times.count, times.total / static_cast<double>(times.count), times.worst, renderer->stats().drawCalls,
                      renderer->stats().instances, renderer->samples(), renderer->shadows() ? "on" : "off");
        Log::Info(line);
    }
    if (!loop.Quit()) code = 1;
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    if (!loop.WriteReport(wall)) code = 1;
    scene.GetService<InputSystem>().SetBackend(nullptr);
    return code;
}

}  // namespace engine
