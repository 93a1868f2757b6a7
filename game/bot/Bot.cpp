#include "game/bot/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEventSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Level.h"
#include "game/cubes/Cube3D.h"
#include "game/mosaic/ScenarioMosaicIsCollected.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/GameSettings.h"

namespace Korvane {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kMaxCarryFrames = 100;   // give up aiming after this long
constexpr float kDropDistance = 0.22f; // over the partner closely enough to let go
constexpr float kRestingSpeed = 0.6f;  // a cube a player would see as lying still
constexpr int kBoxRetryFrames = 90;
constexpr float kFailedPairSeconds = 20.0f;  // how long a pair whose press missed is left alone
constexpr float kMissMin = 1.5f;  // a missed drop lands a cube or two off, by the partner or on a neighbour
constexpr float kMissMax = 2.5f;

constexpr int kVisitIntervalFrames = 60 * 40;  // pieces are worth a trip when a few wait
constexpr int kMosaicSettleFrames = 60;          // look at the picture a moment before leaving

float Flat(Vector3 a, Vector3 b) { return glm::length(Vector2{a.x - b.x, a.z - b.z}); }

// High up, a still cube may be at the top of its jump; one that lies on others has gone to sleep.
bool Resting(const Cube3D& cube) {
    if (cube.state != Cube3D::TypeState::Idle || cube.clearing) return false;
    if (!cube.rb) return true;
    if (cube.transform().position().y > 1.6f && !cube.rb->IsSleeping()) return false;
    return glm::length(cube.rb->velocity()) < kRestingSpeed;
}

std::vector<Cube3D*> RestingCubes() {
    std::vector<Cube3D*> found;
    if (!Controllers::Level) return found;
    for (const auto& ref : Controllers::Level->cubes()) {
        if (Cube3D* cube = ref.get(); cube && Resting(*cube)) found.push_back(cube);
    }
    return found;
}

Cube3D* HeldCube() {
    if (!Controllers::Level) return nullptr;
    for (const auto& ref : Controllers::Level->cubes()) {
        if (Cube3D* cube = ref.get(); cube && cube->state == Cube3D::TypeState::Catched) return cube;
    }
    return nullptr;
}

}  // namespace

Cube3D* Bot::NearestPartner(const Cube3D& of, const std::vector<Cube3D*>& cubes) const {
    Cube3D* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Cube3D* cube : cubes) {
        if (cube == &of || cube->number != of.number || Failed(of, *cube)) continue;
        const float d = Flat(cube->transform().position(), of.transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = cube;
        }
    }
    return best;
}

bool Bot::Failed(const Cube3D& pressed, const Cube3D& partner) const {
    const float now = engine::Time::time();
    return std::any_of(failed_.begin(), failed_.end(), [&](const FailedPair& pair) {
        return pair.until > now && pair.pressed.get() == &pressed && pair.partner.get() == &partner;
    });
}

void Bot::Fail(Cube3D& pressed, Cube3D& partner) {
    const float now = engine::Time::time();
    std::erase_if(failed_, [now](const FailedPair& pair) { return pair.until <= now || !pair.pressed || !pair.partner; });
    failed_.push_back({engine::Ref<Cube3D>(&pressed), engine::Ref<Cube3D>(&partner), now + kFailedPairSeconds});
}

void Bot::WatchStall() {
    longestStall_ = std::max(longestStall_, engine::Time::time() - stallStart_);
}

