#pragma once
#include <memory>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace GameHelpers {
class CurrencyDisplayManager;
class CurrencyWallet;
}  // namespace GameHelpers

namespace Korvane {

// The coin display behind the status bar's counter: granted coins fly as icons from their screen
// point to `coinIcon`, over everything else, and the number counts up. `wallet` is the balance.
GameHelpers::CurrencyDisplayManager& BuildCurrencyDisplay(engine::Scene& scene, engine::Transform& coinIcon,
                                                          std::shared_ptr<GameHelpers::CurrencyWallet> wallet);

}  // namespace Korvane
