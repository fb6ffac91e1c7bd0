// The page around the game on a phone and in a desktop window: a sharp canvas that fills the screen and follows it,
// a page that stays put under the fingers, fingers and the mouse that reach the game, the loading screen, the sentence
// for a browser without WebGL 2, the manifest, and the options of the query string.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, describe, test } from 'node:test';
import {
  canvasPoint,
  phone,
  serve,
  sharedBrowser,
  site,
  sleep,
  tap,
  waitForGame,
} from './support/browser.mjs';
import { storedRecords } from './support/saves.mjs';
import {
  complaints,
  desktop,
  fireButton,
  fireButtonOnDesktop,
  gameName,
  gameShown,
  lineAfter,
  linesLike,
  openPage,
  passConsent,
  peek,
  peekUntil,
} from './support/page.mjs';

const shared = sharedBrowser();

/// Each test starts on a browser of its own, with storage of its own, within the one browser process.
const contexts = [];
async function fresh() {
  contexts.push(await shared.browser.createBrowserContext());
  return contexts.at(-1);
}

afterEach(async () => {
  for (const context of contexts.splice(0)) await context.close();
});

/// The canvas' place in CSS pixels and the size of its drawing buffer.
function canvasNow(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const { x, y, width, height } = canvas.getBoundingClientRect();
    return { x, y, width, height, buffer: [canvas.width, canvas.height] };
  });
}

/// Where the canvas belongs on a screen: all of a portrait one; on a landscape one, a portrait column of 3:4 in the
/// middle. Its buffer is its size times the pixel ratio, at most about 1080 x 2340 pixels.
function expectedCanvas({ width, height, deviceScaleFactor }) {
  const columnWidth = Math.min(width, height * 0.75);
  const ratio = Math.min(deviceScaleFactor, Math.sqrt((1080 * 2340) / (columnWidth * height)));
  return {
    x: (width - columnWidth) / 2,
    y: 0,
    width: columnWidth,
    height,
    buffer: [Math.round(columnWidth * ratio), Math.round(height * ratio)],
  };
}

function near(actual, expected, slack) {
  return Object.keys(expected).every((key) =>
    Array.isArray(expected[key])
      ? expected[key].every((value, at) => Math.abs(actual[key][at] - value) <= slack)
      : Math.abs(actual[key] - expected[key]) <= slack,
  );
}

/// Waits until the canvas is where it belongs on `screen`: within a frame or two, which software drawing makes slow.
async function canvasFits(page, screen) {
  const expected = expectedCanvas(screen);
  const end = Date.now() + 5000;
  for (;;) {
    const actual = await canvasNow(page);
    if (near(actual, expected, 1)) return actual;
    if (Date.now() > end) assert.deepEqual(actual, expected, `the canvas on ${screen.width}x${screen.height}`);
    await sleep(50);
  }
}