namespace {

Vector2 ScreenOf(engine::Camera& camera, Vector3 world) {
    const Vector3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

// The point a press aims at: the top of the cube, which the camera sees first.
Vector3 PressPoint(const Cube3D& cube) { return cube.transform().position() + Vector3{0.0f, 0.45f, 0.0f}; }

}  // namespace

const std::vector<std::string>& Bot::ModalButtonNames() {
    static const std::vector<std::string> names = {"TutorialMessage", "RewardButton"};
    return names;
}

float Bot::Uniform(float low, float high) {
    const double unit = static_cast<double>(random_() >> 11) * 0x1.0p-53;
    return low + static_cast<float>(unit) * (high - low);
}

void Bot::Think() { busyUntil_ = engine::Time::unscaledTime() + Uniform(pace_.thinkMin, pace_.thinkMax); }

bool Bot::HasRead(std::string_view what) {
    if (pace_.readMax <= 0.0f) return true;
    if (reading_ == what) {
        reading_.clear();
        return true;
    }
    reading_ = what;
    busyUntil_ = engine::Time::unscaledTime() + Uniform(pace_.readMin, pace_.readMax);
    return false;
}

void Bot::BeforeFrame(engine::Scene& scene) {
    ++framesSinceVisit_;
    if (!input_.done()) return;
    WatchStall();
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (engine::Time::unscaledTime() < busyUntil_) return;
    engine::Camera* camera = Data::Camera.get();
    if (!camera || !Controllers::Level) return;
    // A window or card lies over everything, the mosaic too (a record made as the curtain
    // closes opens its window there); then the mosaic: while the bot is there, nothing of the
    // board is in reach.
    if (phase_ == Phase::Choose && PressModalButton(scene)) return;
    if (VisitMosaic(scene)) return;
    if (phase_ == Phase::Choose && TapFullBox(scene, *camera)) return;
    switch (phase_) {
        case Phase::Choose: Choose(scene, *camera); break;
        case Phase::Pressing: AfterPress(*camera); break;
        case Phase::Carrying: Carry(*camera); break;
        case Phase::Settle: phase_ = Phase::Choose; break;
    }
}

// A visible, unlocked button that moves the game on: tap it as a player would.
bool Bot::PressModalButton(engine::Scene& scene) {
    for (const std::string& name : ModalButtonNames()) {
        if (!ReadyButton(scene, name)) continue;
        if (HasRead(name)) {
            TapButton(scene, name);
            waitFrames_ = 20;
        }
        return true;
    }
    return false;
}

bool Bot::VisitMosaic(engine::Scene& scene) {
    const engine::GameObject* menu = scene.Find("MosaicMenu");
    if (menu && menu->activeInHierarchy()) {
        inMosaic_ = true;
        PlayMosaic(scene);
        return true;
    }
    if (inMosaic_) {  // back on the board: the exit button has done its work
        inMosaic_ = false;
        ++mosaicExits_;
    }
    if (phase_ != Phase::Choose) return false;
    const engine::GameObject* badge = scene.Find("MosaicBadge");
    if (!badge || !badge->activeInHierarchy()) return false;
    const engine::GameObject* count = scene.Find("MosaicCounter");
    const auto* text = count ? count->GetComponentInChildren<engine::Label>() : nullptr;
    const bool full = text && text->text() == "full";
    if (!full && !pace_.visitsOnBadge && framesSinceVisit_ < kVisitIntervalFrames) return false;
    if (!TapButton(scene, "ButtonMosaic")) return false;
    ++mosaicVisits_;
    framesSinceVisit_ = 0;
    mosaicSettled_ = false;
    waitFrames_ = 60;
    return true;
}

// Watches the pieces fly in, taps through a celebration, then takes the exit once it unlocks.
void Bot::PlayMosaic(engine::Scene& scene) {
    const engine::GameObject* prompt = scene.Find("TapToContinue");
    if (prompt && prompt->activeInHierarchy()) {
        if (!HasRead("TapToContinue")) return;
        input_.Tap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
        waitFrames_ = 30;
        return;
    }
    // The celebration is judged by the game, not by its confetti, which the player may switch off.
    const auto& scenario = Controllers::ScenarioMosaicIsCollected;
    const bool celebrating = scenario && scenario->IsPlaying();
    // The exit unlocks as a finished picture's celebration starts: look a moment longer before leaving.
    if (celebrating || !ReadyButton(scene, "ButtonExitMain")) {
        mosaicSettled_ = false;
        waitFrames_ = 5;
        return;
    }
    if (!mosaicSettled_) {
        mosaicSettled_ = true;
        waitFrames_ = kMosaicSettleFrames;
        return;
    }
    if (!HasRead("ButtonExitMain")) return;
    TapButton(scene, "ButtonExitMain");
    waitFrames_ = 60;
}

// A named button that a player could press now; none when there is none.
const engine::RectTransform* Bot::ReadyButton(engine::Scene& scene, std::string_view name) const {
    for (const auto& object : scene.objects()) {
        if (object->name() != name || !object->activeInHierarchy()) continue;
        auto* button = object->GetComponent<engine::Button>();
        auto* rect = object->GetComponent<engine::RectTransform>();
        if (!button || !rect || !button->IsInteractable()) continue;
        if (engine::GroupState::Of(*object).alpha < 0.9f) continue;
        return rect;
    }
    return nullptr;
}

bool Bot::TapButton(engine::Scene& scene, std::string_view name) {
    const engine::RectTransform* rect = ReadyButton(scene, name);
    if (rect) input_.Tap(rect->screenRect().center());
    return rect != nullptr;
}

bool Bot::TapFullBox(engine::Scene& scene, engine::Camera& camera) {
    if (boxRetryFrames_ > 0) {
        --boxRetryFrames_;
        return false;
    }
    const engine::GameObject* box = scene.Find("PandorasBox");
    const engine::Transform* ring = box ? box->transform().Find("TapZone") : nullptr;
    if (!ring || !ring->gameObject().activeInHierarchy()) return false;
    boxRetryFrames_ = kBoxRetryFrames;
    Vector2 point;
    if (!VisiblePointOf(scene, *box, camera, point)) return false;  // merge on; the cube may move
    ++boxTaps_;
    input_.Tap(point);
    waitFrames_ = 20;
    return true;
}

bool Bot::VisiblePointOf(engine::Scene& scene, const engine::GameObject& box, engine::Camera& camera,
                         Vector2& point) const {
    const engine::Transform& t = box.transform();
    const float half = 0.4f * t.lossyScale().x;
    for (const Vector3 offset : {Vector3{0.0f, half, 0.0f}, Vector3{0.0f, 0.0f, -half}, Vector3{-half, 0.0f, 0.0f},
                                 Vector3{half, 0.0f, 0.0f}, Vector3{-half, half, -half}, Vector3{half, half, -half}}) {
        point = ScreenOf(camera, t.position() + offset);
        if (scene.GetService<engine::PointerEventSystem>().ObjectAt(point) == &box) return true;
    }
    return false;
}

bool Bot::InView(engine::Scene& scene, engine::Camera& camera, const Cube3D& cube) const {
    return scene.GetService<engine::PointerEventSystem>().ObjectAt(ScreenOf(camera, PressPoint(cube))) == &cube.gameObject();
}

void Bot::Choose(engine::Scene& scene, engine::Camera& camera) {
    auto cubes = RestingCubes();
    if (pace_.seesOnlyInView) std::erase_if(cubes, [&](const Cube3D* cube) { return !InView(scene, camera, *cube); });
    // Smallest numbers first: that is how chains towards big cubes build up.
    struct Pair {
        Cube3D* cube;
        Cube3D* partner;
        float score;
    };
    std::vector<Pair> pairs;
    for (Cube3D* cube : cubes) {
        Cube3D* partner = NearestPartner(*cube, cubes);
        if (!partner) continue;
        pairs.push_back({cube, partner, static_cast<float>(cube->number) * 100.0f +
                                            Flat(cube->transform().position(), partner->transform().position())});
    }
    if (pairs.empty()) {
        stallStart_ = engine::Time::time();  // nothing to do is waiting, not stalling
        waitFrames_ = 10;
        if (pace_.seesOnlyInView) Uncover(scene, camera);
        return;
    }
    if (Uniform(0.0f, 1.0f) < pace_.tidyShare && Uncover(scene, camera)) return;
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.score < b.score; });
    const auto choices = std::min<std::size_t>(pairs.size(), static_cast<std::size_t>(pace_.choices));
    const Pair& chosen = pairs[std::min(choices - 1, static_cast<std::size_t>(Uniform(0.0f, static_cast<float>(choices))))];
    ++pairsTried_;
    held_ = chosen.cube;
    partner_ = chosen.partner;
    // Where a person's drop lands: a few tenths off the middle, now and then beside the partner.
    const float angle = Uniform(0.0f, 6.2831853f);
    const float off = Uniform(0.0f, 1.0f) < pace_.missShare ? Uniform(kMissMin, kMissMax) : Uniform(0.0f, pace_.releaseError);
    dropError_ = off * Vector3{std::cos(angle), 0.0f, std::sin(angle)};
    input_.Press(ScreenOf(camera, PressPoint(*chosen.cube)));
    phase_ = Phase::Pressing;
}

