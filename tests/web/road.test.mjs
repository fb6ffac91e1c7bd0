// The game's main road on a phone, played by real touches in headless Chromium: consent, the first contract's lobby,
// a shot through the scope, a won level whose reward is claimed, and saves that bring the player back to contract 2
// after a reload and after the browser was killed. The test-only page only watches; every action is a touch, or one
// of the game's own developer keys where the test says so.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import {
  launchBrowser,
  moveTo,
  newProfile,
  openPhone,
  press,
  release,
  removeProfile,
  root,
  sharedServer,
  site,
  tap,
  waitForGame,
} from './support/browser.mjs';
import {
  ask,
  mounts,
  runFor,
  screenOf,
  shows,
  textOf,
  waitForStoredSaves,
  waitUntil,
  whenPressable,
  widgets,
} from './support/playtest_page.mjs';

const screenshots = join(root, 'build-web/screenshots');
const money = 'MONEY_count/Money_count_Text';

const shared = sharedServer(mounts(site));
before(() => mkdirSync(screenshots, { recursive: true }));

/// A browser on a profile of its own. After the test, the browser that it has then is closed and the profile removed.
async function freshBrowser(t) {
  const session = { profile: await newProfile() };
  session.browser = await launchBrowser(session.profile);
  t.after(async () => {
    await session.browser.close();
    await removeProfile(session.profile);
  });
  return session;
}

async function openGame(browser, query = '') {
  const page = await openPhone(browser, `${shared.server.url}playtest/${query}`);
  await waitForGame(page, 60000);
  return page;
}

/// A finger's tap on the widget whose path ends in `path`, once it takes touches.
async function touch(page, path) {
  const { x, y } = await whenPressable(page, path);
  await tap(page, x, y);
}

async function passConsent(page) {
  await touch(page, 'Consent/Continue');
  await waitUntil('the lobby of contract 1', () => shows(page, 'CONTRACT 1'));
}

const number = (text) => Number(text.replace(/[^0-9-]/g, ''));

/// Wins the running level with the developer key 4: a bandit of level 1 walks about, which makes aiming at him by
/// touches impractical in a browser that draws a frame in 50 to 100 ms. Claims the plain reward by touch, and
/// resolves with the money that the next lobby shows, once it is all the victory window promised.
async function winAndClaim(page) {
  const claimed = await winAndTapClaim(page);
  await waitUntil('the lobby of contract 2', () => shows(page, 'CONTRACT 2'));
  await waitUntil('the claimed money', async () => number(await textOf(page, money)) === claimed);
  return claimed;
}

/// The same up to the tap on the claim, which it resolves after, with the money that the lobby is to show.
async function winAndTapClaim(page) {
  await page.keyboard.down('4');
  await waitUntil('the victory window', () => shows(page, 'VICTORY!'));
  await page.keyboard.up('4');
  const claim = await whenPressable(page, 'CLAIM_NO_AD_Button');
  const had = number(await textOf(page, money));
  const bounty = number(await textOf(page, 'Rewards/reward/Reward_Text'));
  const headshot = number(await textOf(page, 'Rewards/headShot/Headshot_Text'));
  assert.ok(bounty > 0, 'level 1 pays a bounty');
  await tap(page, claim.x, claim.y);
  return had + bounty + headshot;
}

/// Notes, in the page's clock, each change of the data folder that the page hears of and the end of each storing.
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
    if (storing && storing === folder.storing) window.storings.push({ stored: performance.now(), failed: !!error });
    stored(storing, error);
  };
}

test('a touch on CONTINUE passes consent, and the lobby offers contract 1', async (t) => {
  const { browser } = await freshBrowser(t);
  const page = await openGame(browser);
  await waitUntil('a first start to ask for consent', () => shows(page, 'WELCOME, STRANGER'));
  await passConsent(page);
  assert.equal((await ask(page, 'state')).scene, 'level_1');
  assert.deepEqual(await widgets(page, 'Consent/Continue'), []);
  assert.equal(await textOf(page, money), '0');
  await page.screenshot({ path: join(screenshots, 'lobby.png') });
  assert.deepEqual(page.problems, []);
});

