/*
 * Pins the helper functions to worked values, first the ones that need only numbers and text, then
 * the ones that need objects in a scene. Tests of random helpers seed the generator, make the
 * expected draws by hand, seed it again and call the helper, so the order and ranges of its draws
 * are fixed as well as its result. The main camera and log capture outlive a test's scene, so the
 * tests that set them put them back at the end.
 */
#include "game/helpers/HelperFunctions.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using GameHelpers::HelperFunctions;
using TimeFormat = HelperFunctions::TimeFormat;

// Values outside the range carry on in proportion: 15 in 0..10 gives 1.5, and 2 in 2..4 gives 2 +
// 2 * 2 = 6. Callers that need a bounded result have to clamp it themselves.
TEST(HelperFunctions, NormalizeAndDenormalizeDoNotClamp) {
    EXPECT_FLOAT_EQ(HelperFunctions::Normalize(5.0f, 0.0f, 10.0f), 0.5f);
    EXPECT_FLOAT_EQ(HelperFunctions::Normalize(15.0f, 0.0f, 10.0f), 1.5f);
    EXPECT_DOUBLE_EQ(HelperFunctions::Normalize(-5.0, 0.0, 10.0), -0.5);
    EXPECT_FLOAT_EQ(HelperFunctions::Denormalize(0.5f, 2.0f, 4.0f), 3.0f);
    EXPECT_FLOAT_EQ(HelperFunctions::Denormalize(2.0f, 2.0f, 4.0f), 6.0f);
}

TEST(HelperFunctions, LerpDoubleExtrapolatesAndTakesOneMinusTInSinglePrecision) {
    // 10 * (1 - 1.5) + 20 * 1.5 = -5 + 30 = 25, past the end value of 20.
    EXPECT_DOUBLE_EQ(HelperFunctions::LerpDouble(10.0, 20.0, 1.5f), 25.0);
    EXPECT_DOUBLE_EQ(HelperFunctions::LerpDouble(10.0, 20.0, 0.0f), 10.0);
    // Going from 1 to 0 leaves just the factor 1 - t, so the result exposes how that was computed.
    // It must equal the float subtraction bit for bit, hence the exact comparison; the next line
    // shows that subtracting in double gives another number.
    EXPECT_EQ(HelperFunctions::LerpDouble(1.0, 0.0, 0.1f), static_cast<double>(1.0f - 0.1f));
    EXPECT_NE(HelperFunctions::LerpDouble(1.0, 0.0, 0.1f), 1.0 - static_cast<double>(0.1f));
}

TEST(HelperFunctions, RandomVectorDrawsAngleThenRadius) {
    engine::Random::InitState(7);
    // The angle is drawn in degrees and turned into radians afterwards. Drawing the radius first
    // would use up the same random numbers in the other order and give a different vector.
    const float angle = engine::Random::Range(30.0f, 120.0f) * 0.017453292f;
    const float radius = engine::Random::Range(1.0f, 2.0f);
    engine::Random::InitState(7);

    const Vector2 v = HelperFunctions::GetRandomVector(1.0f, 2.0f, 30.0f, 120.0f);

    EXPECT_FLOAT_EQ(v.x, std::cos(angle) * radius);
    EXPECT_FLOAT_EQ(v.y, std::sin(angle) * radius);
}

TEST(HelperFunctions, RandomVectorInADiscIsNeverLongerThanItsRadius) {
    engine::Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        // Cosine and sine are rounded to single precision, so the length can come out a hair above
        // the radius; the factor allows one part in a million.
        EXPECT_LE(glm::length(HelperFunctions::GetRandomVector(0.0f, 3.0f, 0.0f, 360.0f)), 3.0f * (1.0f + 1e-6f));
    }
}

