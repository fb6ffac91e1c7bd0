// Every mode of the game, reached on a phone by touch from the lobby as a player reaches it: a sniper contract of the
// second world and its scope, the hero's shop, the curve bullet, the shooter and the deathmatch under Challenges, and
// the town. Each must load, run and draw with no error in the console. The browser starts from a save of contract 21,
// by which all of them are open (fixtures/README.md).
//
// With DUSTMARK_SCREENSHOTS set to a folder, the same visits are made at 390 x 844, 412 x 915 and 768 x 1024, each at
// a pixel ratio of 3, and a screenshot of every one is written there, in a folder for each size, to be looked at.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  launchBrowser,
  newProfile,
  openPhone,
  phone,
  press,
  release,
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
  textOf,
  touchWhenStill as touch,
  waitUntil,
  whenPressable,
  widgets,
} from './support/playtest_page.mjs';
import { fixtures, plantSaves } from './support/saves.mjs';

const screenshots = process.env.DUSTMARK_SCREENSHOTS;
const sizes = screenshots
  ? [phone, { ...phone, width: 412, height: 915 }, { ...phone, width: 768, height: 1024 }]
  : [phone];

const shared = sharedServer(mounts(site));

/// The game on a browser of its own, whose storage holds the save of contract 21 before the game starts; its lobby
/// is up. After the test the browser is closed and its profile removed.
async function openContract21(t, viewport) {
  const profile = await newProfile();
  const browser = await launchBrowser(profile);
  t.after(async () => {
    await browser.close();
    await removeProfile(profile);
  });
  // Any document of the site has its storage.
  await plantSaves(browser, `${shared.server.url}playtest/manifest.webmanifest`, join(fixtures, 'level-21'));
  const page = await openPhone(browser, `${shared.server.url}playtest/`, viewport);
  await waitForGame(page, 60000);
  await waitUntil('the lobby of contract 21', () => shows(page, 'CONTRACT 21'));
  return page;
}

/// The page as a coarse grid of 54 x 117 cells, each cell's colour with five bits to each channel; and a screenshot
/// of it written to the folder of its size, when one is asked for.
async function look(page, name) {
  const { width, height, deviceScaleFactor } = page.viewport();
  if (screenshots && name) {
    const folder = join(screenshots, `${width}x${height}`);
    mkdirSync(folder, { recursive: true });
    await page.screenshot({ path: join(folder, `${name}.png`) });
  }
  const small = await page.screenshot({
    clip: { x: 0, y: 0, width, height, scale: 54 / (width * deviceScaleFactor) },
    encoding: 'base64',
  });
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (letter) => letter.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const grid = new OffscreenCanvas(54, 117).getContext('2d');
    grid.drawImage(image, 0, 0, 54, 117);
    const { data } = grid.getImageData(0, 0, 54, 117);
    const cells = [];
    for (let at = 0; at < data.length; at += 4) {
      cells.push((data[at] >> 3) * 1024 + (data[at + 1] >> 3) * 32 + (data[at + 2] >> 3));
    }
    return cells;
  }, small);
}

/// That the page shows a picture of many colours, and that it changes as the game's time goes on. A page that draws
/// nothing, or only a cleared canvas, has a colour or two; one whose drawing has stopped stays as it was.
async function assertDraws(page, name) {
  const first = await look(page, name);
  const colours = new Set(first).size;
  assert.ok(colours > 40, `${name} is drawn (${colours} colours)`);
  await runFor(page, 1);
  const then = await look(page);
  const changed = then.filter((cell, at) => cell !== first[at]).length;
  assert.ok(changed > 0, `${name} is drawn again as the game runs`);
}

/// The ways into the other modes, each a few touches from the lobby, and what each shows once it runs.
const modes = [
  {
    name: 'the curve bullet',
    touches: ['Button_challenges', 'Slot_curve_bullet/Button_Start'],
    scene: 'level_curve_1',
    shows: async (page) => (await textOf(page, 'HELPER/Helper/Text')) === 'TAP TO FIRE',
  },
  {
    name: 'the shooter',
    touches: ['Button_challenges', 'Slot_shooter/Button_Start'],
    scene: 'shooter_desert',
    shows: (page) => shows(page, 'MISSION 1'),
  },
  {
    name: 'the deathmatch',
    touches: ['Button_challenges', 'Slot_deathmatch/Button_Start'],
    scene: 'deathmatch',
    // The match's clock counts down from a minute.
    shows: async (page) => /^00:[0-5]\d$/.test((await textOf(page, 'Clock/Time')) ?? ''),
    running: async (page) => {
      const seconds = async () => Number((await textOf(page, 'Clock/Time')).slice(3));
      const before = await seconds();
      await waitUntil('the clock of the match to count down', async () => (await seconds()) < before);
    },
  },
  {
    name: 'the town',
    touches: ['Button_town'],
    scene: 'level_arcade_1',
    shows: async (page) => (await textOf(page, 'Quest/Quests/Text')) === 'Walk over to the empty lot',
  },
];

for (const viewport of sizes) {
  const size = `${viewport.width}x${viewport.height}`;

  test(`at ${size}, contract 21's lobby draws, and the fire button held by touch opens its scope`, async (t) => {
    const page = await openContract21(t, viewport);
    await assertDraws(page, 'lobby');
    const button = await whenPressable(page, 'HELPER/button');
    await press(page, button.x, button.y);
    await waitUntil('the scope', async () => (await textOf(page, 'SCOPE/EXIT_btn')) === 'COVER');
    await runFor(page, 0.5);
    await assertDraws(page, 'scope');
    await release(page);
    assert.equal((await ask(page, 'state')).scene, 'level_21');
    assert.deepEqual(page.problems, []);
  });

  test(`at ${size}, the hero's shop opens by touch from the lobby and draws`, async (t) => {
    const page = await openContract21(t, viewport);
    await touch(page, 'Buttons/Button_shop');
    const hero = () => textOf(page, 'HeroShop/Window/Page_hero/Name');
    await waitUntil("the hero's shop", async () => (await hero()) === 'Drifter');
    await waitUntil('the shop to take touches', async () => (await widgets(page, 'HeroShop/Window/Close_shop')).length);
    await runFor(page, 1);
    await assertDraws(page, 'shop');
    assert.deepEqual(page.problems, []);
  });

  for (const mode of modes) {
    test(`at ${size}, ${mode.name} opens by touch from the lobby, runs and draws`, async (t) => {
      const page = await openContract21(t, viewport);
      for (const path of mode.touches) await touch(page, path);
      await waitUntil(`the scene ${mode.scene}`, async () => (await ask(page, 'state')).scene === mode.scene);
      await waitUntil(`what ${mode.name} shows`, () => mode.shows(page));
      await runFor(page, 1);
      await assertDraws(page, mode.scene);
      await mode.running?.(page);
      assert.deepEqual(page.problems, []);
    });
  }
}
