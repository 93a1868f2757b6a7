/*
 * Turns the scene's user interface into textured quads and triangles in a UiDrawList. DrawCanvases
 * walks the elements of the UiSystem and hands each image or label to its own draw function, which
 * works out rectangles in the element's local space. An ElementPainter made for that one element
 * then carries the corners through its transform to the screen. An image becomes one piece, up to
 * nine sliced pieces or a radial fan, and a linear fill cuts the pieces after they are laid out; a
 * label becomes one quad per visible glyph.
 */
#include "engine/app/CanvasDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// An axis-aligned piece of an image in the element's own space, with its texture coordinates.
struct Piece {
    Vector2 min, max;
    Vector2 uvMin, uvMax;
};

// Lays out one element's pieces and places them on the screen.
class ElementPainter {
public:
    ElementPainter(UiDrawList& list, const Transform& transform) : list_(list), toScreen_(transform.localToWorldMatrix()) {}

    Vector2 OnScreen(Vector2 local) const { return Vector2(toScreen_ * Vector4{local, 0.0f, 1.0f}); }

    UiVertex Vertex(Vector2 local, Vector2 uv, Color color) const {
        UiVertex v;
        v.position = OnScreen(local);
        v.uv = uv;
        v.color = color;
        return v;
    }

    void Draw(const Texture* texture, const Piece& p, Color color) {
        list_.AddQuad(texture, {Vertex(p.min, p.uvMin, color), Vertex({p.max.x, p.min.y}, {p.uvMax.x, p.uvMin.y}, color),
                                Vertex(p.max, p.uvMax, color), Vertex({p.min.x, p.max.y}, {p.uvMin.x, p.uvMax.y}, color)});
    }

    UiDrawList& list() { return list_; }

private:
    UiDrawList& list_;
    Matrix4 toScreen_;
};

Vector2 Mix(Vector2 a, Vector2 b, Vector2 t) { return a + (b - a) * t; }

// Nine pieces: the corners keep the sprite's border size (shrunk when the rectangle is smaller).
std::vector<Piece> SlicedPieces(Vector2 min, Vector2 max, const Sprite& sprite) {
    const Vector4 uv = sprite.uv();
    const Vector2 size = sprite.size();
    // The border holds left, bottom, right and top, in that order.
    Vector2 lo{sprite.border.x, sprite.border.y};
    Vector2 hi{sprite.border.z, sprite.border.w};
    const Vector2 room = max - min;
    // Shrinks each axis by itself when the two borders do not fit: 20 + 20 in a width of 30 gives
    // 0.75, so both corners become 15 wide and the middle column is empty. The tiny floor avoids
    // dividing by zero for a sprite without borders on that axis.
    const Vector2 fit = glm::min(Vector2{1.0f}, room / glm::max(lo + hi, Vector2{1e-6f}));
    const float xs[4] = {min.x, min.x + lo.x * fit.x, max.x - hi.x * fit.x, max.x};
    const float ys[4] = {min.y, min.y + lo.y * fit.y, max.y - hi.y * fit.y, max.y};
    // Texture cuts use the unshrunk border, so a squeezed corner still shows its whole image. With
    // uv from 0 to 1, a size of 100 and borders of 20 the cuts are 0, 0.2, 0.8 and 1.
    const float us[4] = {uv.x, uv.x + (uv.z - uv.x) * lo.x / size.x, uv.z - (uv.z - uv.x) * hi.x / size.x, uv.z};
    const float vs[4] = {uv.y, uv.y + (uv.w - uv.y) * lo.y / size.y, uv.w - (uv.w - uv.y) * hi.y / size.y, uv.w};
    std::vector<Piece> pieces;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            pieces.push_back({{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}});
        }
    }
    return pieces;
}

