// The test-only page, build-web/playtest/: the same game as the site's, and a read-only window into it. The tests act
// on the game only by real touches and keys; these only look.
import { join } from 'node:path';
import { root, sleep, tap } from './browser.mjs';

export const playtestPage = join(root, 'build-web/playtest');

/// The site and the test-only page beside it, as serve() mounts them.
export const mounts = (site) => ({ '/': site, '/playtest/': playtestPage });

/// The game's answer to one line: "state", "ui", "objects [NAME]", "meshes [outline]", "where PATH" or "save" (the
/// files of the data folder, as playtest's `save` reads them). Throws on a refusal.
export async function ask(page, line) {
  const answer = await page.evaluate((text) => JSON.parse(Module.ccall('inspect', 'string', ['string'], [text])), line);
  if (!answer.ok) throw new Error(`"${line}": ${answer.why}`);
  return answer;
}

/// With the page opened as index.html?commands&seed=N&now=TIME, its answer to one of playtest's own lines, as
/// build/playtest gives it: "ok" is false for a refusal.
export async function command(page, line) {
  return page.evaluate((text) => JSON.parse(Module.ccall('command', 'string', ['string'], [text])), line);
}

/// Polls `check` until it gives something other than a falsy value, which it returns; throws after `timeout`.
export async function waitUntil(what, check, { timeout = 60000, every = 100 } = {}) {
  const start = Date.now();
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() - start > timeout) throw new Error(`Waited ${timeout} ms in vain for ${what}`);
    await sleep(every);
  }
}

/// The visible widgets whose path ends in `path`.
export async function widgets(page, path) {
  const { items } = await ask(page, 'ui');
  return items.filter((item) => `/${item.path}`.endsWith(`/${path}`));
}

/// The first visible text of a widget whose path ends in `path`, or undefined.
export async function textOf(page, path) {
  return (await widgets(page, path)).find((item) => item.text)?.text;
}

/// Whether any visible text is `text`.
export async function shows(page, text) {
  const { items } = await ask(page, 'ui');
  return items.some((item) => item.text === text);
}

/// Where a touch presses the widget whose path ends in `path`, once it can be pressed: {x, y} in viewport coordinates.
export async function whenPressable(page, path, timeout) {
  let obstacle;
  try {
    return await waitUntil(`${path} to take a touch`, async () => {
      const where = await ask(page, `where ${path}`);
      obstacle = where.obstacle;
      return where.obstacle ? null : where;
    }, { timeout });
  } catch (error) {
    throw new Error(`${error.message} (${obstacle})`);
  }
}

/// The screen position, in viewport coordinates, of the object at that path; null when it is behind the camera.
export async function screenOf(page, path) {
  const { items } = await ask(page, `objects ${path}`);
  return items[0].screen;
}

/// Waits until the game's data folder has stored every change in the browser's storage.
export async function waitForStoredSaves(page) {
  await waitUntil('the saves to be stored', () =>
    page.evaluate(() => !Module.dataFolder.timer && !Module.dataFolder.storing),
  );
}

/// Waits until the game has run for that many seconds of its own time, however slowly the browser draws; resolves
/// with the game's time that it waited for.
export async function runFor(page, seconds) {
  const { time } = await ask(page, 'state');
  await waitUntil(`${seconds} s of game time`, async () => (await ask(page, 'state')).time >= time + seconds);
  return time + seconds;
}

/// A finger's tap on the widget whose path ends in `path`, once it takes touches and has stayed in its place for
/// `still` seconds of game time. The lobby's buttons and the windows slide in, and a player waits for them: the
/// challenges' button, for one, jumps out, stands there for nearly a second and a half, and then moves back, so that
/// a tap at where it stood in between would miss it.
export async function touchWhenStill(page, path, still = 2) {
  let at = await whenPressable(page, path);
  let since = (await ask(page, 'state')).time;
  for (;;) {
    const time = await runFor(page, 0.25);
    const now = await whenPressable(page, path);
    if (Math.hypot(now.x - at.x, now.y - at.y) > 0.002) {
      at = now;
      since = time;
    } else if (time - since >= still) break;
  }
  await tap(page, at.x, at.y);
}
