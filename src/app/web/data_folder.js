// The game's data folder, /data, lives in the browser's IndexedDB. It is read whole before the game starts, and
// stored again right after every change that the game makes, and at once when the page is hidden or closed. Each
// storing is one transaction, so that a file is stored whole or not at all. Where the browser refuses its storage
// (a private window, a full quota), the game plays on with what it had and says so once in its log.
Module.dataFolder = {
  path: '/data',
  storing: false,
  again: false,
  timer: 0,
  complained: false,

  load() {
    FS.mkdir(this.path);
    FS.mount(IDBFS, {}, this.path);
    addRunDependency('data folder');
    FS.syncfs(true, (error) => {
      if (error) this.complain('read', error);
      removeRunDependency('data folder');
    });
  },

  /// The game has written, renamed or deleted a file.
  changed() {
    if (!this.timer) this.timer = setTimeout(() => this.store(), 0);
  },

  store() {
    clearTimeout(this.timer);
    this.timer = 0;
    if (this.storing) {
      this.again = true;
      return;
    }
    this.storing = true;
    FS.syncfs(false, (error) => {
      this.storing = false;
      if (error) this.complain('store', error);
      if (this.again) {
        this.again = false;
        this.store();
      }
    });
  },

  complain(what, error) {
    if (this.complained) return;
    this.complained = true;
    const reason = (error && (error.message || error.name || error.errno)) || error;
    err(`warning: This browser will not ${what} the saves (${reason}); the game plays on, but what it saves may be lost.`);
  },
};

Module.preRun = [].concat(Module.preRun || [], () => Module.dataFolder.load());
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') Module.dataFolder.store();
});
addEventListener('pagehide', () => Module.dataFolder.store());
