#pragma once
#include "engine/core/Behaviour.h"

namespace Korvane {

class Cube3D;
class Tutorial;

// Decides when the first run's message panels come up: each follows a merge of the player's own,
// never one that fired cubes made by themselves. The player's first merge of the tutorial (the
// one the hand shows) calls for the first panel, and their first merge in each tutorial step for
// the next one. A called-for panel waits until the board is running (so never over the record
// window), no refill is firing, no panel is up and no finger is down; it pauses the game while
// it is shown, and tapping it away resumes.
class TutorialMessageCues : public engine::Behaviour {
public:
    // Seconds from the moment to its panel, so the player first sees what the panel is about.
    float delayShow = 1.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMergerCubes(Cube3D* first, Cube3D* second);
    // A tutorial started over starts its panels over.
    void FollowReset(const Tutorial& tutorial);
    // Calls for the panels up to `count` in all.
    void CallFor(int count);
    bool MayShow(const Tutorial& tutorial) const;

    int panelsCalledFor_ = 0;
    int seenStep_ = -1;
    int seenMessages_ = 0;
    float showAt_ = 0.0f;
};

}  // namespace Korvane
