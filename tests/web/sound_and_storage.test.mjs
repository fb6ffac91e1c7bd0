// The page's life around the game: sound that starts with the first touch, a hidden page that pauses the game and its
// sound, and browser storage that refuses the saves, which the game outlives.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { launchBrowser, newProfile, removeProfile, sharedBrowser, sleep, tap } from './support/browser.mjs';
import { join } from 'node:path';
import {
  aimOnce,
  complaints,
  gameName,
  gameShown,
  hideFor,
  lineAfter,
  linesLike,
  openPage,
  passConsent,
  peek,
  recordStorageTells,
  peekUntil,
  soundState,
} from './support/page.mjs';
import { fixtures, folderOf, plantSaves, storedRecords } from './support/saves.mjs';

const shared = sharedBrowser();

describe('sound and pauses', () => {
  test('the sound is held until the first touch, and starts with it', async () => {
    const context = await shared.browser.createBrowserContext();
    const page = await openPage(context, shared.server.url);
    await gameShown(page);
    await lineAfter(page, /Text :->CONTINUE<-/);
    await sleep(500);
    assert.equal(await peek(page, 'navigator.userActivation.hasBeenActive'), false, 'nothing has touched the page');
    assert.equal(await peek(page, soundState), 'suspended');

    await tap(page, gameName.x, gameName.y);
    await peekUntil(page, `${soundState} === 'running'`, { timeout: 5000, what: 'the sound to run' });
    assert.deepEqual(complaints(page), []);
    await context.close();
  });

  test('a hidden page holds the game and its sound, and a page shown again goes on from where it was', async () => {
    // The game's world time shows in a line that the game logs 6.1 s of it after its notifications are set up. Hidden
    // for longer than that, early on, the page must not bring that line sooner than the time left to run when shown.
    const context = await shared.browser.createBrowserContext();
    const page = await openPage(context, shared.server.url);
    const started = (await lineAfter(page, /MobileNotificationManager Initializing notifications/)).at;
    const reminders = /MobileNotificationManager All scheduled Android notifications cancelled/;
    await gameShown(page);
    await tap(page, gameName.x, gameName.y);
    await peekUntil(page, `${soundState} === 'running'`, { timeout: 5000 });

    let sound;
    const hidden = await hideFor(page, 8000, {
      whileHidden: async () => {
        sound = await peekUntil(page, `AL.paused && ${soundState} === 'suspended' && 'paused'`, { timeout: 3000 });
      },
    });
    const shown = Date.now();
    assert.equal(sound, 'paused');
    const ranBefore = hidden - started;
    assert.ok(ranBefore < 5000, `the page was hidden ${ranBefore} ms after the game began, too late for this test`);
    assert.deepEqual(linesLike(page, reminders), [], 'the game went on while hidden');

    await peekUntil(page, `!AL.paused && ${soundState} === 'running'`, { timeout: 3000, what: 'the sound again' });
    const line = await lineAfter(page, reminders, { timeout: 30000 });
    const leftToRun = 6100 - ranBefore - 500; // less what the console's delivery may have taken from `started`
    assert.ok(line.at - shown >= leftToRun, `the game's time ran on: ${line.at - shown} ms after showing, not ${leftToRun}`);
    assert.deepEqual(complaints(page), []);
    await context.close();
  });
});

/// The files of the data folder in the browser's storage, each as its time and size, read by `page`, which goes to a
/// plain file of the same address that runs no game.
async function storedFiles(page) {
  return folderOf(await storedRecords(page, shared.server.url));
}

/// Waits until the stored records pass `check`, looking from a page beside `game`, which is hidden meanwhile; resolves
/// with the data folder's files, or with every record when `all`.
async function storedUntil(game, check, what, { all = false } = {}) {
  const end = Date.now() + 20000;
  for (;;) {
    let records;
    await hideFor(game, 0, { whileHidden: async (other) => (records = await storedRecords(other, shared.server.url)) });
    const files = all ? records : folderOf(records);
    if (check(files)) return files;
    if (Date.now() > end) throw new Error(`The stored files never showed ${what}: ${JSON.stringify(files)}`);
    await sleep(300);
  }
}

