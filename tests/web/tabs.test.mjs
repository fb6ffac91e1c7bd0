// Tabs of one address share the browser's storage, and each would hold its own copy of the saves: one tab plays at a
// time, and another offers to play there instead. Played on the test-only page with the game's developer keys.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { sharedBrowser, site, sleep, tap } from './support/browser.mjs';
import { complaints, gameShown, hideFor, openPage, peekUntil, recordStorageTells } from './support/page.mjs';
import { mounts, shows, textOf, waitForStoredSaves, waitUntil, whenPressable } from './support/playtest_page.mjs';
import { storedRecords } from './support/saves.mjs';

const shared = sharedBrowser(mounts(site));
const money = 'MONEY_count/Money_count_Text';

/// Opens the game with the developer's keys in a new tab of `context`, once `prepare` has run on it.
async function openTab(context, prepare) {
  return openPage(context, `${shared.server.url}playtest/?dev`, { prepare });
}

/// Waits for the lobby of that contract, and resolves with the money that it shows.
async function lobby(page, contract) {
  await gameShown(page, 60000);
  await waitUntil(`the lobby of contract ${contract}`, () => shows(page, `CONTRACT ${contract}`));
  return number(await textOf(page, money));
}

const number = (text) => Number(text.replace(/[^0-9-]/g, ''));

async function touch(page, path) {
  const { x, y } = await whenPressable(page, path);
  await tap(page, x, y);
}

/// Wins the contract of the lobby by the developer's key and claims its reward; resolves with the money then.
async function winAndClaim(page, contract) {
  const had = await lobby(page, contract);
  await page.keyboard.down('4');
  await waitUntil('the victory window', () => shows(page, 'VICTORY!'));
  await page.keyboard.up('4');
  await whenPressable(page, 'CLAIM_NO_AD_Button');
  const bounty = number(await textOf(page, 'Rewards/reward/Reward_Text'));
  const headshot = number(await textOf(page, 'Rewards/headShot/Headshot_Text'));
  await touch(page, 'CLAIM_NO_AD_Button');
  await lobby(page, contract + 1);
  const claimed = had + bounty + headshot;
  await waitUntil('the claimed money', async () => number(await textOf(page, money)) === claimed);
  await waitForStoredSaves(page);
  return claimed;
}

/// Waits until the page shows `text` over the game, with the button to play here.
function offers(page, text) {
  return peekUntil(
    page,
    `document.getElementById('status').textContent === ${JSON.stringify(text)} && ` +
      "!document.getElementById('play-here').hidden && !document.getElementById('cover').classList.contains('gone')",
    { what: `"${text}" and its button` },
  );
}

const ways = [
  { name: 'with Web Locks' },
  {
    name: 'in a browser without Web Locks',
    prepare: (page) => page.evaluateOnNewDocument(() => delete Navigator.prototype.locks),
  },
];

describe('tabs of one address', () => {
  for (const { name, prepare } of ways) {
    test(`${name}, one tab plays, another offers to play, and the tab that gives way stores nothing more`, async () => {
      const context = await shared.browser.createBrowserContext();
      const first = await openTab(context, prepare);
      await gameShown(first, 60000);
      assert.equal(await first.evaluate(() => 'locks' in navigator), !prepare);
      await touch(first, 'Consent/Continue');
      const won = await winAndClaim(first, 1);

      const second = await openTab(context, prepare);
      await offers(second, 'Dustmark is open in another tab.');
      assert.equal(await second.evaluate(() => Module.dataFolder.readable), false, 'the second tab read nothing');
      for (const page of [first, second, first, second]) {
        await page.bringToFront();
        await sleep(300);
      }
      await first.close();

      const third = await openTab(context, prepare);
      assert.equal(await lobby(third, 2), won, 'a new tab resumes where the closed one was');

      await second.bringToFront();
      await (await second.$('#play-here')).tap();
      await offers(third, 'Dustmark moved to another tab.');
      assert.equal(await lobby(second, 2), won, 'the tab that takes over reads the saves afresh');

      // The second tab plays on; the third, shown, hidden and closed, must not store its older copy over that.
      const wonAgain = await winAndClaim(second, 2);
      await third.bringToFront();
      await sleep(300);
      await second.bringToFront();
      await third.close();
      await second.close();
      const fourth = await openTab(context, prepare);
      assert.equal(await lobby(fourth, 3), wonAgain);

      for (const page of [first, second, third, fourth]) assert.deepEqual(complaints(page), []);
      await context.close();
    });
  }

  test('a tab that finds a later reading of the saves than its own stores nothing, tells the game nothing, and says that it gave way', async () => {
    const context = await shared.browser.createBrowserContext();
    const page = await openTab(context);
    await gameShown(page, 60000);
    await waitForStoredSaves(page);
    let before;
    await hideFor(page, 0, {
      whileHidden: async (other) => {
        before = await storedRecords(other, shared.server.url);
        // As a tab would that read the saves since, taking over from this one while the browser had it frozen.
        await other.evaluate(
          () =>
            new Promise((done, fail) => {
              const opening = indexedDB.open('/data');
              opening.onsuccess = () => {
                const storing = opening.result.transaction('FILE_DATA', 'readwrite');
                storing.objectStore('FILE_DATA').put(Date.now() + 60000, 'generation');
                storing.oncomplete = () => done(opening.result.close());
                storing.onabort = () => fail(storing.error);
              };
            }),
        );
      },
    });
    // Shown again, the page goes on to the consent screen's next steps, and each hiding would store.
    await recordStorageTells(page);
    await touch(page, 'Consent/Continue');
    await offers(page, 'Dustmark moved to another tab.');
    let after;
    await hideFor(page, 0, { whileHidden: async (other) => (after = await storedRecords(other, shared.server.url)) });
    await peekUntil(page, '!Module.dataFolder.storing', { what: 'no storing' });
    assert.deepEqual(await page.evaluate(() => window.told), [], 'the game is not told that anything was stored');
    assert.ok(after['/data/consent.json'] === undefined, 'the consent that the page gave afterwards was not stored');
    assert.deepEqual({ ...after, generation: undefined }, { ...before, generation: undefined });
    assert.deepEqual(complaints(page), []);
    await context.close();
  });
});
