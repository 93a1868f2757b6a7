/*
 * Paints three animal pictures, a fox, an owl and a clownfish, each by one function that fills
 * shapes on the canvas it is given. The painting goes from back to front, so the order of the
 * fills decides what hides what. Random details in a picture come from one seeded Scatter, whose
 * state moves on with each number taken. Adding, removing or reordering a draw therefore shifts
 * the details painted after it.
 */
#include <cmath>

#include "game/mosaic/art/Pictures.h"
#include "game/mosaic/art/Scenery.h"

namespace Korvane::MosaicArt {

namespace {
// Reflects across the middle line x = 0.5, so 0.23 becomes 0.77.
Vector2 Mirror(Vector2 p) { return {1.0f - p.x, p.y}; }

// A round cartoon eye: dark iris, two catch-lights.
void Eye(Canvas& c, Vector2 at, float r, Color iris) {
    // The parts are sized and placed in proportion to r, so the eye keeps its look at any size.
    // The pupil at 0.62 r leaves a ring of iris around it.
    c.Fill(Circle(at, r), iris);
    c.Fill(Circle(at, r * 0.62f), Hex(0x1a120e));
    c.Fill(Circle(at + Vector2{-r * 0.3f, r * 0.32f}, r * 0.28f), Hex(0xffffff));
    c.Fill(Circle(at + Vector2{r * 0.3f, -r * 0.3f}, r * 0.12f), Hex(0xffffff, 0.8f));
}
}  // namespace

// The scene is laid down first, then body, ears, head and face. The head has to follow the ears,
// because it hides their inner corners.
void PaintFox(Canvas& c) {
    // A forest clearing behind.
    c.Background(Brush::Vertical(0.4f, Hex(0xfff2c8), 1.0f, Hex(0x8fd0ee)));
    c.Glow({0.5f, 0.75f}, 0.5f, Hex(0xfff8d8, 0.6f));
    c.Fill(Below(Rolling(0.5f, 0.04f, 8.0f, 0.4f), 0.56f), Hex(0x9ccf86));
    // The sine only varies the trees' size without using random numbers: the four values lie
    // between about 0.44 and 0.56.
    for (const float x : {0.04f, 0.16f, 0.84f, 0.96f})
        PineTree(c, {x, 0.38f}, 0.5f + 0.06f * std::sin(x * 30.0f), Hex(0x2f6a4a), Hex(0x3f8a5a));
    RoundTree(c, {0.1f, 0.3f}, 0.2f, Hex(0x5aa552), Hex(0x6a4a2a));
    RoundTree(c, {0.92f, 0.32f}, 0.18f, Hex(0x6ab55a), Hex(0x6a4a2a));
    Bird(c, {0.32f, 0.88f}, 0.05f, Hex(0x3e5066));
    Bird(c, {0.4f, 0.92f}, 0.04f, Hex(0x3e5066));
    Bird(c, {0.52f, 0.9f}, 0.045f, Hex(0x3e5066));
    c.Fill(Below(Rolling(0.3f, 0.025f, 6.0f, 2.0f), 0.34f), Brush::Vertical(0.0f, Hex(0x4e9a44), 0.32f, Hex(0x78c060)));

    const Color orange = Hex(0xec7a2c);
    const Color dark = Hex(0x4a2418);
    const Color cream = Hex(0xfff4e4);
    // Body and tail.
    c.Fill(Ellipse({0.5f, 0.0f}, {0.3f, 0.24f}), orange);
    // The tail and its pale tip share the same 35 degree tilt, so the tip follows the line of the
    // tail.
    c.Fill(Ellipse({0.86f, 0.1f}, {0.16f, 0.07f}, 35.0f), orange);
    c.Fill(Ellipse({0.96f, 0.18f}, {0.06f, 0.04f}, 35.0f), cream);
    c.Fill(Ellipse({0.5f, 0.02f}, {0.15f, 0.18f}), cream);

    // Only the left ear's corners are written down; the second pass mirrors them, so the tip at x
    // 0.27 lands at 0.73. A change to one ear changes both.
    for (const bool left : {true, false}) {
        const auto side = [left](Vector2 p) { return left ? p : Mirror(p); };
        // Growing a polygon pushes its edge outwards and rounds the sharp corners.
        const Area ear = Grown(Polygon({side({0.23f, 0.6f}), side({0.27f, 0.9f}), side({0.45f, 0.7f})}), 0.015f);
        c.Fill(ear, orange);
        // The band keeps only the part of the ear above 0.8, which makes the dark tip follow the
        // ear's outline.
        c.Fill(Intersect(ear, Band(0.8f, 1.0f)), dark);
        c.Fill(Polygon({side({0.28f, 0.64f}), side({0.285f, 0.82f}), side({0.4f, 0.68f})}), Hex(0x7a3a28));
        c.Fill(Polygon({side({0.3f, 0.64f}), side({0.295f, 0.77f}), side({0.37f, 0.67f})}), Hex(0xffe0c8));
    }
    // Skull and cheek points form one area, so the shadow, the fill and the pale markings below
    // all use the same outline. The ellipse reaches from x 0.24 to 0.76; the polygon widens it
    // towards 0.17 and 0.83 and adds the pointed chin.
    const Area head = Union(Ellipse({0.5f, 0.56f}, {0.26f, 0.19f}),
                            Grown(Polygon({{0.17f, 0.44f}, {0.3f, 0.56f}, {0.7f, 0.56f}, {0.83f, 0.44f}, {0.66f, 0.33f},
                                           {0.5f, 0.2f}, {0.34f, 0.33f}}),
                                  0.02f));
    // The shadow must come before the head: shifted right and down, it shows only where the head
    // does not cover it.
    c.Fill(Moved(head, {0.01f, -0.015f}), Hex(0x3a2a1a, 0.25f), 0.03f);
    c.Fill(head, Brush::Vertical(0.25f, Hex(0xd8641e), 0.72f, Hex(0xf59a48)));
    // Clipping to the head lets the cheek ellipses be larger than the face without spilling over
    // its edge.
    const Area cheeks = Intersect(head, Union(Ellipse({0.34f, 0.37f}, {0.17f, 0.09f}, -28.0f),
                                              Ellipse({0.66f, 0.37f}, {0.17f, 0.09f}, 28.0f)));
    c.Fill(cheeks, cream);
    c.Fill(Intersect(head, Ellipse({0.5f, 0.3f}, {0.08f, 0.1f})), cream);
    c.Fill(Ellipse({0.5f, 0.64f}, {0.035f, 0.07f}), Hex(0xf8b06a, 0.45f));  // lighter blaze between the eyes

    Eye(c, {0.4f, 0.5f}, 0.045f, Hex(0x6a3a1a));
    Eye(c, {0.6f, 0.5f}, 0.045f, Hex(0x6a3a1a));
    c.Fill(Ellipse({0.31f, 0.42f}, {0.035f, 0.02f}), Hex(0xff8a8a, 0.45f));
    c.Fill(Ellipse({0.69f, 0.42f}, {0.035f, 0.02f}), Hex(0xff8a8a, 0.45f));
    c.Fill(Grown(Polygon({{0.47f, 0.3f}, {0.53f, 0.3f}, {0.5f, 0.265f}}), 0.014f), Hex(0x1e1410));
    c.Fill(Ellipse({0.49f, 0.305f}, {0.012f, 0.006f}), Hex(0xffffff, 0.7f));
    c.Fill(Line({0.5f, 0.255f}, {0.5f, 0.235f}, 0.006f), Hex(0x1e1410));
    // Taking away the same circle raised by 0.01 leaves a thin crescent along the bottom. Two of
    // them side by side form the mouth.
    c.Fill(Cut(Circle({0.48f, 0.24f}, 0.02f), Circle({0.48f, 0.25f}, 0.02f)), Hex(0x1e1410));
    c.Fill(Cut(Circle({0.52f, 0.24f}, 0.02f), Circle({0.52f, 0.25f}, 0.02f)), Hex(0x1e1410));

    Scatter scatter(7);
    for (int i = 0; i < 14; ++i) {
        const float x = scatter.Next(0.0f, 1.0f);
        // A skipped flower has used one random number, not two, so changing these limits also
        // moves the flowers that follow. It also means fewer than 14 may appear.
        if (x > 0.28f && x < 0.72f) continue;  // leave the chest clear
        const Vector2 at{x, scatter.Next(0.03f, 0.3f)};
        const Color petals = i % 3 == 0 ? Hex(0xffffff) : (i % 3 == 1 ? Hex(0xffd23a) : Hex(0xff8ab0));
        // The stem goes first so that the flower covers its upper end.
        c.Fill(Line(at, at - Vector2{0.0f, 0.05f}, 0.006f), Hex(0x3a7a3a));
        Flower(c, at, 0.022f, petals, Hex(0xf6a21e));
    }
}

// The owl's parts are placed relative to `body`, but the branch and the gradient of its plumage
// use fixed coordinates, so moving the owl means adjusting those too.
void PaintOwl(Canvas& c) {
    c.Background(Brush::Vertical(0.0f, Hex(0x2e4a8a), 1.0f, Hex(0x0e1638)));
    Scatter scatter(41);
    Stars(c, scatter, 40, {0.0f, 0.3f}, {1.0f, 1.0f}, Hex(0xfff6d8));
    const Vector2 moon{0.75f, 0.76f};
    c.Glow(moon, 0.36f, Hex(0xfff2c0, 0.45f));
    c.Fill(Circle(moon, 0.15f), Brush::Gradient(moon + Vector2{-0.1f, 0.1f}, Hex(0xfffbe6), moon + Vector2{0.1f, -0.1f}, Hex(0xf4dc98)));
    // Each entry holds an offset from the moon's centre and, in z, a radius. The farthest crater
    // reaches about 0.11 out, inside the moon's 0.15.
    for (const Vector3 crater : {Vector3{0.04f, 0.05f, 0.03f}, Vector3{-0.05f, -0.03f, 0.022f}, Vector3{0.06f, -0.07f, 0.016f}})
        c.Fill(Circle(moon + Vector2{crater.x, crater.y}, crater.z), Hex(0xe6c884, 0.6f));
    c.Fill(Ellipse({0.25f, 0.82f}, {0.16f, 0.02f}), Hex(0x5a6ab0, 0.5f));
    c.Fill(Ellipse({0.82f, 0.55f}, {0.14f, 0.018f}), Hex(0x5a6ab0, 0.5f));

    // Treetops far below, with fireflies.
    c.Fill(Below(Rolling(0.16f, 0.05f, 11.0f, 0.6f), 0.24f), Hex(0x1c3a56));
    c.Fill(Below(Rolling(0.08f, 0.04f, 15.0f, 2.2f), 0.14f), Hex(0x10243a));
    for (int i = 0; i < 20; ++i) {
        // Braces make the language evaluate x before y. With ordinary parentheses the compiler
        // could choose the order, and the fireflies could differ between platforms.
        const Vector2 at{scatter.Next(), scatter.Next(0.02f, 0.2f)};
        c.Glow(at, 0.025f, Hex(0xf4ff8a, 0.8f));
        c.Fill(Circle(at, 0.005f), Hex(0xfcffd0));
    }

    // The owl.
    const Vector2 body{0.42f, 0.5f};
    const Color brown = Hex(0x9a6440);
    c.Fill(Ellipse(body + Vector2{0.015f, -0.01f}, {0.2f, 0.24f}), Hex(0x000000, 0.25f), 0.03f);
    // The loop value is a sign that mirrors the tuft. Painting the tufts before the body hides
    // their lower ends.
    for (const float x : {-1.0f, 1.0f})
        c.Fill(Grown(Polygon({{body.x + x * 0.16f, body.y + 0.16f}, {body.x + x * 0.19f, body.y + 0.31f},
                              {body.x + x * 0.06f, body.y + 0.2f}}),
                     0.01f),
               brown);
    c.Fill(Ellipse(body, {0.19f, 0.23f}), Brush::Vertical(0.25f, Hex(0x7a4a2e), 0.68f, Hex(0xb07a4e)));
    c.Fill(Ellipse(body + Vector2{0.0f, -0.06f}, {0.12f, 0.14f}), Hex(0xf0dcb4));
    for (int row = 0; row < 4; ++row) {
        for (int col = -1; col <= 1; ++col) {
            // Odd rows move half a column to the right, like roof tiles. The constant centres the
            // pattern: even rows start at -0.0625 and odd rows end at +0.0625.
            const Vector2 at = body + Vector2{static_cast<float>(col) * 0.05f + (row % 2) * 0.025f - 0.0125f,
                                              -0.13f + static_cast<float>(row) * 0.04f};
            if (glm::length((at - body - Vector2{0.0f, -0.06f}) / Vector2{0.11f, 0.13f}) > 0.9f) continue;
            c.Fill(Cut(Circle(at, 0.016f), Circle(at + Vector2{0.0f, 0.008f}, 0.016f)), Hex(0xa87a52));
        }
    }
    // The sign flips the tilt along with the position, so both wings lean symmetrically.
    for (const float x : {-1.0f, 1.0f})
        c.Fill(Ellipse(body + Vector2{x * 0.17f, -0.04f}, {0.06f, 0.15f}, x * 12.0f), Hex(0x6a3e24));
    // The catch-light's offset is not mirrored, so both eyes seem lit from the same upper left
    // side.
    for (const float x : {-0.07f, 0.07f}) {
        const Vector2 eye = body + Vector2{x, 0.09f};
        c.Fill(Circle(eye, 0.075f), Hex(0xf6ead0));
        c.Fill(Circle(eye, 0.052f), Hex(0xffc42a));
        c.Fill(Circle(eye, 0.032f), Hex(0x1a120e));
        c.Fill(Circle(eye + Vector2{-0.012f, 0.014f}, 0.012f), Hex(0xffffff));
    }
    c.Fill(Grown(Polygon({body + Vector2{-0.018f, 0.05f}, body + Vector2{0.018f, 0.05f}, body + Vector2{0.0f, 0.0f}}), 0.006f),
           Hex(0xf09a2a));
    const Color bark = Hex(0x6a4228);
    // The branch runs from -0.55 to 1.55, past the 0.5 that scenery extends on each side, so its
    // ends stay out of view.
    c.Fill(Grown(Polygon({{-0.55f, 0.1955f}, {1.55f, 0.3265f}, {1.55f, 0.3665f}, {-0.55f, 0.2555f}}), 0.01f),
           Brush::Vertical(0.21f, Hex(0x4a2c1a), 0.33f, Hex(0x8a5a36)));
    c.Fill(Line({0.78f, 0.31f}, {0.92f, 0.42f}, 0.025f), bark);
    // The third number is the leaf's angle in degrees.
    for (const Vector3 leaf : {Vector3{0.07f, 0.3f, 40.0f}, Vector3{0.14f, 0.22f, -30.0f}, Vector3{0.88f, 0.44f, 60.0f},
                               Vector3{0.95f, 0.42f, 10.0f}, Vector3{0.7f, 0.25f, -40.0f}, Vector3{0.93f, 0.25f, -20.0f}})
        c.Fill(Ellipse({leaf.x, leaf.y}, {0.045f, 0.02f}, leaf.z), Hex(0x3f8a4a));

    // Toes gripping the top of the branch, which climbs gently to the right.
    const auto branchTop = [](float x) { return 0.29f + 0.0545f * (x + 0.05f); };
    // The three toes share the height at the middle of their foot: x 0.36 gives about 0.312 and x
    // 0.48 about 0.319. branchTop follows the upper edge of the branch polygon, so the two must
    // change together.
    for (const float x : {-0.06f, 0.06f})
        for (const float toe : {-0.018f, 0.0f, 0.018f})
            c.Fill(Ellipse({body.x + x + toe, branchTop(body.x + x)}, {0.009f, 0.016f}), Hex(0xf0a030));
}

void PaintFish(Canvas& c) {
    c.Background(Brush::Vertical(0.0f, Hex(0x0c4c84), 1.0f, Hex(0x5fd4ec)));
    // The shafts lean left on the way down and lose their alpha towards y 0.1, so they have no
    // visible lower edge.
    for (int i = 0; i < 4; ++i) {
        const float x = 0.1f + static_cast<float>(i) * 0.27f;
        c.Fill(Polygon({{x, 1.0f}, {x + 0.08f, 1.0f}, {x - 0.05f, 0.1f}, {x - 0.16f, 0.1f}}),
               Brush::Vertical(0.1f, Hex(0xffffff, 0.0f), 1.0f, Hex(0xffffff, 0.22f)));
    }
    Scatter scatter(71);
    // Distant fish shapes.
    for (const Vector3 fish : {Vector3{0.15f, 0.82f, 0.04f}, Vector3{0.25f, 0.88f, 0.03f}, Vector3{0.85f, 0.32f, 0.035f}}) {
        // z is half the body's length, and the tail is scaled from it. Body and tail are joined
        // before filling, because two translucent fills would look darker where they overlap.
        const Vector2 at{fish.x, fish.y};
        c.Fill(Union(Ellipse(at, {fish.z, fish.z * 0.45f}), Polygon({at + Vector2{fish.z * 0.8f, 0.0f},
                                                                     at + Vector2{fish.z * 1.5f, fish.z * 0.5f},
                                                                     at + Vector2{fish.z * 1.5f, -fish.z * 0.5f}})),
               Hex(0x2a78b8, 0.7f));
    }

    c.Fill(Below(Rolling(0.14f, 0.03f, 6.0f, 0.8f), 0.2f), Brush::Vertical(0.0f, Hex(0xd8b870), 0.17f, Hex(0xf6dc9a)));
    for (int i = 0; i < 40; ++i)
        c.Fill(Circle({scatter.Next(), scatter.Next(0.0f, 0.12f)}, 0.004f), Hex(0xb89450, 0.7f));
    // Seaweed.
    for (const float x : {0.06f, 0.12f, 0.92f}) {
        // Leaves 0.08 tall at steps of 0.06 overlap into one strand. Adding x to the sine's phase
        // keeps the strands from swaying alike.
        for (int k = 0; k < 8; ++k) {
            const float y = 0.1f + static_cast<float>(k) * 0.06f;
            c.Fill(Ellipse({x + 0.02f * std::sin(static_cast<float>(k) * 1.2f + x * 10.0f), y}, {0.018f, 0.04f},
                           20.0f * std::sin(static_cast<float>(k))),
                   Hex(0x3aa85a));
        }
    }
    // Branching coral on the left, brain coral on the right.
    const auto branch = [&](Vector2 from, float angle, float length, int depth) {
        // Limbs still to be drawn wait in a list instead of recursive calls. Each limb adds two
        // shorter ones until depth 0, so depth 3 paints 1 + 2 + 4 + 8 = 15 limbs.
        struct Step {
            Vector2 from;
            float angle;
            float length;
            int depth;
        };
        std::vector<Step> todo{{from, angle, length, depth}};
        while (!todo.empty()) {
            // The step is copied, since a reference would no longer be valid after pop_back.
            const Step s = todo.back();
            todo.pop_back();
            const Vector2 to = s.from + Vector2{std::cos(glm::radians(s.angle)), std::sin(glm::radians(s.angle))} * s.length;
            // Width falls with depth, from 0.03 at the root of a depth 3 coral to 0.012 at its
            // tips.
            c.Fill(Line(s.from, to, 0.012f + 0.006f * static_cast<float>(s.depth)), Hex(0xff6a8a));
            c.Fill(Circle(to, 0.01f + 0.003f * static_cast<float>(s.depth)), Hex(0xff8aa4));
            if (s.depth > 0) {
                todo.push_back({to, s.angle + 28.0f, s.length * 0.75f, s.depth - 1});
                todo.push_back({to, s.angle - 24.0f, s.length * 0.72f, s.depth - 1});
            }
        }
    };
    branch({0.24f, 0.1f}, 95.0f, 0.09f, 3);
    branch({0.36f, 0.1f}, 80.0f, 0.07f, 2);
    // A sea anemone: a fan of tentacles with glowing tips.
    const Vector2 anemone{0.74f, 0.12f};
    // Thirteen tentacles have twelve gaps, hence the division by 12: the fan runs from 25 to 155
    // degrees.
    for (int k = 0; k < 13; ++k) {
        const float angle = 25.0f + static_cast<float>(k) * 130.0f / 12.0f;
        const Vector2 dir{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
        // Centre and long radius are both 0.07, so a tentacle starts at the anemone's middle and
        // ends 0.14 out, exactly where its gradient ends.
        c.Fill(Ellipse(anemone + dir * 0.07f, {0.07f, 0.016f}, angle), Brush::Gradient(anemone, Hex(0x8a3ab8), anemone + dir * 0.14f, Hex(0xd07ae8)));
        c.Fill(Circle(anemone + dir * 0.135f, 0.014f), Hex(0xffb0e8));
    }
    // Painted after the tentacles to hide where they meet.
    c.Fill(Ellipse(anemone, {0.07f, 0.04f}), Brush::Vertical(anemone.y - 0.04f, Hex(0x5a2a8a), anemone.y + 0.04f, Hex(0x9a4ac8)));
    // A starfish.
    std::vector<Vector2> star;
    // Corners come every 36 degrees, alternating between radius 0.05 and 0.02, which gives five
    // arms with the first pointing straight up.
    for (int k = 0; k < 10; ++k) {
        const float angle = glm::radians(90.0f + static_cast<float>(k) * 36.0f);
        const float radius = k % 2 == 0 ? 0.05f : 0.02f;
        star.push_back(Vector2{0.52f, 0.07f} + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    c.Fill(Grown(Polygon(star), 0.004f), Hex(0xf6c23a));

    // The clownfish.
    const Vector2 centre{0.5f, 0.55f};
    const Color orange = Hex(0xff7418);
    const Color ink = Hex(0x24140e);
    const Area tail = Grown(Polygon({centre + Vector2{0.2f, 0.0f}, centre + Vector2{0.34f, 0.12f}, centre + Vector2{0.3f, 0.0f},
                                     centre + Vector2{0.34f, -0.12f}}),
                            0.02f);
    const Area fins = Union(Grown(Polygon({centre + Vector2{-0.08f, 0.12f}, centre + Vector2{0.04f, 0.21f},
                                           centre + Vector2{0.14f, 0.1f}}),
                                  0.02f),
                            Ellipse(centre + Vector2{0.03f, -0.14f}, {0.06f, 0.04f}, -20.0f));
    const Area body = Ellipse(centre, {0.25f, 0.15f});
    // The body follows and covers the inner ends of tail and fins: the tail begins 0.2 from the
    // centre, while the body reaches 0.25.
    c.FillOutlined(Union(tail, fins), orange, ink, 0.012f);
    c.FillOutlined(body, Brush::Vertical(centre.y - 0.15f, Hex(0xf25a0e), centre.y + 0.15f, Hex(0xffa040)), ink, 0.012f);
    // x is the stripe's offset along the body and y its half width. The ellipse is taller than the
    // fish, so clipping gives it the body's curve. Shrinking by 0.01 leaves room for the 0.006 ink
    // border inside the body's edge.
    for (const Vector2 stripe : {Vector2{-0.12f, 0.03f}, Vector2{0.03f, 0.032f}, Vector2{0.19f, 0.018f}}) {
        const Area band = Intersect(Grown(body, -0.01f), Ellipse(centre + Vector2{stripe.x, 0.0f}, {stripe.y, 0.3f}));
        c.Fill(Grown(band, 0.006f), ink);
        c.Fill(band, Hex(0xffffff));
    }
    c.Fill(Ellipse(centre + Vector2{-0.02f, 0.06f}, {0.12f, 0.03f}, -8.0f), Hex(0xffffff, 0.3f));
    c.Fill(Ellipse(centre + Vector2{0.02f, -0.07f}, {0.05f, 0.03f}, -30.0f), Hex(0xff9a40));
    c.Fill(Circle(centre + Vector2{-0.17f, 0.035f}, 0.035f), Hex(0xffffff));
    c.Fill(Circle(centre + Vector2{-0.175f, 0.035f}, 0.022f), ink);
    c.Fill(Circle(centre + Vector2{-0.182f, 0.045f}, 0.008f), Hex(0xffffff));
    c.Fill(Cut(Circle(centre + Vector2{-0.22f, -0.02f}, 0.02f), Circle(centre + Vector2{-0.22f, -0.005f}, 0.02f)), ink);

    for (int i = 0; i < 14; ++i) {
        const Vector2 at{scatter.Next(0.05f, 0.95f), scatter.Next(0.3f, 0.98f)};
        // Bubbles that would fall on or near the fish are dropped before their radius is drawn, so
        // this test also affects the random numbers of later bubbles.
        if (glm::length((at - centre) / Vector2{0.36f, 0.2f}) < 1.0f) continue;
        const float r = scatter.Next(0.008f, 0.022f);
        // Cutting out the inner three quarters leaves a ring through which the water shows.
        c.Fill(Cut(Circle(at, r), Circle(at, r * 0.75f)), Hex(0xe8fbff, 0.8f));
        c.Fill(Circle(at + Vector2{-r * 0.35f, r * 0.35f}, r * 0.2f), Hex(0xffffff, 0.9f));
    }
    // Height grows with radius, so the bubbles get larger as they rise from the mouth: 0.14, 0.17
    // and 0.21 above the fish's centre.
    for (const float r : {0.012f, 0.018f, 0.026f}) {
        const Vector2 at = centre + Vector2{-0.28f, 0.08f + r * 5.0f};
        c.Fill(Cut(Circle(at, r), Circle(at, r * 0.75f)), Hex(0xe8fbff, 0.85f));
    }
}

}  // namespace Korvane::MosaicArt
