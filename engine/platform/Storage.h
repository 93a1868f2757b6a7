#pragma once

namespace engine {

// Where the platform keeps the game's files somewhere other than the file system the game writes
// to, copies the data folder there as it is now; the web page keeps them in the browser's
// IndexedDB. On the desktop the files are already on the disk and this does nothing. Called after
// every commit of the data folder.
void PersistStorage();

}  // namespace engine
