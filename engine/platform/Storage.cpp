#include "engine/platform/Storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void PersistStorage() {
#ifdef __EMSCRIPTEN__
    // engine/platform/web/storage.js: an asynchronous copy to IndexedDB, one at a time, the latest state last.
    EM_ASM({
        if (Module.mosaicPersist) Module.mosaicPersist();
    });
#endif
}

}  // namespace engine
