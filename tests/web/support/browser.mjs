// The web build in headless Chromium: a static server on 127.0.0.1 for build-web/site, and a phone emulated at
// 390 x 844 and a pixel ratio of 3, which is played by real touches.
import { spawnSync } from 'node:child_process';
import { createReadStream, existsSync, readFileSync, statSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createGzip, gzipSync } from 'node:zlib';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

export const root = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../..');
export const site = join(root, 'build-web/site');
export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

/// Serves the folders of `mounts` ({'/': folder, '/other/': folder}) until closed, with `headers` added to each answer;
/// resolves to its address. As a server may, it sends each file compressed with gzip, `compress: 'gzip'` with a
/// Content-Length and `'chunked'` in chunks without one. `stop()` takes it off the network, as a server that is
/// switched off, and `start()` brings it back at the same address; `mounts` may be changed in between. `redirects`
/// sends a path elsewhere, as many hosts send /index.html to /. `asked` lists each request's path and query as it came.
export async function serve(mounts = { '/': site }, headers = {}, { compress, redirects = {} } = {}) {
  const server = createServer((request, response) => {
    served.asked.push(request.url);
    const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    if (redirects[path]) {
      response.writeHead(301, { Location: redirects[path] }).end();
      return;
    }
    const prefix = Object.keys(served.mounts)
      .filter((mount) => path.startsWith(mount))
      .sort((a, b) => b.length - a.length)[0];
    const relative = normalize(path.slice(prefix.length) || 'index.html');
    const file = join(served.mounts[prefix], relative.endsWith('/') ? `${relative}index.html` : relative);
    if (relative.startsWith('..') || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const answer = {
      'Content-Type': types[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-store',
      ...headers,
    };
    if (compress === 'gzip') {
      const bytes = gzipSync(readFileSync(file));
      response.writeHead(200, { ...answer, 'Content-Encoding': 'gzip', 'Content-Length': bytes.length });
      response.end(bytes);
    } else if (compress === 'chunked') {
      response.writeHead(200, { ...answer, 'Content-Encoding': 'gzip' });
      createReadStream(file).pipe(createGzip()).pipe(response);
    } else {
      response.writeHead(200, { ...answer, 'Content-Length': statSync(file).size });
      createReadStream(file).pipe(response);
    }
  });
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  const listen = (port) =>
    new Promise((done, failed) => {
      server.once('error', failed);
      server.listen(port, '127.0.0.1', () => {
        server.off('error', failed);
        done();
      });
    });
  await listen(0);
  const { port } = server.address();
  const served = {
    mounts,
    asked: [],
    url: `http://127.0.0.1:${port}/`,
    close: () => server.close(),
    async stop() {
      const closed = new Promise((done) => server.close(done));
      for (const socket of sockets) socket.destroy();
      await closed;
    },
    start: () => listen(port),
  };
  return served;
}

/// Chromium from the PATH, or where $CHROMIUM says.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).stdout.trim();
    if (found) return found;
  }
  throw new Error('No Chromium on the PATH; install it or set $CHROMIUM');
}

/// A headless Chromium that draws WebGL 2 in software, with a profile of its own that `relaunch` keeps, and `more`
/// switches.
export async function launchBrowser(profile, more = []) {
  const args = [
    '--enable-unsafe-swiftshader',
    '--use-angle=swiftshader',
    '--ignore-gpu-blocklist',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    '--autoplay-policy=document-user-activation-required',
    '--disable-renderer-backgrounding',
    '--disable-background-timer-throttling',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  args.push(...more);
  return puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    args,
  });
}

export async function newProfile() {
  return mkdtemp(join(tmpdir(), 'dustmark-browser-'));
}

export async function removeProfile(profile) {
  await rm(profile, { recursive: true, force: true });
}

/// The server that the tests of one file share, as `shared.server`: started before them, stopped after them.
export function sharedServer(mounts) {
  const shared = {};
  before(async () => {
    shared.server = await serve(mounts);
  });
  after(() => shared.server?.close());
  return shared;
}

/// The server and the browser that the tests of one file share: started before them, stopped after them.
export function sharedBrowser(mounts) {
  const shared = sharedServer(mounts);
  before(async () => {
    shared.profile = await newProfile();
    shared.browser = await launchBrowser(shared.profile);
  });
  after(async () => {
    await shared.browser?.close();
    await removeProfile(shared.profile);
  });
  return shared;
}

/// A page on the emulated phone that keeps what its console said.
export async function openPhone(browser, url, viewport = phone) {
  const page = await browser.newPage();
  await page.emulate({
    viewport,
    userAgent:
      'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
  });
  page.lines = [];
  page.problems = [];
  page.on('console', (message) => {
    page.lines.push(message.text());
    if (message.type() === 'error') page.problems.push(message.text());
  });
  page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
  await page.goto(url);
  return page;
}

/// Waits until the game has drawn its first picture and the cover is gone.
export async function waitForGame(page, timeout = 30000) {
  await page.waitForSelector('#cover.gone', { timeout });
}

/// Resolves with the first console line that matches, looking also at those already written.
export async function waitForLine(page, pattern, timeout = 20000) {
  const start = Date.now();
  for (;;) {
    const line = page.lines.find((text) => pattern.test(text));
    if (line) return line;
    if (Date.now() - start > timeout) throw new Error(`No console line matched ${pattern} in ${timeout} ms`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

/// A point of the canvas, in CSS pixels, from viewport coordinates of the game: 0 to 1, y up.
export async function canvasPoint(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return { x: box.x + x * box.width, y: box.y + (1 - y) * box.height };
}

export async function sleep(milliseconds) {
  await new Promise((done) => setTimeout(done, milliseconds));
}

/// A real touch: a finger goes down, rests, and lifts.
export async function tap(page, x, y, holdMs = 80) {
  const point = await canvasPoint(page, x, y);
  await page.touchscreen.touchStart(point.x, point.y);
  await sleep(holdMs);
  await page.touchscreen.touchEnd();
}

/// A finger goes down at one point, moves evenly to another in `steps`, and stays down.
export async function press(page, x, y) {
  const point = await canvasPoint(page, x, y);
  await page.touchscreen.touchStart(point.x, point.y);
}

export async function moveTo(page, x, y) {
  const point = await canvasPoint(page, x, y);
  await page.touchscreen.touchMove(point.x, point.y);
}

export async function release(page) {
  await page.touchscreen.touchEnd();
}