describe('fit for a phone', () => {
  test('the canvas fills a portrait screen at its pixel ratio, and follows resizes and rotations', async () => {
    // One page through them all, as a phone turned or a window resized; a change of touch would reload it.
    const touch = { isMobile: true, hasTouch: true };
    const screens = [
      phone,
      { width: 412, height: 915, deviceScaleFactor: 3, ...touch },
      { width: 768, height: 1024, deviceScaleFactor: 3, ...touch },
      { width: 844, height: 390, deviceScaleFactor: 3, ...touch, isLandscape: true },
      { width: 390, height: 844, deviceScaleFactor: 2, ...touch },
      { ...desktop, ...touch },
    ];
    const page = await openPage(await fresh(), shared.server.url);
    await waitForGame(page);
    const began = await page.evaluate(() => performance.timeOrigin);
    // At each frame, whether the buffer is as the canvas' size on the page asks; the longest run of frames that it
    // is not, which a change of that size begins.
    await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      let behind = 0;
      window.framesBehind = 0;
      const look = () => {
        const { width, height } = canvas.getBoundingClientRect();
        const ratio = Math.min(devicePixelRatio, Math.sqrt((1080 * 2340) / (width * height)));
        const off = Math.max(Math.abs(canvas.width - width * ratio), Math.abs(canvas.height - height * ratio));
        behind = off > 1 ? behind + 1 : 0;
        framesBehind = Math.max(framesBehind, behind);
        requestAnimationFrame(look);
      };
      requestAnimationFrame(look);
    });
    for (const screen of screens) {
      await page.setViewport(screen);
      await canvasFits(page, screen);
      const scrolls = await page.evaluate(() => [
        document.documentElement.scrollWidth - innerWidth,
        document.documentElement.scrollHeight - innerHeight,
      ]);
      assert.deepEqual(scrolls, [0, 0], `nothing sticks out of ${screen.width}x${screen.height}`);
    }
    assert.equal(await page.evaluate(() => performance.timeOrigin), began, 'the page was not loaded again');
    const behind = await page.evaluate(() => framesBehind);
    assert.ok(behind <= 2, `the buffer followed the canvas in ${behind} frames, not one or two`);
    // The game began on a phone's screen, and takes the mouse where the window now shows it.
    await passConsent(page, { mouse: true });
    assert.deepEqual(complaints(page), []);
  });

  test('nothing scrolls, zooms, selects or opens a menu under the finger, loading or playing', async () => {
    const page = await openPage(await fresh(), shared.server.url, {
      prepare: (page) => page.emulateNetworkConditions({ download: 1024 * 1024, upload: -1, latency: 20 }),
    });
    // Over the title, which is words on the loading screen, and away from the consent's buttons.
    const at = (x, y) => canvasPoint(page, x, y);
    const gestures = {
      async 'a long touch'() {
        const point = await at(0.3, 0.83);
        const finger = await page.touchscreen.touchStart(point.x, point.y);
        await sleep(1200);
        await finger.end();
      },
      async 'a double tap'() {
        await tap(page, 0.5, 0.83, 40);
        await tap(page, 0.5, 0.83, 40);
      },
      async 'a double click'() {
        const point = await at(0.5, 0.83);
        await page.mouse.click(point.x, point.y, { clickCount: 2 });
      },
      async 'a pinch'() {
        const [a, b] = [await at(0.4, 0.8), await at(0.6, 0.7)];
        const one = await page.touchscreen.touchStart(a.x, a.y);
        const two = await page.touchscreen.touchStart(b.x, b.y);
        for (let step = 1; step <= 10; ++step) {
          await one.move(a.x - 12 * step, a.y - 15 * step);
          await two.move(b.x + 12 * step, b.y + 15 * step);
        }
        await one.end();
        await two.end();
      },
      async 'a swipe'() {
        const from = await at(0.5, 0.7);
        const finger = await page.touchscreen.touchStart(from.x, from.y);
        for (let step = 1; step <= 10; ++step) await finger.move(from.x + 5 * step, from.y - 40 * step);
        await finger.end();
      },
    };
    const tryAll = async (when) => {
      for (const [name, gesture] of Object.entries(gestures)) {
        await gesture();
        await sleep(300);
        const state = await page.evaluate(() => ({
          scroll: [scrollX, scrollY, document.scrollingElement.scrollTop],
          zoom: visualViewport.scale,
          selected: String(getSelection()),
        }));
        assert.deepEqual(state, { scroll: [0, 0, 0], zoom: 1, selected: '' }, `${name} ${when}`);
      }
    };
    await tryAll('while loading');
    assert.equal(await page.$('#cover.gone'), null, 'the files took longer than the gestures');
    await page.emulateNetworkConditions(null);
    await waitForGame(page);
    await lineAfter(page, /Text :->CONTINUE<-/);
    await tryAll('in the game');
    // A long press opens the menu through this event, which headless Chromium does not send for a touch.
    const menuShown = await page.evaluate(() =>
      document.getElementById('canvas').dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true })),
    );
    assert.equal(menuShown, false, 'the long-press menu is refused');
    assert.deepEqual(complaints(page), []);
  });

  test('two fingers reach the game as two: a second one leaves the first one aiming', async () => {
    const page = await openPage(await fresh(), shared.server.url);
    await waitForGame(page);
    await passConsent(page);
    await lineAfter(page, /Text :->HOLD TO AIM<-/);
    const aiming = page.said.length;
    const fire = await canvasPoint(page, fireButton.x, fireButton.y);
    const first = await page.touchscreen.touchStart(fire.x, fire.y);
    await lineAfter(page, /Text :->COVER<-/, { from: aiming }); // the scope is up
    const elsewhere = await canvasPoint(page, 0.25, 0.7);
    const second = await page.touchscreen.touchStart(elsewhere.x, elsewhere.y);
    for (let step = 1; step <= 5; ++step) await second.move(elsewhere.x + 8 * step, elsewhere.y - 8 * step);
    await second.end();
    await sleep(1500);
    assert.deepEqual(linesLike(page, /Text :->HOLD TO AIM<-/).filter((line) => page.said.indexOf(line) > aiming), []);

    const aim = await canvasPoint(page, 0.52, 0.55);
    await first.move(aim.x, aim.y);
    await first.end();
    await lineAfter(page, /Text :->HOLD TO AIM<-/, { from: aiming }); // it fired, and the scope is down
    assert.deepEqual(complaints(page), []);
  });

  test('the finger on the fire button fires as it lifts, while a second one rests on the screen', async () => {
    const page = await openPage(await fresh(), `${shared.server.url}?dev`);
    await waitForGame(page);
    await passConsent(page);
    await lineAfter(page, /Text :->HOLD TO AIM<-/);
    const aiming = page.said.length;
    // Each message lists the points that changed; one that moves both fingers lists the two.
    const touches = await page.createCDPSession();
    const touch = (type, ...touchPoints) => touches.send('Input.dispatchTouchEvent', { type, touchPoints });
    const fire = await canvasPoint(page, fireButton.x, fireButton.y);
    const resting = await canvasPoint(page, 0.25, 0.7);
    const first = { ...fire, id: 1 };
    const second = { ...resting, id: 2 };
    await touch('touchStart', first);
    await lineAfter(page, /Text :->COVER<-/, { from: aiming }); // the scope is up
    await touch('touchStart', second);
    await sleep(1500); // the zoom is in
    await touch('touchMove', { ...first, y: first.y - 1 }, { ...second, x: second.x + 1 });
    await sleep(300);
    const before = page.said.length;
    await touch('touchEnd', first);
    // The shot hits the bandit in the middle of the view, which the developer's log tells, and the scope goes down.
    await lineAfter(page, /_fullDamage:/, { from: before });
    await lineAfter(page, /Text :->HOLD TO AIM<-/, { from: before });
    await touch('touchEnd', second);
    assert.deepEqual(complaints(page), []);
  });

  test('a key of the developer tapped for no time at all counts: 4 wins the first level', async () => {
    const page = await openPage(await fresh(), `${shared.server.url}?dev`);
    await waitForGame(page);
    await passConsent(page);
    await lineAfter(page, /Text :->HOLD TO AIM<-/);
    const from = page.said.length;
    await page.keyboard.down('4');
    await page.keyboard.up('4');
    await lineAfter(page, /SendEvent level_finish Key:result Value:win/, { from, timeout: 5000 });
    assert.deepEqual(complaints(page), []);
  });

  test('in a desktop window the mouse plays as a finger, and its right button opens no menu', async () => {
    const page = await openPage(await fresh(), shared.server.url, { viewport: desktop });
    await waitForGame(page);
    await passConsent(page, { mouse: true });
    await lineAfter(page, /Text :->HOLD TO AIM<-/);
    // Held, the fire button raises the scope; moved, it aims; let go, it fires.
    const aiming = page.said.length;
    const fire = await canvasPoint(page, fireButtonOnDesktop.x, fireButtonOnDesktop.y);
    await page.mouse.move(fire.x, fire.y);
    await page.mouse.down();
    await lineAfter(page, /Text :->COVER<-/, { from: aiming });
    await page.mouse.move(fire.x + 20, fire.y - 40, { steps: 5 });
    await page.mouse.up();
    await lineAfter(page, /Text :->HOLD TO AIM<-/, { from: aiming });

    const menus = [];
    await page.exposeFunction('menuOpened', (prevented) => menus.push(prevented));
    await page.evaluate(() => addEventListener('contextmenu', (event) => menuOpened(event.defaultPrevented)));
    const point = await canvasPoint(page, gameName.x, gameName.y);
    await page.mouse.click(point.x, point.y, { button: 'right' });
    await page.mouse.click(10, 400, { button: 'right' }); // beside the canvas
    await sleep(300);
    assert.deepEqual(menus, [true, true]);
    assert.deepEqual(complaints(page), []);
  });
});

