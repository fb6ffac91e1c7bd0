// The player's progress in the browser, whatever befalls it: Chromium killed at random instants while money changes
// hands, and a quota too small to store anything. The test-only page only watches; every action is a touch, or one of
// the game's own developer keys where the test says so.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  canvasPoint,
  launchBrowser,
  newProfile,
  openPhone,
  removeProfile,
  root,
  sharedServer,
  site,
  sleep,
  tap,
  waitForGame,
} from './support/browser.mjs';
import {
  ask,
  mounts,
  runFor,
  shows,
  textOf,
  waitForStoredSaves,
  waitUntil,
  whenPressable,
  widgets,
} from './support/playtest_page.mjs';
import { fixtures, plantSaves } from './support/saves.mjs';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

const screenshots = join(root, 'build-web/screenshots');

const shared = sharedServer(mounts(site));

const number = (text) => Number(String(text).replace(/[^0-9-]/g, ''));

/// A generator of its own, so that a failure can be played again with the seed that the test names.
function randomFrom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
    mixed = (mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed)) ^ mixed;
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 4294967296;
  };
}

/// A phone's screen at a pixel ratio of 1: drawn in software, one of 3 would slow each touch several times over.
const plainPhone = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

async function openGame(browser) {
  const page = await openPhone(browser, `${shared.server.url}playtest/?dev`, plainPhone);
  await waitForGame(page, 60000);
  return page;
}

/// A finger's tap on the widget whose path ends in `path`, once it takes touches; `seen.start` is set as the finger
/// goes down when `seen` is given.
async function touch(page, path, seen) {
  const { x, y } = await whenPressable(page, path);
  if (seen) seen.start = Date.now();
  await tap(page, x, y);
}

/// Waits for the lobby, and until the browser's storage holds what the game has written since it started.
async function inTheLobby(page) {
  await waitUntil('the lobby', async () => (await widgets(page, 'Contract_text_mesh')).length > 0);
  await waitForStoredSaves(page);
}

/// What the player owns, as the game's files in the browser's memory hold it.
async function holdings(page) {
  const { main, arcade } = await ask(page, 'save');
  return {
    level: main.currLevel,
    money: main.money,
    gold: main.moneyGold,
    faces: main.FaceOpenData.filter((face) => face.Open).length,
    visited: !!arcade && !arcade.FirstLoad,
  };
}

/// Ends the browser as a phone ends it: its process dies, with no time to store anything more.
async function killBrowser(browser) {
  const chromium = browser.process();
  const exited = new Promise((done) => chromium.once('exit', done));
  chromium.kill('SIGKILL');
  await exited;
}

/// The sequences that change money, each from the lobby. `act` does what a player does, noting in `seen` what the
/// game showed on the way; `outcomes` gives the holdings that may be found after a kill at any instant of it, the
/// one from before and the one from after. `killWithinMs` is how long after its start the kill may come; by then the
/// sequence is over and stored.
const sequences = {
  pack: {
    killWithinMs: 3000,
    async act(page, seen) {
      await touch(page, 'Footer/Bar/Tabs/Tab_store');
      // The money packs are below the bundles: a finger pushes the shelves up, once the store has come in.
      await whenPressable(page, 'InAppShop/Close');
      await runFor(page, 0.5);
      const from = await canvasPoint(page, 0.5, 0.3);
      const to = await canvasPoint(page, 0.5, 0.75);
      await page.touchscreen.touchStart(from.x, from.y);
      for (let step = 1; step <= 3; ++step) {
        await page.touchscreen.touchMove(from.x, from.y + ((to.y - from.y) * step) / 3);
      }
      // The finger rests before it lifts, so that the shelves stop where it left them, with no throw.
      await runFor(page, 0.3);
      await page.touchscreen.touchEnd();
      seen.pack = number(await textOf(page, 'money_pack1/Text_count'));
      await touch(page, 'money_pack1/Button_money');
      await touch(page, 'Store/Buy', seen);
    },
    outcomes: (had, seen) => [had, { ...had, money: had.money + seen.pack }],
  },
  face: {
    killWithinMs: 2500,
    async act(page, seen) {
      await touch(page, 'Footer/Bar/Tabs/Tab_hero');
      await touch(page, 'HeroShop/Window/Tabs/Tab_faces');
      const price = await waitUntil('the price of a face', () => textOf(page, 'Page_face/Button_unlock/Text_value'));
      seen.price = number(price);
      if (seen.price > seen.had.money) {
        seen.skipped = true;
        return;
      }
      await touch(page, 'Page_face/Button_unlock', seen);
    },
    outcomes: (had, seen) => [had, { ...had, money: had.money - seen.price, faces: had.faces + 1 }],
  },
  win: {
    killWithinMs: 5000,
    async act(page, seen) {
      seen.start = Date.now();
      await page.keyboard.down('4');
      await waitUntil('the victory window', () => shows(page, 'VICTORY!'));
      await page.keyboard.up('4');
      const claim = await whenPressable(page, 'CLAIM_NO_AD_Button');
      seen.reward =
        number(await textOf(page, 'Rewards/reward/Reward_Text')) +
        number(await textOf(page, 'Rewards/headShot/Headshot_Text'));
      seen.gold = number(await textOf(page, 'Rewards/gold/Headshot_Text'));
      await tap(page, claim.x, claim.y);
    },
    // The reward is what the victory window showed; a kill before it showed lets any gain count.
    outcomes: (had, seen, found) => [
      had,
      {
        ...had,
        level: had.level + 1,
        money: had.money + (seen.reward ?? Math.max(found.money - had.money, 1)),
        gold: had.gold + (seen.gold ?? Math.max(found.gold - had.gold, 0)),
      },
    ],
  },
  town: {
    killWithinMs: 7000,
    async act(page, seen) {
      if (!seen.had.visited && seen.had.money !== seen.firstVisitFrom) {
        seen.skipped = true; // the test knows what the first visit makes only of the planted saves' money
        return;
      }
      await touch(page, 'Buttons/Button_town', seen);
    },
    // The first visit sets the money as the test learned from a visit of its own; a later one changes nothing.
    outcomes: (had, seen) => [had, { ...had, visited: true, money: had.visited ? had.money : seen.firstVisitMoney }],
  },
};

