// The game's data folder in the browser: the game reads and writes it in memory as in any folder,
// and it is kept in IndexedDB. It is loaded from there before the game starts and copied back
// after every commit (Module.mosaicPersist, called by engine/platform/Storage.cpp). A browser
// that gives no IndexedDB plays on, with Module.mosaicStorageKept false, and nothing is kept.
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function mountDataFolder() {
  var root = '/persistent';
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  // The game's data folder is $XDG_DATA_HOME/mosaic-cubes.
  ENV.XDG_DATA_HOME = root;
  addRunDependency('mosaic-data-folder');
  FS.syncfs(true, function (error) {
    Module.mosaicStorageKept = !error;
    if (error) console.warn('mosaic-cubes: no storage in this browser; progress will not be kept', error);
    removeRunDependency('mosaic-data-folder');
  });
});

// One copy at a time; a commit made while one is under way is copied right after it.
Module.mosaicPersist = (function () {
  var busy = false;
  var again = false;
  function done(error) {
    if (error) console.warn('mosaic-cubes: could not keep the latest progress', error);
    if (again) {
      again = false;
      FS.syncfs(false, done);
      return;
    }
    busy = false;
    Module.mosaicPersisting = false;
    Module.mosaicPersisted = (Module.mosaicPersisted || 0) + 1;
  }
  return function persist() {
    if (!Module.mosaicStorageKept) return;
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    Module.mosaicPersisting = true;
    FS.syncfs(false, done);
  };
})();