test('the fire button held opens the scope, a drag aims at the target, and the release hits it', async (t) => {
  const { browser } = await freshBrowser(t);
  const page = await openGame(browser);
  await passConsent(page);

  const button = await whenPressable(page, 'HELPER/button');
  await press(page, button.x, button.y);
  await waitUntil('the scope', async () => (await textOf(page, 'SCOPE/EXIT_btn')) === 'COVER');
  assert.deepEqual(await widgets(page, 'HELPER/button'), [], 'the fire button gives way to the scope');

  // The target stands still in the saloon's door. The finger moves a share of the way that its chest is from the
  // crosshair at each step: the view turns several times as far as the finger, and follows it with some lag. A bandit
  // walks past the door, and a passer-by may too: the finger lets go only while neither is near the line of fire.
  const target = 'Level_stuff/human/Target/Armature/Hips/Spine';
  const chest = async () => {
    const spine = await screenOf(page, target);
    const head = await screenOf(page, `${target}/head`);
    return [(spine[0] + head[0]) / 2 - 0.5, (spine[1] + head[1]) / 2 - 0.5];
  };
  const inTheWay = async () => {
    for (const other of ['Bandit', 'Bandit_rifle', 'PasserBy']) {
      const at = await screenOf(page, `Level_stuff/human/${other}/Armature/Hips`);
      if (at && Math.abs(at[0] - 0.5) < 0.2) return other;
    }
    return null;
  };
  const finger = [button.x, button.y];
  let steady = 0;
  for (let step = 0; step < 200; ++step) {
    const [dx, dy] = await chest();
    const onTarget = Math.abs(dx) < 0.01 && Math.abs(dy) < 0.01;
    steady = onTarget && !(await inTheWay()) ? steady + 1 : 0;
    if (steady === 2) break;
    finger[0] += dx * 0.12;
    finger[1] += dy * 0.25;
    await moveTo(page, finger[0], finger[1]);
    await runFor(page, 0.15);
  }
  assert.equal(steady, 2, `the crosshair stays on the target's chest, off by ${await chest()}, with nobody in the way`);
  await page.screenshot({ path: join(screenshots, 'scope.png') });

  await release(page);
  const damage = await waitUntil('the damage that the shot did', async () =>
    (await widgets(page, 'textDamage/Face/Text')).find((item) => number(item.text) > 0),
  );
  assert.ok(number(damage.text) > 0);
  assert.deepEqual(page.problems, []);
});

test('level 1 won and its reward claimed by touch resume at contract 2 with that money after a reload', async (t) => {
  const { browser } = await freshBrowser(t);
  const page = await openGame(browser, '?dev');
  await passConsent(page);
  const claimed = await winAndClaim(page);
  assert.ok(claimed > 0);

  await page.reload();
  await waitForGame(page, 60000);
  await waitUntil('the lobby of contract 2 after the reload', () => shows(page, 'CONTRACT 2'));
  assert.equal((await ask(page, 'state')).scene, 'level_2');
  assert.equal(number(await textOf(page, money)), claimed);
  assert.deepEqual(page.problems, []);
});

/// Ends the browser as a phone ends it: its process dies, with no time to store anything more.
async function killBrowser(session) {
  const chromium = session.browser.process();
  const exited = new Promise((done) => chromium.once('exit', done));
  chromium.kill('SIGKILL');
  await exited;
}

/// A new browser on the same profile finds the lobby of contract 2 with the money claimed.
async function resumesAtContract2(session, claimed) {
  session.browser = await launchBrowser(session.profile);
  const resumed = await openGame(session.browser, '?dev');
  await waitUntil('the lobby of contract 2 in the new browser', () => shows(resumed, 'CONTRACT 2'));
  assert.equal((await ask(resumed, 'state')).scene, 'level_2');
  assert.equal(number(await textOf(resumed, money)), claimed);
  assert.deepEqual(resumed.problems, []);
}

test('a browser killed right after a claim resumes at contract 2 with that money', async (t) => {
  const session = await freshBrowser(t);
  const page = await openGame(session.browser, '?dev');
  await passConsent(page);
  const claimed = await winAndClaim(page);
  // Once the browser's storage holds what the game wrote, nothing of the browser is asked to close: its process dies.
  await waitForStoredSaves(page);
  assert.deepEqual(page.problems, []);
  await killBrowser(session);

  await resumesAtContract2(session, claimed);
});

// As a phone ends a page that was swiped away: the browser's process dies a tenth of a second after the claim, with no
// time to store anything more. The win was stored as it was won; the coins only count it in.
test('a browser killed a tenth of a second after the claim resumes at contract 2 with that money', async (t) => {
  const session = await freshBrowser(t);
  const page = await openGame(session.browser, '?dev');
  await passConsent(page);
  await page.evaluate(watchStorings);
  const pressed = await page.evaluate(() => performance.now());
  const claimed = await winAndTapClaim(page);
  const tapped = await page.evaluate(() => performance.now());
  await new Promise((done) => setTimeout(done, 100));
  const storings = await page.evaluate(() => window.storings);
  await killBrowser(session);
  const since = (moment) => (moment - pressed).toFixed(0);
  t.diagnostic(`from the key that wins, in ms: claim tapped at ${since(tapped)}; ${storings
    .map((event) => (event.changed !== undefined ? `changed ${since(event.changed)}` : `stored ${since(event.stored)}`))
    .join(', ')}`);
  assert.ok(storings.every((event) => !event.failed));

  await resumesAtContract2(session, claimed);
});
