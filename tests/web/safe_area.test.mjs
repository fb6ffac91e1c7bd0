// A phone's notch, rounded corners and home bar. The page is laid out under them, as a home-screen app with a
// translucent status bar is, and the game must keep to the part of the screen that they leave free: the lobby's top
// row of buttons and counters would otherwise sit under the status bar, and the footer under the home bar.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  launchBrowser,
  newProfile,
  openPhone,
  phone,
  removeProfile,
  sharedServer,
  site,
  sleep,
  tap,
  waitForGame,
} from './support/browser.mjs';
import { mounts, shows, waitUntil, whenPressable } from './support/playtest_page.mjs';

const shared = sharedServer(mounts(site));

/// Where the canvas is on the page, and its buffer.
const canvasNow = (page) =>
  page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const { x, y, width, height } = canvas.getBoundingClientRect();
    return { x, y, width, height, buffer: [canvas.width, canvas.height] };
  });

/// The free part of `screen` within `insets`: all of it in portrait, a column of 3:4 in its middle in landscape.
/// Its buffer is its size times the pixel ratio, at most about 1080 x 2340 pixels.
function freePart(screen, { top, right, bottom, left }) {
  const height = screen.height - top - bottom;
  const width = Math.min(screen.width - left - right, height * 0.75);
  const ratio = Math.min(screen.deviceScaleFactor, Math.sqrt((1080 * 2340) / (width * height)));
  return {
    x: left + (screen.width - left - right - width) / 2,
    y: top,
    width,
    height,
    buffer: [Math.round(width * ratio), Math.round(height * ratio)],
  };
}

/// The canvas once it is where it is expected, or as it is after a few seconds: the game follows in a frame or two.
async function settled(page, expected) {
  const end = Date.now() + 10000;
  for (;;) {
    const actual = await canvasNow(page);
    if (near(actual, expected) || Date.now() > end) return actual;
    await sleep(50);
  }
}

const near = (actual, expected) =>
  Object.keys(expected).every((key) =>
    [expected[key]].flat().every((value, at) => Math.abs([actual[key]].flat()[at] - value) <= 1),
  );

test('the game keeps clear of a notch and a home bar, upright and turned, and takes touches there', async (t) => {
  const profile = await newProfile();
  const browser = await launchBrowser(profile);
  t.after(async () => {
    await browser.close();
    await removeProfile(profile);
  });
  const page = await openPhone(browser, `${shared.server.url}playtest/`);
  const session = await page.createCDPSession();
  await waitForGame(page, 60000);

  // The insets of a phone of that size with a notch, upright and turned to the left.
  const upright = { top: 47, right: 0, bottom: 34, left: 0 };
  const turned = { top: 0, right: 47, bottom: 21, left: 47 };
  const landscape = { ...phone, width: phone.height, height: phone.width, isLandscape: true };
  for (const [screen, insets] of [
    [landscape, turned],
    [phone, upright],
  ]) {
    await page.setViewport(screen);
    await session.send('Emulation.setSafeAreaInsetsOverride', { insets });
    const expected = freePart(screen, insets);
    const actual = await settled(page, expected);
    if (!near(actual, expected)) assert.deepEqual(actual, expected, `the canvas on ${screen.width}x${screen.height}`);
  }

  // A touch on CONTINUE, where the moved canvas shows it, reaches the game.
  const { x, y } = await whenPressable(page, 'Consent/Continue');
  await tap(page, x, y);
  await waitUntil('the lobby of contract 1', () => shows(page, 'CONTRACT 1'));
  assert.deepEqual(page.problems, []);
});
