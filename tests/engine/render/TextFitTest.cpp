/*
 * Checks that text wider than its limit is scaled down to fit, first on the bare FitScale function
 * and then on the quads a scene gathers. The scene test draws the same label without and with a
 * limit, and compares the two spans against the scale computed from the laid-out width.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneGatherer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

TEST(TextFitTest, OnlyWiderBlocksShrinkAndZeroMeansNoLimit) {
    struct Case {
        float width, maxWidth, scale;
    };
    // 2 into 1 gives 0.5; a narrower or equal block keeps scale 1, as does a limit of 0 whatever
    // the width.
    for (const Case& c : {Case{2.0f, 1.0f, 0.5f}, Case{0.5f, 1.0f, 1.0f}, Case{1.0f, 1.0f, 1.0f}, Case{3.0f, 0.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(FitScale(c.width, c.maxWidth), c.scale) << c.width << " into " << c.maxWidth;
    }
}

// Measures by advances at full size, ignoring maxWidth, because that is the width the fit is
// decided on.
float LaidOutWidth(const TextMesh& text) {
    const TextRun run{text.text, text.color, text.bold};
    TextLayoutOptions options;
    options.fontSize = text.fontSize;
    return LayOutText(std::span(&run, 1), options).size.x;
}

// Left and right of the quads the renderer is given (glyph quads are padded beyond the ink).
Vector2 DrawnSpan(const Scene& scene) {
    RenderList list;
    GatherScene(scene, {}, list);
    // Starts inside out, so the first corner sets both ends; x holds the left edge and y the
    // right.
    Vector2 span{1e9f, -1e9f};
    for (const TextQuad& quad : list.cameras[0].texts) {
        for (const Vector3& corner : quad.corners) span = {std::min(span.x, corner.x), std::max(span.y, corner.x)};
    }
    return span;
}

TEST(TextFitTest, LongTextIsDrawnShrunkAboutItsCentreAndShortTextKeepsItsSize) {
    Scene scene;
    scene.CreateObject("Camera").AddComponent<Camera>();
    auto& text = scene.CreateObject("label").AddComponent<TextMesh>();
    text.fontSize = 0.5f;
    struct Case {
        const char* shown;
        bool shrinks;
    };
    for (const auto& [shown, shrinks] : {Case{"512k", true}, Case{"2", false}}) {
        text.text = shown;
        text.maxWidth = 0.0f;
        const Vector2 unlimited = DrawnSpan(scene);
        text.maxWidth = 0.8f;
        const Vector2 fitted = DrawnSpan(scene);
        const float scale = FitScale(LaidOutWidth(text), text.maxWidth);
        EXPECT_EQ(scale < 1.0f, shrinks) << shown;
        EXPECT_LE(LaidOutWidth(text) * scale, text.maxWidth + 1e-5f) << shown;
        // The padding shrinks with the glyphs, so the ratio of the drawn widths is the scale even
        // though both exceed the ink.
        EXPECT_NEAR(fitted.y - fitted.x, (unlimited.y - unlimited.x) * scale, 1e-4f) << shown;
        // The sum of the edges is twice the centre. The label stands at x = 0, so shrinking about
        // it scales that sum by the same factor.
        EXPECT_NEAR(fitted.x + fitted.y, (unlimited.x + unlimited.y) * scale, 1e-4f) << shown;
    }
}

}  // namespace
}  // namespace engine