/// What the first visit to the town makes of the planted saves' money, from a visit in a browser of its own.
async function firstVisitMoney(browser, fixture) {
  const context = await browser.createBrowserContext();
  await plantSaves(context, `${shared.server.url}manifest.webmanifest`, fixture);
  const page = await openGame(context);
  await inTheLobby(page);
  await touch(page, 'Buttons/Button_town');
  await waitUntil('the town', async () => (await ask(page, 'state')).scene === 'level_arcade_1');
  await waitForStoredSaves(page);
  const { money } = await holdings(page);
  await context.close();
  return money;
}

/// One player on a profile of its own, from the planted saves through the sequences of `order`, again and again until
/// `kills`: each killed at a random instant and the profile opened again by a new browser, which must find the holdings
/// from before it or from after it. `firstVisit` is what the first visit to the town makes of the planted money.
/// Resolves with what each kill found.
async function playKilled(fixture, order, kills, random, firstVisit) {
  const profile = await newProfile();
  let browser = await launchBrowser(profile);
  const findings = [];
  try {
    await plantSaves(browser, `${shared.server.url}manifest.webmanifest`, fixture);
    let page = await openGame(browser);
    await inTheLobby(page);
    let had = await holdings(page);
    firstVisit.from = had.money;
    for (let at = 0; findings.length < kills; ++at) {
      assert.ok(at < 3 * kills, 'the sequences can go on');
      const name = order[at % order.length];
      const sequence = sequences[name];
      const seen = { had, firstVisitFrom: firstVisit.from, firstVisitMoney: firstVisit.money };
      // More of the kills fall early, where the files change; one in five comes once the sequence is over, which must
      // then have changed the holdings.
      const late = random() < 0.2;
      const killAfterMs = late ? sequence.killWithinMs : Math.round(random() ** 2 * sequence.killWithinMs);
      const acting = sequence.act(page, seen).catch((error) => (seen.failed = error));
      await waitUntil(`the ${name} to begin`, () => seen.start || seen.skipped || seen.failed, { every: 5 });
      if (seen.failed && !seen.start) throw seen.failed;
      if (seen.skipped) {
        await page.reload();
        await waitForGame(page, 60000);
        await inTheLobby(page);
        continue;
      }
      await sleep(killAfterMs - (Date.now() - seen.start));
      await killBrowser(browser);
      const startToKill = Date.now() - seen.start;
      await acting;
      assert.deepEqual(page.problems, [], `before the kill in the ${name}`);

      browser = await launchBrowser(profile);
      page = await openGame(browser);
      await inTheLobby(page);
      const found = await holdings(page);
      const outcomes = sequence.outcomes(had, seen, found);
      const which = outcomes.findIndex((outcome) => JSON.stringify(outcome) === JSON.stringify(found));
      findings.push(`${name} at ${startToKill} ms: ${['before', 'after'][which] ?? 'WRONG'}`);
      assert.notEqual(
        which,
        -1,
        `${name} killed ${startToKill} ms in: found ${JSON.stringify(found)}, not one of ${JSON.stringify(outcomes)}`,
      );
      if (late) assert.deepEqual(found, outcomes[1], `${name} killed once it was over`);
      had = found;
    }
    assert.deepEqual(page.problems, []);
    return findings;
  } finally {
    await browser.close().catch(() => {});
    await removeProfile(profile);
  }
}

