/*
 * Saves a play session as a text file and reads it back for replay. A recorder is opened, then
 * Begin writes the version line and the start state, Frame and Pause add one line each as play
 * goes on, and End closes with the frame count; each line after the first carries its own
 * checksum. Recording::Read takes the lines back in that order, and its helpers throw Damaged,
 * which Read turns into an error naming the line. Writer and reader both remember the last screen
 * size, which is stored just when it changes. ReadStartFiles and WriteStartFiles carry the data
 * folder's files between disk and the start state.
 */
#include "engine/app/Recording.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/Analytics.h"
#include "engine/platform/DataFile.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr std::string_view kMagic = "mosaic-cubes recording ";
constexpr std::size_t kMaxRecordingBytes = std::size_t{1} << 30;
constexpr std::size_t kMaxStartBytes = std::size_t{16} << 20;
constexpr int kMaxScreenSide = 1 << 15;

std::uint32_t Checksum(std::string_view text) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        // Packs three bytes into 24 bits and cuts them into four digits of six bits. For the two
        // bytes of Ma, n is 2 and v is 0x4d6100, which gives T, W, E and then one = for the
        // missing byte.
        for (std::size_t k = 0; k < 3; ++k) v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kBase64[v >> (18 - 6 * k) & 63] : '=';
    }
    return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        // Only the last group may end in one or two '='.
        const bool last = i + 4 == text.size();
        // A = anywhere else is looked up in the alphabet, is not found and refuses the text. TWE=
        // has padding 1, so three digits are read and the two bytes of Ma come out.
        const int padding = last && text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0;
        std::uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const auto at = k < 4 - padding ? kBase64.find(text[i + static_cast<std::size_t>(k)]) : 0;
            if (at == std::string_view::npos) return std::nullopt;
            v = v << 6 | static_cast<std::uint32_t>(at);
        }
        for (int k = 0; k < 3 - padding; ++k) out += static_cast<char>(v >> (16 - 8 * k) & 0xff);
    }
    return out;
}

