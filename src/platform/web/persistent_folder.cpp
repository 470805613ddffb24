#include "platform/web/persistent_folder.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// One copy at a time: FS.syncfs refuses to overlap itself, so a request during a copy runs after it.
EM_JS(void, chainpop_sync_persistent_folder, (), {
    if (typeof IDBFS === 'undefined' || !FS.analyzePath('/save').exists) return;
    if (Module.chainpopSyncing) {
        Module.chainpopSyncAgain = true;
        return;
    }
    Module.chainpopSyncing = true;
    FS.syncfs(false, function(error) {
        Module.chainpopSyncing = false;
        Module.chainpopSyncs = (Module.chainpopSyncs || 0) + 1;
        if (error) console.warn('chainpop: saving progress to IndexedDB failed: ' + error);
        if (Module.chainpopSyncAgain) {
            Module.chainpopSyncAgain = false;
            _chainpop_sync_again();
        }
        if (Module.onProgressSaved) Module.onProgressSaved(!error);
    });
});

extern "C" EMSCRIPTEN_KEEPALIVE void chainpop_sync_again() { chainpop_sync_persistent_folder(); }

namespace platform {
void SyncPersistentFolder() { chainpop_sync_persistent_folder(); }
}  // namespace platform

#else

namespace platform {
void SyncPersistentFolder() {}
}  // namespace platform

#endif