// Keeps the part of every piece between `lo` and `hi` along one axis.
void Clip(std::vector<Piece>& pieces, int axis, float lo, float hi) {
    std::vector<Piece> kept;
    for (Piece p : pieces) {
        const float a = std::max(p.min[axis], lo);
        const float b = std::min(p.max[axis], hi);
        // Dropping empty pieces here also keeps span above zero for the divisions below.
        if (b <= a) continue;
        const float span = p.max[axis] - p.min[axis];
        const float uvSpan = p.uvMax[axis] - p.uvMin[axis];
        // Moves the texture edges by the same share: a piece from 0 to 10 with uv 0 to 0.5, cut at
        // 4, ends at uv 0.2.
        const float uvA = p.uvMin[axis] + uvSpan * (a - p.min[axis]) / span;
        const float uvB = p.uvMin[axis] + uvSpan * (b - p.min[axis]) / span;
        p.min[axis] = a;
        p.max[axis] = b;
        p.uvMin[axis] = uvA;
        p.uvMax[axis] = uvB;
        kept.push_back(p);
    }
    pieces = std::move(kept);
}

// Where a ray from the centre at `angle` (radians) leaves the rectangle.
Vector2 OnBorder(Vector2 centre, Vector2 half, float angle) {
    // tx and ty are the distances along the ray to the vertical and horizontal sides, and the
    // nearer one is the exit. For a half size of 100 x 50 at 45 degrees they are about 141 and 71,
    // so the ray leaves at (50, 50) from the centre. A ray parallel to two sides gets a huge
    // distance instead of a division by zero.
    const Vector2 d{std::cos(angle), std::sin(angle)};
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
}

// A fan from the centre over `amount` of a full turn, starting at the origin side.
void DrawRadial(ElementPainter& painter, const Texture* texture, const Piece& whole, const Image& image, Color color) {
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    const float starts[4] = {-kTurn / 4.0f, 0.0f, kTurn / 4.0f, kTurn / 2.0f};  // bottom, right, top, left
    const float start = starts[std::clamp(image.fillOrigin(), 0, 3)];
    const float direction = image.fillClockwise() ? -1.0f : 1.0f;
    const float sweep = image.fillAmount() * kTurn;
    const Vector2 centre = (whole.min + whole.max) * 0.5f;
    const Vector2 half = (whole.max - whole.min) * 0.5f;
    std::vector<float> steps{0.0f};
    // Each corner within the sweep becomes a step, since a triangle spanning a corner would cut it
    // off. On a square filled halfway clockwise from the top, the steps are 0, 45, 135 and 180
    // degrees: three triangles.
    for (Vector2 corner : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, -1}, Vector2{1, -1}}) {
        const float angle = std::atan2(corner.y * half.y, corner.x * half.x);
        // The second fmod brings negative angles into the range from 0 to one turn.
        const float along = std::fmod(std::fmod(direction * (angle - start), kTurn) + kTurn, kTurn);
        if (along > 0.0f && along < sweep) steps.push_back(along);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());
    const auto vertex = [&](Vector2 p) {
        const Vector2 t = (p - whole.min) / glm::max(whole.max - whole.min, Vector2{1e-6f});
        return painter.Vertex(p, Mix(whole.uvMin, whole.uvMax, t), color);
    };
    const UiVertex middle = vertex(centre);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        painter.list().AddTriangle(texture, middle, vertex(OnBorder(centre, half, start + direction * steps[i])),
                                   vertex(OnBorder(centre, half, start + direction * steps[i + 1])));
    }
}

