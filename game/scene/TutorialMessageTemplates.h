#pragma once
#include <vector>

#include "engine/core/Prefab.h"

namespace Korvane {

class MessagesTutorial;

// Every message card's root is named so; whatever taps the cards away looks for it.
inline constexpr const char* kTutorialMessageName = "TutorialMessage";

// Registers the first run's message cards and returns them in the order the tutorial shows
// them: how merging works, what chains of merges bring, and that big cubes bring rewards.
//   root "TutorialMessage": RectTransform (a card above the middle of the screen), Image
//     (rounded, a raycast target, so a tap on the card stays off the board), Button (the card
//     darkens under the finger), MessagesTutorial
//     "Badge": Image, a round picture over the card's top edge; "Icon": Image
//     "Text": Label, the message, wrapped
//     "Hint": Label "TAP TO CONTINUE"
std::vector<engine::Template<MessagesTutorial>> RegisterTutorialMessages();

}  // namespace Korvane
