#pragma once

namespace engine {
class GameObject;
}

namespace Korvane {

// The name the reward table knows the coin by; register the template under it before the table loads.
inline constexpr const char* kCoinTemplateName = "Coin";

// A gold coin a merge drops (an item of the reward table):
//   root "Coin" on the coins' layer: Rigidbody (light, a little bouncy), BoxCollider the size
//     of the coin, Coin
//     "Face": MeshRenderer, a flat gold cylinder standing in the root's xy plane, so the coin's
//     in-flight spin about its up axis turns it like a tossed coin
void BuildCoinTemplate(engine::GameObject& root);

}  // namespace Korvane