test('Chromium killed at random instants while money changes hands loses nothing and pays nothing twice', async (t) => {
  const seed = Number(process.env.DUSTMARK_KILL_SEED) || Date.now() % 1000000;
  t.diagnostic(`kill instants from seed ${seed} (DUSTMARK_KILL_SEED=${seed} plays them again)`);
  const random = randomFrom(seed);
  const fixture = join(fixtures, 'level-21');
  const referenceProfile = await newProfile();
  const reference = await launchBrowser(referenceProfile);
  const firstVisit = { money: await firstVisitMoney(reference, fixture) };
  await reference.close();
  await removeProfile(referenceProfile);

  // Two players at once, to keep the time down. The packs pay for the faces; the town's first visit comes early, and
  // its later visits change nothing.
  const order = ['town', 'town', 'pack', 'face', 'win', 'pack', 'town', 'face', 'win'];
  const kills = Number(process.env.DUSTMARK_KILLS) || 15;
  const findings = await Promise.all([0, 1].map(() => playKilled(fixture, order, kills, random, firstVisit)));
  for (const [player, found] of findings.entries()) t.diagnostic(`player ${player + 1}: ${found.join('; ')}`);
  const killed = findings.flat().length;
  assert.ok(killed >= 30, `${killed} kills`);
});

/// The texts of the notice that progress is not being kept, while it shows.
async function savingNotice(page) {
  const { items } = await ask(page, 'ui');
  return items.filter((item) => /(^|\/)saving_notice\//.test(item.path) && item.text).map((item) => item.text);
}

test('a quota too small for the saves: a won level shows the notice, play goes on, and room again stores it all', async (t) => {
  const profile = await newProfile();
  let browser = await launchBrowser(profile);
  t.after(async () => {
    await browser.close().catch(() => {});
    await removeProfile(profile);
  });
  // The saves of contract 1 are stored first: a browser heeds a new quota only for storage that it has not used yet.
  let page = await openGame(browser);
  await touch(page, 'Consent/Continue');
  await waitUntil('the lobby of contract 1', () => shows(page, 'CONTRACT 1'));
  await waitForStoredSaves(page);
  await browser.close();

  browser = await launchBrowser(profile);
  page = await openPhone(browser, 'about:blank', plainPhone);
  const quota = await page.createCDPSession();
  const origin = shared.server.url.slice(0, -1);
  await quota.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 }); // 0 would mean no limit
  await page.goto(`${shared.server.url}playtest/?dev`);
  await waitForGame(page, 60000);
  await waitUntil('the lobby of contract 1', () => shows(page, 'CONTRACT 1'));

  await page.keyboard.down('4');
  await waitUntil('the victory window', () => shows(page, 'VICTORY!'));
  await page.keyboard.up('4');
  const claim = await whenPressable(page, 'CLAIM_NO_AD_Button');
  const won = await holdings(page);
  assert.equal(won.level, 2, 'the win is in the game files in memory');
  await tap(page, claim.x, claim.y);
  const notice = await waitUntil('the notice', () => savingNotice(page).then((texts) => texts.length && texts));
  assert.equal(notice[0], 'PROGRESS CANNOT BE SAVED: THE STORAGE IS FULL');
  mkdirSync(screenshots, { recursive: true });
  await page.screenshot({ path: join(screenshots, 'saving-notice.png') });

  // Play goes on with what the game holds: the next contract, the money won, and the fire button under a finger.
  await waitUntil('the lobby of contract 2', () => shows(page, 'CONTRACT 2'));
  const shownMoney = async () => number(await textOf(page, 'MONEY_count/Money_count_Text'));
  await waitUntil('the money won', async () => (await shownMoney()) === won.money);
  await whenPressable(page, 'HELPER/button');

  // Room again: the next try stores everything since, the game hears so, and the notice is gone.
  await quota.send('Storage.overrideQuotaForOrigin', { origin });
  await waitUntil(
    'the game to hear that its progress is stored',
    () => page.evaluate(() => Module.dataFolder.trouble === 0 && !Module.dataFolder.storing),
    { timeout: 15000 },
  );
  await waitUntil('the notice to go', async () => (await savingNotice(page)).length === 0, { timeout: 2000 });
  await waitForStoredSaves(page);
  await killBrowser(browser);

  browser = await launchBrowser(profile);
  page = await openGame(browser);
  await waitUntil('the lobby of contract 2 in a new browser', () => shows(page, 'CONTRACT 2'));
  const kept = await holdings(page);
  assert.deepEqual({ level: kept.level, money: kept.money }, { level: won.level, money: won.money });
  assert.deepEqual(page.problems, []);
});