const refused = /^warning: .*(saves|storage)/i;

/// Ways for a browser to refuse its storage. `reads` says whether the saves can still be read, and `reason` is what
/// the warning must name.
const refusals = [
  {
    name: 'the browser has no IndexedDB',
    reads: false,
    reason: /no IndexedDB/,
    prepare: (page) => page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { value: undefined })),
  },
  {
    name: 'the browser denies its database',
    reads: false,
    reason: /SecurityError: The user denied permission/,
    prepare: (page) =>
      page.evaluateOnNewDocument(() =>
        Object.defineProperty(window, 'indexedDB', {
          get() {
            throw new DOMException('The user denied permission to access the database.', 'SecurityError');
          },
        }),
      ),
  },
  {
    // The browser's own error event, as for a profile that blocks the site's data: here, for asking a version older
    // than the stored one.
    name: 'the browser refuses the database by an error event',
    reads: false,
    reason: /VersionError: The requested version \(1\) is less than the existing version \(21\)/,
    prepare: (page) =>
      page.evaluateOnNewDocument(() => {
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function (name) {
          return open.call(this, name, 1);
        };
      }),
  },
  {
    name: 'the database is lost while the saves are read',
    reads: false,
    reason: /UnknownError: Connection to the database server lost/,
    prepare: (page) =>
      page.evaluateOnNewDocument(() => {
        const transaction = IDBDatabase.prototype.transaction;
        IDBDatabase.prototype.transaction = function () {
          IDBDatabase.prototype.transaction = transaction; // once only: later the database works again
          throw new DOMException('Connection to the database server lost.', 'UnknownError');
        };
      }),
  },
  {
    // As a wedged storage would, or another page that holds an older version of the database open and never lets go.
    name: 'the database never opens',
    reads: false,
    reason: /TimeoutError: The storage did not open within 30 s/,
    prepare: (page) =>
      page.evaluateOnNewDocument(() => {
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function () {
          IDBFactory.prototype.open = open;
          return {}; // a request that never answers
        };
      }),
  },
  {
    name: 'the quota is full',
    reads: true,
    reason: /QuotaExceededError/,
    prepare: async (page) => {
      page.quota = await page.createCDPSession();
      await page.quota.send('Storage.overrideQuotaForOrigin', { origin: shared.server.url.slice(0, -1), quotaSize: 1 }); // 0 would be no limit
    },
  },
];

describe('storage that the browser refuses', () => {
  for (const refusal of refusals) {
    test(`${refusal.name}: the game plays on, says so once, and keeps what it had`, async () => {
      // A browser of its own, since a browser heeds a new quota only for storage that it has not used yet.
      const profile = await newProfile();
      let browser = await launchBrowser(profile);
      const first = await openPage(browser, shared.server.url);
      await gameShown(first);
      await passConsent(first);
      await lineAfter(first, /Text :->HOLD TO AIM<-/);
      await storedUntil(first, (files) => files['/data/consent.json'], 'the consent');
      await first.close();
      const kept = await storedFiles(await browser.newPage());
      await browser.close();

      browser = await launchBrowser(profile);
      const page = await openPage(browser, shared.server.url, { prepare: refusal.prepare });
      await gameShown(page, 60000);
      if (!refusal.reads) await passConsent(page);
      await lineAfter(page, /Text :->HOLD TO AIM<-/);
      // Each hiding makes the game save its progress, and the page store it.
      assert.deepEqual(await storedUntil(page, () => true), kept);
      const warning = await lineAfter(page, refused);
      assert.equal(warning.kind, 'warn');
      assert.match(warning.text, refusal.reason);
      assert.deepEqual(await storedUntil(page, () => true), kept);

      await aimOnce(page);
      assert.equal(linesLike(page, refused).length, 1, 'said once');
      assert.deepEqual(complaints(page, [refused]), []);

      if (page.quota) {
        // Room again: the next saving is stored.
        await page.quota.send('Storage.overrideQuotaForOrigin', { origin: shared.server.url.slice(0, -1) });
        await storedUntil(
          page,
          (files) => files['/data/sniper_relase'] !== kept['/data/sniper_relase'],
          'the progress saved since',
        );
      }
      await browser.close();
      await removeProfile(profile);
    });
  }
});

