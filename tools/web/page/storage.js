// Runs inside the game's script, before the game starts (linked in with --pre-js).
//
// The player's folders are mounted from the browser's storage (IndexedDB) and read in before
// main() runs. The game writes its files as on the desktop (a whole new file renamed over the
// old one, a damaged file renamed aside); after a frame that changed them the game calls
// Module.flockworkPersist, which copies the changes in one storage transaction.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('flockwork-storage');
  FS.syncfs(true, function (err) {
    if (err) console.error('flockwork: the stored progress could not be read: ' + err);
    removeRunDependency('flockwork-storage');
  });
});

(function () {
  var busy = false, again = false;
  Module.flockworkPersisted = 0;  // finished copies, for the page and its tests
  Module.flockworkPersist = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('flockwork: progress could not be stored: ' + err);
      else Module.flockworkPersisted++;
      if (again) { again = false; Module.flockworkPersist(); }
    });
  };
  Module.flockworkPersisting = function () { return busy || again; };
})();