// A data folder file name: no folders, nothing hidden, so a recording writes only into the
// folder it is given.
bool IsPlainFileName(std::string_view name) {
    // Refusing a leading dot also rules out . and .., and the character list below has neither
    // slash nor backslash.
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Events are arrays read by position, with buttons and keys as their enum numbers, so EventFrom
// must change along with this, and a reordered enum would change what existing lines mean.
json EventJson(const InputEvent& event) {
    const auto button = static_cast<int>(event.button);
    const auto key = static_cast<int>(event.key);
    const double x = event.position.x, y = event.position.y;
    switch (event.type) {
        case InputEvent::Type::PointerMove: return json::array({"move", x, y});
        case InputEvent::Type::PointerDown: return json::array({"down", x, y, button});
        case InputEvent::Type::PointerUp: return json::array({"up", x, y, button});
        case InputEvent::Type::KeyDown: return json::array({"key_down", key});
        case InputEvent::Type::KeyUp: return json::array({"key_up", key});
    }
    return nullptr;
}

// Thrown inside the reader for one line's fault; Read turns it into the one-line reason.
struct Damaged {
    std::string what;
};

// Both bounds are allowed. A JSON null is not a number, so a caller can pass null for an absent
// key and get the missing-number message.
double Finite(const json& value, double low, double high) {
    if (!value.is_number()) throw Damaged{"a number is missing"};
    const double v = value.get<double>();
    if (!std::isfinite(v) || v < low || v > high) throw Damaged{"a number is out of range"};
    return v;
}

int WholeIn(const json& value, int low, int high) {
    if (!value.is_number_integer()) throw Damaged{"a whole number is missing"};
    // Compared in the wide type before narrowing, so 4294967297 is refused rather than turned into
    // 1.
    const auto v = value.get<long long>();
    if (v < low || v > high) throw Damaged{"a whole number is out of range"};
    return static_cast<int>(v);
}

InputEvent EventFrom(const json& item) {
    if (!item.is_array() || item.empty() || !item[0].is_string()) throw Damaged{"an input event is malformed"};
    const std::string type = item[0].get<std::string>();
    auto size = [&item](std::size_t n) {
        if (item.size() != n) throw Damaged{"an input event is malformed"};
    };
    auto position = [&item] {
        return Vector2{static_cast<float>(Finite(item[1], -1e7, 1e7)), static_cast<float>(Finite(item[2], -1e7, 1e7))};
    };
    auto button = [&item] {
        return static_cast<PointerButton>(WholeIn(item[3], 0, static_cast<int>(PointerButton::Count) - 1));
    };
    auto key = [&item] { return static_cast<Key>(WholeIn(item[1], 0, static_cast<int>(Key::Count) - 1)); };
    // The comma runs the size check first; position, button and key index into the array and rely
    // on it.
    if (type == "move") return size(3), InputEvent::Move(position());
    if (type == "down") return size(4), InputEvent::Down(position(), button());
    if (type == "up") return size(4), InputEvent::Up(position(), button());
    if (type == "key_down") return size(2), InputEvent::KeyPress(key());
    if (type == "key_up") return size(2), InputEvent::KeyRelease(key());
    throw Damaged{"an input event has an unknown type"};
}

RecordingStart StartFrom(const json& line, const std::string& gameVersion) {
    if (!line.is_object() || !line.contains("game") || !line["game"].is_string()) throw Damaged{"the start line is malformed"};
    RecordingStart start;
    start.gameVersion = line["game"].get<std::string>();
    // Checked before the other fields, so a recording from another build is refused for that
    // reason whatever else its start line holds.
    if (start.gameVersion != gameVersion) {
        throw Damaged{"made by mosaic-cubes " + start.gameVersion + ", this is " + gameVersion +
                      ": it plays back only on the build that made it"};
    }
    if (!line.contains("seed") || !line["seed"].is_number_unsigned()) throw Damaged{"the seed is missing"};
    start.seed = line["seed"].get<std::uint64_t>();
    start.debug = line.value("debug", false);
    start.bot = line.value("bot", false);
    start.botPace = line.value("bot_pace", std::string("fast"));
    const json& files = line.contains("files") ? line["files"] : json::object();
    if (!files.is_object()) throw Damaged{"the start files are malformed"};
    for (const auto& [name, data] : files.items()) {
        if (!IsPlainFileName(name)) throw Damaged{"a start file has a name that is not a plain file name"};
        const auto bytes = data.is_string() ? FromBase64(data.get<std::string>()) : std::nullopt;
        if (!bytes) throw Damaged{"the start file " + name + " is not valid base64"};
        start.files.emplace(name, *bytes);
    }
    return start;
}

RecordedStep StepFrom(const json& line, RecordedStep& last) {
    if (!line.is_object()) throw Damaged{"a line is not an object"};
    // Pause lines return without touching last, so the frame after a pause still inherits the
    // screen size.
    if (line.contains("pause")) {
        if (!line["pause"].is_boolean()) throw Damaged{"a pause line is malformed"};
        RecordedStep pause;
        pause.kind = line["pause"].get<bool>() ? RecordedStep::Kind::Pause : RecordedStep::Kind::Resume;
        return pause;
    }
    if (!line.contains("dt")) throw Damaged{"a line is neither a frame nor a pause"};
    RecordedStep step;
    step.delta = Finite(line["dt"], 0.0, 3600.0);
    step.realtime = Finite(line.value("t", json()), 0.0, 1e12);
    if (line.contains("screen")) {
        const json& screen = line["screen"];
        if (!screen.is_array() || screen.size() != 2) throw Damaged{"a screen size is malformed"};
        step.screenWidth = WholeIn(screen[0], 1, kMaxScreenSide);
        step.screenHeight = WholeIn(screen[1], 1, kMaxScreenSide);
    } else {
        // Width 0 can only mean that no frame has come yet, since stored sizes start at 1.
        if (last.screenWidth == 0) throw Damaged{"the first frame has no screen size"};
        step.screenWidth = last.screenWidth;
        step.screenHeight = last.screenHeight;
    }
    if (line.contains("input")) {
        if (!line["input"].is_array()) throw Damaged{"a frame's input is malformed"};
        for (const json& item : line["input"]) step.events.push_back(EventFrom(item));
    }
    last = step;
    return step;
}

// "<8 hex digits of the checksum> <json>", the checksum over the JSON text.
json CheckedLine(std::string_view line) {
    if (line.size() < 10 || line[8] != ' ') throw Damaged{"a line has no checksum"};
    std::uint32_t sum = 0;
    for (const char c : line.substr(0, 8)) {
        const auto at = std::string_view("0123456789abcdef").find(c);
        if (at == std::string_view::npos) throw Damaged{"a line has no checksum"};
        sum = sum << 4 | static_cast<std::uint32_t>(at);
    }
    const std::string_view text = line.substr(9);
    if (Checksum(text) != sum) throw Damaged{"a line does not match its checksum"};
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw Damaged{"a line is not JSON"};
    return parsed;
}

// Only a regular file, read as large as it is: a FIFO or a device would never end.
std::optional<std::string> ReadWhole(const std::filesystem::path& path, std::string& text) {
    // The return value is the reason for failure; nullopt means that text holds the file.
    // not_found is tested ahead of the error code so that a missing file gets its own wording.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return "no such file";
    if (ec) return ec.message();
    if (status.type() != std::filesystem::file_type::regular) return "not a regular file";
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return ec.message();
    if (size > kMaxRecordingBytes) return "larger than the 1 GB a recording may have";
    std::ifstream in(path, std::ios::binary);
    text.resize(size);
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) return std::strerror(errno);
    return std::nullopt;
}

}  // namespace

