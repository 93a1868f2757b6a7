// One frame (one fixed step) of our engine on boards of cubes, against a bare Bullet world with
// the same bodies: resting (everything asleep) and awake (every cube woken each step).
//   bench-frame [Google Benchmark flags]      e.g. --benchmark_filter=/100
// After the table it prints game / bare for each board.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/support/BenchBoard.h"

namespace {

constexpr int kSettleSteps = 300;  // 6 s: long enough for every cube to fall asleep

void BareFrame(benchmark::State& state, int cubes, bool awake) {
    bench::BareBoard board(bench::CubePlaces(cubes, 0.0f, 0.0f));
    for (int i = 0; i < kSettleSteps; ++i) board.Step();
    for (auto _ : state) {
        if (awake) board.WakeAll();
        board.Step();
    }
    state.counters["bodies"] = board.bodies();
}

void GameFrame(benchmark::State& state, int cubes, bool awake) {
    bench::GameBoard board(bench::CubePlaces(cubes, 0.0f, 0.0f));
    for (int i = 0; i < kSettleSteps; ++i) board.Step();
    const engine::PhysicsStats before = board.stats();
    for (auto _ : state) {
        if (awake) board.WakeAll();
        board.Step();
    }
    const engine::PhysicsStats after = board.stats();
    const auto steps = static_cast<double>(after.steps - before.steps);
    state.counters["bodies"] = after.bodies;
    state.counters["rebuilds_per_step"] = static_cast<double>(after.rebuilds - before.rebuilds) / steps;
    state.counters["rays_per_step"] = static_cast<double>(after.rays - before.rays) / steps;
}

// Keeps each board's time per iteration, by name, for the ratios: the median when the runs are
// repeated (--benchmark_repetitions), else the one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            seconds[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

std::string Name(const char* side, const char* board, int cubes) {
    return std::string("Frame/") + side + "/" + board + "/" + std::to_string(cubes);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> boards;
    for (int cubes : {25, 50, 100, 200}) {
        for (bool awake : {false, true}) {
            const char* board = awake ? "awake" : "resting";
            boards.push_back(std::string(board) + "/" + std::to_string(cubes));
            benchmark::RegisterBenchmark(Name("game", board, cubes).c_str(),
                                         [=](benchmark::State& s) { GameFrame(s, cubes, awake); });
            benchmark::RegisterBenchmark(Name("bare", board, cubes).c_str(),
                                         [=](benchmark::State& s) { BareFrame(s, cubes, awake); });
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\ngame / bare Bullet, one step:\n");
    for (const std::string& board : boards) {
        const auto game = reporter.seconds.find("Frame/game/" + board);
        const auto bare = reporter.seconds.find("Frame/bare/" + board);
        if (game == reporter.seconds.end() || bare == reporter.seconds.end() || bare->second <= 0.0) continue;
        std::printf("  %-12s %.2f\n", board.c_str(), game->second / bare->second);
    }
    benchmark::Shutdown();
    return 0;
}