describe('loading', () => {
  /// How a server may send the files, and the speed of the network, which takes a few seconds over them either way.
  const servers = [
    { how: 'as they are', compress: undefined, bytesPerSecond: 3 * 1024 * 1024 },
    { how: 'compressed, with a Content-Length', compress: 'gzip', bytesPerSecond: 1024 * 1024 },
    { how: 'compressed in chunks, without a Content-Length', compress: 'chunked', bytesPerSecond: 1024 * 1024 },
  ];
  for (const { how, compress, bytesPerSecond } of servers) {
    test(`the loading bar moves with the bytes as they arrive and ends when they end: files sent ${how}`, async () => {
      const server = await serve({ '/': site }, {}, { compress });
      try {
        const page = await openPage(await fresh(), server.url, {
          async prepare(page) {
            await page.emulateNetworkConditions({ download: bytesPerSecond, upload: -1, latency: 20 });
            await page.evaluateOnNewDocument(() => {
              window.progressSeen = [];
              const look = () => {
                const bar = document.getElementById('bar'), status = document.getElementById('status');
                if (bar) progressSeen.push([performance.now(), parseFloat(bar.style.width) || 0, status.textContent]);
                if (!document.getElementById('cover')?.classList.contains('gone')) setTimeout(look, 25);
              };
              look();
            });
          },
        });
        await waitForGame(page, 60000);
        const { seen, firstByte, lastByte } = await page.evaluate(() => {
          const files = performance
            .getEntriesByType('resource')
            .filter(({ name }) => /dustmark\.(js|wasm|data)/.test(name));
          return {
            seen: progressSeen,
            firstByte: Math.min(...files.map((file) => file.responseStart)),
            lastByte: Math.max(...files.map((file) => file.responseEnd)),
          };
        });
        const widths = seen.map(([, width]) => width);
        assert.deepEqual(widths, [...widths].sort((a, b) => a - b), 'the bar only grows');
        const early = seen.filter(([at, width]) => at < lastByte - 50 && width >= 100);
        assert.deepEqual(early, [], `the bar is full only once the last byte is in, at ${Math.round(lastByte)} ms`);
        assert.equal(widths.at(-1), 100, 'the bar ends full');
        // Steadily: a quarter, half and three quarters of the way through the bytes' time, the bar is near as far.
        for (const part of [0.25, 0.5, 0.75]) {
          const at = firstByte + part * (lastByte - firstByte);
          const [, width] = seen.findLast(([when]) => when <= at);
          assert.ok(Math.abs(width - 100 * part) < 25, `at ${part * 100}% of the time the bar is at ${width}%`);
        }
        const told = seen.map(([, , text]) => text.match(/^Loading… (\d+)%$/)?.[1]).filter(Boolean).map(Number);
        assert.ok(new Set(told).size >= 5, `the status told the share: ${JSON.stringify([...new Set(told)])}`);
        assert.deepEqual(told, [...told].sort((a, b) => a - b));
        assert.deepEqual(complaints(page), []);
      } finally {
        server.close();
      }
    });
  }

  test('while the first screen waits, a worker rehearses each kind of scene and leaves the saves to the page', async () => {
    const page = await openPage(await fresh(), shared.server.url);
    await gameShown(page, 60000);
    const { scenes, failure } = await peekUntil(page, 'rehearsal.ended', { timeout: 60000, what: 'the rehearsal' });
    assert.equal(failure, undefined);
    const played = scenes.split(', ');
    assert.equal(played.length, 8, scenes);
    assert.equal(played.filter((scene) => scene.endsWith(' (fired)')).length, 5, `the five levels fired: ${scenes}`);
    assert.match(played[4], /^level_curve_\d+ \(fired\)$/, 'the curve bullet from the lobby of a later level');
    // Only the page read the saves and stores them: it plays on, and its generation is the stored one.
    await passConsent(page);
    await lineAfter(page, /Text :->HOLD TO AIM<-/, { timeout: 30000 });
    await peekUntil(page, 'Module.dataFolder.storing === 0 && !Module.dataFolder.stopped', { what: 'the storing' });
    const records = await storedRecords(page);
    assert.deepEqual(Object.keys(records).filter((key) => !key.startsWith('/data/') && key !== 'generation'), []);
    assert.equal(Number(records.generation), await peek(page, 'Module.dataFolder.generation'));
    assert.ok(records['/data/consent.json'], 'the consent is stored');
    assert.deepEqual(complaints(page), []);
  });

  // A browser that lacks WebGL 2 fetches nothing of the game; one that has it but cannot draw with it here finds out as
  // the game makes its context. Both say so in one plain sentence, and nothing else.
  const withoutWebGL2 = [
    { what: 'has no WebGL 2', lacksInterface: true },
    { what: 'cannot draw with WebGL 2 here', lacksInterface: false },
  ];
  for (const { what, lacksInterface } of withoutWebGL2) {
    test(`a browser that ${what} gets a plain sentence and nothing else`, async () => {
      const asked = [];
      const page = await openPage(await fresh(), shared.server.url, {
        async prepare(page) {
          await page.evaluateOnNewDocument((lacksInterface) => {
            if (lacksInterface) delete window.WebGL2RenderingContext;
            const getContext = HTMLCanvasElement.prototype.getContext;
            HTMLCanvasElement.prototype.getContext = function (kind, ...options) {
              return kind === 'webgl2' ? null : getContext.call(this, kind, ...options);
            };
          }, lacksInterface);
          page.on('request', (request) => asked.push(new URL(request.url()).pathname));
        },
      });
      await page.waitForSelector('#cover.failed');
      await sleep(500);
      const shown = await page.evaluate(() => {
        const cover = document.getElementById('cover'), status = document.getElementById('status');
        const box = status.getBoundingClientRect();
        return {
          text: status.textContent,
          opaque: getComputedStyle(cover).opacity === '1',
          inside: box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth,
          bar: getComputedStyle(document.getElementById('progress')).display,
        };
      });
      assert.match(shown.text, /^Dustmark needs WebGL 2/);
      assert.deepEqual({ ...shown, text: undefined }, { text: undefined, opaque: true, inside: true, bar: 'none' });
      if (lacksInterface) {
        assert.deepEqual(asked.filter((path) => path.startsWith('/dustmark')), [], 'the game is not fetched');
        assert.equal(await page.evaluate(() => typeof FS), 'undefined', "the game's script did not run");
      }
      assert.deepEqual(complaints(page, [/no OpenGL ES 3 context/]), []);
    });
  }
});

