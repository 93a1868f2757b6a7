/*
 * Draws a RenderList with OpenGL: cameras below the interface, the interface, then cameras over
 * it, into a multisampled target that is finally resolved to the window, or straight into the
 * window when multisampling is off. For each camera a shadow map is drawn first, then opaque
 * meshes, printed texts, transparent meshes, particles and overlay texts. Meshes become instances
 * and groups in two vectors that the shadow and camera passes share, so one pass must be drawn
 * before the next refills them. Texts, particles and interface are rebuilt as plain triangles each
 * time and go through streams. GL state carries over from step to step, so the order of the calls
 * matters.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlResources.h"
#include "engine/render/GlShaders.h"
#include "engine/render/RenderList.h"

namespace engine {
namespace {

// Per-instance data of the lit and depth shaders, attributes 3 to 10.
struct Instance {
    Matrix4 model{1.0f};
    Color color{1.0f};
    Color emission{0.0f};
    Vector4 texST{0.0f, 0.0f, 1.0f, 1.0f};
    Vector4 params{0.0f};  // unlit, receives shadows, specular, textured
};
// 16 floats of matrix and four vectors of 4. DrawGroup addresses this as eight consecutive
// vectors, so padding or a new field would shift what the shaders read.
static_assert(sizeof(Instance) == 32 * sizeof(float));

// The fields of this and the next two vertex types are described one by one in DescribeStreams; a
// field added or resized here must be changed there too.
struct TextVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
    Color outlineColor;
    Vector2 params;  // outline, lit
};

struct ParticleVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
    float shape;
};

struct UiGpuVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
    Color outlineColor;
    Vector2 params;  // outline, text
};

// Meshes drawn together: one mesh range with one texture, `count` instances from `first`.
struct Group {
    const Mesh* mesh;
    SubMesh range;
    const Texture* texture;
    // Index into the shared instance vector, not a byte offset.
    GLsizei first;
    GLsizei count;
};

// `texel` is the step between neighbouring map texels in texture coordinates, while `normalOffset`
// is a distance in world units.
struct ShadowView {
    Matrix4 viewProjection{1.0f};
    Vector2 texel{0.0f};
    float normalOffset = 0.0f;
};

const Material kDefaultMaterial{"Default"};

constexpr int kSoftwareShadowMapSize = 512;

// Mesa's software rasterisers: every sample is paid for by the CPU.
bool IsSoftwareRenderer(std::string_view name) {
    for (std::string_view software : {"llvmpipe", "softpipe", "swrast"}) {
        if (name.find(software) != std::string_view::npos) return true;
    }
    return false;
}

// With a buffer bound, GL reads its pointer argument as a byte offset into that buffer.
const void* ByteOffset(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

// Joins shader pieces in the order given. GLSL needs a function declared before it is used, so
// shared helpers come before the fragment code.
std::string Source(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

const Material& MaterialOf(const MeshDraw& draw) { return draw.material ? *draw.material : kDefaultMaterial; }

Instance MakeInstance(const MeshDraw& draw) {
    const Material& m = MaterialOf(draw);
    // Offset goes in xy and scale in zw, matching the default of 0, 0, 1, 1.
    return {draw.model, m.color, m.emission, Vector4{m.mainTextureOffset, m.mainTextureScale},
            Vector4{m.unlit ? 1.0f : 0.0f, draw.receiveShadows ? 1.0f : 0.0f, m.specular, m.mainTexture ? 1.0f : 0.0f}};
}

// As the shaders do it: gamma 2.
Color ToLinear(Color c) { return Color{Vector3(c) * Vector3(c), c.a}; }

// A vertex array over one buffer that is filled anew every frame.
class Stream {
public:
    Stream() {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &buffer_);
    }
    ~Stream() {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &buffer_);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // V is the whole vertex struct, whose size is the stride. The buffer must be bound before the
    // pointer is set, because the vertex array records the buffer bound at that moment; Upload can
    // then replace the contents without describing them again.
    template <class V>
    void Attribute(GLuint index, GLint size, std::size_t offset) {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(V), ByteOffset(offset));
        glBindVertexArray(0);
    }
    // Leaves the vertex array bound, and the draw calls that follow rely on it: no other vertex
    // array may be bound between an upload and its draws.
    template <class V>
    void Upload(const std::vector<V>& vertices) {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)), vertices.data(), GL_STREAM_DRAW);
    }

private:
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
};

// The eight corners of a mesh's bounds, placed by `model`.
std::array<Vector3, 8> Corners(const MeshDraw& draw) {
    const Vector3 lo = draw.mesh->boundsMin();
    const Vector3 hi = draw.mesh->boundsMax();
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the low or high side of one axis: i = 5 has bits 1 and 4 set, giving
        // hi.x, lo.y, hi.z.
        const Vector3 local{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        corners[static_cast<std::size_t>(i)] = Vector3(draw.model * Vector4{local, 1.0f});
    }
    return corners;
}

// An orthographic view along the light that holds every shadow caster, deep enough to reach every
// surface that may receive a shadow. Its sides snap to whole units so the map does not crawl as
// cubes move a little.
std::optional<ShadowView> FitShadow(const CameraPass& pass, const LightData& light, int mapSize) {
    const Vector3 direction = Normalized(light.direction);
    // A light without a direction has no view, and so casts no shadows.
    if (direction == Vector3{0.0f}) return std::nullopt;
    // lookAt needs an up vector that is not parallel to the view, so a light shining almost
    // straight up or down uses forward instead.
    const Matrix4 view = glm::lookAtLH(Vector3{0.0f}, direction, std::abs(direction.y) > 0.99f ? kForward : kUp);
    constexpr float kHuge = std::numeric_limits<float>::max();
    Vector3 lo{kHuge}, hi{-kHuge};
    float deepest = -kHuge;
    bool anyCaster = false;
    for (const MeshDraw& draw : pass.meshes) {
        for (const Vector3& corner : Corners(draw)) {
            const Vector3 p = Vector3(view * Vector4{corner, 1.0f});
            // Measured for every mesh, before the casters are picked out: things that only receive
            // shadows push the far plane back but do not widen the map, which would cost
            // resolution.
            deepest = std::max(deepest, p.z);
            if (!draw.castShadows) continue;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
            anyCaster = true;
        }
    }
    if (!anyCaster) return std::nullopt;
    // Half a unit of margin, then outward to whole numbers: a range from 1.2 to 3.4 becomes 0 to
    // 4, and stays so while the casters move slightly.
    lo = glm::floor(lo - 0.5f);
    hi = glm::ceil(hi + 0.5f);
    const Matrix4 projection = glm::orthoLH_NO(lo.x, hi.x, lo.y, hi.y, lo.z - 1.0f, std::max(deepest, hi.z) + 1.0f);
    // World size of one texel along the wider side: 10 units over 512 texels is about 0.02, which
    // makes the normal offset about 0.03. A larger area or a smaller map raises the offset with
    // it.
    const float texelWorld = std::max(hi.x - lo.x, hi.y - lo.y) / static_cast<float>(mapSize);
    return ShadowView{projection * view, Vector2{1.0f / static_cast<float>(mapSize)}, texelWorld * 1.5f};
}

}  // namespace

struct GlRenderer::Impl {
    // Compiles shaders and creates GL objects, so a GL context must be current.
    explicit Impl(const RendererSettings& s)
        : settings(s),
          lit("lit", shaders::kLitVertex, Source({shaders::kColour, shaders::kLighting, shaders::kLitFragment}), s.gles),
          depth("depth", shaders::kDepthVertex, shaders::kDepthFragment, s.gles),
          text("text", shaders::kTextVertex,
               Source({shaders::kColour, shaders::kLighting, shaders::kGlyph, shaders::kTextFragment}), s.gles),
          particle("particle", shaders::kParticleVertex, shaders::kParticleFragment, s.gles),
          ui("ui", shaders::kUiVertex, Source({shaders::kGlyph, shaders::kUiFragment}), s.gles) {
        // One opaque white pixel, bound wherever a draw has no texture of its own.
        white.pixels().assign(4, 255);
        white.smooth = false;
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Asking for 8 samples where the driver allows 4 gives 4. A single sample smooths nothing,
        // so it counts as off and saves the extra target.
        samples = std::clamp(settings.samples, 0, maxSamples);
        if (samples == 1) samples = 0;
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // glGetString can return null, in which case the renderer is taken to be hardware.
        software = name && IsSoftwareRenderer(name);
        if (software) {
            samples = 0;
            // Lowers the size but never raises it, and has to happen before CreateShadowMap reads
            // it.
            settings.shadowMapSize = std::min(settings.shadowMapSize, kSoftwareShadowMapSize);
            Log::Info(std::string("renderer: ") + name +
                      " draws in software: multisampling off, shadows of one tap on a smaller map");
        }
        glGenBuffers(1, &instanceBuffer);
        CreateShadowMap();
        DescribeStreams();
        // Sampler units are stored in the program, so setting them once is enough, but a program
        // must be in use while its uniforms are set. Unit 0 is for the draw's texture and unit 1
        // for the shadow map, which the interface shader does not have.
        for (GlProgram* program : {&lit, &text, &ui}) {
            program->Use();
            program->Set("uTexture", 0);
            if (program != &ui) program->Set("uShadowMap", 1);
        }
    }

    // Needs the same GL context still current, as do the members that free their own objects
    // afterwards.
    ~Impl() {
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteFramebuffers(1, &shadowFramebuffer);
        glDeleteTextures(1, &shadowTexture);
        DeleteTarget();
    }

    // Made once at the size in the settings. Turning shadows off later only skips drawing into it.
    void CreateShadowMap() {
        glGenTextures(1, &shadowTexture);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, settings.shadowMapSize, settings.shadowMapSize, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Lookups return the result of a depth comparison instead of the depth, and linear
        // filtering then blends the results of neighbouring texels. OpenGL ES allows linear
        // filtering of a depth texture only in this mode.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        // The framebuffer has depth but no colour attachment, so it must not name a colour buffer
        // to draw to or read from.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Index and component count must agree with the inputs of each vertex shader, and the offsets
    // with the structs above.
    void DescribeStreams() {
        textStream.Attribute<TextVertex>(0, 3, offsetof(TextVertex, position));
        textStream.Attribute<TextVertex>(1, 3, offsetof(TextVertex, normal));
        textStream.Attribute<TextVertex>(2, 2, offsetof(TextVertex, uv));
        textStream.Attribute<TextVertex>(3, 4, offsetof(TextVertex, color));
        textStream.Attribute<TextVertex>(4, 4, offsetof(TextVertex, outlineColor));
        textStream.Attribute<TextVertex>(5, 2, offsetof(TextVertex, params));
        particleStream.Attribute<ParticleVertex>(0, 3, offsetof(ParticleVertex, position));
        particleStream.Attribute<ParticleVertex>(1, 2, offsetof(ParticleVertex, uv));
        particleStream.Attribute<ParticleVertex>(2, 4, offsetof(ParticleVertex, color));
        particleStream.Attribute<ParticleVertex>(3, 1, offsetof(ParticleVertex, shape));
        uiStream.Attribute<UiGpuVertex>(0, 2, offsetof(UiGpuVertex, position));
        uiStream.Attribute<UiGpuVertex>(1, 2, offsetof(UiGpuVertex, uv));
        uiStream.Attribute<UiGpuVertex>(2, 4, offsetof(UiGpuVertex, color));
        uiStream.Attribute<UiGpuVertex>(3, 4, offsetof(UiGpuVertex, outlineColor));
        uiStream.Attribute<UiGpuVertex>(4, 2, offsetof(UiGpuVertex, params));
    }

    // The multisampled target is remade whenever the window's size changes.
    void EnsureTarget(int width, int height) {
        // With multisampling off `target` stays 0, which is the window's own framebuffer, so
        // BindTarget needs no special case.
        if (samples == 0 || (width == targetWidth && height == targetHeight)) return;
        DeleteTarget();
        targetWidth = width;
        targetHeight = height;
        glGenRenderbuffers(1, &targetColor);
        glBindRenderbuffer(GL_RENDERBUFFER, targetColor);
        // The format query binds framebuffer 0 on the way. That does not disturb the renderbuffer
        // binding, and the new framebuffer is bound only afterwards.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, WindowColourFormat(), width, height);
        glGenRenderbuffers(1, &targetDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, targetDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &target);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targetColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targetDepth);
    }

    // Resolving samples needs the window's own colour format (OpenGL ES allows no conversion).
    GLenum WindowColourFormat() const {
        GLint alphaBits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The two APIs name the window's colour buffer differently: ES accepts GL_BACK here,
        // desktop GL the left back buffer.
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, settings.gles ? GL_BACK : GL_BACK_LEFT,
                                              GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
        return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
    }

    void DeleteTarget() {
        // GL ignores the name 0, so this also works before a first target exists. Zeroing the
        // names and the size afterwards keeps deleted objects from being used again.
        glDeleteFramebuffers(1, &target);
        glDeleteRenderbuffers(1, &targetColor);
        glDeleteRenderbuffers(1, &targetDepth);
        target = targetColor = targetDepth = 0;
        targetWidth = targetHeight = 0;
    }

    // The frame number goes along with each lookup; Draw prunes the caches by the same number.
    GLuint TextureId(const Texture* texture) { return textures.Get(texture ? *texture : white, frame); }

    void BindTexture(GLuint unit, GLuint id) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, id);
    }

    // Instances in the order of `draws`; runs that share a mesh range (and texture) draw together
    // when `merge` is set, else each draw is its own group (transparent ones, farthest first).
    void BuildGroups(const std::vector<const MeshDraw*>& draws, bool withTexture, bool merge) {
        // Merging draws A, A, B gives two groups, A with first 0 and count 2, and B with first 2
        // and count 1; without merging there are three groups of one.
        for (const MeshDraw* draw : draws) {
            const Texture* texture = withTexture ? MaterialOf(*draw).mainTexture.get() : nullptr;
            // Only the last group is compared, so equal meshes must already lie next to each
            // other; SortByMesh sees to that.
            const bool joins = merge && !groups.empty() && groups.back().mesh == draw->mesh &&
                               groups.back().range.indexStart == draw->range.indexStart &&
                               groups.back().range.indexCount == draw->range.indexCount && groups.back().texture == texture;
            if (joins) {
                ++groups.back().count;
            } else {
                // Read before this draw's instance is appended, so the current size is exactly the
                // index it will get.
                groups.push_back({draw->mesh, draw->range, texture, static_cast<GLsizei>(instances.size()), 1});
            }
            instances.push_back(MakeInstance(*draw));
        }
    }

    // Replaces the whole buffer, so it must come after the last BuildGroups of a pass and before
    // its first DrawGroup.
    void UploadInstances() {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                     GL_STREAM_DRAW);
    }

    void DrawGroup(const Group& group, bool textured) {
        const GlMesh& mesh = meshes.Get(*group.mesh, frame);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // GL 3.3 and ES 3.0 cannot start a draw at a later instance, so the attribute pointers are
        // moved instead: a group with first 2 begins 2 * 128 = 256 bytes in. The instance buffer
        // must be bound here, since each pointer records the buffer bound at that time.
        const std::size_t base = static_cast<std::size_t>(group.first) * sizeof(Instance);
        for (GLuint i = 0; i < kInstanceAttributeCount; ++i) {
            glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  ByteOffset(base + i * sizeof(Vector4)));
        }
        // The depth pass passes false, as its groups were built without textures.
        if (textured) BindTexture(0, TextureId(group.texture));
        // The index offset is in bytes, four for each 32-bit index.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(group.range.indexCount), GL_UNSIGNED_INT,
                                ByteOffset(group.range.indexStart * sizeof(std::uint32_t)), group.count);
        ++stats.drawCalls;
        stats.instances += group.count;
    }

    // The program must be in use. Uniforms keep their values between draws, so the shadow values
    // are written even when there is no shadow; otherwise those of an earlier camera would remain.
    void SetLightUniforms(GlProgram& program, const std::optional<LightData>& light, const std::optional<ShadowView>& shadow,
                          Vector3 cameraPosition) {
        program.Set("uHasLight", light ? 1 : 0);
        program.Set("uCameraPos", cameraPosition);
        program.Set("uShadowsOn", shadow ? 1 : 0);
        program.Set("uLightViewProj", shadow ? shadow->viewProjection : Matrix4{1.0f});
        program.Set("uNormalOffset", shadow ? shadow->normalOffset : 0.0f);
        program.Set("uShadowTexel", shadow ? shadow->texel : Vector2{0.0f});
        program.Set("uShadowOneTap", software ? 1 : 0);
        if (!light) return;
        // Negated so that it points from the surface towards the light.
        program.Set("uLightDir", -Normalized(light->direction));
        program.Set("uLightColor", Vector3(ToLinear(light->color)));
        program.Set("uSkyAmbient", Vector3(ToLinear(light->ambientSky)));
        program.Set("uGroundAmbient", Vector3(ToLinear(light->ambientGround)));
        program.Set("uShadowStrength", light->shadowStrength);
    }

    // Returns nothing when no map was drawn, and SetLightUniforms then switches shadows off for
    // this camera. The view is fitted to this camera's meshes, so each camera draws the map anew.
    std::optional<ShadowView> DrawShadowMap(const CameraPass& pass, const std::optional<LightData>& light) {
        if (!light || !light->shadows || !settings.shadows) return std::nullopt;
        const std::optional<ShadowView> shadow = FitShadow(pass, *light, settings.shadowMapSize);
        if (!shadow) return std::nullopt;
        std::vector<const MeshDraw*> casters;
        for (const MeshDraw& draw : pass.meshes) {
            if (draw.castShadows) casters.push_back(&draw);
        }
        // Depth does not depend on the texture, so casters that differ only in texture can share a
        // group.
        SortByMesh(casters, false);
        instances.clear();
        groups.clear();
        BuildGroups(casters, false, true);
        UploadInstances();

        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glViewport(0, 0, settings.shadowMapSize, settings.shadowMapSize);
        glEnable(GL_DEPTH_TEST);
        // glClear leaves the depth buffer untouched while depth writes are off.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_CULL_FACE);  // thin planes cast from either side
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths a little away from the light, so that a lit surface does not
        // shadow itself.
        glPolygonOffset(1.5f, 3.0f);
        depth.Use();
        depth.Set("uLightViewProj", shadow->viewProjection);
        for (const Group& group : groups) DrawGroup(group, false);
        glDisable(GL_POLYGON_OFFSET_FILL);
        // The shadow framebuffer, its viewport and disabled culling are still in force here;
        // DrawCamera sets all three again.
        return shadow;
    }

    // Brings draws of the same mesh, range and texture together for BuildGroups. A missing texture
    // sorts as 0, and equal keys keep their order from the list.
    static void SortByMesh(std::vector<const MeshDraw*>& draws, bool withTexture) {
        std::stable_sort(draws.begin(), draws.end(), [withTexture](const MeshDraw* a, const MeshDraw* b) {
            const auto key = [withTexture](const MeshDraw* d) {
                const Texture* t = withTexture ? MaterialOf(*d).mainTexture.get() : nullptr;
                return std::tuple(d->mesh->id(), d->range.indexStart, t ? t->id() : 0);
            };
            return key(a) < key(b);
        });
    }

    void BindTarget(int width, int height) {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, width, height);
    }

    void DrawCamera(const CameraPass& pass, const std::optional<LightData>& light, int width, int height) {
        // Must come first: it binds another framebuffer and fills the instance vectors and buffer
        // that are refilled below.
        const std::optional<ShadowView> shadow = DrawShadowMap(pass, light);
        BindTarget(width, height);
        Clear(pass);

        std::vector<const MeshDraw*> opaque, transparent;
        // The pointers refer into the pass, which stays unchanged while it is drawn.
        for (const MeshDraw& draw : pass.meshes) (MaterialOf(draw).transparent() ? transparent : opaque).push_back(&draw);
        SortByMesh(opaque, true);
        // Measured to the object's origin, the translation column of its matrix, not to the centre
        // of its bounds or its nearest point.
        const auto distance = [&](const MeshDraw* d) { return glm::length(Vector3(d->model[3]) - pass.position); };
        std::stable_sort(transparent.begin(), transparent.end(),
                         [&](const MeshDraw* a, const MeshDraw* b) { return distance(a) > distance(b); });
        instances.clear();
        groups.clear();
        BuildGroups(opaque, true, true);
        // Groups below this index are opaque and the rest transparent. Both kinds share one
        // upload, so the blended ones can be drawn later without another.
        const std::size_t opaqueGroups = groups.size();
        BuildGroups(transparent, true, false);
        UploadInstances();

        const Matrix4 viewProjection = pass.projection * pass.view;
        BindTexture(1, shadowTexture);
        lit.Use();
        lit.Set("uViewProj", viewProjection);
        SetLightUniforms(lit, light, shadow, pass.position);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        for (std::size_t i = 0; i < opaqueGroups; ++i) DrawGroup(groups[i], true);

        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still hidden by opaque ones in front of them, but write no depth,
        // so they cannot cut out what is drawn behind them later.
        glDepthMask(GL_FALSE);
        DrawTexts(pass, light, shadow, viewProjection, false);
        // DrawTexts may have switched programs. The uniforms of the lit program are still set from
        // above, so only the program has to be chosen again.
        lit.Use();
        for (std::size_t i = opaqueGroups; i < groups.size(); ++i) DrawGroup(groups[i], true);
        DrawParticles(pass, viewProjection);
        // Overlay texts show through everything this camera has drawn.
        glDisable(GL_DEPTH_TEST);
        DrawTexts(pass, light, shadow, viewProjection, true);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    }

    void Clear(const CameraPass& pass) {
        // Keeps both the colour and the depth of what was drawn before, so earlier things can
        // still hide this camera's objects.
        if (pass.clearFlags == CameraClearFlags::Nothing) return;
        glDepthMask(GL_TRUE);
        if (pass.clearFlags == CameraClearFlags::DepthOnly) {
            glClear(GL_DEPTH_BUFFER_BIT);
            return;
        }
        // Alpha is fixed at 1, whatever the clear colour holds.
        glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // The texts printed on things, or (`overlay`) the ones drawn over the whole world.
    void DrawTexts(const CameraPass& pass, const std::optional<LightData>& light, const std::optional<ShadowView>& shadow,
                   const Matrix4& viewProjection, bool overlay) {
        std::vector<const TextQuad*> quads;
        for (const TextQuad& quad : pass.texts) {
            if (quad.overlay == overlay) quads.push_back(&quad);
        }
        if (quads.empty()) return;
        // Puts texts of one atlas side by side so they draw in one call; within an atlas the order
        // of the list is kept.
        std::stable_sort(quads.begin(), quads.end(), [](const TextQuad* a, const TextQuad* b) { return a->atlas < b->atlas; });
        std::vector<TextVertex> vertices;
        vertices.reserve(quads.size() * 6);
        for (const TextQuad* q : quads) {
            // Same order as the quad's corners: (u0, v0), (u1, v0), (u1, v1), (u0, v1).
            const std::array<Vector2, 4> uv = {Vector2{q->uv.x, q->uv.y}, Vector2{q->uv.z, q->uv.y},
                                               Vector2{q->uv.z, q->uv.w}, Vector2{q->uv.x, q->uv.w}};
            // Two triangles that share the diagonal from corner 0 to corner 2, which makes six
            // vertices for each quad.
            for (int corner : {0, 1, 2, 0, 2, 3}) {
                const auto c = static_cast<std::size_t>(corner);
                vertices.push_back({q->corners[c], q->normal, uv[c], q->color, q->outlineColor,
                                    Vector2{q->outline, q->lit ? 1.0f : 0.0f}});
            }
        }
        textStream.Upload(vertices);
        text.Use();
        text.Set("uViewProj", viewProjection);
        SetLightUniforms(text, light, shadow, pass.position);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the text slightly towards the viewer, so that it wins the depth test against the
        // surface it is printed on.
        glPolygonOffset(-1.0f, -2.0f);
        for (std::size_t first = 0; first < quads.size();) {
            // Finds the end of the run with the same atlas. For atlases A, A, B the first call
            // draws 12 vertices from 0 and the second 6 from 12.
            std::size_t last = first;
            while (last < quads.size() && quads[last]->atlas == quads[first]->atlas) ++last;
            BindTexture(0, TextureId(quads[first]->atlas));
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>((last - first) * 6));
            ++stats.drawCalls;
            first = last;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
    }

    void DrawParticles(const CameraPass& pass, const Matrix4& viewProjection) {
        if (pass.particles.empty()) return;
        std::vector<ParticleVertex> vertices;
        vertices.reserve(pass.particles.size() * 6);
        std::size_t alphaCount = 0;
        // Alpha particles go into the buffer first and additive ones after them, each in list
        // order. With 3 alpha and 2 additive quads, alphaCount is 18 and the additive draw covers
        // the 12 vertices from 18 on.
        for (ParticleBlend blend : {ParticleBlend::Alpha, ParticleBlend::Additive}) {
            for (const ParticleQuad& q : pass.particles) {
                if (q.blend != blend) continue;
                constexpr std::array<Vector2, 4> uv = {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
                for (int corner : {0, 1, 2, 0, 2, 3}) {
                    const auto c = static_cast<std::size_t>(corner);
                    vertices.push_back({q.corners[c], uv[c], q.color, static_cast<float>(q.shape)});
                }
            }
            if (blend == ParticleBlend::Alpha) alphaCount = vertices.size();
        }
        particleStream.Upload(vertices);
        particle.Use();
        particle.Set("uViewProj", viewProjection);
        glDisable(GL_CULL_FACE);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (alphaCount > 0) glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(alphaCount));
        // The destination keeps its full value, so additive particles only brighten, and their
        // order among themselves hardly matters.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        if (vertices.size() > alphaCount) {
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(alphaCount), static_cast<GLsizei>(vertices.size() - alphaCount));
        }
        stats.drawCalls += 2;
        // The overlay texts that follow do not set a blend function themselves and rely on this
        // one.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_CULL_FACE);
    }

    void DrawUi(const UiDrawList& list, int width, int height) {
        if (list.vertices().empty()) return;
        std::vector<UiGpuVertex> vertices;
        vertices.reserve(list.vertices().size());
        for (const UiVertex& v : list.vertices()) {
            // One vertex out for each vertex in, in the same order, so the ranges in the commands
            // fit the uploaded buffer unchanged.
            vertices.push_back({v.position, v.uv, v.color, v.outlineColor, Vector2{v.outline, v.text ? 1.0f : 0.0f}});
        }
        uiStream.Upload(vertices);
        ui.Use();
        ui.Set("uScreen", Vector2{static_cast<float>(width), static_cast<float>(height)});
        // Without a depth test the order of the commands decides what lies on top. A camera drawn
        // over the interface turns depth testing and culling on again itself.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // The source colour is added as it is, so the shader has to output it already multiplied
        // by its alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const UiCommand& command : list.commands()) {
            BindTexture(0, TextureId(command.texture));
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(command.first), static_cast<GLsizei>(command.count));
            ++stats.drawCalls;
        }
    }

    void Resolve(int width, int height) {
        // Without a multisampled target the picture is in the window already.
        if (target == 0) return;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Blitting from a multisampled framebuffer averages the samples; GL demands source and
        // destination rectangles of the same size for this.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // A copy of the caller's settings; the shadow map size may have been lowered and SetShadows
    // changes the shadow flag.
    RendererSettings settings;
    // Samples in use after clamping; 0 means drawing straight into the window.
    int samples = 0;
    bool software = false;  // Mesa's CPU rasteriser: costly effects the look can spare are off
    GlProgram lit, depth, text, particle, ui;
    GlMeshCache meshes;
    GlTextureCache textures;
    Texture white{"White", 1, 1};
    GLuint instanceBuffer = 0;
    Stream textStream, particleStream, uiStream;
    GLuint shadowFramebuffer = 0, shadowTexture = 0;
    GLuint target = 0, targetColor = 0, targetDepth = 0;
    int targetWidth = 0, targetHeight = 0;
    // Goes up once with each Draw, whatever the number of cameras.
    std::int64_t frame = 0;
    FrameStats stats;
    // Scratch space for one pass at a time. Clearing it keeps the memory, so later passes seldom
    // allocate.
    std::vector<Instance> instances;
    std::vector<Group> groups;
};

// The GL context must be current here, and for each call that draws or reads pixels.
GlRenderer::GlRenderer(const RendererSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}

// Defined here because the unique_ptr can delete Impl only where its type is complete.
GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const RenderList& list, int width, int height) {
    Impl& r = *impl_;
    ++r.frame;
    r.stats = {};
    r.EnsureTarget(width, height);
    r.BindTarget(width, height);
    glFrontFace(GL_CW);  // the world is left-handed
    glDepthMask(GL_TRUE);
    // Gives cameras that do not clear colour a black background instead of the last frame's
    // remains.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Cameras are drawn in the order of the list; the flag only sorts them to either side of the
    // interface.
    for (const CameraPass& pass : list.cameras) {
        if (!pass.overUi) r.DrawCamera(pass, list.light, width, height);
    }
    r.DrawUi(list.ui, width, height);
    for (const CameraPass& pass : list.cameras) {
        if (pass.overUi) r.DrawCamera(pass, list.light, width, height);
    }
    r.Resolve(width, height);
    glBindVertexArray(0);
    // Done after all drawing, once every mesh and texture used in this frame has been looked up
    // with the current number.
    r.meshes.Prune(r.frame);
    r.textures.Prune(r.frame);
}

// Returns RGBA bytes with the top row first. It reads the window's back buffer, not the
// multisampled target, so it belongs after Draw and before the buffers are swapped, when the
// contents become undefined.
std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    std::vector<std::uint8_t> bottomUp(w * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (std::size_t row = 0; row < h; ++row) {
        // GL delivers the bottom row first, so rows are copied in reverse: with a height of 3, row
        // 0 of the result comes from row 2.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((h - 1 - row) * w * 4), w * 4,
                    topDown.begin() + static_cast<std::ptrdiff_t>(row * w * 4));
    }
    return topDown;
}

bool GlRenderer::shadows() const { return impl_->settings.shadows; }
// Takes effect with the next camera drawn.
void GlRenderer::SetShadows(bool shadows) { impl_->settings.shadows = shadows; }
int GlRenderer::samples() const { return impl_->samples; }
// Refers to the live counters, which the next Draw resets; copy them to compare frames.
const FrameStats& GlRenderer::stats() const { return impl_->stats; }

}  // namespace engine
