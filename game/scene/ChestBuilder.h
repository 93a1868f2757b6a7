#pragma once

namespace engine {
class GameObject;
}

namespace Korvane {

class Chest;

// The treasure chest the coins fly into, built on `root` (which the scene places; the front
// faces -z, towards the camera):
//   root "Chest": Chest, Animator
//     "Model": what the "AddItem" gulp squashes
//       "Body", "Bands", "Coins": wooden box with gold bands and a heap of coins inside
//       "LidHinge" (at the top back edge, turned about x by the animator)
//         "Lid", "Lock"
//     "Anchor": just above the open box, where the coins arrive
// Animator states: "Closed" (first), "Opening", "Open", "Gulp", "Closing"; the bool "IsOpen"
// opens and closes the lid, the trigger "AddItem" plays the gulp from any state.
Chest& BuildChest(engine::GameObject& root);

}  // namespace Korvane
