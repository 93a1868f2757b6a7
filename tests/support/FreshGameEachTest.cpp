// Linked into each game test binary: every test starts on fresh engine and game globals, the
// registry, the shared data and the controllers' own instances included. (The game state's
// holder and the social SDK's manager keep theirs out of reach; as every Ref, they read as empty
// once the scene that held them is gone.)
#include "game/analytics/AnalyticsController.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/tutorial/Tutorial.h"
#include "tests/support/FreshGlobals.h"

namespace {

const bool installed = testsupport::FreshGlobals::Install([] {
    Korvane::Controllers::Reset();
    Korvane::Data::Reset();
    Korvane::Tutorial::instance = {};
    Korvane::AnalyticsController::Instance = {};
});

}  // namespace
