#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace engine {

// One frame as the GL renderer draws it: plain data gathered from the scene, so gathering needs
// no GL and drawing needs no scene. Pointers are valid until the frame is drawn.

struct MeshDraw {
    const Mesh* mesh = nullptr;
    SubMesh range;
    const Material* material = nullptr;
    Matrix4 model{1.0f};
    bool castShadows = true;
    bool receiveShadows = true;
};

// A glyph of world-space text, its corners in draw order: bottom-left, bottom-right, top-right, top-left.
struct TextQuad {
    std::array<Vector3, 4> corners;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 uv{0.0f};
    Color color{1.0f};
    Color outlineColor{0.0f};
    float outline = 0.0f;  // in distance-field units (0.5 is the glyph's edge)
    bool lit = true;
    bool overlay = false;  // over everything in the world, not depth-tested
    const Texture* atlas = nullptr;
};

struct ParticleQuad {
    std::array<Vector3, 4> corners;
    Color color{1.0f};
    ParticleShape shape = ParticleShape::Circle;
    ParticleBlend blend = ParticleBlend::Alpha;
};

struct LightData {
    Vector3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    Color color{1.0f};                      // times the intensity
    bool shadows = true;
    float shadowStrength = 0.55f;
    Color ambientSky{0.5f};
    Color ambientGround{0.4f};
};

struct CameraPass {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 position{0.0f};
    Color clearColor{0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    bool overUi = false;  // drawn after the user interface
    std::vector<MeshDraw> meshes;
    std::vector<TextQuad> texts;
    std::vector<ParticleQuad> particles;
};

// The user interface in screen pixels (origin bottom-left), as triangles back to front.
struct UiVertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    Color color{1.0f};         // straight alpha
    Color outlineColor{0.0f};  // text only
    float outline = 0.0f;      // text only, in distance-field units
    bool text = false;         // the texture is a distance-field glyph atlas
};

struct UiCommand {
    const Texture* texture = nullptr;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

class UiDrawList {
public:
    void AddTriangle(const Texture* texture, const UiVertex& a, const UiVertex& b, const UiVertex& c);
    // Corners in order around the quad.
    void AddQuad(const Texture* texture, const std::array<UiVertex, 4>& corners);
    void Clear();

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiCommand>& commands() const { return commands_; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<UiCommand> commands_;
};

struct RenderList {
    std::optional<LightData> light;
    std::vector<CameraPass> cameras;  // in drawing order
    UiDrawList ui;
};

}  // namespace engine