TEST(HelperFunctions, RandomPointOnPlaneDrawsXThenYInsideTheRectangle) {
    const Vector2 chest{4.0f, -1.0f};
    const Vector2 coin{-2.0f, 6.0f};
    engine::Random::InitState(3);
    // The two corners may come in any order: here x runs from 4 down to -2 and y from 6 down to
    // -1. The ends must be passed in the same order as the helper passes them, since swapping them
    // turns the same draw into a different point.
    const float x = engine::Random::Range(chest.x, coin.x);
    const float y = engine::Random::Range(coin.y, chest.y);
    engine::Random::InitState(3);

    const Vector2 first = HelperFunctions::GetRandomPointOnPlane(chest, coin);

    EXPECT_EQ(first, (Vector2{x, y}));
    for (int i = 0; i < 500; ++i) {
        const Vector2 p = HelperFunctions::GetRandomPointOnPlane(chest, coin);
        EXPECT_TRUE(p.x >= -2.0f && p.x <= 4.0f && p.y >= -1.0f && p.y <= 6.0f) << p.x << ", " << p.y;
    }
}

// 3,723,000 ms is 1 h 2 min 3 s, and each format shows its own parts without carrying the larger
// ones over. So 25 hours read as 01:00:00, 61 minutes as 01:00 in minutes and seconds, and 999 ms
// as 00, because part seconds are cut off. A format value outside the named ones used here gives
// an empty text.
TEST(HelperFunctions, FormatTimeWritesComponentsNotTotals) {
    struct Case {
        std::int64_t ms;
        TimeFormat format;
        const char* text;
    };
    const Case cases[] = {
        {3'723'000, TimeFormat::HoursMinutesSeconds, "01:02:03"},
        {3'723'000, TimeFormat::MinutesSeconds, "02:03"},
        {3'723'000, TimeFormat::Seconds, "03"},
        {25 * 3'600'000, TimeFormat::HoursMinutesSeconds, "01:00:00"},
        {61 * 60'000, TimeFormat::MinutesSeconds, "01:00"},
        {999, TimeFormat::Seconds, "00"},
        {3'723'000, static_cast<TimeFormat>(3), ""},
    };
    for (const auto& [ms, format, text] : cases) {
        EXPECT_EQ(HelperFunctions::FormatTime(ms, format), text) << ms;
    }
    using namespace std::chrono_literals;
    // The day is dropped, so 26 hours show as 02.
    EXPECT_EQ(HelperFunctions::FormatTimeSpanHHMMSS(26h + 5min + 7s), "02:05:07");
    EXPECT_EQ(HelperFunctions::FormatTimeSpanMMSS(26h + 5min + 7s), "05:07");
}

// Two decimals are kept unless they would be written as 00; then the number is cut toward zero,
// not rounded. 2.999 would be written as 3.00, so it becomes 2, and -0.001 becomes 0 without a
// minus sign. The last case is too large for a 32-bit integer.
TEST(HelperFunctions, FormatDoubleDropsDecimalsThatWriteAsZeros) {
    struct Case {
        double number;
        const char* text;
    };
    const Case cases[] = {
        {12.0, "12"},   {12.05, "12.05"}, {-0.001, "0"},      {2.5, "2.50"},
        {2.999, "2"},   {3.0, "3"},       {-7.25, "-7.25"},   {-2.999, "-2"},
        {1e12, "1000000000000"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(HelperFunctions::FormatDouble(number), text) << number;
    }
}

TEST(HelperFunctions, FormatLongNumberGroupsDigitsByThousands) {
    EXPECT_EQ(HelperFunctions::FormatLongNumber(0), "0");
    EXPECT_EQ(HelperFunctions::FormatLongNumber(999), "999");
    EXPECT_EQ(HelperFunctions::FormatLongNumber(1000), "1,000");
    EXPECT_EQ(HelperFunctions::FormatLongNumber(-1234567), "-1,234,567");
    // The smallest 64-bit value has no positive counterpart, so code that negates first and then
    // groups the digits would overflow here.
    EXPECT_EQ(HelperFunctions::FormatLongNumber(std::numeric_limits<std::int64_t>::min()),
              "-9,223,372,036,854,775,808");
}

// A half goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4, and negatives mirror this.
// std::round would give 3 and -3 for 2.5 and -2.5 and shift such positions by one cell.
TEST(HelperFunctions, SnapPositionToGridRoundsHalvesToEven) {
    EXPECT_EQ(HelperFunctions::SnapPositionToGrid({2.5f, 3.5f, -2.5f}), (Vector3{2.0f, 4.0f, -2.0f}));
    EXPECT_EQ(HelperFunctions::SnapPositionToGrid({1.4f, -1.6f, -3.5f}), (Vector3{1.0f, -2.0f, -4.0f}));
}

TEST(HelperFunctions, SegmentsIntersectWhenTheyCrossOrTouch) {
    struct Case {
        Vector2 p1, p2, p3, p4;
        bool crosses;
    };
    // In the sixth case the lines y = x and y = 3 - x meet at (1.5, 1.5), but the first segment
    // ends at x = 1 and the second starts at x = 2.
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},    // an X
        {{0, 0}, {2, 0}, {2, 0}, {3, 5}, true},    // end points touch
        {{0, 0}, {2, 0}, {1, 0}, {1, 3}, true},    // a T
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false},   // parallel
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},   // overlapping on one line counts as parallel
        {{0, 0}, {1, 1}, {3, 0}, {2, 1}, false},   // the lines cross beyond the segments
        {{2, 2}, {0, 0}, {2, 0}, {0, 2}, true},    // either direction
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HelperFunctions::CheckLineSegmentIntersection(c.p1, c.p2, c.p3, c.p4), c.crosses)
            << c.p1.x << "," << c.p1.y << " " << c.p2.x << "," << c.p2.y;
    }
}

