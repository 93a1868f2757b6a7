/*
 * Forwards soundNames to the shared AudioController, which must have been registered first.
 */
#include "game/audio/SoundStarter.h"

#include "game/audio/AudioController.h"
#include "game/shared/Controllers.h"

namespace Pellimor {

void SoundStarter::PlaySound() { Korvane::Controllers::Audio->Play(soundNames); }

}  // namespace Pellimor
