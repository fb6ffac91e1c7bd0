// The game's data folder, /data, lives in the browser's IndexedDB: a database named after the folder, at version 21,
// whose store FILE_DATA holds each file under its path as {timestamp: Date, mode, contents: Uint8Array} and each
// folder below it as {timestamp, mode}. The folder is read whole before the game starts, and what changed is stored
// right after every change that the game makes, and at once when the page is hidden or closed. Each storing is one
// transaction that holds whole commits of the game (it changes the folder only by commits, each within one call of
// its code), so that what is stored is always a folder that the game had. Where the browser refuses its storage (no
// IndexedDB, a private window, a full quota), the game plays on with what it had, says so once in its log and tells
// the game, which shows the player that progress is not being kept; a storing that failed is tried again every few
// seconds and at the next change, and the first that succeeds stores everything since. One that failed over a
// connection that the browser may have ended is first tried once more at once, over a fresh one.
//
// Each tab holds a copy of the folder in memory, so only one tab of an address plays: the one that holds the claim
// (below). Each reading of the folder also stores a new generation beside it, and a storing that finds a later
// generation than its tab's stores nothing: no tab ever stores a folder that it read before another tab's storing.
//
// The build's minifier knows neither `?.` nor `||=`, and loses patterns in the heads of loops.
Module.dataFolder = {
  path: '/data',
  storeName: 'FILE_DATA',
  version: 21,
  /// Where the generation is stored: a key outside the folder's paths.
  generationKey: 'generation',
  connection: null,
  /// Whether the saves were read. Until they are, nothing is stored: the folder, empty or fresh, would replace them.
  readable: false,
  /// Set once another tab plays: from then on this one stores nothing.
  stopped: false,
  generation: 0,
  /// What the storage holds, as far as this tab knows: each path's signature (see survey).
  known: new Map(),
  /// Whether the next storing stores every file, as after the connection was lost: the storage may have lost them.
  whole: false,
  /// The number of the storing under way, 0 when there is none.
  storing: 0,
  stores: 0,
  again: false,
  timer: 0,
  /// The next try after a failed storing.
  retryTimer: 0,
  retryMs: 3000,
  /// How long the storage may take to open: at start, where a slow phone may take its time and the game waits for
  /// the saves anyway, and for a storing, which would otherwise hold every later one back (see open).
  startOpenMs: 30000,
  storingOpenMs: 5000,
  /// A storing that has neither ended nor failed by then, as over a storage that has wedged, is ended as failed, so
  /// that it holds no later one back; what its transaction may still do is heard of no more.
  storingMs: 20000,
  overdueTimer: 0,
  /// What the game was last told of the storage (see tellStorage in browser_web.cpp), and whether it runs to hear it.
  trouble: 0,
  started: false,
  persistenceAsked: false,
  complained: false,
  /// Those waiting for the storings to end.
  waiting: [],

  async load() {
    FS.mkdir(this.path);
    addRunDependency('data folder');
    try {
      this.connection = await this.open(this.startOpenMs);
    } catch (error) {
      this.unreadable(error);
      removeRunDependency('data folder');
      return;
    }
    tabClaim.asked = () => this.giveUp();
    tabClaim.lost = () => this.stop();
    const wanted = tabClaim.wanted();
    if (!(await tabClaim.take())) {
      if (!wanted) await this.offerToPlayHere('Dustmark is open in another tab.');
      await tabClaim.takeOver();
    }
    await this.read();
    if (this.stopped) return; // another tab asked for the game meanwhile: this one never starts
    if (!this.readable) tabClaim.release();
    removeRunDependency('data folder');
  },

  /// Resolves with a new connection, or fails once the storage has not opened it within `limitMs`, as when another
  /// page holds an older version open, or the storage has wedged. A connection that comes after that is closed: it
  /// is never used beside one that was opened since.
  open(limitMs) {
    return new Promise((opened, failed) => {
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('this browser has no IndexedDB');
      const opening = indexedDB.open(this.path, this.version);
      let late = false;
      const limit = setTimeout(() => {
        late = true;
        failed(new DOMException(`The storage did not open within ${limitMs / 1000} s`, 'TimeoutError'));
      }, limitMs);
      opening.onupgradeneeded = () => {
        const files = opening.result.objectStoreNames.contains(this.storeName)
          ? opening.transaction.objectStore(this.storeName)
          : opening.result.createObjectStore(this.storeName);
        if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', { unique: false });
      };
      opening.onsuccess = () => {
        clearTimeout(limit);
        const connection = opening.result;
        if (late) {
          connection.close();
          return;
        }
        // The site's storage was cleared, or another page deletes the database: it is opened again at the next
        // storing, which stores every file.
        connection.onclose = () => this.lose(connection);
        connection.onversionchange = () => this.lose(connection);
        opened(connection);
      };
      opening.onerror = (event) => {
        event.preventDefault();
        clearTimeout(limit);
        failed(opening.error);
      };
    });
  },

  /// Lets go of a connection that has ended or may have: the next storing opens it again and stores every file, since
  /// the storage may have lost them.
  /// One that was let go before, heard of late, as by the abort of a storing that has since been tried again over a
  /// fresh connection, changes nothing: what that one stored stands.
  lose(connection) {
    if (this.connection && this.connection !== connection) {
      this.close(connection);
      return;
    }
    this.connection = null;
    this.whole = true;
    this.close(connection);
  },

  close(connection) {
    try {
      connection.close();
    } catch (error) {
      // closed already
    }
  },

  /// Reads the folder in one transaction that also stores this tab's generation and sets damaged records aside.
  /// Where the storage takes nothing more, as with a full quota, the folder is read as it is, and nothing is set aside.
  async read() {
    let found;
    try {
      if (!this.connection) this.connection = await this.open(this.startOpenMs);
      found = await this.readStored(true);
    } catch (error) {
      try {
        if (!error || error.name !== 'QuotaExceededError') throw error;
        found = await this.readStored(false);
        this.refused(error);
        this.trouble = this.troubleOf(error);
      } catch (failure) {
        this.unreadable(failure);
        return;
      }
    }
    for (const damaged of found.damaged) {
      const what = `error: Cannot read ${damaged.key} in this browser's storage (${damaged.reason})`;
      err(damaged.aside ? `${what}; it is set aside there as "${damaged.aside}"` : `${what}, nor set it aside`);
    }
    this.unpack(found.records);
    this.known = this.survey();
    this.readable = true;
  },

  /// Resolves with the folder's records that can be read, sorted by path, and those that cannot, with the reason.
  readStored(writable) {
    return new Promise((resolve, reject) => {
      const transaction = this.connection.transaction(this.storeName, writable ? 'readwrite' : 'readonly');
      const store = transaction.objectStore(this.storeName);
      const keys = store.getAllKeys();
      const values = store.getAll();
      const found = { records: [], damaged: [] };
      values.onsuccess = () => {
        const taken = new Set(keys.result);
        keys.result.forEach((key, at) => {
          const record = values.result[at];
          if (key === this.generationKey) {
            this.generation = Math.max(Number(record) + 1 || 0, Date.now());
          } else if (typeof key === 'string' && key.startsWith(`${this.path}/`)) {
            const reason = this.fault(record);
            if (!reason) found.records.push({ key, record });
            else found.damaged.push({ key, reason, aside: writable ? this.setAside(store, key, record, taken) : '' });
          }
        });
        if (!this.generation) this.generation = Date.now();
        if (writable) store.put(this.generation, this.generationKey);
      };
      transaction.oncomplete = () => resolve(found);
      transaction.onabort = () => reject(transaction.error || new DOMException('The reading stopped', 'AbortError'));
    });
  },

  /// Why a stored record of the folder cannot be read, or '' when it can.
  fault(record) {
    if (typeof record !== 'object' || record === null) return 'it is no record';
    if (record.timestamp === undefined) return 'it has no time stamp';
    if (!(record.timestamp instanceof Date) || Number.isNaN(record.timestamp.getTime())) return 'its time stamp is no date';
    if (!this.isFolder(record) && !ArrayBuffer.isView(record.contents)) return 'it has no contents';
    return '';
  },

  isFolder(record) {
    return typeof record.mode === 'number' && FS.isDir(record.mode);
  },

  /// Moves a damaged record, as it is, to a key outside the folder, where it can be looked at; returns that key.
  setAside(store, key, record, taken) {
    let aside = `set aside: ${key}`;
    for (let number = 2; taken.has(aside); ++number) aside = `set aside ${number}: ${key}`;
    taken.add(aside);
    store.put(record, aside);
    store.delete(key);
    return aside;
  },

  /// Makes the stored files and folders in memory, each with its time.
  unpack(records) {
    for (const found of records) {
      const key = found.key;
      const record = found.record;
      try {
        if (this.isFolder(record)) {
          FS.mkdirTree(key, record.mode);
        } else {
          FS.mkdirTree(key.slice(0, key.lastIndexOf('/')));
          const bytes = record.contents;
          FS.writeFile(key, new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength), { canOwn: true });
          if (typeof record.mode === 'number') FS.chmod(key, record.mode);
        }
        FS.utime(key, record.timestamp.getTime(), record.timestamp.getTime());
      } catch (error) {
        err(`error: Cannot read ${key} in this browser's storage (${this.describe(error)}); it is left there as it is`);
      }
    }
  },

  /// Each file and folder below the folder, by path, with a signature that changes whenever it is written.
  survey() {
    const found = new Map();
    const visit = (folder) => {
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = `${folder}/${name}`;
        const stat = FS.stat(path);
        found.set(path, `${stat.ino} ${stat.mode} ${stat.size} ${stat.mtime.getTime()}`);
        if (FS.isDir(stat.mode)) visit(path);
      }
    };
    visit(this.path);
    return found;
  },

  /// The game has written, renamed or deleted a file.
  changed() {
    if (!this.timer) this.timer = setTimeout(() => this.store(), 0);
  },

  store() {
    clearTimeout(this.timer);
    this.timer = 0;
    clearTimeout(this.retryTimer);
    this.retryTimer = 0;
    if (!this.readable || this.stopped) return;
    if (this.storing) {
      this.again = true;
      return;
    }
    this.begin(++this.stores, true);
  },

  /// Begins storing number `storing` over the connection, which is opened first where there is none. When `retry`, a
  /// storing that fails over a connection that was open already, which the browser may have ended without a word, is
  /// begun once more at once over a fresh one (see tryAgain); only when that one fails too is the game told.
  begin(storing, retry) {
    this.storing = storing;
    clearTimeout(this.overdueTimer);
    this.overdueTimer = setTimeout(() => this.overdue(storing), this.storingMs);
    if (this.connection) {
      this.send(storing, retry);
      return;
    }
    this.open(this.storingOpenMs).then(
      (connection) => {
        this.connection = connection;
        this.send(storing, false);
      },
      (error) => this.stored(storing, error),
    );
  },

  /// Stores what changed since the last storing, unless another tab has read the folder since this one did. Whatever
  /// throws on the way (a file that cannot be read from memory, a connection that closes under it) ends the storing as
  /// failed, and stores nothing of it.
  send(storing, retry) {
    let transaction = null;
    try {
      transaction = this.transact(storing, retry);
    } catch (error) {
      this.failed(storing, transaction, error, retry);
    }
  },

  /// Begins the storing's transaction, or ends the storing when nothing changed; gives the transaction.
  transact(storing, retry) {
    const now = this.survey();
    const files = [];
    for (const path of now.keys()) {
      if (!this.whole && this.known.get(path) === now.get(path)) continue;
      const stat = FS.stat(path);
      const record = { timestamp: stat.mtime, mode: stat.mode };
      if (!FS.isDir(stat.mode)) record.contents = FS.readFile(path);
      files.push({ path, record });
    }
    const gone = [...this.known.keys()].filter((path) => !now.has(path));
    if (!files.length && !gone.length) {
      this.stored(storing);
      return null;
    }
    const connection = this.connection;
    const transaction = connection.transaction(this.storeName, 'readwrite');
    const store = transaction.objectStore(this.storeName);
    const stored = store.get(this.generationKey);
    let later = false;
    let failure = null;
    stored.onsuccess = () => {
      try {
        if (Number(stored.result) > this.generation) {
          later = true;
          transaction.abort();
          return;
        }
        if (stored.result !== this.generation) store.put(this.generation, this.generationKey);
        for (const file of files) store.put(file.record, file.path);
        for (const path of gone) store.delete(path);
      } catch (error) {
        // A storing is kept whole or not at all: this one not.
        failure = error;
        this.failed(storing, transaction, error, retry);
      }
    };
    transaction.oncomplete = () => {
      if (storing !== this.storing) return; // ended as failed already
      if (this.connection !== connection) {
        // The connection was lost while this was stored, as when another page deletes the database: what it stored
        // may be gone with it, so every file is stored again, at once over a fresh connection (see tryAgain).
        this.tryAgain(storing, new DOMException('The storage was lost while it stored', 'AbortError'), retry);
        return;
      }
      this.known = now;
      this.whole = false;
      this.stored(storing);
    };
    transaction.onabort = () => {
      if (!later) {
        // Short of room, the storage is as it was. Any other failure may come from a connection that the browser has
        // ended without a word, as it may when the site's data is cleared.
        const error = failure || transaction.error || new DOMException('The storing stopped', 'AbortError');
        if (error.name === 'QuotaExceededError') {
          this.stored(storing, error);
          return;
        }
        this.lose(connection);
        this.tryAgain(storing, error, retry);
        return;
      }
      // Nothing was stored, and nothing more will be: the game hears nothing of it, since it stops.
      this.stop();
      this.stored(storing);
    };
    return transaction;
  },

  /// Ends a storing that threw: its transaction, if it began, keeps nothing. Unless a file in memory could not be
  /// read or the quota is full, the connection may be closing: it is let go, and the storing tried again (tryAgain).
  failed(storing, transaction, error, retry) {
    if (transaction) {
      try {
        transaction.abort();
      } catch (finished) {
        // it has ended already, as it began: nothing of it was kept
      }
    }
    const inMemory = typeof FS.ErrnoError === 'function' && error instanceof FS.ErrnoError;
    const failure = error || new Error('the storing stopped');
    if (inMemory || failure.name === 'QuotaExceededError') {
      this.stored(storing, failure);
      return;
    }
    if (this.connection) this.lose(this.connection);
    this.tryAgain(storing, failure, retry);
  },

  /// A storing has failed over a connection that may have been gone, and was let go: when `retry`, it is begun again
  /// at once over a fresh one, and otherwise it ends as failed.
  tryAgain(storing, error, retry) {
    if (storing !== this.storing) return; // ended already
    if (retry && !this.stopped) this.begin(++this.stores, false);
    else this.stored(storing, error);
  },

  /// A storing has ended; the first word on it counts. A failed one is tried again a little later, unless a change
  /// comes first. A tab that has stopped tells nothing more.
  stored(storing, error) {
    if (!storing || storing !== this.storing) return;
    this.storing = 0;
    clearTimeout(this.overdueTimer);
    this.overdueTimer = 0;
    if (!this.stopped) {
      if (error) {
        this.refused(error);
        if (!this.retryTimer) this.retryTimer = setTimeout(() => this.store(), this.retryMs);
      }
      this.tell(error ? this.troubleOf(error) : 0);
      if (!error) this.keepProgress();
    }
    if (this.again) {
      this.again = false;
      this.store();
    }
    if (!this.storing) this.waiting.splice(0).forEach((done) => done());
  },

  /// Ends a storing that has taken too long as failed; the connection that it was on is let go.
  overdue(storing) {
    if (storing !== this.storing) return;
    if (this.connection) this.lose(this.connection);
    this.stored(storing, new DOMException(`The storing did not end within ${this.storingMs / 1000} s`, 'TimeoutError'));
  },

  /// Why the storage failed, as the game hears it: 1 when its quota is full, 2 when the browser refuses it or has
  /// taken it away, 3 for anything else.
  troubleOf(error) {
    const name = error && error.name;
    if (name === 'QuotaExceededError') return 1;
    const refusals = ['SecurityError', 'NotAllowedError', 'InvalidStateError', 'UnknownError', 'VersionError'];
    if (refusals.includes(name)) return 2;
    return 3;
  },

  /// Tells the game how the storage fares, once it runs.
  tell(trouble) {
    this.trouble = trouble;
    if (!this.started || this.stopped || !Module._tellStorage) return;
    try {
      Module._tellStorage(trouble);
    } catch (error) {
      err(`error: The game cannot be told how its saves are stored (${this.describe(error)})`);
    }
  },

  /// Once the storage holds progress of the player's, asks the browser to keep it even when the device runs short of
  /// room; a browser that does not may delete the saves with the site's other data.
  keepProgress() {
    if (this.persistenceAsked || !this.known.has(`${this.path}/sniper_relase`)) return;
    this.persistenceAsked = true;
    if (typeof navigator === 'undefined' || !navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(
      (kept) =>
        out(kept ? 'The browser keeps the saves until they are cleared' :
          'The browser may delete the saves when the device runs short of room'),
      (error) => out(`The browser was not asked to keep the saves (${this.describe(error)})`),
    );
  },

  /// Resolves once nothing is being stored.
  settled() {
    return new Promise((done) => (this.storing ? this.waiting.push(done) : done()));
  },

  /// Another tab asks to play: this one saves what it would save on being hidden, stores it, and stops.
  async giveUp() {
    if (this.stopped) return;
    if (Module._stopForAnotherTab) Module._stopForAnotherTab();
    this.store();
    await this.settled();
    this.stop();
  },

  /// Another tab plays: this one stops for good, stores nothing more, and lets the claim go.
  stop() {
    if (this.stopped) return;
    this.stopped = true;
    clearTimeout(this.timer);
    clearTimeout(this.retryTimer);
    if (Module._stopForAnotherTab) Module._stopForAnotherTab();
    tabClaim.release();
    if (!Module.page || !Module.page.offerToPlayHere) return;
    Module.page.offerToPlayHere('Dustmark moved to another tab.', () => {
      tabClaim.wantOnReload();
      location.reload();
    });
  },

  /// Shows `text` on the page with a button to play here, and resolves once it is pressed. A page without that
  /// button, such as a test's, plays here at once.
  offerToPlayHere(text) {
    if (!Module.page || !Module.page.offerToPlayHere) return Promise.resolve();
    return new Promise((done) => Module.page.offerToPlayHere(text, done));
  },

  /// The storage cannot even be read: nothing is ever stored, so that the saves that it may hold stay as they are.
  unreadable(error) {
    this.trouble = this.troubleOf(error) === 1 ? 1 : 2;
    this.complain(`Progress is not kept in this browser: its storage cannot be read (${this.describe(error)}). The ` +
      'game plays on without the saves that it may hold, leaves them as they are, and keeps nothing new.');
  },

  refused(error) {
    const why = this.troubleOf(error) === 1 ? 'its storage for this site is full' : 'its storage refuses the saves';
    this.complain(`Progress is not kept in this browser while ${why} (${this.describe(error)}); the game plays on, ` +
      'and stores everything since once the storage takes it.');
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

/// Which tab of an address plays: the one that holds this claim, a Web Lock, or where a browser has none, a record in
/// localStorage that its tab renews every second. Another tab asks the holder to give it up by a message.
const tabClaim = {
  name: 'dustmark data folder',
  tab: `${Date.now()} ${Math.random()}`,
  /// Called when another tab asks for the claim, and when this tab has lost it without being asked.
  asked: () => {},
  lost: () => {},
  /// Lets the claim go, while this tab holds it.
  release: () => {},
  holds: false,
  /// A tab that is closed or reloaded lets go of its claim within this time, and a tab that is asked answers.
  graceMs: 1000,
  answerMs: 3000,
  /// A record in localStorage this old is let go; its tab renews it every beat.
  beatMs: 1000,
  staleMs: 5000,
  channel: null,

  /// Resolves with whether this tab holds the claim now.
  async take() {
    this.listen();
    try {
      if (navigator.locks) {
        const waiting = new AbortController();
        setTimeout(() => waiting.abort(), this.graceMs);
        return await this.lock({ signal: waiting.signal });
      }
      return this.mark(false);
    } catch (error) {
      if (error.name === 'AbortError') return false;
      return true; // nothing to keep other tabs out with: this one plays
    }
  },

  /// Asks the tab that holds the claim to store and stop, and resolves once this tab holds it: when the other has let
  /// it go, or after a while without an answer, as from a tab that the browser has frozen.
  async takeOver() {
    this.send();
    try {
      if (!navigator.locks) {
        for (const end = Date.now() + this.answerMs; Date.now() < end && !this.mark(false);) await sleep(100);
        if (!this.holds) this.mark(true);
        return;
      }
      const waiting = new AbortController();
      setTimeout(() => waiting.abort(), this.answerMs);
      await this.lock({ signal: waiting.signal }).catch((error) => {
        if (error.name !== 'AbortError') throw error;
        return this.lock({ steal: true });
      });
    } catch (error) {
      // nothing to keep other tabs out with: this one plays
    }
  },

  /// Resolves with whether the lock was granted, and holds it until release().
  lock(options) {
    return new Promise((granted, failed) => {
      navigator.locks
        .request(this.name, options, (lock) => {
          if (!lock) return granted(false);
          this.holds = true;
          granted(true);
          return new Promise((release) => {
            this.release = () => {
              this.holds = false;
              release();
            };
          });
        })
        .catch((error) => {
          if (!this.holds) return failed(error);
          this.holds = false; // another tab stole it
          this.lost();
        });
    });
  },

  /// Where a browser has no Web Locks: takes the record in localStorage if it is another tab's only while that one
  /// is stale, or when `force`; returns whether this tab holds it.
  mark(force) {
    const key = `${this.name} tab`;
    const holder = () => JSON.parse(localStorage.getItem(key) || 'null');
    const mine = () => (holder() || {}).tab === this.tab;
    const renew = () => localStorage.setItem(key, JSON.stringify({ tab: this.tab, at: Date.now() }));
    const other = holder();
    if (!force && other && other.tab !== this.tab && Date.now() - other.at < this.staleMs) return false;
    renew();
    this.holds = true;
    const beat = setInterval(() => {
      if (!holder() || mine()) return renew();
      clearInterval(beat);
      this.holds = false;
      this.lost();
    }, this.beatMs);
    this.release = () => {
      clearInterval(beat);
      this.holds = false;
      if (mine()) localStorage.removeItem(key);
    };
    // A closed tab lets go at once. One that comes back from the browser's cache of pages takes the record again at
    // its next beat, unless another tab has.
    addEventListener('pagehide', () => this.holds && mine() && localStorage.removeItem(key));
    return true;
  },

  /// Messages between the tabs go by a BroadcastChannel, or where there is none, by localStorage's events.
  listen() {
    const heard = (message) => {
      if (message && message.ask === 'give up' && message.tab !== this.tab && this.holds) this.asked();
    };
    if (typeof BroadcastChannel === 'function') {
      this.channel = new BroadcastChannel(this.name);
      this.channel.onmessage = (event) => heard(event.data);
      return;
    }
    addEventListener('storage', (event) => {
      if (event.key === `${this.name} asks` && event.newValue) heard(JSON.parse(event.newValue));
    });
  },

  send() {
    const message = { ask: 'give up', tab: this.tab, at: Date.now() };
    if (this.channel) this.channel.postMessage(message);
    else localStorage.setItem(`${this.name} asks`, JSON.stringify(message));
  },

  /// A tab that shows "moved to another tab" plays here again by reloading, and then takes the game over at once.
  wantOnReload() {
    try {
      sessionStorage.setItem(`${this.name} wanted`, '1');
    } catch (error) {
      // the page then offers to play here once more
    }
  },

  wanted() {
    try {
      const wanted = sessionStorage.getItem(`${this.name} wanted`) === '1';
      sessionStorage.removeItem(`${this.name} wanted`);
      return wanted;
    } catch (error) {
      return false;
    }
  },
};

function sleep(milliseconds) {
  return new Promise((done) => setTimeout(done, milliseconds));
}

// A rehearsal (rehearsal.js) plays in a folder of its own in memory, and never touches the player's.
if (!Module.rehearsal) {
  Module.preRun = [].concat(Module.preRun || [], () => Module.dataFolder.load());
  // The game runs once its main() has returned, and then hears how the storage fared so far.
  Module.postRun = [].concat(Module.postRun || [], () => {
    Module.dataFolder.started = true;
    if (Module.dataFolder.trouble) Module.dataFolder.tell(Module.dataFolder.trouble);
  });
  // The game stores its progress as the page is hidden, and then the folder at once (see browser_web.cpp).
  addEventListener('pagehide', () => Module.dataFolder.store());
}