/// The width and height of a PNG, from its header.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString(), 'PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the manifest is linked and valid: portrait, full screen, the name, colours and icons at their sizes', async () => {
  const page = await openPage(shared.browser, shared.server.url); // not in a context of its own, where nothing can be installed
  const session = await page.createCDPSession();
  const { url, errors, manifest } = await session.send('Page.getAppManifest');
  assert.equal(url, `${shared.server.url}manifest.webmanifest`);
  assert.deepEqual(errors, []);
  const themeColor = await page.$eval('meta[name=theme-color]', (meta) => meta.content);
  const rgb = (hex) => `rgba(${hex.match(/\w\w/g).map((pair) => parseInt(pair, 16)).join(',')},1)`;
  assert.deepEqual(
    {
      name: manifest.name,
      display: manifest.display,
      orientation: manifest.orientation,
      startUrl: manifest.startUrl,
      themeColor: manifest.themeColor,
    },
    { name: 'Dustmark', display: 'kFullscreen', orientation: 'PORTRAIT', startUrl: shared.server.url, themeColor: rgb(themeColor) },
  );
  assert.match(manifest.backgroundColor, /^rgba\(\d+,\d+,\d+,1\)$/);
  assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);

  const icons = [...manifest.icons, { url: new URL(await page.$eval('link[rel=apple-touch-icon]', (link) => link.href)), sizes: '180x180' }];
  const sizes = new Set();
  for (const icon of icons) {
    const file = join(site, new URL(icon.url).pathname);
    if (icon.type === 'image/svg+xml') {
      assert.match(readFileSync(file, 'utf8'), /<svg[^>]*viewBox/);
      continue;
    }
    const response = await fetch(icon.url);
    assert.equal(response.headers.get('content-type'), 'image/png', icon.url);
    assert.equal(pngSize(Buffer.from(await response.arrayBuffer())), icon.sizes, icon.url);
    sizes.add(icon.sizes);
  }
  assert.deepEqual([...sizes].sort(), ['180x180', '192x192', '512x512']);
  await page.close();
});

