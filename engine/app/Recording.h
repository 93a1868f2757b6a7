#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// A session as it was played: what it started from, then every frame's clock and input and every
// trip to the background, in order. Played back on the same build it gives the same run.
// The file format is described in the README ("Session recordings").
inline constexpr int kRecordingFormatVersion = 1;

struct RecordingStart {
    std::string gameVersion;
    std::uint64_t seed = 0;
    bool debug = false;
    bool bot = false;
    std::map<std::string, std::string> files;  // the data folder at start: name -> bytes
    std::string botPace = "fast";
};

struct RecordedStep {
    enum class Kind { Frame, Pause, Resume };
    Kind kind = Kind::Frame;
    double delta = 0.0;  // a frame's unscaled seconds
    double realtime = 0.0;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<InputEvent> events;  // the input the frame took, oldest first
};

struct Recording {
    RecordingStart start;
    std::vector<RecordedStep> steps;
    // False when the file stops without its end line: the game was killed or crashed while
    // recording. Every whole line before the cut is still played.
    bool ended = false;

    // Reads a recording made by `gameVersion`. Returns none, with `error` set to one line, when
    // the file is damaged, of another format version or from another build.
    static std::optional<Recording> Read(const std::filesystem::path& path, const std::string& gameVersion,
                                         std::string& error);
};

// The data folder's files that make a session's start: every regular file but the analytics log,
// which the game only ever appends to. Returns a one-line reason when they cannot all be read.
std::optional<std::string> ReadStartFiles(const std::filesystem::path& folder, std::map<std::string, std::string>& files);
// Writes them into an empty folder. Returns a one-line reason when it could not.
std::optional<std::string> WriteStartFiles(const std::filesystem::path& folder, const std::map<std::string, std::string>& files);

// Writes a recording as the session goes, one line at a time, each flushed so that a crash keeps
// every frame before it. A write that fails is said once on standard error; the session goes on.
class SessionRecorder {
public:
    // Opened before the run, so a path that cannot be written is refused before any play.
    static std::unique_ptr<SessionRecorder> Open(const std::string& path, std::string& error);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    void Begin(const RecordingStart& start);
    void Frame(double delta, double realtime, int screenWidth, int screenHeight, const std::vector<InputEvent>& events);
    void Pause(bool paused);
    void End(long long frames);
    // True while every line so far reached the file.
    bool ok() const { return ok_; }

private:
    SessionRecorder(std::string path, std::FILE* file) : path_(std::move(path)), file_(file) {}
    void Line(const std::string& json);

    std::string path_;
    std::FILE* file_;
    bool ok_ = true;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace engine
