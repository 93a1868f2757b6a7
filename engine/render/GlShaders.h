/*
 * These string constants hold the GLSL bodies of the mesh, shadow-depth, world-text, particle and
 * interface programs, plus shared function snippets. GLSL wants a function declared before its
 * use, so snippets go ahead of the fragment body that calls them: kLitFragment calls into kColour
 * and kLighting, kTextFragment into those two and kGlyph, kUiFragment into kGlyph alone. Each
 * vertex body hands its outputs to its fragment partner by matching name and type, so the two
 * change together. The attribute locations are likewise a contract with whoever fills the vertex
 * buffers.
 */
#pragma once
// The renderer's shaders, written for GLSL 3.30 core and GLSL ES 3.00 alike (GlProgram adds the
// version line). Colours arrive in sRGB as designers pick them; lighting runs in linear light and
// the result goes back to sRGB with a soft shoulder, so bright colours stay saturated.
#include <string_view>

namespace engine::shaders {

// ToLinear and ToDisplay cancel out up to the knee: 0.5 becomes 0.25 and returns as 0.5. Above it
// each channel nears 1 without reaching it: a linear 1.0 gives over = 1, so 0.8 + 0.2 * 1/2 = 0.9,
// shown as about 0.95. The curve leaves the knee with slope 1, so no crease shows there. Inputs
// must not be negative, since Shoulder lets negatives through and sqrt is undefined for them.
inline constexpr std::string_view kColour = R"(
// Gamma 2 instead of 2.2: a square and a square root are far cheaper than pow, and look the same.
vec3 ToLinear(vec3 c) { return c * c; }
// Above the knee, values ease towards white instead of clipping.
vec3 Shoulder(vec3 c) {
    const float knee = 0.8;
    vec3 over = max(c - knee, vec3(0.0)) / (1.0 - knee);
    return min(c, vec3(knee)) + (1.0 - knee) * over / (1.0 + over);
}
vec3 ToDisplay(vec3 c) { return sqrt(Shoulder(c)); }
)";

// uLightDir must arrive with unit length, because only the surface normal is normalised before the
// dot product. The wrap keeps some light past the terminator: ndl = 0 still gives 0.3 / 1.3, about
// 0.23, and diffuse reaches 0 at ndl = -0.3. The step() then keeps highlights off those faces
// turned away. Shadow dims only the light's share: with strength 0.55 a fully shadowed point keeps
// 0.45 of its diffuse and all its ambient, but loses its highlight. Points outside the shadow map
// count as lit. Without a light, a flat 0.6 stands in and specular is ignored.
inline constexpr std::string_view kLighting = R"(
uniform int uHasLight;
uniform vec3 uLightDir;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform float uShadowStrength;
uniform int uShadowsOn;
uniform vec2 uShadowTexel;
uniform int uShadowOneTap;
uniform sampler2DShadow uShadowMap;

// 1 in light, 0 in shadow. Four filtered taps a texel and a half apart: each one compares
// four texels, which softens the edge over about three texels. One tap (a renderer that draws
// in software) keeps the four-texel softening at a quarter of the cost.
float ShadowAt(vec4 shadowPos) {
    if (uShadowsOn == 0) return 1.0;
    vec3 p = shadowPos.xyz / shadowPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    if (uShadowOneTap == 1) return texture(uShadowMap, p);
    vec2 d = uShadowTexel * 0.75;
    return 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-d.x, -d.y), p.z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(d.x, -d.y), p.z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(-d.x, d.y), p.z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(d.x, d.y), p.z)));
}

// Lambert with a soft wrap, sky and ground ambient, and a little Blinn highlight.
vec3 Shade(vec3 albedo, vec3 normal, vec3 worldPos, vec4 shadowPos, bool receiveShadows, float specular) {
    vec3 n = normalize(normal);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    if (uHasLight == 0) return albedo * (ambient + vec3(0.6));
    float ndl = dot(n, uLightDir);
    float diffuse = clamp((ndl + 0.3) / 1.3, 0.0, 1.0);
    float shadow = receiveShadows ? ShadowAt(shadowPos) : 1.0;
    float lit = mix(1.0 - uShadowStrength, 1.0, shadow);
    vec3 toEye = normalize(uCameraPos - worldPos);
    vec3 halfway = normalize(uLightDir + toEye);
    float h2 = max(dot(n, halfway), 0.0);
    h2 *= h2;
    float h16 = h2 * h2;
    h16 *= h16;
    h16 *= h16;
    float highlight = h16 * h16 * h16 * specular * shadow * step(0.0, ndl);  // to the 48th power
    return albedo * (ambient + uLightColor * diffuse * lit) + uLightColor * highlight;
}
)";

// Locations 3 to 10 are the per-instance slots, matching kFirstInstanceAttribute and
// kInstanceAttributeCount; change them together. iModel0 to iModel3 are the matrix's columns. For
// a scale of (2, 1, 1) the cofactor matrix is diag(1, 2, 2), so normal (1, 1, 0) turns to (1, 2,
// 0), still perpendicular to the stretched surface, with no matrix inverse. Only the shadow lookup
// position is pushed out along the normal, which keeps a surface from shadowing itself; the drawn
// position stays put.
inline constexpr std::string_view kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iTexST;   // offset, scale
layout(location = 10) in vec4 iParams; // unlit, receives shadows, specular, textured
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uNormalOffset;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
out vec4 vParams;
out vec4 vShadowPos;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The cofactor matrix keeps normals right under non-uniform scale.
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = normalize(cofactor * aNormal);
    vWorldPos = world.xyz;
    vUv = aUv * iTexST.zw + iTexST.xy;
    vColor = iColor;
    vEmission = iEmission.rgb;
    vParams = iParams;
    vShadowPos = uLightViewProj * vec4(world.xyz + vNormal * uNormalOffset, 1.0);
    gl_Position = uViewProj * world;
}
)";

