// The peer scene on our engine: N boxes dropped 3 units onto the board inside its walls, then
// 20 simulated seconds at the 0.02 s step. Prints the wall time of the steps.
//   bench-drop BOXES [SECONDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/support/BenchBoard.h"
#include "engine/core/Time.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-drop BOXES [SECONDS]\n");
        return 2;
    }
    const int boxes = std::atoi(argv[1]);
    const double seconds = argc > 2 ? std::atof(argv[2]) : 20.0;
    const int steps = static_cast<int>(seconds / engine::Time::kFixedDeltaTime + 0.5);

    bench::GameBoard board(bench::CubePlaces(boxes, 3.0f, 0.5f));
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) board.Step();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("engine boxes %d steps %d wall_ms %.1f highest_y %.2f\n", boxes, steps, wall * 1000.0, board.HighestCube());
    return 0;
}
