// A browser that is killed right after the first level's claim, as a phone ends a page that was swiped away, and
// started again on the same profile: the game resumes at the second level with the first one's money. The claim is a
// real touch; the win comes from the developer key 4 of the ?dev page.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { after, before, test } from 'node:test';
import { launchBrowser, newProfile, removeProfile, serve, site, sleep, tap, waitForGame } from './support/browser.mjs';
import { openPage, passConsent } from './support/page.mjs';
import { mounts, shows, waitUntil, whenPressable } from './support/playtest_page.mjs';

let server;
before(async () => {
  server = await serve(mounts(site));
});
after(() => server?.close());

/// Notes when the page hears of a change of the data folder and when each storing of it ends.
function watchStorings() {
  const folder = Module.dataFolder;
  window.storings = [];
  const changed = folder.changed.bind(folder);
  folder.changed = () => {
    window.storings.push({ changed: performance.now() });
    changed();
  };
  const stored = folder.stored.bind(folder);
  folder.stored = (storing, error) => {
    if (storing && storing === folder.storing) window.storings.push({ stored: performance.now(), error: !!error });
    stored(storing, error);
  };
}

test('a browser killed a tenth of a second after the claim resumes at the next level with its money', async (t) => {
  const profile = await newProfile();
  t.after(() => removeProfile(profile));

  const first = await launchBrowser(profile);
  let killed = false;
  t.after(async () => {
    if (!killed) await first.close();
  });
  const page = await openPage(first, `${server.url}playtest/?dev`);
  await waitForGame(page, 60000);
  await passConsent(page);
  await waitUntil('the first contract', () => shows(page, 'CONTRACT 1'));
  await page.evaluate(watchStorings);
  const won = await page.evaluate(() => performance.now());
  await page.keyboard.press('4');
  const claim = await whenPressable(page, 'CLAIM_NO_AD_Button');
  await tap(page, claim.x, claim.y);
  const claimed = await page.evaluate(() => performance.now());
  await sleep(100);
  const storings = await page.evaluate(() => window.storings);
  const process = first.process();
  const exited = once(process, 'exit');
  process.kill('SIGKILL');
  await exited;
  killed = true;
  // How long the browser takes to store what the game writes, from the key that wins (in ms).
  const since = (moment) => (moment - won).toFixed(1);
  t.diagnostic(`claimed at ${since(claimed)}; ${storings.map((event) =>
    event.changed !== undefined ? `changed ${since(event.changed)}` : `stored ${since(event.stored)}`).join(', ')}`);

  const second = await launchBrowser(profile);
  t.after(() => second.close());
  const again = await openPage(second, `${server.url}playtest/`);
  await waitForGame(again, 60000);
  await waitUntil('the second contract', () => shows(again, 'CONTRACT 2'));
  assert.ok(await shows(again, '140'), 'the first contract pays 140');
});
