// The page's life around the game: sound that starts with the first touch, a hidden page that pauses the game and its
// sound, and browser storage that refuses the saves, which the game outlives.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { launchBrowser, newProfile, press, release, removeProfile, sharedBrowser, sleep, tap } from './support/browser.mjs';
import {
  complaints,
  fireButton,
  gameName,
  gameShown,
  hideFor,
  lineAfter,
  linesLike,
  openPage,
  passConsent,
  peek,
  peekUntil,
  soundState,
} from './support/page.mjs';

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

/// The files of the data folder in the browser's storage, each as its time and size, read from a plain page of the
/// same address that runs no game.
async function storedFiles(page) {
  await page.goto(`${shared.server.url}manifest.webmanifest`);
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const opening = indexedDB.open('/data');
        opening.onerror = () => reject(opening.error);
        opening.onsuccess = () => {
          const database = opening.result;
          const files = {};
          if (!database.objectStoreNames.contains('FILE_DATA')) return resolve(files);
          const cursor = database.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
          cursor.onsuccess = () => {
            if (!cursor.result) {
              database.close();
              resolve(files);
              return;
            }
            const { timestamp, contents } = cursor.result.value;
            files[cursor.result.key] = `${timestamp.getTime()} ${contents?.length ?? 'folder'}`;
            cursor.result.continue();
          };
        };
      }),
  );
}

/// Waits until the stored files pass `check`, looking from a page beside `game`, which is hidden meanwhile.
async function storedUntil(game, check, what) {
  const end = Date.now() + 20000;
  for (;;) {
    let files;
    await hideFor(game, 0, { whileHidden: async (other) => (files = await storedFiles(other)) });
    if (check(files)) return files;
    if (Date.now() > end) throw new Error(`The stored files never showed ${what}: ${JSON.stringify(files)}`);
    await sleep(300);
  }
}

const refused = /^warning: .*(saves|storage)/i;

/// Ways for a browser to refuse its storage. `reads` says whether the saves can still be read.
const refusals = [
  {
    name: 'the browser denies its database',
    reads: false,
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
    name: 'the database is lost while the saves are read',
    reads: false,
    prepare: (page) =>
      page.evaluateOnNewDocument(() => {
        const openKeyCursor = IDBIndex.prototype.openKeyCursor;
        IDBIndex.prototype.openKeyCursor = function (...how) {
          IDBIndex.prototype.openKeyCursor = openKeyCursor; // once only: later the database works again
          throw new DOMException('Connection to the database server lost.', 'UnknownError');
        };
      }),
  },
  {
    name: 'the quota is full',
    reads: true,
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
      await gameShown(page);
      if (!refusal.reads) await passConsent(page);
      await lineAfter(page, /Text :->HOLD TO AIM<-/);
      // Each hiding makes the game save its progress, and the page store it.
      assert.deepEqual(await storedUntil(page, () => true), kept);
      const warning = await lineAfter(page, refused);
      assert.equal(warning.kind, 'warn');
      assert.deepEqual(await storedUntil(page, () => true), kept);

      const from = page.said.length;
      await press(page, fireButton.x, fireButton.y);
      await lineAfter(page, /Text :->COVER<-/, { from });
      await release(page);
      await lineAfter(page, /Text :->HOLD TO AIM<-/, { from });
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
