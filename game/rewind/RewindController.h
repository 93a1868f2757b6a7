#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/rewind/ShotSnapshot.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Korvane {

class Cube3D;
class PandorasBoxSpawner;

// Takes the last shot back. Each catch on a board at rest keeps a snapshot; from the drop the
// rewind button shows for a few seconds, and while the board is still moving, until the next
// catch or until the shot led to what cannot be taken back. The first rewind of a session is
// free, each further one costs GameSettings::rewindPrice coins. In memory only: a rewind is not
// a save, and the next save is the board as it stands.
class RewindController : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::Button> press;
    engine::Ref<engine::Label> priceLabel;
    engine::Ref<PandorasBoxSpawner> boxes;
    engine::Ref<engine::GameObject> effect;  // a flash played backwards over the board

    bool offered() const { return dropped_; }
    int rewindsUsed() const { return rewinds_; }
    // What the next rewind costs.
    int Price() const;
    // Puts the snapshot back and pays; false (and nothing changes) when none is offered or the
    // balance is short.
    bool Rewind();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Caught(Cube3D* cube);
    void Released(Cube3D* cube);
    void Forget();
    void ShowButton(bool shown);
    void PlayEffect();

    std::optional<ShotSnapshot> snapshot_;
    bool dropped_ = false;
    float droppedAt_ = 0.0f;
    int rewinds_ = 0;
};

}  // namespace Korvane