// The circle counts as its outline, not as a disc, so a segment wholly inside does not meet it.
// Touching at one point does count, as (0, 1) shows for the segment along y = 1.
TEST(HelperFunctions, SegmentMeetsCircleOnlyWhereItCrossesTheOutline) {
    const Vector2 centre{0, 0};
    struct Case {
        Vector2 a, b;
        bool meets;
    };
    const Case cases[] = {
        {{-2, 0}, {2, 0}, true},       // through the middle
        {{0, 0}, {2, 0}, true},        // from inside out
        {{-0.5f, 0}, {0.5f, 0}, false},  // wholly inside
        {{-2, 2}, {2, 2}, false},      // passes by
        {{-2, 1}, {2, 1}, true},       // touches the top
        {{2, 0}, {3, 0}, false},       // on the line, beyond the circle
    };
    for (const auto& [a, b, meets] : cases) {
        EXPECT_EQ(HelperFunctions::CheckLineCircleIntersection(a, b, centre, 1.0f), meets) << a.x << "," << a.y;
    }
}

TEST(HelperFunctions, SmallValueHelpers) {
    EXPECT_EQ(HelperFunctions::ToVector3({1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(HelperFunctions::ToXZ2D({1, 2, 3}), (Vector2{1, 3}));
    EXPECT_EQ(HelperFunctions::ToXZ3D({1, 3}), (Vector3{1, 0, 3}));
    const engine::Quaternion quarterTurn = engine::AngleAxis(90, engine::kForward);
    // Relative to the pivot the point is (1, 0, 0); a quarter turn about the forward axis makes
    // that (0, 1, 0), and adding the pivot back gives (1, 1, 0).
    const Vector3 turned = HelperFunctions::RotatePointAroundPivot({2, 0, 0}, {1, 0, 0}, quarterTurn);
    EXPECT_NEAR(glm::distance(turned, Vector3{1, 1, 0}), 0.0f, 1e-6f);
    EXPECT_TRUE(HelperFunctions::CompareFloat(1.0f, 1.05f, 0.1f));
    // In single precision 1.1 - 1.0 comes out slightly above 0.1, so this pair lies just outside
    // the tolerance.
    EXPECT_FALSE(HelperFunctions::CompareFloat(1.0f, 1.1f, 0.1f));
    EXPECT_EQ(HelperFunctions::Clamp(5, 0, 3), 3);
    EXPECT_EQ(HelperFunctions::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(HelperFunctions::Clamp(3, 0, 3), 3);
    EXPECT_EQ(HelperFunctions::Clamp(std::string("m"), std::string("a"), std::string("k")), "k");
    // Green differs by 0.05, within the tolerance of 0.1, but alpha differs by 1. The flag decides
    // whether alpha is left out, so the same pair matches here and fails on the next line.
    EXPECT_TRUE(HelperFunctions::CompareColors({1, 0, 0, 1}, {1, 0.05f, 0, 0}, true, 0.1f));
    EXPECT_FALSE(HelperFunctions::CompareColors({1, 0, 0, 1}, {1, 0.05f, 0, 0}, false, 0.1f));
    EXPECT_EQ(HelperFunctions::RemoveWhiteSpace(" 1 024\t\n\r\vK "), "1024K");
}

// Contains asks whether two rectangles share a point, not whether one encloses the other: the
// first case reaches out to 15 and still counts. In the last, y runs from -6 to -1 and misses by
// 1.
TEST(HelperFunctions, RectanglesOverlapWithTouchingEdgesIncluded) {
    const engine::Rect one{0, 0, 10, 10};
    EXPECT_TRUE(HelperFunctions::Contains(one, {5, 5, 10, 10}));
    EXPECT_TRUE(HelperFunctions::Contains(one, {10, 10, 5, 5}));  // corners touch
    EXPECT_TRUE(HelperFunctions::Contains(one, {2, 2, 1, 1}));    // inside
    EXPECT_FALSE(HelperFunctions::Contains(one, {10.5f, 0, 5, 5}));
    EXPECT_FALSE(HelperFunctions::Contains(one, {0, -6, 5, 5}));
}

class SceneHelpers : public ::testing::Test {
protected:
    engine::Scene scene;
};

TEST_F(SceneHelpers, GetRectMeasuresFromTheTopOfTheScreen) {
    engine::Screen::SetSize(540, 960);
    auto& element = scene.CreateObject("panel").AddComponent<engine::RectTransform>();
    element.SetSizeDelta({100, 50});
    element.transform().SetPosition({200, 900, 0});

    // With the pivot in the middle, the left edge is 200 - 50 = 150 and the top edge is at 900 +
    // 25 = 925, which is 960 - 925 = 35 from the top of the screen.
    EXPECT_EQ(HelperFunctions::GetRect(element), (engine::Rect{150, 35, 100, 50}));
    element.SetPivot({0, 1});
    element.transform().SetLocalScale({2, 2, 1});
    // The pivot is now the top left corner, so the edges are at x = 200 and 960 - 900 = 60 from
    // the top, and the scale doubles the size to 200 by 100.
    EXPECT_EQ(HelperFunctions::GetRect(element), (engine::Rect{200, 60, 200, 100}));
    // Screen positions still count upward: 850 is 110 from the top and inside 60..160, while 950
    // is only 10 from the top.
    EXPECT_TRUE(HelperFunctions::IsScreenPositionInRectangleBounds({250, 850}, element));
    EXPECT_FALSE(HelperFunctions::IsScreenPositionInRectangleBounds({250, 950}, element));
}

TEST_F(SceneHelpers, WorldToCanvasSpaceFollowsTheMainCamera) {
    engine::Screen::SetSize(540, 960);
    auto& camera = scene.CreateObject("camera").AddComponent<engine::Camera>();
    engine::Camera::SetMain(&camera);
    auto& canvas = scene.CreateObject("canvas").AddComponent<engine::Canvas>();
    const Vector3 world{1, -2, 10};
    const Vector3 screen = camera.WorldToScreenPoint(world);

    const Vector2 onCanvas = HelperFunctions::WorldToCanvasSpace(world, canvas);

    EXPECT_NEAR(onCanvas.x, screen.x, 1e-3f);
    EXPECT_NEAR(onCanvas.y, screen.y, 1e-3f);
    // The camera goes away with the scene, so the main camera must not keep pointing at it.
    engine::Camera::SetMain(nullptr);
}

TEST_F(SceneHelpers, WorldToCanvasSpaceThatCannotConvertLogsAndTakesThePivot) {
    auto& camera = scene.CreateObject("camera").AddComponent<engine::Camera>();
    engine::Camera::SetMain(&camera);
    auto& canvas = scene.CreateObject("canvas").AddComponent<engine::Canvas>();
    canvas.transform().SetEulerAngles({0, 90, 0});  // edge-on: no screen point meets it
    // Capture is switched on and emptied just before the call, because the whole captured text is
    // compared and an earlier message would break the match.
    engine::Log::SetCapture(true);
    engine::Log::ClearCaptured();

    const Vector2 onCanvas = HelperFunctions::WorldToCanvasSpace({1, 2, 10}, canvas);

    EXPECT_EQ(onCanvas, Vector2{canvas.transform().position()});
    EXPECT_EQ(engine::Log::Captured(),
              "error: failed to convert worldPosition to canvas space. worldPosition: (1.00, 2.00, 10.00)\n");
    engine::Log::SetCapture(false);
    engine::Camera::SetMain(nullptr);
}

TEST_F(SceneHelpers, RandomPositionInRegionStaysInTheBoxWorldBounds) {
    auto& region = scene.CreateObject("region").AddComponent<engine::BoxCollider>();
    region.SetSize({2, 1, 4});
    region.SetCenter({1, 0, 0});
    region.transform().SetPosition({10, 0, 0});
    region.transform().SetLocalScale({2, 2, 2});
    engine::Random::InitState(5);
    // Scaling by 2 makes the box 4 by 2 by 8 and moves its centre to 10 + 2 * 1 = 12 in x, which
    // gives the ranges 10..14, -1..1 and -4..4. They are drawn in the order x, y, z.
    const float x = engine::Random::Range(10.0f, 14.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-4.0f, 4.0f);
    engine::Random::InitState(5);

    const Vector3 first = HelperFunctions::GetRandomPositionInRegion(region);

    EXPECT_NEAR(glm::distance(first, Vector3{x, y, z}), 0.0f, 1e-5f);
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = HelperFunctions::GetRandomPositionInRegion(region);
        EXPECT_TRUE(p.x >= 10 && p.x <= 14 && p.y >= -1 && p.y <= 1 && p.z >= -4 && p.z <= 4);
    }
}

TEST_F(SceneHelpers, ResetRigidbodyStopsTheBodyAndTurnsItBack) {
    auto& body = scene.CreateObject("cube").AddComponent<engine::Rigidbody>();
    body.SetVelocity({1, 2, 3});
    body.SetAngularVelocity({4, 5, 6});
    body.transform().SetRotation(engine::Euler({0, 45, 0}));
    const engine::Quaternion start = engine::Euler({10, 0, 0});

    HelperFunctions::ResetRigidbody(body, start);

    EXPECT_EQ(body.velocity(), Vector3{0.0f});
    EXPECT_EQ(body.angularVelocity(), Vector3{0.0f});
    // For unit quaternions a dot product of 1 means the same rotation with the same sign, so the
    // 45 degree turn must be gone entirely.
    EXPECT_NEAR(glm::dot(body.transform().rotation(), start), 1.0f, 1e-6f);
}

class FindByTag : public ::testing::Test {
protected:
    engine::GameObject& Child(const char* name, engine::GameObject& parent, const char* tag) {
        engine::GameObject& object = scene.CreateObject(name, &parent.transform());
        object.SetTag(tag);
        return object;
    }
    std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
        std::vector<std::string> names;
        for (const auto* object : objects) names.push_back(object->name());
        return names;
    }
    engine::Scene scene;
    // Created from scene, so it has to be declared after it.
    engine::GameObject& root = scene.CreateObject("root");
};

// The root carries the tag but is never a result; only its descendants are. b lacks the tag, yet
// the search still goes on below it. b1 is not switched off itself, but its parent is, so it
// counts as inactive and appears only in the second search.
TEST_F(FindByTag, SearchesDepthFirstAndTakesInactiveOnlyWhenAsked) {
    root.SetTag("Coin");
    auto& a = Child("a", root, "Coin");
    Child("a1", a, "Coin").SetActive(false);
    Child("a2", a, "Ground");
    auto& b = Child("b", root, "Untagged");
    Child("b1", b, "Coin");
    b.SetActive(false);
    Child("c", root, "Coin");

    EXPECT_EQ(Names(HelperFunctions::FindObjectsWithTagWithinChildren(root.transform(), "Coin", false)),
              (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Names(HelperFunctions::FindObjectsWithTagWithinChildren(root.transform(), "Coin", true)),
              (std::vector<std::string>{"a", "a1", "b1", "c"}));
    // The single search returns the first match in the same depth-first order.
    EXPECT_EQ(HelperFunctions::FindObjectWithTagWithinChildren(root.transform(), "Coin", false), &a);
}

TEST_F(FindByTag, RootWithoutTaggedChildrenGivesNone) {
    root.SetTag("Coin");
    Child("a", root, "Ground");

    // Even with inactive objects included, the root's own tag does not count, so the result is
    // null and callers have to check for it.
    EXPECT_EQ(HelperFunctions::FindObjectWithTagWithinChildren(root.transform(), "Coin", true), nullptr);
}

}  // namespace
