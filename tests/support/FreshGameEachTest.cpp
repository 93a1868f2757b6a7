// Linked into each game test binary: every test starts on fresh engine and game globals, the
// registry, the shared data and the controllers' own instances included.
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/FacebookManager.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/shared/GameStateHolder.h"
#include "game/tutorial/Tutorial.h"
#include "tests/support/FreshGlobals.h"

namespace {

const bool installed = testsupport::FreshGlobals::Install([] {
    Korvane::Controllers::Reset();
    Korvane::Data::Reset();
    Korvane::Tutorial::instance = {};
    Korvane::AnalyticsController::Instance = {};
    Korvane::GameStateHolder::Reset();
    Korvane::FacebookManager::Reset();
});

}  // namespace
