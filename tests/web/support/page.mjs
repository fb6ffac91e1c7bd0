// What the tests of the page around the game share: a page that keeps each console line with its kind and time, set
// up before it loads, and looks that neither give the page a user gesture nor wait on more than a condition.
import { canvasPoint, openPhone, phone, press, release, sleep, tap } from './browser.mjs';

/// Where the consent's CONTINUE is, in the game's viewport coordinates, on a phone's screen and a desktop window's
/// 600 x 800 canvas (from playtest's `ui` at the same sizes).
export const continueOnPhone = { x: 0.5, y: 0.322 };
export const continueOnDesktop = { x: 0.5, y: 0.284 };
/// The fire button of the first level's lobby on each, and a place on the consent screen where a touch does nothing.
export const fireButton = { x: 0.5, y: 0.19 };
export const fireButtonOnDesktop = { x: 0.5, y: 0.234 };
export const gameName = { x: 0.5, y: 0.85 };

export const desktop = { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

/// Opens `url` in a new page of `browser` (or of a browser context) once `prepare(page)` has run on a blank one.
/// `page.said` holds every console line as {kind, text, at}.
export async function openPage(browser, url, { viewport = phone, prepare } = {}) {
  const page = await openPhone(browser, 'about:blank', viewport);
  page.said = [];
  page.on('console', (message) => page.said.push({ kind: message.type(), text: message.text(), at: Date.now() }));
  if (prepare) await prepare(page);
  await page.goto(url);
  return page;
}

/// The value of `expression` in the page, evaluated as the page's own script would be: without a user gesture, which
/// puppeteer's own evaluation gives and which would start the page's sound.
export async function peek(page, expression) {
  page.session ??= await page.createCDPSession();
  const { result, exceptionDetails } = await page.session.send('Runtime.evaluate', {
    expression,
    returnByValue: true,
    awaitPromise: true,
    userGesture: false,
  });
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

/// Waits until `expression` is truthy in the page and resolves with its value.
export async function peekUntil(page, expression, { timeout = 30000, what = expression } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await peek(page, expression);
    if (value) return value;
    if (Date.now() > end) throw new Error(`Waited ${timeout} ms for ${what}`);
    await sleep(50);
  }
}

export function gameShown(page, timeout = 30000) {
  return peekUntil(page, "document.getElementById('cover').classList.contains('gone')", {
    timeout,
    what: 'the game to show',
  });
}

/// Resolves with the first console line from `from` on (an index into page.said) that matches.
export async function lineAfter(page, pattern, { from = 0, timeout = 20000 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const line = page.said.slice(from).find(({ text }) => pattern.test(text));
    if (line) return line;
    if (Date.now() > end) throw new Error(`No console line matched ${pattern} in ${timeout} ms`);
    await sleep(50);
  }
}

export function linesLike(page, pattern) {
  return page.said.filter(({ text }) => pattern.test(text));
}

/// The browser's own word that the sound waits for a touch, as it does on a phone.
const soundWaits = /^The AudioContext was not allowed to start/;

/// The console's errors, and its warnings that are not `expected`.
export function complaints(page, expected = []) {
  return page.said.filter(
    ({ kind, text }) =>
      kind === 'error' || (kind === 'warn' && ![soundWaits, ...expected].some((pattern) => pattern.test(text))),
  );
}

/// Passes the consent screen by a finger or the mouse, pressing again while the window is still coming in.
export async function passConsent(page, { mouse = false } = {}) {
  await lineAfter(page, /Text :->CONTINUE<-/, { timeout: 30000 });
  const from = page.said.length;
  for (let attempt = 0; ; ++attempt) {
    const place = mouse ? continueOnDesktop : continueOnPhone;
    if (mouse) {
      const point = await canvasPoint(page, place.x, place.y);
      await page.mouse.click(point.x, point.y, { delay: 80 });
    } else {
      await tap(page, place.x, place.y);
    }
    try {
      return await lineAfter(page, /the player's consent is given/, { from, timeout: 3000 });
    } catch (error) {
      if (attempt === 4) throw error;
    }
  }
}

/// In the lobby, a finger holds the fire button until the scope is up and lets go: a shot, which the game saves.
export async function aimOnce(page) {
  const from = page.said.length;
  await press(page, fireButton.x, fireButton.y);
  await lineAfter(page, /Text :->COVER<-/, { from });
  await release(page);
  await lineAfter(page, /Text :->HOLD TO AIM<-/, { from });
}

/// From now on `window.told` lists what the page tells the game of each storing: 0 when it was stored, otherwise the
/// trouble (see data_folder.js).
export async function recordStorageTells(page) {
  await page.evaluate(() => {
    window.told = [];
    const tell = Module._tellStorage;
    Module._tellStorage = (trouble) => {
      window.told.push(trouble);
      tell(trouble);
    };
  });
}

/// Hides the page behind another tab of its browser for `milliseconds`, then brings it back.
export async function hideFor(page, milliseconds, { whileHidden } = {}) {
  const other = await page.browserContext().newPage();
  await other.bringToFront();
  await peekUntil(page, "document.visibilityState === 'hidden'", { timeout: 5000 });
  const hidden = Date.now();
  if (whileHidden) await whileHidden(other);
  await sleep(milliseconds - (Date.now() - hidden));
  await page.bringToFront();
  await peekUntil(page, "document.visibilityState === 'visible'", { timeout: 5000 });
  await other.close();
  return hidden;
}

export const soundState = '(AL.currentCtx ? AL.currentCtx.audioCtx.state : null)';