// Checks the version line first, then takes the remaining lines in order: the start, then the
// steps, then an optional end. One bad complete line refuses the whole file, while a file that
// stops without its end line is still returned; ended is set just when that line was read.
std::optional<Recording> Recording::Read(const std::filesystem::path& path, const std::string& gameVersion,
                                         std::string& error) {
    std::string text;
    if (const auto failure = ReadWhole(path, text)) {
        error = "cannot read recording " + path.string() + ": " + *failure;
        return std::nullopt;
    }
    const std::string_view bytes = text;
    const std::size_t firstEnd = bytes.find('\n');
    const std::string_view first = bytes.substr(0, firstEnd);
    int version = 0;
    // The prefix test has to come first, because substr would throw on a first line shorter than
    // kMagic.
    if (!first.starts_with(kMagic) || firstEnd == std::string_view::npos ||
        std::sscanf(std::string(first.substr(kMagic.size())).c_str(), "%d", &version) != 1) {
        error = path.string() + " is not a Mosaic Cubes recording";
        return std::nullopt;
    }
    if (version != kRecordingFormatVersion) {
        error = "recording " + path.string() + " is of format version " + std::to_string(version) + "; this game reads version " +
                std::to_string(kRecordingFormatVersion);
        return std::nullopt;
    }
    Recording recording;
    std::size_t at = firstEnd + 1;
    long long lineNumber = 1;
    long long frames = 0;
    RecordedStep last;
    try {
        // A last line without its newline is a write the end of the session cut short.
        for (std::size_t end; (end = bytes.find('\n', at)) != std::string_view::npos; at = end + 1) {
            ++lineNumber;
            if (recording.ended) throw Damaged{"lines follow the end line"};
            const json line = CheckedLine(bytes.substr(at, end - at));
            if (lineNumber == 2) {
                recording.start = StartFrom(line, gameVersion);
            } else if (line.is_object() && line.contains("end")) {
                // Pauses are not in this count: two frames with a pause between them need an end
                // value of 2.
                if (!line["end"].is_number_integer() || line["end"].get<long long>() != frames) {
                    throw Damaged{"the end line counts other frames than the file holds"};
                }
                recording.ended = true;
            } else {
                recording.steps.push_back(StepFrom(line, last));
                frames += recording.steps.back().kind == RecordedStep::Kind::Frame ? 1 : 0;
            }
        }
        if (lineNumber < 2) throw Damaged{"the start line is missing"};
    } catch (const Damaged& damage) {
        error = "damaged recording " + path.string() + ": line " + std::to_string(lineNumber) + ": " + damage.what;
        return std::nullopt;
    }
    return recording;
}

