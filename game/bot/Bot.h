#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputScript.h"
#include "game/bot/BotPace.h"

namespace engine {
class RectTransform;
class Scene;
class GameObject;
class Camera;
}  // namespace engine

namespace Korvane {

class Cube3D;

// Plays as a first-time player would, only through scripted pointer input: presses an idle cube
// that has an equal idle partner, carries it over the partner and lets go; dismisses tutorial
// messages, takes the record window's reward once its buttons unlock and opens a box of surprises
// once it glows full. It reads the board as a player sees it (numbers, states, positions, the
// box's ring) and never calls game code. Its pace says how quickly and how well it plays.
class Bot {
public:
    // The buttons a player presses to get on with the game, by the names the scene gives them.
    static const std::vector<std::string>& ModalButtonNames();

    Bot(engine::InputScript& input, BotPace pace, std::uint64_t seed) : input_(input), pace_(std::move(pace)), random_(seed) {}
    const BotPace& pace() const { return pace_; }
    // Decides the next input once the last one has played; call before every frame.
    void BeforeFrame(engine::Scene& scene);

    int pairsTried() const { return pairsTried_; }
    int drops() const { return drops_; }
    int boxTaps() const { return boxTaps_; }
    int mosaicVisits() const { return mosaicVisits_; }
    int mosaicExits() const { return mosaicExits_; }
    // The longest stretch of play, in seconds, in which the bot had pairs to try but made no
    // drop and no merge.
    float longestStall() const { return longestStall_; }

private:
    enum class Phase { Choose, Pressing, Carrying, Settle };

    bool PressModalButton(engine::Scene& scene);
    // A person reads `what` before answering it: false the first time (the bot reads a while),
    // true once it has.
    bool HasRead(std::string_view what);
    // A person thinks a while before the next move.
    void Think();
    float Uniform(float low, float high);
    bool InView(engine::Scene& scene, engine::Camera& camera, const Cube3D& cube) const;
    // A box of surprises showing its ring is full: tap it.
    bool TapFullBox(engine::Scene& scene, engine::Camera& camera);
    // A point of the box that a press would reach, not hidden behind a cube; false when none is.
    bool VisiblePointOf(engine::Scene& scene, const engine::GameObject& box, engine::Camera& camera,
                        engine::Vector2& point) const;
    // Goes to the mosaic when earned pieces wait; true while the bot is busy there.
    bool VisitMosaic(engine::Scene& scene);
    void PlayMosaic(engine::Scene& scene);
    bool TapButton(engine::Scene& scene, std::string_view name);
    const engine::RectTransform* ReadyButton(engine::Scene& scene, std::string_view name) const;
    void Choose(engine::Scene& scene, engine::Camera& camera);
    // Lifts a cube lying on others to the other side of the board; false when none lies in view.
    bool Uncover(engine::Scene& scene, engine::Camera& camera);
    void AfterPress(engine::Camera& camera);
    void Carry(engine::Camera& camera);
    // The screen point that makes the carried cube hover over `target`.
    engine::Vector2 AimAt(engine::Camera& camera, engine::Vector3 target) const;
    void LetGo(int settleFrames);
    Cube3D* NearestPartner(const Cube3D& of, const std::vector<Cube3D*>& cubes) const;
    // Pairs whose press caught something else are skipped for a while.
    bool Failed(const Cube3D& pressed, const Cube3D& partner) const;
    void Fail(Cube3D& pressed, Cube3D& partner);
    void WatchStall();

    struct FailedPair {
        engine::Ref<Cube3D> pressed;
        engine::Ref<Cube3D> partner;
        float until = 0.0f;
    };

    engine::InputScript& input_;
    BotPace pace_;
    std::mt19937_64 random_;  // its own, so the game's draws stay the game's
    float busyUntil_ = 0.0f;  // thinking or reading until this unscaled time
    std::string reading_;     // what the bot is reading, if anything
    engine::Vector3 dropError_{0.0f};
    std::optional<engine::Vector3> clearTo_;  // where a cube lifted off others goes
    Phase phase_ = Phase::Choose;
    engine::Ref<Cube3D> held_;
    engine::Ref<Cube3D> partner_;
    engine::Vector2 aim_{0.0f};
    int phaseFrames_ = 0;
    int waitFrames_ = 0;
    int pairsTried_ = 0;
    int drops_ = 0;
    int boxTaps_ = 0;
    int boxRetryFrames_ = 0;  // a box that did not open, or was hidden, is tried again after this
    int mosaicVisits_ = 0;
    int mosaicExits_ = 0;
    int framesSinceVisit_ = 1 << 20;  // pieces waiting from an earlier game are worth a trip at once
    bool mosaicSettled_ = false;
    bool inMosaic_ = false;
    std::vector<FailedPair> failed_;
    float stallStart_ = 0.0f;
    float longestStall_ = 0.0f;
};

}  // namespace Korvane