// With no pair in view a person lifts a cube that lies on others, as a pair may hide beneath it,
// and puts it down on the other side of the board; now and then a person does so only to make room.
bool Bot::Uncover(engine::Scene& scene, engine::Camera& camera) {
    Cube3D* lying = nullptr;
    for (const auto& ref : Controllers::Level->cubes()) {
        Cube3D* cube = ref.get();
        if (!cube || cube->state != Cube3D::TypeState::Idle || cube->clearing) continue;
        if (cube->transform().position().y < 1.2f || (cube->rb && glm::length(cube->rb->velocity()) > kRestingSpeed)) continue;
        if (InView(scene, camera, *cube)) lying = cube;
    }
    if (!lying) return false;
    const Vector3 at = lying->transform().position();
    held_ = lying;
    clearTo_ = Vector3{std::clamp(-at.x, -1.8f, 1.8f), 0.5f, at.z};
    dropError_ = Vector3{0.0f};
    input_.Press(ScreenOf(camera, PressPoint(*lying)));
    phase_ = Phase::Pressing;
    return true;
}

void Bot::AfterPress(engine::Camera& camera) {
    Cube3D* held = HeldCube();
    // A cube lying on the one aimed at, or a coin or a shard over it, takes the press: leave
    // that pair alone for a while, or the same press misses again and again.
    if (held != held_.get() && held_ && partner_) Fail(*held_, *partner_);
    if (!held) {
        LetGo(6);
        return;
    }
    held_ = held;
    if (clearTo_) {
        aim_ = AimAt(camera, *clearTo_);
        input_.MoveTo(aim_, pace_.carryFrames);
        phaseFrames_ = 0;
        phase_ = Phase::Carrying;
        return;
    }
    if (!partner_ || partner_.get() == held || partner_->number != held->number || !Resting(*partner_)) {
        partner_ = NearestPartner(*held, RestingCubes());
    }
    if (!partner_) {
        LetGo(6);
        return;
    }
    aim_ = AimAt(camera, partner_->transform().position() + dropError_);
    input_.MoveTo(aim_, pace_.carryFrames);
    phaseFrames_ = 0;
    phase_ = Phase::Carrying;
}