/// A fresh player in the first lobby, once the page has stored the consent; `before` is the folder as then stored.
async function inTheLobbyWithTheConsentStored() {
  const context = await shared.browser.createBrowserContext();
  const page = await openPage(context, shared.server.url);
  await gameShown(page);
  await passConsent(page);
  await lineAfter(page, /Text :->HOLD TO AIM<-/);
  const before = await storedUntil(page, (files) => files['/data/consent.json'], 'the consent');
  return { context, page, before };
}

test('once the saves hold progress, the page asks the browser once to keep them', async () => {
  const context = await shared.browser.createBrowserContext();
  const page = await openPage(context, shared.server.url, {
    prepare: (page) =>
      page.evaluateOnNewDocument(() => {
        window.keepAsked = 0;
        const persist = navigator.storage.persist.bind(navigator.storage);
        navigator.storage.persist = () => {
          ++window.keepAsked;
          return persist();
        };
      }),
  });
  await gameShown(page);
  await lineAfter(page, /Text :->CONTINUE<-/);
  await peekUntil(page, '!Module.dataFolder.timer && !Module.dataFolder.storing');
  assert.equal(await peek(page, 'window.keepAsked'), 0, 'a player who has not begun has nothing to keep');

  await passConsent(page);
  await lineAfter(page, /Text :->HOLD TO AIM<-/);
  await lineAfter(page, /^The browser (keeps|may delete) the saves/);
  await aimOnce(page);
  await storedUntil(page, () => true);
  assert.equal(await peek(page, 'window.keepAsked'), 1);
  assert.deepEqual(complaints(page), []);
  await context.close();
});

