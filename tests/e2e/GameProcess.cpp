/*
 * Runs the game through the shell and hands back its exit code, output and errors, with helpers
 * for test folders and whole files. RunGame and PlayHeadless both end in RunGameAt, where the
 * process is started and waited for. Standard output returns through a pipe and standard error
 * through a temporary file named by process id, so runs within one process must follow one
 * another.
 */
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace e2e {

Result RunGame(const std::string& arguments, const std::string& shellSetup) {
    return RunGameAt(MOSAIC_BINARY, arguments, shellSetup);
}

Result RunGameAt(const std::filesystem::path& binary, const std::string& arguments, const std::string& shellSetup) {
    // A window run gets its own virtual screen; xvfb-run keeps the exit code. The X and GL
    // libraries keep allocations to the end, so leak checking is for the headless runs.
    const bool window = arguments.find("--screenshot") != std::string::npos;
    const std::string prefix = window ? "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1080x1920x24' " : "";
    const auto errFile = std::filesystem::temp_directory_path() / ("mosaic-e2e-err-" + std::to_string(::getpid()));
    // With a setup, exec puts the command in the shell's place, under the limits and exports the
    // setup made.
    const std::string setup = shellSetup.empty() ? "" : shellSetup + "; exec ";
    const std::string command = setup + prefix + binary.string() + " " + arguments + " 2>" + errFile.string();
    Result result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // A killed game gives the same number whether the shell reports it or popen's own process
    // died: SIGKILL is 128 + 9 = 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.err = ReadFile(errFile);
    std::filesystem::remove(errFile);
    return result;
}

std::filesystem::path FreshDataDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("mosaic-e2e-" + std::to_string(::getpid()) + "-" + name);
    // Clears without creating: a test that writes here before the game runs must make the folder
    // first.
    std::filesystem::remove_all(dir);
    return dir;
}

nlohmann::json PlayHeadless(const std::filesystem::path& dataDir, double seconds, int seed, bool bot) {
    const Result run = RunGame("--headless" + std::string(bot ? " --bot" : "") + " --seconds " + std::to_string(seconds) +
                               " --seed " + std::to_string(seed) + " --data-dir " + dataDir.string() + " --report -");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Output that is no JSON gives a discarded value instead of throwing.
    return nlohmann::json::parse(run.out, nullptr, false);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace e2e
