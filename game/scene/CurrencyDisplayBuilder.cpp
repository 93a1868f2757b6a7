/*
 * Prepares the coins that fly to the status bar's counter. It registers one coin template, gives
 * the flyers a canvas of their own and hangs two spawners beside a CurrencyDisplayManager, which
 * receives the wallet, the spawners and the burst data. The template's curves shape the flight of
 * a single coin, while the burst data sets how many leave, over what time and between which two
 * points.
 */
#include "game/scene/CurrencyDisplayBuilder.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "game/helpers/CurrencyDisplayManager.h"
#include "game/helpers/UIFlyerSpawner.h"
#include "game/helpers/UIMoveToTarget.h"
#include "game/scene/UiKit.h"
#include "game/shared/Data.h"

namespace Korvane {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using GameHelpers::UIFlyerSpawner;
using GameHelpers::UIMoveToTarget;

constexpr int kFlyersCanvasOrder = 50;  // above the playing screen and the record window
constexpr float kCoinSize = 84.0f;

// A coin that leaves in a swing to one side, speeds up and lands dead on the counter: the way
// covered ends at 1 and the swing at 0, so every flyer arrives.
void BuildCoinFlyer(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({kCoinSize, kCoinSize});
    UiKit::AddImage(root, std::string(engine::Sprites::kCoin), engine::Color{1.0f});
    auto& flyer = root.AddComponent<UIMoveToTarget>();
    flyer.m_duration = 0.9f;
    flyer.m_curveHorizontalScale = 110.0f;
    // The sideways swing peaks at 35% of the flight, about 0.32 s into the 0.9 s, where it reaches
    // the full 110 set above, and is back at 0 on arrival.
    flyer.m_curveHorizontal = AnimationCurve({Keyframe{0.0f, 0.0f, 0.0f, 3.2f}, Keyframe{0.35f, 1.0f, 0.0f, 0.0f},
                                              Keyframe{1.0f, 0.0f, -0.6f, 0.0f}});
    // At the peak of the swing only 12% of the way is covered; the other 88% falls in the
    // remaining 65% of the time. The last value must stay 1, or coins would stop short of the
    // counter.
    flyer.m_curveInterpolate = AnimationCurve({Keyframe{0.0f, 0.0f, 0.0f, 0.1f}, Keyframe{0.35f, 0.12f, 0.6f, 0.6f},
                                               Keyframe{1.0f, 1.0f, 2.6f, 0.0f}});
    // Pops from 0.2 to 1.2 in the first 15% of the flight, then shrinks to 0.7 by landing: for an
    // 84 unit coin, about 101 and then 59.
    flyer.m_curveImageScale = AnimationCurve({Keyframe{0.0f, 0.2f, 0.0f, 8.0f}, Keyframe{0.15f, 1.2f, 0.0f, 0.0f},
                                              Keyframe{1.0f, 0.7f, -0.5f, 0.0f}});
    flyer.m_spawnDeviation = {36.0f, 36.0f};
}

// Keeps the address of flyerTemplate and not a copy, so pass the registered prefab, which outlives
// this call, and never a local one.
UIFlyerSpawner& Spawner(engine::Scene& scene, engine::Transform& parent, const char* name,
                        const engine::Prefab& flyerTemplate, engine::Transform& flyerParent) {
    auto& spawner = scene.CreateObject(name, &parent).AddComponent<UIFlyerSpawner>();
    spawner.flyerTemplate.prefab = &flyerTemplate;
    spawner.m_flyerParent = flyerParent;
    return spawner;
}

}  // namespace

GameHelpers::CurrencyDisplayManager& BuildCurrencyDisplay(engine::Scene& scene, engine::Transform& coinIcon,
                                                          std::shared_ptr<GameHelpers::CurrencyWallet> wallet) {
    const engine::Prefab& flyerTemplate = engine::Prefab::Register({"CoinFlyer", BuildCoinFlyer});
    engine::GameObject& canvas = UiKit::Canvas(scene, "FlyersCanvas", kFlyersCanvasOrder);
    engine::GameObject& flyers = UiKit::Fill(scene, canvas.transform(), "Flyers");
    engine::GameObject& start = scene.CreateObject("GrantStart", &canvas.transform());

    engine::GameObject& object = scene.CreateObject("CurrencyDisplay", &canvas.transform());
    auto& display = object.AddComponent<GameHelpers::CurrencyDisplayManager>();
    display.wallet = std::move(wallet);
    display.m_flyerSpawnerDefault = Spawner(scene, object.transform(), "FlyerSpawner", flyerTemplate, flyers.transform());
    UIFlyerSpawner& oneCoin = Spawner(scene, object.transform(), "FlyerSpawnerOneCoin", flyerTemplate, flyers.transform());
    // Shares the template and parent with the default spawner but has its own count, so it sends a
    // single coin.
    oneCoin.UseCustomCounts = true;
    oneCoin.CreateItemAmount = 1;
    display.m_flyerSpawnerOneCoin = oneCoin;
    // A function rather than a stored flag, so a change of the setting counts from the next time
    // the display asks.
    display.isReduceMotion = [] { return Data::UserSettings.IsReduceMotion; };

    auto& data = display.m_flyerSpawnerData;
    data.startTransform = start.transform();
    data.endTransform = coinIcon;
    data.radius = 70.0f;
    // About fifteen coins: a thick first handful, thinning out.
    data.spawnCurve = AnimationCurve::Linear(0.0f, 2.9f, 1.0f, 1.0f);
    data.duration = 0.5f;
    // Ten bursts in 0.5 s are 0.05 s apart. Read at each tenth, the curve gives 2.9 down to 2.14
    // for the first five and 1.95 down to 1.19 for the rest; cut to whole coins that is 5 x 2 + 5
    // x 1 = 15.
    data.numSpawnBursts = 10;
    return display;
}

}  // namespace Korvane
