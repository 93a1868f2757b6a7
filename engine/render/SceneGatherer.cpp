/*
 * Turns a scene into the plain draw data of one frame. GatherScene picks the light, sorts the
 * cameras by depth and builds a pass for each camera in this scene; GatherCamera walks the objects
 * and sends each mesh, text or particle component to its Add function. World matrices come from
 * one DisplayMatrices shared by all passes, so a transform seen by several cameras is computed
 * once. The results point into meshes, materials and font atlases without owning them.
 */
#include "engine/render/SceneGatherer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// World matrices as displayed, each worked out once per frame.
class DisplayMatrices {
public:
    // Keeps a reference, so the pose function must outlive this object.
    explicit DisplayMatrices(const DisplayPose& pose) : pose_(pose) {}

    const Matrix4& Of(const Transform& t) {
        // The cache is keyed by address and never refreshed, so an instance must not be kept while
        // transforms change or are destroyed.
        if (auto it = cache_.find(&t); it != cache_.end()) return it->second;
        Vector3 position;
        Quaternion rotation;
        Matrix4 m;
        // A displayed pose replaces the world position and rotation, while the scale still comes
        // from the transform. The parent's matrix is not applied here, as the pose is already in
        // world space.
        if (pose_ && pose_(t.gameObject(), position, rotation)) {
            m = glm::translate(Matrix4{1.0f}, position) * glm::mat4_cast(rotation) * glm::scale(Matrix4{1.0f}, t.lossyScale());
        } else {
            const Matrix4 local = glm::translate(Matrix4{1.0f}, t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                                  glm::scale(Matrix4{1.0f}, t.localScale());
            // Going through Of for the parent makes children follow a parent that is displayed
            // elsewhere than its simulated place.
            m = t.parent() ? Of(*t.parent()) * local : local;
        }
        // References to unordered_map elements survive later insertions, so callers may hold this
        // one while other matrices are added.
        return cache_.emplace(&t, m).first->second;
    }

private:
    const DisplayPose& pose_;
    std::unordered_map<const Transform*, Matrix4> cache_;
};

// The first enabled light on an active object wins, in scene order; any others are ignored. With
// none, the result is empty.
std::optional<LightData> FindLight(const Scene& scene) {
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        const Light* light = object->GetComponent<Light>();
        if (!light || !light->enabled()) continue;
        LightData data;
        data.direction = Normalized(object->transform().forward());
        data.color = Color{Vector3(light->color) * light->intensity, 1.0f};
        data.shadows = light->shadows;
        data.shadowStrength = light->shadowStrength;
        data.ambientSky = light->ambientSky;
        data.ambientGround = light->ambientGround;
        return data;
    }
    return std::nullopt;
}

void AddMeshes(const MeshRenderer& renderer, const Matrix4& model, std::vector<MeshDraw>& out) {
    const Mesh& mesh = *renderer.mesh;
    const auto& materials = renderer.sharedMaterials();
    // A renderer without materials still gets one draw, with a null material.
    const int slots = std::max<int>(1, static_cast<int>(materials.size()));
    for (int slot = 0; slot < slots; ++slot) {
        MeshDraw draw;
        draw.mesh = &mesh;
        // With three materials and two sub-meshes the slots draw sub-meshes 0, 1 and 1. With fewer
        // materials than sub-meshes, the remaining sub-meshes are not drawn.
        draw.range = mesh.GetSubMesh(std::min(slot, mesh.subMeshCount() - 1));
        draw.material = materials.empty() ? nullptr : materials[static_cast<std::size_t>(slot)].get();
        draw.model = model;
        draw.castShadows = renderer.castShadows;
        draw.receiveShadows = renderer.receiveShadows;
        out.push_back(draw);
    }
}

void AddText(const TextMesh& text, const Matrix4& model, std::vector<TextQuad>& out) {
    const TextRun run{text.text, text.color, text.bold, 1.0f};
    TextLayoutOptions options;
    options.fontSize = text.fontSize;
    options.alignment = text.alignment;
    const TextLayout layout = LayOutText(std::span(&run, 1), options);
    // Laid out around the origin, so shrinking about it keeps the alignment.
    const float scale = FitScale(layout.size.x, text.maxWidth);
    // Text faces its local -z. The zero w leaves the translation out, and normalising removes the
    // scale.
    const Vector3 normal = Normalized(Vector3(model * Vector4{0.0f, 0.0f, -1.0f, 0.0f}));
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const auto at = [&](float x, float y) { return Vector3(model * Vector4{x * scale, y * scale, 0.0f, 1.0f}); };
        TextQuad quad;
        quad.corners = {at(glyph.min.x, glyph.min.y), at(glyph.max.x, glyph.min.y), at(glyph.max.x, glyph.max.y),
                        at(glyph.min.x, glyph.max.y)};
        quad.normal = normal;
        quad.uv = glyph.uv;
        // The outline is part of the text: it fades with it. Faders need not stop at transparent,
        // so the alpha is clamped here.
        const float alpha = std::clamp(glyph.color.a, 0.0f, 1.0f);
        quad.color = glyph.color;
        quad.color.a = alpha;
        quad.outlineColor = text.outlineColor;
        // Multiplied rather than replaced, so a half-transparent outline on half-faded text ends
        // at a quarter.
        quad.outlineColor.a *= alpha;
        // Dividing by the font's distance range converts the width to distance-field units: a
        // width of 2 with a range of 8 gives 0.25.
        quad.outline = text.outlineWidth / glyph.font->distanceRange();
        quad.lit = text.lit;
        quad.overlay = text.overlay;
        quad.atlas = glyph.font->atlas().get();
        out.push_back(quad);
    }
}

