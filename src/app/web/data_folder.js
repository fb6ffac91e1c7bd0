// The game's data folder, /data, lives in the browser's IndexedDB. It is read whole before the game starts, and
// stored again right after every change that the game makes, and at once when the page is hidden or closed. Each
// storing is one transaction, so that a file is stored whole or not at all. Where the browser refuses its storage
// (a private window, a full quota), the game plays on with what it had and says so once in its log.
//
// The file system's IndexedDB layer loses some failures: a transaction that the browser aborts, as it does for a full
// quota, never calls back, and a failed request passes for success. Both events bubble up to the connection, which
// is watched for them here.
Module.dataFolder = {
  path: '/data',
  mount: null,
  /// Whether the saves were read. Until they are, nothing is stored: the folder, empty or fresh, would replace them.
  readable: false,
  /// The number of the storing under way, 0 when there is none.
  storing: 0,
  stores: 0,
  again: false,
  timer: 0,
  complained: false,

  load() {
    FS.mkdir(this.path);
    this.mount = FS.mount(IDBFS, {}, this.path).mount;
    addRunDependency('data folder');
    IDBFS.syncfs(this.mount, true, (error) => {
      if (error) {
        this.complain(`The saves in this browser's storage cannot be read (${this.describe(error)}); the game ` +
          'plays on without them and leaves them as they are.');
      } else {
        this.readable = true;
        this.watch(IDBFS.dbs[this.path]);
      }
      removeRunDependency('data folder');
    });
  },

  watch(connection) {
    const failed = (event) => this.stored(this.storing, event.target.error || event.type);
    connection.addEventListener('abort', failed);
    connection.addEventListener('error', failed);
  },

  /// The game has written, renamed or deleted a file.
  changed() {
    if (!this.timer) this.timer = setTimeout(() => this.store(), 0);
  },

  store() {
    clearTimeout(this.timer);
    this.timer = 0;
    if (!this.readable) return;
    if (this.storing) {
      this.again = true;
      return;
    }
    const storing = (this.storing = ++this.stores);
    IDBFS.syncfs(this.mount, false, (error) => this.stored(storing, error));
  },

  /// A storing has ended; the first word on it counts.
  stored(storing, error) {
    if (!storing || storing !== this.storing) return;
    this.storing = 0;
    if (error) {
      this.complain(`This browser's storage refuses the saves (${this.describe(error)}); the game plays on, but ` +
        'what it saves now may be lost.');
    }
    if (this.again) {
      this.again = false;
      this.store();
    }
  },

  describe(error) {
    if (!error) return 'no reason given';
    const words = [error.name, error.message].filter((word) => word && word !== 'Error');
    return words.length ? words.join(': ') : String(error.errno !== undefined ? error.errno : error);
  },

  complain(text) {
    if (this.complained) return;
    this.complained = true;
    err(`warning: ${text}`);
  },
};

Module.preRun = [].concat(Module.preRun || [], () => Module.dataFolder.load());
// The game stores its progress as the page is hidden, and then the folder at once (see browser_web.cpp).
addEventListener('pagehide', () => Module.dataFolder.store());