describe('damaged records, and storage that goes away', () => {
  const file = 0o100666;
  /// Records of the data folder that cannot be read, beside the saves of contract 21 (see saves.mjs for the form).
  const damaged = {
    '/data/a_number': 42,
    '/data/no_time_stamp': { mode: file, contents: [1, 2, 3] },
    '/data/no_contents': { timestamp: Date.UTC(2026, 0, 2), mode: file },
    '/data/no_date': { timestamp: 'yesterday', mode: file, contents: [4, 5] },
  };
  /// A planted record as storedRecords shows it.
  const shown = (record) =>
    JSON.stringify(record, (name, value) => {
      if (name === 'timestamp' && typeof value === 'number') return { date: value };
      if (name === 'contents') return { bytes: value };
      return value;
    });
  const cannotRead = /^error: Cannot read \/data\//;

  test('each damaged record is set aside whole with one line, the rest of the saves load, and storing goes on', async () => {
    const context = await shared.browser.createBrowserContext();
    const fixture = join(fixtures, 'level-21');
    await plantSaves(context, `${shared.server.url}manifest.webmanifest`, fixture, damaged);
    const page = await openPage(context, shared.server.url);
    await gameShown(page);
    await lineAfter(page, /CurrLevel=21 /); // the saves of contract 21 are read

    const stored = await storedUntil(
      page,
      (records) => Object.keys(folderOf(records)).some((key) => !/consent|preferences|sniper_relase/.test(key)),
      'a file that the game wrote',
      { all: true },
    );
    for (const [key, record] of Object.entries(damaged)) {
      const said = linesLike(page, new RegExp(`Cannot read ${key} `));
      assert.equal(said.length, 1, key);
      assert.match(said[0].text, new RegExp(`; it is set aside there as "set aside: ${key}"$`));
      assert.equal(said[0].kind, 'error');
      assert.equal(stored[key], undefined);
      assert.equal(stored[`set aside: ${key}`], shown(record));
    }
    assert.deepEqual(complaints(page).filter(({ text }) => !cannotRead.test(text)), []);
    await context.close();
  });

  /// Ways for the stored folder to go while the game runs: the next storing stores every file again.
  const goings = [
    {
      name: 'storage cleared while the game runs is opened again at the next storing, which stores every file',
      go: async (page) => {
        const session = await page.createCDPSession();
        const origin = shared.server.url.slice(0, -1);
        await session.send('Storage.clearDataForOrigin', { origin, storageTypes: 'indexeddb' });
      },
    },
    {
      // The storing goes through on the connection that is closing, and then the database is gone with it.
      name: 'a database deleted under a storing is opened again once that storing ends, and every file stored',
      go: (page) =>
        page.evaluate(() => {
          const put = IDBObjectStore.prototype.put;
          IDBObjectStore.prototype.put = function (...args) {
            IDBObjectStore.prototype.put = put;
            const made = put.apply(this, args);
            // As another page would, which first asks this one to let go of the database.
            Module.dataFolder.connection.onversionchange();
            indexedDB.deleteDatabase('/data');
            return made;
          };
        }),
    },
  ];
  for (const going of goings) {
    test(going.name, async () => {
      const { context, page, before } = await inTheLobbyWithTheConsentStored();
      await going.go(page);
      // The game's next storing may come at once, and bring every file back before anything else can look.
      await aimOnce(page);

      const after = await storedUntil(page, (files) => Object.keys(before).every((key) => files[key]), 'every file');
      assert.notEqual(after['/data/sniper_relase'], before['/data/sniper_relase'], 'the progress since is stored');
      assert.deepEqual(complaints(page), []);
      await context.close();
    });
  }

  /// Ways for a storing to throw midway, each once: the next storing works again.
  const throwings = [
    {
      name: 'a file that cannot be read from memory',
      told: 3,
      arm: () => {
        const read = FS.readFile;
        FS.readFile = function () {
          FS.readFile = read;
          throw new FS.ErrnoError(29); // EIO
        };
      },
    },
    // A storing that fails over its connection is tried once more over a fresh one: these throw on both.
    {
      name: 'a connection that closes as the transaction begins, and the fresh one too',
      told: 2,
      arm: () => {
        const objectStore = IDBTransaction.prototype.objectStore;
        let throws = 2;
        IDBTransaction.prototype.objectStore = function () {
          if (--throws === 0) IDBTransaction.prototype.objectStore = objectStore;
          throw new DOMException('The database connection is closing.', 'InvalidStateError');
        };
      },
    },
    {
      name: 'a connection that closes while the files are put, and the fresh one too',
      told: 2,
      arm: () => {
        const put = IDBObjectStore.prototype.put;
        let calls = 0;
        IDBObjectStore.prototype.put = function (...args) {
          if (++calls % 2) return put.apply(this, args); // the first file of each goes in, the second throws
          if (calls === 4) IDBObjectStore.prototype.put = put;
          throw new DOMException('The database connection is closing.', 'InvalidStateError');
        };
      },
    },
    {
      // A storage that has wedged: the transaction goes on, and the page never hears that it ended. The limit of a
      // storing is shortened here.
      name: 'a storing whose transaction never ends',
      told: 3,
      arm: () => {
        Module.dataFolder.storingMs = 3000;
        const connection = Module.dataFolder.connection;
        const transaction = connection.transaction;
        connection.transaction = function (...args) {
          connection.transaction = transaction;
          const made = transaction.apply(this, args);
          return new Proxy(made, {
            get: (target, key) => {
              const value = Reflect.get(target, key);
              return typeof value === 'function' ? value.bind(target) : value;
            },
            set: (target, key, value) => key === 'oncomplete' || key === 'onabort' || Reflect.set(target, key, value),
          });
        };
      },
    },
    {
      // The connection is closed, and opening it again hangs; the answer, when it comes at last, is not used.
      name: 'an opening of the storage that never answers',
      told: 3,
      arm: () => {
        Module.dataFolder.connection.onclose();
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function (...args) {
          IDBFactory.prototype.open = open;
          const opening = open.apply(this, args);
          const held = {}; // what the game sees
          opening.onsuccess = () => {
            window.answerLate = () => {
              held.result = opening.result;
              held.onsuccess();
              return opening.result;
            };
          };
          return held;
        };
      },
      late: () => {
        const late = window.answerLate();
        let closed = false;
        try {
          late.transaction('FILE_DATA');
        } catch (error) {
          closed = error.name === 'InvalidStateError';
        }
        return { closed, used: late === Module.dataFolder.connection };
      },
    },
  ];
  for (const throwing of throwings) {
    test(`a storing that throws (${throwing.name}) ends, and the next change is stored`, async () => {
      const { context, page, before } = await inTheLobbyWithTheConsentStored();
      await recordStorageTells(page);
      await page.evaluate(throwing.arm);
      await aimOnce(page);
      await peekUntil(page, '!Module.dataFolder.timer && !Module.dataFolder.storing', { what: 'the storing to end' });
      // The next change; a storing once more goes through.
      await aimOnce(page);
      const after = await storedUntil(
        page,
        (files) => files['/data/sniper_relase'] !== before['/data/sniper_relase'],
        'the progress since',
      );
      assert.ok(Object.keys(before).every((key) => after[key]), 'every file is kept');
      // The game heard of the failure, and then that its progress is stored.
      const told = await peekUntil(page, '!Module.dataFolder.storing && window.told.at(-1) === 0 && window.told');
      assert.equal(told[0], throwing.told);
      assert.equal(linesLike(page, refused).length, 1, 'the failed storing is told once');
      if (throwing.late) assert.deepEqual(await page.evaluate(throwing.late), { closed: true, used: false });
      assert.deepEqual(complaints(page, [refused]), []);
      await context.close();
    });
  }

  /// What a connection that the browser has ended without a word does with each storing from then on.
  const deadEnds = [
    {
      name: 'aborts it',
      kill: () => {
        const dead = Module.dataFolder.connection;
        const transaction = dead.transaction;
        dead.transaction = function (...names) {
          const made = transaction.apply(this, names);
          queueMicrotask(() => made.abort());
          return made;
        };
      },
    },
    {
      name: 'throws as it begins',
      kill: () => {
        Module.dataFolder.connection.transaction = () => {
          throw new DOMException('The database connection is closing.', 'InvalidStateError');
        };
      },
    },
  ];
  for (const deadEnd of deadEnds) {
    test(`a connection that the browser ends without a close event (it ${deadEnd.name}) is opened again at once, and the game hears of no trouble`, async () => {
      const { context, page, before } = await inTheLobbyWithTheConsentStored();

      // The site's data is cleared, and the game's connection, told nothing, fails every storing from then on.
      await recordStorageTells(page);
      await page.evaluate(
        () =>
          new Promise((done, fail) => {
            const opening = indexedDB.open('/data');
            opening.onsuccess = () => {
              const clearing = opening.result.transaction('FILE_DATA', 'readwrite');
              clearing.objectStore('FILE_DATA').clear();
              clearing.oncomplete = () => {
                opening.result.close();
                done();
              };
              clearing.onabort = () => fail(clearing.error);
            };
          }),
      );
      await page.evaluate(deadEnd.kill);
      await aimOnce(page);

      const after = await storedUntil(page, (files) => Object.keys(before).every((key) => files[key]), 'every file');
      assert.notEqual(after['/data/sniper_relase'], before['/data/sniper_relase'], 'the progress since is stored');
      const told = await peekUntil(page, '!Module.dataFolder.storing && window.told');
      assert.deepEqual(told.filter((trouble) => trouble), [], 'no trouble was told');
      assert.deepEqual(complaints(page), []);
      await context.close();
    });
  }
});