std::optional<std::string> ReadStartFiles(const std::filesystem::path& folder, std::map<std::string, std::string>& files) {
    std::error_code ec;
    std::size_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Links are left out even when they lead to regular files, as is the analytics file.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || name == JsonLinesAnalytics::kFileName) continue;
        // Names that StartFrom would refuse are skipped, as the recording could not be read back
        // with them.
        if (!IsPlainFileName(name)) continue;
        const DataFileRead read = ReadDataFile(entry.path(), kMaxStartBytes);
        if (read.status != DataFileRead::Status::Read) return "cannot record " + entry.path().string() + ": " + read.reason;
        total += read.bytes.size();
        // The limit holds for the sum as well: two files of 10 MB each pass alone but fail
        // together.
        if (total > kMaxStartBytes) return "cannot record the data folder: its files are larger than 16 MB";
        files.emplace(name, read.bytes);
    }
    // A folder that cannot be opened yields an empty walk, so its error is picked up here after
    // the loop.
    if (ec) return "cannot record the data folder " + folder.string() + ": " + ec.message();
    return std::nullopt;
}

std::optional<std::string> WriteStartFiles(const std::filesystem::path& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : files) {
        const std::filesystem::path path = folder / name;
        // The x makes fopen fail when the file exists, so data already in the folder is not
        // overwritten.
        std::FILE* out = std::fopen(path.c_str(), "wbx");
        const bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        // Closed in its own step even after a short write, and the result counts because buffered
        // bytes may reach the disk just then.
        const bool closed = out && std::fclose(out) == 0;
        if (!written || !closed) return "cannot write " + path.string() + ": " + std::strerror(errno);
    }
    return std::nullopt;
}

std::unique_ptr<SessionRecorder> SessionRecorder::Open(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    // The recorder takes over the handle and closes it in its destructor.
    return std::unique_ptr<SessionRecorder>(new SessionRecorder(path, file));
}

SessionRecorder::~SessionRecorder() { std::fclose(file_); }

void SessionRecorder::Line(const std::string& text) {
    if (!ok_) return;
    char sum[10];
    std::snprintf(sum, sizeof sum, "%08x ", Checksum(text));
    const std::string line = sum + text + "\n";
    // Flushing line by line means a crash of the game costs at most the line being written, which
    // Read ignores for lack of its newline. After a failure nothing more is written, so a gap
    // cannot be followed by further lines.
    if (std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0) return;
    ok_ = false;
    std::fprintf(stderr, "mosaic-cubes: cannot write recording %s: %s; the recording stops here\n", path_.c_str(),
                 std::strerror(errno));
}

void SessionRecorder::Begin(const RecordingStart& start) {
    const std::string magic = std::string(kMagic) + std::to_string(kRecordingFormatVersion) + "\n";
    if (std::fwrite(magic.data(), 1, magic.size(), file_) != magic.size()) ok_ = false;
    json files = json::object();
    // File contents may be any bytes, while JSON strings must be valid UTF-8, hence base64.
    for (const auto& [name, bytes] : start.files) files[name] = Base64(bytes);
    Line(json{{"game", start.gameVersion}, {"seed", start.seed}, {"debug", start.debug}, {"bot", start.bot}, {"bot_pace", start.botPace},
                  {"files", files}}
             .dump());
}

void SessionRecorder::Frame(double delta, double realtime, int screenWidth, int screenHeight,
                            const std::vector<InputEvent>& events) {
    // The JSON library prints doubles so that they read back to the same value, which keeps the
    // replayed clock equal to the recorded one.
    json frame = {{"dt", delta}, {"t", realtime}};
    // Three frames at 1280 x 720 store the size once; StepFrom fills in the other two.
    if (screenWidth != screenWidth_ || screenHeight != screenHeight_) {
        frame["screen"] = {screenWidth, screenHeight};
        screenWidth_ = screenWidth;
        screenHeight_ = screenHeight;
    }
    if (!events.empty()) {
        json input = json::array();
        for (const InputEvent& event : events) input.push_back(EventJson(event));
        frame["input"] = std::move(input);
    }
    Line(frame.dump());
}

void SessionRecorder::Pause(bool paused) { Line(json{{"pause", paused}}.dump()); }

// Read compares this with the frame lines it counted, so frames must equal the number of Frame
// calls.
void SessionRecorder::End(long long frames) { Line(json{{"end", frames}}.dump()); }

}  // namespace engine
