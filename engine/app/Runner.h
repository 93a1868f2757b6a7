#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/GameHost.h"
#include "engine/input/InputEvent.h"

namespace engine {

// Set by SIGINT, SIGTERM and SIGHUP; every runner ends its loop through the quit path when it is set.
extern std::atomic<bool> quitRequested;
void InstallQuitSignals();

// Prepares what every run needs: the data folder (a replay's start files written into it, a
// recording's read from it), the seed, prefs, analytics, audio.
// Returns an exit code other than 0 (and has said why in one line) when the run cannot start.
int PrepareRun(const RunOptions& options);

// The scene with its services, run frame by frame; shared by the headless and window runners.
class FrameLoop {
public:
    FrameLoop(GameHost& host, const RunOptions& options);
    ~FrameLoop();
    Scene& scene();
    // One frame of `delta` seconds; `realtime` drives realtimeSinceStartup.
    void Frame(double delta, double realtime);
    // A replay's next frame, with the trips to the background before it; returns the frame's
    // delta, or none once the recording has played to its end.
    std::optional<double> ReplayStep();
    double gameSeconds() const { return gameSeconds_; }
    long long frames() const { return frames_; }
    // Application pause (going to the background) and quit, delivered to every behaviour.
    void Pause(bool paused);
    // Returns false when a save or the recording's end was lost on the way out (it has said so
    // on standard error).
    bool Quit();
    // Writes the report (if asked for); returns false when it could not be written.
    bool WriteReport(double wallSeconds);
    // The report as it stands now.
    nlohmann::json Report(double wallSeconds);

private:
    // A replay's input for the frame about to run.
    class ReplayInput : public InputBackend {
    public:
        void Stage(const std::vector<InputEvent>& events) { staged_ = events; }
        void Poll(std::vector<InputEvent>& events) override {
            events.insert(events.end(), staged_.begin(), staged_.end());
            staged_.clear();
        }

    private:
        std::vector<InputEvent> staged_;
    };

    void SavePrefs();
    std::unique_ptr<Scene> scene_;
    GameHost& host_;
    const RunOptions& options_;
    double gameSeconds_ = 0.0;
    long long frames_ = 0;
    bool quitDone_ = false;
    bool quitSaved_ = true;
    ReplayInput replayInput_;
    std::size_t replayAt_ = 0;
};

// No window, virtual clock, as fast as the CPU allows.
int RunHeadless(GameHost& host, const RunOptions& options);

}  // namespace engine
