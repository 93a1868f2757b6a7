// Paints the application icon at build time, in the colours the cube presets give its number.
//   paint-icon PRESETS.json OUT_DIR SIZE...  writes OUT_DIR/SIZExSIZE/apps/mosaic-cubes.png
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Font.h"
#include "engine/render/PngFile.h"
#include "game/cubes/CubeIcon.h"

namespace {

using engine::Color;

struct CubeColours {
    Color face;
    Color text;
};

Color ParseHex(const std::string& hex) {
    // Skips the first character and reads the rest in base 16, so "#FF8000" gives 0xFF8000. Text
    // that does not start with a number there makes stoul throw, which main reports.
    return engine::ColorFromHex(static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
}

CubeColours ReadColours(const std::filesystem::path& presetsFile) {
    std::ifstream in(presetsFile);
    // A file that cannot be opened shows up here: parse throws on the failed stream, as at() does
    // on a missing key.
    const auto presets = nlohmann::json::parse(in).at("presets");
    for (const auto& preset : presets) {
        // The first preset with the icon's number decides; later ones are not looked at.
        if (preset.at("number") == Korvane::kCubeIconNumber) {
            return {ParseHex(preset.at("color")), ParseHex(preset.at("textColor"))};
        }
    }
    throw std::runtime_error("no cube preset for " + std::to_string(Korvane::kCubeIconNumber));
}

bool WriteIcon(const engine::Pixmap& icon, const std::filesystem::path& path) {
    // Folders already there are fine, and one that cannot be made throws; a failed write comes
    // back as false instead, so main handles both.
    std::filesystem::create_directories(path.parent_path());
    return engine::WritePng(path, icon.width(), icon.height(), Korvane::RgbaTopRowFirst(icon));
}

}  // namespace
int main(int argc, char** argv) {
    // Four counts the program's name, the presets, the output folder and at least one size.
    if (argc < 4) {
        std::fprintf(stderr, "usage: paint-icon PRESETS.json OUT_DIR SIZE...\n");
        return 2;
    }
    try {
        const CubeColours colours = ReadColours(argv[1]);
        engine::Font* font = engine::Font::Get(engine::FontStyle::Bold);
        for (int i = 3; i < argc; ++i) {
            // Sizes are painted in order, 48 going to 48x48/apps under the output folder. A size
            // stoi cannot read throws and ends the run, with the earlier icons already written.
            const int size = std::stoi(argv[i]);
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            const auto path = std::filesystem::path(argv[2]) / folder / "apps" / "mosaic-cubes.png";
            if (!WriteIcon(Korvane::PaintCubeIcon(size, colours.face, colours.text, font), path)) {
                std::fprintf(stderr, "paint-icon: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "paint-icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