// Unlit surfaces return before any colour conversion, so they show their exact sRGB colour and
// skip emission too. Emission joins in linear light ahead of ToDisplay, so the shoulder also tames
// strong glow. The colour leaves without being multiplied by alpha, unlike kUiFragment's, so the
// two need different blend functions.
inline constexpr std::string_view kLitFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
in vec4 vParams;
in vec4 vShadowPos;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 base = vColor;
    if (vParams.w > 0.5) base *= texture(uTexture, vUv);
    if (vParams.x > 0.5) {
        fragColor = base;
        return;
    }
    vec3 c = Shade(ToLinear(base.rgb), vNormal, vWorldPos, vShadowPos, vParams.y > 0.5, vParams.z) + ToLinear(vEmission);
    fragColor = vec4(ToDisplay(c), base.a);
}
)";

// Uses the same slots for position and model columns as kLitVertex, so one vertex array can serve
// both passes. uLightViewProj must equal the one given to the lit pass, or ShadowAt compares
// depths from different spaces.
inline constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";

// Depth is written without any fragment output, so the body can be empty. As nothing is discarded,
// see-through texels cast shadows like solid ones.
inline constexpr std::string_view kDepthFragment = R"(
void main() {}
)";

// Distance-field glyphs: 0.5 is the glyph's edge, `outline` widens it into a border.
inline constexpr std::string_view kGlyph = R"(
vec4 Glyph(float distance, vec4 fill, vec4 border, float outline) {
    float w = max(fwidth(distance) * 0.75, 1e-4);
    float inside = smoothstep(0.5 - w, 0.5 + w, distance);
    if (outline <= 0.0) return vec4(fill.rgb, fill.a * inside);
    float edge = 0.5 - outline;
    float outer = smoothstep(edge - w, edge + w, distance);
    return vec4(mix(border.rgb, fill.rgb, inside), mix(border.a, fill.a, inside) * outer);
}
)";

// Positions are already in world space, so there is no model matrix. aNormal must have unit
// length, as it scales uNormalOffset without being normalised first. Slots 3 to 5 carry other data
// than in kLitVertex.
inline constexpr std::string_view kTextVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aOutlineColor;
layout(location = 5) in vec2 aParams;  // outline, lit
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uNormalOffset;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutlineColor;
out vec2 vParams;
out vec4 vShadowPos;
void main() {
    vWorldPos = aPosition;
    vNormal = aNormal;
    vUv = aUv;
    vColor = aColor;
    vOutlineColor = aOutlineColor;
    vParams = aParams;
    vShadowPos = uLightViewProj * vec4(aPosition + aNormal * uNormalOffset, 1.0);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// An outline of 0.1 moves the outer edge to 0.4, so on a sharp glyph a distance of 0.45 shows pure
// border colour. The discard keeps the empty parts of each glyph's quad from writing depth. Lit
// text always receives shadows and has no highlight.
inline constexpr std::string_view kTextFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutlineColor;
in vec2 vParams;
in vec4 vShadowPos;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 glyph = Glyph(texture(uTexture, vUv).r, vColor, vOutlineColor, vParams.x);
    if (glyph.a <= 0.002) discard;
    if (vParams.y > 0.5) glyph.rgb = ToDisplay(Shade(ToLinear(glyph.rgb), vNormal, vWorldPos, vShadowPos, true, 0.0));
    fragColor = glyph;
}
)";

// Corners come in world space with UVs from 0 to 1, which the fragment stage maps to -1 to 1, so
// radius 1 touches the quad's sides. The shape number travels as a float and must be equal at all
// corners of a quad; the fragment tests halfway between numbers, so 2 fails > 2.5 and passes >
// 1.5. At r = 0.5 a soft circle has alpha 0.75 * 0.75 = 0.56, a spark about 0.35.
inline constexpr std::string_view kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aShape;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out float vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Shapes by number: 0 square, 1 circle, 2 soft circle, 3 spark (as ParticleShape).
inline constexpr std::string_view kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vShape;
layout(location = 0) out vec4 fragColor;
void main() {
    vec2 p = vUv * 2.0 - 1.0;
    float r = length(p);
    float w = max(fwidth(r), 1e-4);
    float alpha = 1.0;
    if (vShape > 2.5) {
        alpha = pow(clamp(1.0 - r, 0.0, 1.0), 1.5);
    } else if (vShape > 1.5) {
        float t = clamp(1.0 - r * r, 0.0, 1.0);
        alpha = t * t;
    } else if (vShape > 0.5) {
        alpha = 1.0 - smoothstep(1.0 - w, 1.0, r);
    }
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

// Maps pixels to clip space with the origin at the bottom left: on a 1280 x 720 screen, (640, 180)
// lands at (0, -0.5). Everything sits at depth 0, so overlap is settled by draw order. Elements
// that aren't text still sample uTexture, so a plain panel needs a white texel to keep its colour.
inline constexpr std::string_view kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec2 aParams;  // outline, text
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutlineColor;
out vec2 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vOutlineColor = aOutlineColor;
    vParams = aParams;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Blended with premultiplied alpha, so faded panels and their text compose without dark fringes.
inline constexpr std::string_view kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vOutlineColor;
in vec2 vParams;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c;
    if (vParams.y > 0.5) {
        c = Glyph(texture(uTexture, vUv).r, vColor, vOutlineColor, vParams.x);
    } else {
        c = texture(uTexture, vUv) * vColor;
    }
    fragColor = vec4(c.rgb * c.a, c.a);
}
)";

}  // namespace engine::shaders