void DrawImage(const Image& image, const RectTransform& rectTransform, float groupAlpha, UiDrawList& list) {
    const Color color = image.DrawColor(image.color(), groupAlpha);
    if (color.a <= 0.0f || image.fillAmount() <= 0.0f) return;
    // An empty sprite name falls back to kWhite; a name that is not found draws nothing.
    const auto sprite = Sprites::Find(image.sprite().empty() ? Sprites::kWhite : std::string_view(image.sprite()));
    if (!sprite) return;
    const Rect rect = rectTransform.rect();
    Vector2 min = rect.min(), max = rect.max();
    if (image.preserveAspect() && sprite->size().x > 0.0f && sprite->size().y > 0.0f) {
        const Vector2 room = max - min;
        const float scale = std::min(room.x / sprite->size().x, room.y / sprite->size().y);
        const Vector2 centre = (min + max) * 0.5f;
        min = centre - sprite->size() * scale * 0.5f;
        max = centre + sprite->size() * scale * 0.5f;
    }
    const Vector4 uv = sprite->uv();
    const Piece whole{min, max, {uv.x, uv.y}, {uv.z, uv.w}};
    ElementPainter painter(list, rectTransform.transform());
    const Texture* texture = sprite->texture.get();
    const float amount = image.fillAmount();
    // A partial radial fill stretches the whole sprite and ignores its borders; a full one goes on
    // to the ordinary path, slicing included.
    if (amount < 1.0f && image.fillMethod() == FillMethod::Radial360) {
        DrawRadial(painter, texture, whole, image, color);
        return;
    }
    const bool sliced = sprite->border != Vector4{0.0f};
    std::vector<Piece> pieces = sliced ? SlicedPieces(min, max, *sprite) : std::vector<Piece>{whole};
    if (amount < 1.0f) {
        const int axis = image.fillMethod() == FillMethod::Vertical ? 1 : 0;
        const float length = (max[axis] - min[axis]) * amount;
        // Origin 0 keeps the left or bottom part, other origins the right or top: 0.25 of a width
        // of 200 keeps the first or the last 50.
        if (image.fillOrigin() == 0) {
            Clip(pieces, axis, min[axis], min[axis] + length);
        } else {
            Clip(pieces, axis, max[axis] - length, max[axis]);
        }
    }
    for (const Piece& piece : pieces) painter.Draw(texture, piece, color);
}

void DrawLabel(const Label& label, const RectTransform& rectTransform, float groupAlpha, UiDrawList& list) {
    if (label.text().empty()) return;
    const Rect rect = rectTransform.rect();
    TextLayoutOptions options;
    options.fontSize = label.fontSize();
    options.alignment = label.alignment();
    options.verticalAlignment = label.verticalAlignment();
    options.boxMin = rect.min();
    options.boxMax = rect.max();
    options.wrap = label.wrap();
    const std::vector<TextRun> runs = label.runs();
    TextLayout layout = LayOutText(runs, options);
    // Unwrapped text that is too wide is laid out a second time at the size FitScale gives,
    // because the glyph places depend on the font size.
    if (label.shrinkToFit() && !label.wrap() && layout.size.x > rect.width) {
        options.fontSize *= FitScale(layout.size.x, rect.width);
        layout = LayOutText(runs, options);
    }
    ElementPainter painter(list, rectTransform.transform());
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Color color = label.DrawColor(glyph.color, groupAlpha);
        if (color.a <= 0.0f) continue;
        std::array<UiVertex, 4> corners = {
            painter.Vertex(glyph.min, {glyph.uv.x, glyph.uv.y}, color),
            painter.Vertex({glyph.max.x, glyph.min.y}, {glyph.uv.z, glyph.uv.y}, color),
            painter.Vertex(glyph.max, {glyph.uv.z, glyph.uv.w}, color),
            painter.Vertex({glyph.min.x, glyph.max.y}, {glyph.uv.x, glyph.uv.w}, color),
        };
        for (UiVertex& v : corners) v.text = true;
        // The atlas is looked up per glyph, so one label can mix fonts.
        list.AddQuad(glyph.font->atlas().get(), corners);
    }
}

}  // namespace

void DrawCanvases(Scene& scene, UiDrawList& list) {
    const UiSystem* ui = scene.FindService<UiSystem>();
    if (!ui) return;
    for (const UiElement& element : ui->Elements()) {
        const RectTransform* rectTransform = element.graphic->rectTransform();
        if (!rectTransform || element.groups.alpha <= 0.0f) continue;
        // The exact type test makes the cast below it valid and leaves out classes derived from
        // Image or Label.
        if (element.graphic->IsExactly<Image>()) {
            DrawImage(static_cast<const Image&>(*element.graphic), *rectTransform, element.groups.alpha, list);
        } else if (element.graphic->IsExactly<Label>()) {
            DrawLabel(static_cast<const Label&>(*element.graphic), *rectTransform, element.groups.alpha, list);
        }
    }
}

}  // namespace engine
