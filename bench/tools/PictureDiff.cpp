// Tells whether two pictures are the same picture, within a tolerance for the small differences
// a software renderer shows between machines (a rounding in a blend, an edge pixel).
//   picture-diff EXPECTED.png ACTUAL.png   exit 0 when alike, 1 when not (and says how), 2 on bad input
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// A pixel differs when a channel moves by more than this; a picture when more than this share do.
constexpr int kChannelTolerance = 24;
constexpr double kDifferingShare = 0.005;

using Pixels = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

Pixels Load(const char* path, int& width, int& height) {
    int channels = 0;
    return Pixels(stbi_load(path, &width, &height, &channels, 4), &stbi_image_free);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture-diff EXPECTED.png ACTUAL.png\n");
        return 2;
    }
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const Pixels expected = Load(argv[1], w1, h1), actual = Load(argv[2], w2, h2);
    if (!expected || !actual) {
        std::fprintf(stderr, "picture-diff: cannot read %s\n", expected ? argv[2] : argv[1]);
        return 2;
    }
    if (w1 != w2 || h1 != h2) {
        std::printf("%s: %dx%d, made anew %dx%d\n", argv[1], w1, h1, w2, h2);
        return 1;
    }
    long long differing = 0;
    const long long pixels = static_cast<long long>(w1) * h1;
    for (long long i = 0; i < pixels; ++i) {
        for (int c = 0; c < 4; ++c) {
            if (std::abs(expected.get()[i * 4 + c] - actual.get()[i * 4 + c]) > kChannelTolerance) {
                ++differing;
                break;
            }
        }
    }
    const double share = static_cast<double>(differing) / static_cast<double>(pixels);
    if (share <= kDifferingShare) return 0;
    std::printf("%s: %.2f %% of its pixels differ from the picture made anew (at most %.2f %% may)\n", argv[1],
                share * 100.0, kDifferingShare * 100.0);
    return 1;
}