void Bot::Carry(engine::Camera& camera) {
    ++phaseFrames_;
    Cube3D* held = held_.get();
    if (!held || held->state != Cube3D::TypeState::Catched || (!partner_ && !clearTo_)) {  // merged on the way, or lost
        if (held && held->state == Cube3D::TypeState::Merger) stallStart_ = engine::Time::time();
        LetGo(10);
        return;
    }
    const Vector3 target = clearTo_ ? *clearTo_ : partner_->transform().position() + dropError_;
    const Vector3 here = held->transform().position();
    if (Flat(here, target) < kDropDistance || phaseFrames_ > kMaxCarryFrames) {
        ++drops_;
        stallStart_ = engine::Time::time();
        LetGo(pace_.watchFrames);
        return;
    }
    const Vector2 aim = AimAt(camera, target);
    if (glm::length(aim - aim_) > 2.0f) {
        aim_ = aim;
        input_.MoveTo(aim_, 2);
    } else {
        input_.Wait(1);
    }
}

Vector2 Bot::AimAt(engine::Camera& camera, Vector3 target) const {
    // The carried cube hovers at the pointer's point on the board plus the carry offset.
    const Vector3 offset = Data::GameSettings ? Data::GameSettings->catchedCubePosOffset : Vector3{0, 0, -1};
    return ScreenOf(camera, Vector3{target.x - offset.x, 0.0f, target.z - offset.z});
}

void Bot::LetGo(int settleFrames) {
    input_.Release();
    Think();
    held_.reset();
    partner_.reset();
    clearTo_.reset();
    waitFrames_ = settleFrames;
    phase_ = Phase::Settle;
}

}  // namespace Korvane
