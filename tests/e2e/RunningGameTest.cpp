// A game that is running: a second one on its data folder is refused before it touches anything,
// and a hang-up from the closed terminal ends the first through the quit path, which saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/e2e/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The game started in the background, with its standard error read until it has started a game.
class Background {
public:
    explicit Background(const fs::path& dir, const std::string& until = "IsFirstStart = ") {
        int pipeEnds[2];
        EXPECT_EQ(::pipe(pipeEnds), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(pipeEnds[1], STDERR_FILENO);
            ::close(pipeEnds[0]);
            const std::string dataDir = dir.string();
            const std::string report = (dir.string() + ".report");
            ::execl(MOSAIC_BINARY, MOSAIC_BINARY, "--headless", "--seconds", "100000", "--data-dir", dataDir.c_str(),
                    "--report", report.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        err_ = ::fdopen(pipeEnds[0], "r");
        ReadUntil(until);
    }
    ~Background() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (err_) std::fclose(err_);
    }

    // Reads the game's log up to a line holding `text` (or its end); gives everything read.
    std::string ReadUntil(const std::string& text) {
        char line[4096];
        while (std::fgets(line, sizeof line, err_)) {
            log_ += line;
            if (std::string(line).find(text) != std::string::npos) break;
        }
        return log_;
    }
    int Signal(int signal) {
        ::kill(pid_, signal);
        ReadUntil("\x01");  // to the end of its log
        int status = 0;
        ::waitpid(pid_, &status, 0);
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    FILE* err_ = nullptr;
    std::string log_;
    bool ended_ = false;
};

fs::path ReturningPlayer(const std::string& name) {
    const fs::path dir = e2e::FreshDataDir(name);
    fs::create_directories(dir);
    e2e::WriteFile(dir / "prefs.json", json{{"Music", 1}, {"RecordBreakingCube", 64}, {"Coins", 120}}.dump());
    return dir;
}

TEST(RunningGame, ASecondGameOnTheSameFolderSaysSoAndLeavesEverythingAlone) {
    const fs::path dir = ReturningPlayer("second");
    Background first(dir);

    const e2e::Result second = e2e::RunGame("--headless --seconds 1 --data-dir " + dir.string() + " --report -");

    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.err, "mosaic-cubes: the game is already running with the data folder " + dir.string() + "\n");
    EXPECT_TRUE(second.out.empty());
    EXPECT_EQ(first.Signal(SIGTERM), 0);
    EXPECT_TRUE(fs::exists(dir / "levelData.dat")) << "the first game's quit save was not disturbed";
    fs::remove_all(dir);
    fs::remove(dir.string() + ".report");
}

// The quit path is the one that writes the report: a game killed by the signal writes none.
TEST(RunningGame, AHangUpQuitsThroughTheSavingQuitPath) {
    const fs::path dir = ReturningPlayer("hangup");
    Background game(dir, "Saving game");  // well into play

    EXPECT_EQ(game.Signal(SIGHUP), 0);

    const json report = json::parse(e2e::ReadFile(dir.string() + ".report"), nullptr, false);
    ASSERT_TRUE(report.is_object());
    EXPECT_TRUE(report["saved"].get<bool>());
    EXPECT_EQ(e2e::RunGame("save check " + (dir / "levelData.dat").string()).exitCode, 0);
    fs::remove_all(dir);
    fs::remove(dir.string() + ".report");
}

}  // namespace
