/*
 * Checks that a session written by the recorder reads back exactly, and that damaged or foreign
 * text is refused with a one-line reason. The fixture records a short sample into a folder of its
 * own; tests then read it as it is, or take its text, alter it and write it back before reading.
 * The recording and the altered text share one path, so a test must take the good text before
 * writing over it. The last test leaves recordings aside and copies start files from one folder to
 * another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/app/Recording.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class RecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // clearing it first removes what a killed run with the same id may have left.
        folder = fs::temp_directory_path() / ("recording-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = folder / "session.rec";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Two frames, a trip to the background between them, and the end.
    void RecordSample(bool end = true) {
        std::string error;
        auto recorder = SessionRecorder::Open(path.string(), error);
        // A failed assertion here returns from this helper only, so the calling test goes on and
        // fails again at its own read.
        ASSERT_TRUE(recorder) << error;
        recorder->Begin(start);
        recorder->Frame(1.0 / 60.0, 0.1, 540, 960, {InputEvent::Down({10.25f, 20.5f}), InputEvent::Move({11.0f, 1e-3f})});
        recorder->Pause(true);
        recorder->Pause(false);
        recorder->Frame(0.0173, 0.2, 1280, 720, {InputEvent::Up({3.0f, 4.0f}, PointerButton::Right), InputEvent::KeyPress(Key::Escape)});
        if (end) recorder->End(2);
        EXPECT_TRUE(recorder->ok());
    }

    std::string Text() const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // read follows.
    void Write(const std::string& text) const { std::ofstream(path, std::ios::binary | std::ios::trunc) << text; }

    // Passes the same version as the sample's start, so the version check cannot be what refuses
    // an altered recording.
    std::optional<Recording> Read(std::string& error) const { return Recording::Read(path, "1.2.3", error); }

    fs::path folder, path;
    // Values that are easy to lose in text: the seed is the largest 64-bit number, which a double
    // would round, and the second file holds a zero byte, a non-UTF-8 byte and a newline. The
    // explicit length 5 keeps the string from ending at its leading zero.
    RecordingStart start{"1.2.3", 18446744073709551615ull, true, false, {{"prefs.json", "{\"Coins\": 7}"}, {"levelData.dat", std::string("\0\1\xff\n=", 5)}}};
};

TEST_F(RecordingTest, ReadsBackExactlyWhatWasRecorded) {
    RecordSample();
    std::string error;
    const auto recording = Read(error);
    ASSERT_TRUE(recording) << error;
    EXPECT_TRUE(recording->ended);
    EXPECT_EQ(recording->start.seed, start.seed);
    EXPECT_TRUE(recording->start.debug);
    EXPECT_EQ(recording->start.files, start.files);
    ASSERT_EQ(recording->steps.size(), 4u);
    const RecordedStep& first = recording->steps[0];
    // Compared exactly, not nearly: 1/60 has no finite decimal form, so this passes only if enough
    // digits are written to restore the same double.
    EXPECT_EQ(first.delta, 1.0 / 60.0);
    EXPECT_EQ(first.realtime, 0.1);
    EXPECT_EQ(first.screenWidth, 540);
    ASSERT_EQ(first.events.size(), 2u);
    EXPECT_EQ(first.events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(first.events[0].position, Vector2(10.25f, 20.5f));
    EXPECT_EQ(first.events[1].position.y, 1e-3f);
    EXPECT_EQ(recording->steps[1].kind, RecordedStep::Kind::Pause);
    EXPECT_EQ(recording->steps[2].kind, RecordedStep::Kind::Resume);
    const RecordedStep& last = recording->steps[3];
    EXPECT_EQ(last.delta, 0.0173);
    EXPECT_EQ(last.screenHeight, 720);
    EXPECT_EQ(last.events[0].button, PointerButton::Right);
    EXPECT_EQ(last.events[1].key, Key::Escape);
}

// Killed while recording: every whole line is kept, the half-written one is not.
TEST_F(RecordingTest, CutRecordingKeepsItsWholeFrames) {
    RecordSample(false);
    // The added tail has no newline, which marks it as a line cut off in the middle of writing.
    Write(Text() + "0123abcd {\"dt\":0.01");
    std::string error;
    const auto recording = Read(error);
    ASSERT_TRUE(recording) << error;
    EXPECT_FALSE(recording->ended);
    EXPECT_EQ(recording->steps.size(), 4u);
}

TEST_F(RecordingTest, DamagedOrForeignRecordingIsRefusedInOneLine) {
    RecordSample();
    const std::string good = Text();
    const std::size_t secondFrame = good.find("\"dt\":0.0173");
    // Works on a copy, so the cases don't add up their damage.
    auto replaced = [&good](std::size_t at, std::size_t count, const std::string& with) {
        return std::string(good).replace(at, count, with);
    };
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"", "not a Mosaic Cubes recording"},
        {"PNG\n" + good, "not a Mosaic Cubes recording"},
        {replaced(0, good.find('\n'), "mosaic-cubes recording 2"), "format version 2"},
        {replaced(secondFrame + 5, 1, "9"), "line 6: a line does not match its checksum"},
        {good + good.substr(good.find('\n') + 1), "lines follow the end line"},
        {good.substr(0, good.find('\n') + 1), "the start line is missing"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        std::string error;
        EXPECT_FALSE(Read(error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    Write(good);
    std::string error;
    // The undamaged text is back in place, so the differing version is the sole reason left to
    // refuse it.
    EXPECT_FALSE(Recording::Read(path, "1.2.4", error));
    EXPECT_NE(error.find("made by mosaic-cubes 1.2.3, this is 1.2.4"), std::string::npos) << error;
}

// The start files land in the folder they are given, whatever their names say.
TEST_F(RecordingTest, StartFilesStayInsideTheirFolder) {
    start.files = {{"../escaped", "x"}};
    RecordSample();
    std::string error;
    // Recording such a name succeeds; it is the reader that turns it down, before there are start
    // files to write out.
    EXPECT_FALSE(Read(error));
    EXPECT_NE(error.find("not a plain file name"), std::string::npos) << error;
}

TEST_F(RecordingTest, StartFilesAreTheDataFolderButTheAnalyticsLog) {
    const fs::path data = folder / "data";
    fs::create_directories(data / "sub");
    std::ofstream(data / "prefs.json") << "{}";
    std::ofstream(data / "analytics.jsonl") << "{\"event\":1}\n";
    // The subfolder, the log and this link must all be left out, so a recording doesn't take in a
    // file from outside the data folder.
    fs::create_symlink("/etc/passwd", data / "link");
    std::map<std::string, std::string> files;
    // A false result means success here.
    ASSERT_FALSE(ReadStartFiles(data, files));
    EXPECT_EQ(files, (std::map<std::string, std::string>{{"prefs.json", "{}"}}));

    const fs::path copy = folder / "copy";
    fs::create_directories(copy);
    ASSERT_FALSE(WriteStartFiles(copy, files));
    std::map<std::string, std::string> again;
    ASSERT_FALSE(ReadStartFiles(copy, again));
    EXPECT_EQ(again, files);
}

}  // namespace
}  // namespace engine
