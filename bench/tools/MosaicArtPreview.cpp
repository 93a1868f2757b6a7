// mosaic-art-preview OUTDIR [WIDTH [HEIGHT]]: paints every mosaic picture at WIDTH x HEIGHT (512 square
// by default), writes OUTDIR/NN-Name.png and OUTDIR/contact-sheet.png of them all at that shape, and prints how long each
// paint took.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "game/mosaic/MosaicArt.h"

namespace {

namespace MosaicArt = Korvane::MosaicArt;

// Pixmap rows run bottom-up; PNG rows top-down.
std::vector<std::uint8_t> TopDownRgba(const engine::Pixmap& pixmap) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(pixmap.width() * pixmap.height() * 4));
    // The clamp comes before the scaling because a channel above one would wrap in the byte: 1.2
    // times 255 is 306, which would be stored as 50. With it, 0.5 gives 127.5, which rounds to
    // 128.
    for (int y = pixmap.height() - 1; y >= 0; --y) {
        for (int x = 0; x < pixmap.width(); ++x) {
            const engine::Color c = pixmap.At(x, y);
            for (int channel = 0; channel < 4; ++channel)
                rgba.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(c[channel], 0.0f, 1.0f) * 255.0f)));
        }
    }
    return rgba;
}

bool Write(const std::filesystem::path& path, const engine::Pixmap& pixmap) {
    if (engine::WritePng(path, pixmap.width(), pixmap.height(), TopDownRgba(pixmap))) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

std::string FileName(int index) {
    std::string name(MosaicArt::PictureName(index));
    std::replace(name.begin(), name.end(), ' ', '-');
    char prefix[16];
    // Index 0 becomes 01-, so a folder listing by name keeps the painting order up to 99 pictures.
    std::snprintf(prefix, sizeof prefix, "%02d-", index + 1);
    return prefix + name + ".png";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mosaic-art-preview OUTDIR [WIDTH [HEIGHT]]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    // atoi gives 0 for text that is not a number, which the lower bound raises to 16; thumbnails
    // are therefore at least 8 pixels a side.
    const int size = argc > 2 ? std::max(16, std::atoi(argv[2])) : 512;
    const int height = argc > 3 ? std::max(16, std::atoi(argv[3])) : size;
    std::filesystem::create_directories(out);

    // The contact sheet: five pictures a row, at a quarter of the area each.
    const int columns = 5;
    const int thumb = size / 2;
    const int thumbHeight = height / 2;
    const int gap = 8;
    const int count = MosaicArt::PictureCount();
    // Rounds up so a part-filled last row gets its space: 11 pictures need (11 + 4) / 5 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    engine::Pixmap sheet(columns * (thumb + gap) + gap, rows * (thumbHeight + gap) + gap, engine::ColorFromHex(0x2a2438));

    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const engine::Pixmap picture = MosaicArt::Paint(i, size, height);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-16s %6.1f ms at %dx%d\n", std::string(MosaicArt::PictureName(i)).c_str(), ms, size, height);
        // Write stands left of the &&, so the remaining pictures are still written after one has
        // failed.
        ok = Write(out / FileName(i), picture) && ok;

        const engine::Pixmap small = MosaicArt::Paint(i, thumb, thumbHeight);
        const int left = gap + (i % columns) * (thumb + gap);
        // Sheet rows count from the bottom while pictures fill from the top. With 3 rows of
        // 256-pixel thumbnails the sheet is 800 high: row 0 starts at 800 - 264 = 536 and row 2 at
        // 8, the lower margin.
        const int bottom = sheet.height() - (i / columns + 1) * (thumbHeight + gap);
        for (int y = 0; y < thumbHeight; ++y)
            for (int x = 0; x < thumb; ++x) sheet.Set(left + x, bottom + y, small.At(x, y));
    }
    ok = Write(out / "contact-sheet.png", sheet) && ok;
    return ok ? 0 : 1;
}
