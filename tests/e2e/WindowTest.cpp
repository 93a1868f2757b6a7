// The game in a real window under Xvfb: the bot plays a few seconds, the last frame is written as a
// PNG, and the picture is checked by the colours of its regions, not by exact pixels. The picture
// is taken on the virtual clock, so a busy machine plays the same run as an idle one.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "tests/e2e/GameProcess.h"

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // Pixels of the rectangle given in shares of the picture, top-left origin.
    template <class Fn>
    void ForEach(float left, float top, float right, float bottom, Fn&& fn) const {
        for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
            for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) {
                const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
                fn(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
            }
        }
    }
};

Picture Load(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
    if (data) {
        picture.rgb.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 3);
        stbi_image_free(data);
    }
    return picture;
}

bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

TEST(Window, BotPlaysAndTheScreenshotShowsBoardCubesAndScore) {
    ASSERT_TRUE(HaveXvfb()) << "this test needs Xvfb (xvfb-run); scripts/setup installs it";
    const auto dataDir = e2e::FreshDataDir("window");
    // A record that cannot be beaten keeps the record window from covering the board; by 30 s the
    // bot has played the short tutorial through and the queue fills the board.
    std::filesystem::create_directories(dataDir);
    e2e::WriteFile(dataDir / "prefs.json", R"({"Music": 1, "Sounds": 1, "RecordBreakingCube": 1073741824})");
    const auto shot = dataDir.parent_path() / (dataDir.filename().string() + ".png");
    const auto run = e2e::RunGame("--screenshot " + shot.string() + " --seconds 30 --bot --seed 7 --data-dir " +
                                  dataDir.string() + " --report -");
    ASSERT_EQ(run.exitCode, 0) << run.err;  // quits cleanly through the quit path
    EXPECT_TRUE(nlohmann::json::parse(run.out).contains("frames"));
    const Picture picture = Load(shot);
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);

    // The near half of the board is its light, nearly grey tiled floor, wherever the cubes happen
    // to lie on it: the sky around the board is as light, but blue.
    int tile = 0, all = 0;
    picture.ForEach(0.25f, 0.6f, 0.75f, 0.8f, [&](float r, float g, float b) {
        tile += (r + g + b) / 3.0f > 0.75f && std::max({r, g, b}) - std::min({r, g, b}) < 0.15f;
        ++all;
    });
    EXPECT_GT(tile, all * 35 / 100) << "the board's tiles";

    // Several bright cube colours: count the hue sectors that hold many saturated pixels.
    std::array<int, 12> hues{};
    picture.ForEach(0.05f, 0.1f, 0.95f, 0.85f, [&](float r, float g, float b) {
        const float high = std::max({r, g, b}), low = std::min({r, g, b});
        if (high < 0.45f || high - low < 0.45f) return;
        float hue = 0.0f;
        if (high == r) hue = std::fmod((g - b) / (high - low) + 6.0f, 6.0f);
        else if (high == g) hue = (b - r) / (high - low) + 2.0f;
        else hue = (r - g) / (high - low) + 4.0f;
        ++hues[static_cast<std::size_t>(hue * 2.0f) % hues.size()];
    });
    const auto colours = std::count_if(hues.begin(), hues.end(), [](int n) { return n > 400; });
    EXPECT_GE(colours, 3) << "cubes of several numbers";

    // The score at the top: white digits on a dark pill.
    int white = 0, dark = 0;
    picture.ForEach(0.4f, 0.02f, 0.6f, 0.1f, [&](float r, float g, float b) {
        const float mean = (r + g + b) / 3.0f;
        white += mean > 0.9f;
        dark += mean < 0.5f;
    });
    EXPECT_GT(white, 150) << "the score's digits";
    EXPECT_GT(dark, 500) << "the score's panel";
}

// The window's virtual clock sums its frames, so its game seconds fall a hair short of a whole
// --seconds: it must still stop at the frame the headless run stops at, with the same report.
TEST(Window, OnTheVirtualClockTheWindowPlaysTheHeadlessRun) {
    ASSERT_TRUE(HaveXvfb()) << "this test needs Xvfb (xvfb-run); scripts/setup installs it";
    const auto dataDir = e2e::FreshDataDir("window-in-step");
    const auto shot = dataDir.parent_path() / (dataDir.filename().string() + ".png");
    const auto run = e2e::RunGame("--screenshot " + shot.string() + " --seconds 5 --bot --seed 3 --data-dir " +
                                  dataDir.string() + " --report -");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json window = nlohmann::json::parse(run.out);
    nlohmann::json headless = e2e::PlayHeadless(e2e::FreshDataDir("headless-in-step"), 5, 3);
    for (auto* report : {&window, &headless}) {
        for (const char* wall : {"wall_seconds", "physics_ms_per_step"}) report->erase(wall);
    }
    EXPECT_EQ(window["frames"], 300);
    EXPECT_EQ(window, headless);
}

}  // namespace
