// A board-like scene in a window, to look at the renderer and time it:
//   xvfb-run -s "-screen 0 1080x1920x24" build/render-demo --cubes 60 --seconds 3 --screenshot demo.png
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/Runner.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

// Fills a scene with samples of what the renderer draws and runs it in a window: a walled board,
// numbered cubes, a looping animation, particles and interface elements. main reads the options
// and passes a RenderDemo to RunWindow; BuildScene then calls four builders, from the world to the
// interface. Solid objects go through Box and interface ones through UiElement, so the rules for
// placing them sit in those two. The cubes get no physics bodies and stay where they are put,
// apart from one that is animated.
constexpr float kBoardWidth = 5.7f;
constexpr float kBoardDepth = 11.0f;

// BuildCubes picks a colour by power - 1, so there must be one for each power of two from 2 to
// 2048, eleven in all. The hopping cube uses the last.
const Color kCubeColours[] = {
    ColorFromHex(0xFF4F5E), ColorFromHex(0xFF9F1C), ColorFromHex(0xFFD23F), ColorFromHex(0x3BCEAC),
    ColorFromHex(0x2EC4F1), ColorFromHex(0x5B6CFF), ColorFromHex(0xB45CFF), ColorFromHex(0xFF5CA8),
    ColorFromHex(0x7BD93F), ColorFromHex(0x00A6A6), ColorFromHex(0xF25F3A),
};

// Draws a 2 by 2 chequer that repeats without a seam. Each tile sits 3 pixels inside its 64-pixel
// cell: the first covers 3 to 61 and the next starts at 67. That leaves a 6-pixel joint, the same
// as where two copies of the texture meet.
std::shared_ptr<Texture> FloorTexture() {
    Pixmap tiles(128, 128, ColorFromHex(0xA9B4CB));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            const Vector2 min{static_cast<float>(x * 64) + 3.0f, static_cast<float>(y * 64) + 3.0f};
            tiles.FillRoundedRect(min, min + Vector2{58.0f}, 10.0f, ((x + y) % 2) ? ColorFromHex(0xDCE3F0) : ColorFromHex(0xCFD8EA));
        }
    }
    auto texture = tiles.ToTexture("DemoFloor");
    texture->repeat = true;
    return texture;
}

// Position and scale are relative to parent; a null parent puts the object at the top of the
// scene.
GameObject& Box(Scene& scene, const char* name, Vector3 position, Vector3 scale, std::shared_ptr<Material> material,
                PrimitiveType shape = PrimitiveType::RoundedCube, Transform* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale(scale);
    object.AddComponent<MeshRenderer>(Mesh::Primitive(shape), std::move(material));
    return object;
}

// A cube with its number on all six faces.
GameObject& NumberCube(Scene& scene, int number, Vector3 position, float turn, const std::shared_ptr<Material>& material,
                       Transform* parent = nullptr) {
    GameObject& cube = Box(scene, "Cube", position, Vector3{1.0f}, material, PrimitiveType::RoundedCube, parent);
    cube.transform().SetEulerAngles({0.0f, turn, 0.0f});
    const std::string text = std::to_string(number);
    // Longer numbers get smaller type to stay on the face: 8 uses 0.62, 2048 uses 0.29.
    const float size = text.size() <= 1 ? 0.62f : text.size() == 2 ? 0.5f : text.size() == 3 ? 0.38f : 0.29f;
    for (const Vector3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        GameObject& face = scene.CreateObject("Face", &cube.transform());
        // The cube's face lies 0.5 from its centre; the extra 0.002 keeps the text just in front,
        // where equal depth would make the two flicker.
        face.transform().SetLocalPosition(normal * 0.502f);
        // Forward points into the cube, so the text reads from outside. On the top and bottom the
        // normal runs along kUp, which then cannot serve as the up direction, so kForward takes
        // its place.
        face.transform().SetLocalRotation(LookRotation(-normal, std::abs(normal.y) > 0.5f ? kForward : kUp));
        auto& label = face.AddComponent<TextMesh>();
        label.text = text;
        label.fontSize = size;
    }
    return cube;
}

// One point serves as both anchors, so the element does not stretch with its parent: size is its
// full size and at its offset from that point. An anchor y of 1 is the parent's top, which is why
// offsets there are negative.
RectTransform& UiElement(Scene& scene, const char* name, Transform& parent, Vector2 anchor, Vector2 size, Vector2 at) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

class RenderDemo : public GameHost {
public:
    explicit RenderDemo(int cubes) : cubes_(cubes) {}

