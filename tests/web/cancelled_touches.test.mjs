// A finger that the phone takes back, for a call, the notification shade or a system gesture, reaches the page as a
// touchcancel, which the game's touch library reports as a lift. Each control is worked here by a real touch that
// the browser then cancels (CDP's touchCancel), and the gesture must end with nothing done: no shot, no button, no
// throw of the store's shelves, no turn of the curve bullet and no step of the hero after it.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  canvasPoint,
  launchBrowser,
  newProfile,
  openPhone,
  removeProfile,
  sharedServer,
  site,
  waitForGame,
} from './support/browser.mjs';
import {
  ask,
  mounts,
  runFor,
  shows,
  touchWhenStill as touch,
  waitUntil,
  whenPressable,
  widgets,
} from './support/playtest_page.mjs';
import { fixtures, plantSaves } from './support/saves.mjs';

const shared = sharedServer(mounts(site));

/// The game on a browser of its own, on a fresh player or on the save of contract 21 (fixtures/README.md).
async function openGame(t, { query = '', saves } = {}) {
  const profile = await newProfile();
  const browser = await launchBrowser(profile);
  t.after(async () => {
    await browser.close();
    await removeProfile(profile);
  });
  if (saves) await plantSaves(browser, `${shared.server.url}playtest/manifest.webmanifest`, join(fixtures, saves));
  const page = await openPhone(browser, `${shared.server.url}playtest/${query}`);
  await waitForGame(page, 60000);
  return page;
}

/// One finger of the touch screen, driven through the browser's own protocol, which can also cancel it.
async function fingerOn(page) {
  const session = await page.createCDPSession();
  let at;
  const send = (type, points) => session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    async down(x, y) {
      at = { ...(await canvasPoint(page, x, y)), id: 1 };
      await send('touchStart', [at]);
    },
    async move(x, y) {
      at = { ...(await canvasPoint(page, x, y)), id: 1 };
      await send('touchMove', [at]);
    },
    lift: () => send('touchEnd', []),
    cancel: () => send('touchCancel', []),
  };
}

async function heroShop(page) {
  await touch(page, 'Buttons/Button_shop');
  await waitUntil("the hero's shop", () => whenPressable(page, 'Slot_iventory_1/Open'));
  await runFor(page, 1);
}

const rows = [
  {
    name: 'the fire button: the scope goes down with no shot',
    // The first level's view from cover falls on a bandit, whom a lift there hits; the developer's log tells a hit.
    query: '?dev',
    async work(page, finger) {
      await touch(page, 'Consent/Continue');
      const button = await whenPressable(page, 'HELPER/button');
      await finger.down(button.x, button.y);
      await waitUntil('the scope', () => shows(page, 'COVER'));
      await runFor(page, 1.5);
      const from = page.lines.length;
      await finger.cancel();
      await waitUntil('the fire button again', () => whenPressable(page, 'HELPER/button'));
      await runFor(page, 1);
      assert.deepEqual(page.lines.slice(from).filter((line) => /_fullDamage:/.test(line)), []);
    },
  },
  {
    name: "a button: the hero's shop stays shut",
    saves: 'level-21',
    async work(page, finger) {
      const button = await whenPressable(page, 'Buttons/Button_shop');
      await runFor(page, 1);
      await finger.down(button.x, button.y);
      await runFor(page, 0.3);
      await finger.cancel();
      await runFor(page, 1.5);
      assert.deepEqual(await widgets(page, 'Slot_iventory_1/Open'), []);
      await heroShop(page); // which a tap there opens
    },
  },
  {
    // A browser that draws in software here takes about a fifth of a second of the game's time for each frame, so that
    // a finger rests for many ticks between its last move and its end and leaves no speed to throw with: whether a
    // cancelled throw glides is for the desktop's test. Here the drag ends where the finger was taken, and buys nothing.
    name: "the store's shelves: a cancelled drag leaves them where the finger was taken",
    saves: 'level-21',
    async work(page, finger) {
      await touch(page, 'Tab_store');
      const pack = 'money_pack1/Button_money';
      await waitUntil('the store', () => whenPressable(page, pack));
      await runFor(page, 1);
      const shelf = async () => (await widgets(page, pack))[0].y;
      const from = await shelf();
      // From the bundles' row, up by a twelfth of the screen.
      await finger.down(0.5, 0.45);
      for (let step = 1; step <= 4; ++step) await finger.move(0.5, 0.45 + 0.02 * step);
      await finger.cancel();
      await runFor(page, 0.2);
      const left = await shelf();
      assert.ok(left - from > 0.05, 'the finger dragged them');
      await runFor(page, 1.5);
      assert.ok(Math.abs((await shelf()) - left) < 0.002);
      assert.ok(!(await shows(page, 'BUY')), 'no window of a purchase');
    },
  },
  {
    name: 'the curve bullet: it flies straight on from where the finger was taken',
    saves: 'level-21',
    async work(page, finger) {
      await touch(page, 'Button_challenges');
      await touch(page, 'Slot_curve_bullet/Button_Start');
      await waitUntil('the curve bullet', async () => (await ask(page, 'state')).scene === 'level_curve_1');
      await waitUntil('its fire button', () => shows(page, 'TAP TO FIRE'));
      await touch(page, 'HELPER/button');
      const bullet = async () => (await ask(page, 'objects SlowBulletMod/bullet')).items[0].position;
      // Its way, as a direction on the ground, over a few hundredths of a second of the game's slowed time: about a
      // metre, of the few dozen that it has before it hits something.
      const heading = async () => {
        const from = await bullet();
        await runFor(page, 0.03);
        const to = await bullet();
        return Math.atan2(to[0] - from[0], to[2] - from[2]) * (180 / Math.PI);
      };
      await waitUntil('the bullet to be steered', () => shows(page, 'DRAG TO STEER'));
      const launched = await heading();
      await finger.down(0.5, 0.5);
      for (let step = 1; step <= 4; ++step) await finger.move(0.5 + 0.03 * step, 0.5);
      await finger.cancel();
      const taken = await heading();
      assert.ok(Math.abs(taken - launched) > 1, `the finger steered it, from ${launched} to ${taken} degrees`);
      assert.ok(Math.abs((await heading()) - taken) < 0.5);
    },
  },
  {
    name: "the town's stick: the hero stops where the finger was taken",
    saves: 'level-21',
    async work(page, finger) {
      await touch(page, 'Button_town');
      await waitUntil('the hint to drag', () => shows(page, 'DRAG TO MOVE'));
      const hero = async () => (await ask(page, 'objects Hero')).items[0].position;
      const from = await hero();
      await finger.down(0.5, 0.3);
      for (let step = 1; step <= 4; ++step) await finger.move(0.5, 0.3 + 0.02 * step);
      await waitUntil('the hero to walk', async () => Math.hypot(...(await hero()).map((x, i) => x - from[i])) > 0.5);
      await finger.cancel();
      await runFor(page, 0.3);
      const stopped = await hero();
      await runFor(page, 1);
      assert.ok(Math.hypot(...(await hero()).map((x, i) => x - stopped[i])) < 0.05);
    },
  },
];

for (const row of rows) {
  test(row.name, async (t) => {
    const page = await openGame(t, row);
    await row.work(page, await fingerOn(page));
    // The touch library asks the browser to cancel the default of every touch event, which for a touchcancel the
    // browser cannot do and says so.
    const unstoppable = /^Ignored attempt to cancel a touchcancel event with cancelable=false/;
    assert.deepEqual(page.problems.filter((problem) => !unstoppable.test(problem)), []);
  });
}
