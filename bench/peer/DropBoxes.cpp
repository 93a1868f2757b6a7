// The peer scenes on our engine, 20 simulated seconds at the 0.02 s step; prints the wall time of
// the steps. Dropped: N boxes dropped 3 units onto the board inside its walls (most of them come
// to rest and sleep). Awake: N boxes standing in stacks on the board, kept awake every step.
//   bench-drop BOXES [SECONDS] [drop|awake]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/support/BenchBoard.h"
#include "engine/core/Time.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-drop BOXES [SECONDS] [drop|awake]\n");
        return 2;
    }
    const int boxes = std::atoi(argv[1]);
    const double seconds = argc > 2 ? std::atof(argv[2]) : 20.0;
    const bool awake = argc > 3 && std::strcmp(argv[3], "awake") == 0;
    const int steps = static_cast<int>(seconds / engine::Time::kFixedDeltaTime + 0.5);

    bench::GameBoard board(awake ? bench::CubePlaces(boxes, 0.0f, 0.0f) : bench::CubePlaces(boxes, 3.0f, 0.5f));
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        if (awake) board.WakeAll();
        board.Step();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("engine %s boxes %d steps %d wall_ms %.1f highest_y %.2f\n", awake ? "awake" : "drop", boxes, steps,
                wall * 1000.0, board.HighestCube());
    return 0;
}