// Camera-facing quads; confetti turns over as it falls, sparks stretch along their flight.
void AddParticles(const ParticleSystem& system, Vector3 cameraRight, Vector3 cameraUp, Vector3 cameraForward,
                  std::vector<ParticleQuad>& out) {
    const ParticleSettings& s = system.settings;
    for (const Particle& p : system.particles()) {
        Vector3 right = cameraRight;
        Vector3 up = cameraUp;
        float width = p.size * 0.5f;
        float height = p.size * 0.5f;
        Color color = p.color;
        if (s.shape == ParticleShape::Spark) {
            // Removes the part of the velocity along the view direction, leaving the motion
            // visible on screen.
            const Vector3 across = p.velocity - cameraForward * glm::dot(p.velocity, cameraForward);
            // A spark flying straight at or away from the camera has no direction on screen to
            // normalise, so it keeps the camera's axes.
            if (glm::length(across) > 1e-4f) {
                up = glm::normalize(across);
                right = glm::normalize(glm::cross(cameraForward, up));
            }
            width *= 0.35f;
            // The streak grows with the speed across the view: at 4 units per second the factor is
            // 1 + 4 * 0.25, twice the length.
            height *= 1.0f + glm::length(across) * 0.25f;
        } else {
            const float angle = glm::radians(p.rotation);
            const Vector3 r = cameraRight * std::cos(angle) + cameraUp * std::sin(angle);
            up = cameraUp * std::cos(angle) - cameraRight * std::sin(angle);
            right = r;
            if (s.shape == ParticleShape::Square) {
                // The flip angle is shown by narrowing and darkening the quad, not by tilting it.
                // Edge-on, turn is 0, leaving 15% of the width and 70% of the brightness; the
                // floor keeps the piece from vanishing.
                const float turn = std::abs(std::cos(p.flip));
                width *= std::max(turn, 0.15f);
                color = Color{Vector3(color) * (0.7f + 0.3f * turn), color.a};
            }
        }
        right *= width;
        up *= height;
        // The corners run bottom-left, bottom-right, top-right, top-left, relative to the
        // particle's own axes.
        out.push_back({{p.position - right - up, p.position + right - up, p.position + right + up, p.position - right + up},
                       color, s.shape, s.blend});
    }
}

CameraPass GatherCamera(const Scene& scene, const Camera& camera, DisplayMatrices& matrices) {
    CameraPass pass;
    pass.view = camera.viewMatrix();
    pass.projection = camera.projectionMatrix();
    const Transform& eye = camera.transform();
    pass.position = eye.position();
    pass.clearColor = camera.clearColor();
    pass.clearFlags = camera.clearFlags();
    pass.overUi = camera.drawsOverUi();
    const std::uint32_t mask = camera.cullingMask();
    for (const auto& object : scene.objects()) {
        // Each layer is one bit of the mask: layer 3 is tested against 8. Inactive objects are
        // skipped with all their components.
        if (!object->activeInHierarchy() || (mask & (1u << object->layer())) == 0) continue;
        for (const auto& component : object->components()) {
            if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
                if (renderer->enabled() && renderer->mesh) AddMeshes(*renderer, matrices.Of(object->transform()), pass.meshes);
            } else if (const auto* text = dynamic_cast<const TextMesh*>(component.get())) {
                if (text->enabled() && !text->text.empty()) AddText(*text, matrices.Of(object->transform()), pass.texts);
            } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
                // Particle positions are already in world space, so no object matrix is applied.
                // The quads face this camera, which is why they are rebuilt for each pass.
                if (particles->enabled()) AddParticles(*particles, eye.right(), eye.up(), eye.forward(), pass.particles);
            }
        }
    }
    return pass;
}

}  // namespace

void GatherScene(const Scene& scene, const DisplayPose& displayPose, RenderList& list) {
    list.light = FindLight(scene);
    // The list may be reused between frames, so old passes are dropped. The interface part is left
    // untouched here.
    list.cameras.clear();
    std::vector<Camera*> cameras = Camera::allCameras();
    // Lower depths draw first. The stable sort keeps cameras of equal depth in their listed order,
    // so overlapping ones do not swap between frames when that order holds.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    DisplayMatrices matrices(displayPose);
    for (const Camera* camera : cameras) {
        // The camera list is not limited to one scene, so cameras belonging to others are passed
        // over.
        if (&camera->gameObject().scene() != &scene) continue;
        list.cameras.push_back(GatherCamera(scene, *camera, matrices));
    }
}

}  // namespace engine