    void BuildScene(Scene& scene, const RunOptions&) override {
        Application::SetVSyncCount(0);
        Application::SetTargetFrameRate(60);
        // The scope has to last until the fourth builder returns; without a name the object would
        // end on this line.
        Scene::BuildScope build(scene);
        BuildWorld(scene);
        BuildCubes(scene);
        BuildEffects(scene);
        BuildInterface(scene);
    }

private:
    void BuildWorld(Scene& scene) {
        GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0.0f, 13.5f, -8.6f});
        // LookAt works from the current position, so the camera is placed first. Being 13.5 above
        // and 9 behind the target tilts the view about 56 degrees down.
        cameraObject.transform().LookAt({0.0f, 0.0f, 0.4f});
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.SetFieldOfView(52.0f);
        camera.SetClearColor(ColorFromHex(0x8EC5FF));

        GameObject& sun = scene.CreateObject("Sun");
        sun.transform().SetEulerAngles({55.0f, -35.0f, 0.0f});
        sun.AddComponent<Light>();

        auto floorMaterial = std::make_shared<Material>("Floor");
        floorMaterial->mainTexture = FloorTexture();
        // One copy of the texture covers 2 by 2 units, so each tile is 1 unit wide. The board
        // shows 2.85 copies across and 5.5 along, which is why the texture must repeat.
        floorMaterial->mainTextureScale = {kBoardWidth / 2.0f, kBoardDepth / 2.0f};
        floorMaterial->specular = 0.05f;
        GameObject& floor = Box(scene, "Floor", {0.0f, -0.05f, 0.0f}, {kBoardWidth, 0.1f, kBoardDepth}, floorMaterial,
                                PrimitiveType::Cube);
        floor.GetComponent<MeshRenderer>()->castShadows = false;

        auto ground = std::make_shared<Material>("Ground", ColorFromHex(0x6FAE5F));
        ground->specular = 0.0f;
        // The top is at -0.15, below the floor's underside at -0.1, so the two share no plane and
        // cannot flicker.
        GameObject& grass = Box(scene, "Ground", {0.0f, -0.2f, 0.0f}, {40.0f, 0.1f, 60.0f}, ground, PrimitiveType::Cube);
        grass.GetComponent<MeshRenderer>()->castShadows = false;

        auto wall = std::make_shared<Material>("Wall", ColorFromHex(0x7C8BA8));
        // A centre height of 0.2 makes the walls run from -0.1, the floor's underside, to 0.5. The
        // side walls are longer by two thicknesses and close the corners; the far and near ones
        // fit between them.
        const float h = 0.6f, t = 0.3f;
        Box(scene, "WallLeft", {-kBoardWidth / 2 - t / 2, h / 2 - 0.1f, 0.0f}, {t, h, kBoardDepth + 2 * t}, wall);
        Box(scene, "WallRight", {kBoardWidth / 2 + t / 2, h / 2 - 0.1f, 0.0f}, {t, h, kBoardDepth + 2 * t}, wall);
        Box(scene, "WallFar", {0.0f, h / 2 - 0.1f, kBoardDepth / 2 + t / 2}, {kBoardWidth, h, t}, wall);
        Box(scene, "WallNear", {0.0f, h / 2 - 0.1f, -kBoardDepth / 2 - t / 2}, {kBoardWidth, h, t}, wall);
    }

    void BuildCubes(Scene& scene) {
        std::vector<std::shared_ptr<Material>> materials;
        for (const Color colour : kCubeColours) {
            auto m = std::make_shared<Material>("Cube", colour);
            m->specular = 0.35f;
            materials.push_back(m);
        }
        // A fixed start gives the same board on each run. Each cube draws x, z, power and angle in
        // turn, so an added or moved draw changes all that follows.
        Random::InitState(3);
        const int columns = 5;
        const int rows = 10;
        for (int i = 0; i < cubes_; ++i) {
            // Fifty cubes fill a layer. Cube 57 is in layer 1, cell 7, so column 2 and row 1: x
            // near 0, z near -3.7, y 1.5.
            const int layer = i / (columns * rows);
            const int cell = i % (columns * rows);
            const float x = (static_cast<float>(cell % columns) - 2.0f) * 1.08f + Random::Range(-0.05f, 0.05f);
            const float z = (static_cast<float>(cell / columns) - 4.5f) * 1.05f + Random::Range(-0.05f, 0.05f);
            const int power = Random::Range(1, 12);
            NumberCube(scene, 1 << power, {x, 0.5f + static_cast<float>(layer), z}, Random::Range(-12.0f, 12.0f),
                       materials[static_cast<std::size_t>(power - 1)]);
        }
        // One cube hops, driven by an animator clip.
        GameObject& hopper = scene.CreateObject("Hopper");
        // The animator sits on this parent and moves the child, so the clip's positions add to the
        // height of 2.2: the cube rises to 3.0 at half a second and is back after one.
        hopper.transform().SetPosition({0.0f, 2.2f, -1.0f});
        NumberCube(scene, 2048, {0.0f, 0.0f, 0.0f}, 0.0f, materials.back(), &hopper.transform());
        auto& animator = hopper.AddComponent<Animator>();
        // Cube is the name NumberCube gives its object; another name there would leave these
        // tracks with nothing to move.
        AnimationClip hop{{{"Cube", AnimatedProperty::Position, {{0.0f, {0, 0, 0}}, {0.5f, {0, 0.8f, 0}}, {1.0f, {0, 0, 0}}}},
                           {"Cube", AnimatedProperty::Rotation, {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}}}}};
        hop.loop = true;
        animator.AddState("Hop", hop);
    }

    void BuildEffects(Scene& scene) {
        GameObject& floating = scene.CreateObject("FloatingNumber");
        floating.transform().SetPosition({-0.6f, 2.6f, 0.8f});
        // Leans the text by nearly the camera's own tilt, so it is seen almost face on.
        floating.transform().SetEulerAngles({55.0f, 0.0f, 0.0f});
        auto& number = floating.AddComponent<TextMesh>();
        number.text = "+128";
        number.fontSize = 0.9f;
        number.color = ColorFromHex(0xFFD23F);
        number.outlineColor = Color{0.0f, 0.0f, 0.0f, 0.85f};
        number.outlineWidth = 0.1f;
        number.lit = false;

        GameObject& confetti = scene.CreateObject("Confetti");
        confetti.transform().SetPosition({-1.5f, 1.5f, 2.5f});
        auto& c = confetti.AddComponent<ParticleSystem>();
        // The preset replaces all the settings, so the rate has to be set after it, here and in
        // the two systems below.
        c.settings = ParticleSettings::Confetti();
        c.settings.rate = 40.0f;
        GameObject& sparks = scene.CreateObject("Sparks");
        sparks.transform().SetPosition({1.5f, 1.5f, 2.0f});
        auto& s = sparks.AddComponent<ParticleSystem>();
        s.settings = ParticleSettings::Sparks();
        s.settings.rate = 60.0f;
        GameObject& poof = scene.CreateObject("Poof");
        poof.transform().SetPosition({1.5f, 1.2f, -3.0f});
        auto& p = poof.AddComponent<ParticleSystem>();
        p.settings = ParticleSettings::Poof();
        p.settings.rate = 20.0f;
    }

    void BuildInterface(Scene& scene) {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        Transform& canvas = root.transform();
        RectTransform& bar = UiElement(scene, "Bar", canvas, {0.5f, 1.0f}, {1000.0f, 170.0f}, {0.0f, -120.0f});
        auto& panel = bar.gameObject().AddComponent<Image>();
        panel.SetSprite(std::string(Sprites::kRoundedPanel));
        panel.SetColor(Color{0.12f, 0.16f, 0.30f, 0.8f});
        auto& score = UiElement(scene, "Score", bar.transform(), {0.5f, 0.5f}, {600.0f, 120.0f}, {-120.0f, 0.0f})
                          .gameObject()
                          .AddComponent<Label>();
        score.SetText("Score <b><color=#FFD23F>1 024</color></b>");
        score.SetFontSize(72.0f);
        auto& timer = UiElement(scene, "Timer", bar.transform(), {1.0f, 0.5f}, {120.0f, 120.0f}, {-110.0f, 0.0f})
                          .gameObject()
                          .AddComponent<Image>();
        timer.SetSprite(std::string(Sprites::kCircle));
        timer.SetColor(ColorFromHex(0x3BCEAC));
        timer.SetFillMethod(FillMethod::Radial360);
        timer.SetFillOrigin(2);
        // Shows 0.7 of the full turn, a sector of 252 degrees.
        timer.SetFillAmount(0.7f);
        RectTransform& track = UiElement(scene, "Track", canvas, {0.5f, 1.0f}, {700.0f, 44.0f}, {0.0f, -250.0f});
        auto& trackImage = track.gameObject().AddComponent<Image>();
        trackImage.SetSprite(std::string(Sprites::kRoundedPanel));
        trackImage.SetColor(Color{0.0f, 0.0f, 0.0f, 0.35f});
        auto& fill = UiElement(scene, "Fill", track.transform(), {0.5f, 0.5f}, {700.0f, 44.0f}, {0.0f, 0.0f})
                         .gameObject()
                         .AddComponent<Image>();
        // The fill is as large as its track; the fill amount, not the width, decides how much of
        // it shows.
        fill.SetSprite(std::string(Sprites::kRoundedPanel));
        fill.SetColor(ColorFromHex(0xFF9F1C));
        fill.SetFillAmount(0.62f);
        auto& hint = UiElement(scene, "Hint", canvas, {0.5f, 0.0f}, {1000.0f, 100.0f}, {0.0f, 110.0f})
                         .gameObject()
                         .AddComponent<Label>();
        hint.SetText("Drag a cube onto its twin");
        hint.SetFontSize(56.0f);
        hint.SetBold(true);
    }

    int cubes_;
};

}  // namespace

int main(int argc, char** argv) {
    engine::RunOptions options;
    options.seconds = 3.0;
    int cubes = 60;
    // Arguments are read as pairs of flag and value. The bound keeps argv[i + 1] in range, so a
    // last flag without a value is ignored, and an unknown flag is skipped along with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        // atoi gives 0 for text that is not a number; the grid is then empty and only the hopping
        // cube is left.
        if (flag == "--cubes") cubes = std::atoi(argv[i + 1]);
        if (flag == "--seconds") options.seconds = std::atof(argv[i + 1]);
        if (flag == "--screenshot") options.screenshot = argv[i + 1];
    }
    engine::Log::SetEnabled(true);
    engine::InstallQuitSignals();
    return engine::RunWindow(std::make_unique<RenderDemo>(cubes), options);
}