describe("the page's options", () => {
  /// Each query, the warnings that it must give (one for each pattern), and what it changes.
  const queries = [
    { query: '?dev&seed=7&size=540x960', warnings: [], size: [540, 960], dev: true },
    { query: '?seed=18446744073709551615', warnings: [], dev: false },
    { query: '?seed=abc', warnings: [/option seed=abc is no whole number/] },
    { query: '?seed=-1&seed=', warnings: [/option seed=-1 /, /option seed= /] },
    { query: '?size=8x8', warnings: [/option size=8x8 is ignored/] },
    { query: '?size=9000x100', warnings: [/option size=9000x100 is ignored/] },
    { query: '?size=wide&dev', warnings: [/option size=wide is ignored/], dev: true },
    { query: '?dev=yes', warnings: [/no option "dev=yes"/] },
    { query: '?level=3', warnings: [/no option "level=3".*It knows dev, seed=N and size=WxH/] },
  ];
  const devOnly = /SendEvent main_window/;

  for (const { query, warnings, size, dev } of queries) {
    test(query, async () => {
      const page = await openPage(await fresh(), `${shared.server.url}${query}`);
      await waitForGame(page);
      const [width, height] = size ?? [phone.width, phone.height];
      const canvas = await canvasNow(page);
      assert.deepEqual([canvas.width, canvas.height], [width, height], 'the canvas size');
      assert.deepEqual(canvas.buffer, expectedCanvas({ width, height, deviceScaleFactor: 3 }).buffer);

      const said = page.said.filter(({ text }) => /option/.test(text));
      assert.equal(said.length, warnings.length, JSON.stringify(said));
      warnings.forEach((pattern, at) => {
        assert.match(said[at].text, pattern);
        assert.equal(said[at].kind, 'warn');
      });
      if (dev !== undefined) {
        // The developer's menus come with their own log lines, such as each event that the game sends.
        await passConsent(page);
        await lineAfter(page, /Text :->HOLD TO AIM<-/);
        if (dev) await lineAfter(page, devOnly);
        else await sleep(2000);
        assert.equal(linesLike(page, devOnly).length > 0, dev, 'developer mode');
      }
      assert.deepEqual(complaints(page, warnings), []);
    });
  }
});
