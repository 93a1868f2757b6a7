#include "game/ui/UIScore.h"

#include "engine/ui/Label.h"
#include "game/board/Level.h"
#include "game/helpers/HelperFunctions.h"
#include "game/shared/Controllers.h"
#include "game/shared/EventController.h"

namespace Korvane {

// A restored board may have set its score before this first frame, so show it now too.
void UIScore::Start() {
    Controllers::Events->ChangedScore.Add(this, &UIScore::ChangedScore_Handler);
    if (Controllers::Level) ChangedScore_Handler();
}

void UIScore::OnDestroy() {
    if (Controllers::Events) Controllers::Events->ChangedScore.Remove(this, &UIScore::ChangedScore_Handler);
}

// Grouped as the coins are, so the two read alike ("993,840").
void UIScore::ChangedScore_Handler() {
    textScore->SetText(GameHelpers::HelperFunctions::FormatLongNumber(Controllers::Level->score()));
}

}  // namespace Korvane
