// The site kept in the browser by its worker: a first visit fetches each file once, after it the game starts and plays
// with the server stopped, and a new build is taken whole at the next visit with a network, never mixed with the one
// before; one that the host serves altered plays from the network until it is whole, and offline the last whole one.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, afterEach, before, test } from 'node:test';
import { canvasPoint, launchBrowser, newProfile, removeProfile, root, serve, site } from './support/browser.mjs';
import { complaints, fireButton, gameShown, lineAfter, openPage, passConsent, peek, peekUntil } from './support/page.mjs';

/// A name that the browser takes for this machine, as a phone takes the address of a computer on the home network:
/// not a secure context, where no worker can run.
const homeNetworkName = 'dustmark.test';

const shared = {};
before(async () => {
  shared.profile = await newProfile();
  shared.browser = await launchBrowser(shared.profile, [`--host-resolver-rules=MAP ${homeNetworkName} 127.0.0.1`]);
});
after(async () => {
  await shared.browser?.close();
  await removeProfile(shared.profile);
});

const cleanups = [];
afterEach(async () => {
  for (const cleanup of cleanups.splice(0).reverse()) await cleanup();
});

async function served(folder, options) {
  const server = await serve({ '/': folder }, {}, options);
  cleanups.push(() => server.close());
  return server;
}

async function freshPage(url) {
  const context = await shared.browser.createBrowserContext();
  cleanups.push(() => context.close());
  return openPage(context, url);
}

/// The builds that the browser keeps whole (with their page), oldest first.
const wholeBuilds = `(async () => {
  const names = (await caches.keys()).filter((name) => /^dustmark-[0-9a-f]{16}$/.test(name));
  const pages = await Promise.all(names.map(async (name) => (await caches.open(name)).match('index.html')));
  const whole = pages.map(Boolean);
  return names.filter((name, at) => whole[at]).map((name) => name.slice(9));
})()`;

/// Waits until the worker is active and done with the build that it was taking (looking first for a new one when
/// `update`); resolves with the builds that the browser keeps whole.
const workerSettled = (update = true) => `(async () => {
  const registration = await navigator.serviceWorker.ready;
  if (${update}) await registration.update().catch(() => {});
  const worker = registration.installing || registration.waiting || registration.active;
  await new Promise((done) => {
    const look = () => ['activated', 'redundant'].includes(worker.state) && done();
    worker.addEventListener('statechange', look);
    look();
  });
  return ${wholeBuilds};
})()`;

const buildOfPage = "document.querySelector('script[data-build]').dataset.build";

function buildIn(folder) {
  return readFileSync(join(folder, 'index.html'), 'utf8').match(/data-build="(\w+)"/)[1];
}

/// Writes the folder's page and worker again, as the build does.
function rederive(folder) {
  const run = spawnSync('cmake', [
    `-DFOLDER=${folder}`,
    `-DPAGE=${join(root, 'src/app/web')}`,
    `-DPICTURES=${join(root, 'assets/pictures/startup')}`,
    '-DGAME=dustmark',
    '-DWORKER=offline.js',
    '-P',
    join(root, 'cmake/web_site.cmake'),
  ], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
}

async function reload(page) {
  await page.reload();
  await gameShown(page);
}

test('after one visit the game starts and plays level 1 with the server stopped', async () => {
  const server = await served(site);
  const page = await freshPage(server.url);
  await gameShown(page);
  await passConsent(page);
  await lineAfter(page, /Text :->HOLD TO AIM<-/);
  assert.deepEqual(await peek(page, workerSettled()), [buildIn(site)]);

  await server.stop();
  const from = page.said.length;
  await reload(page);
  // The consent was given before: the lobby, whose fire button raises the scope and fires.
  await lineAfter(page, /Text :->HOLD TO AIM<-/, { from, timeout: 30000 });
  const fire = await canvasPoint(page, fireButton.x, fireButton.y);
  const finger = await page.touchscreen.touchStart(fire.x, fire.y);
  await lineAfter(page, /Text :->COVER<-/, { from });
  await finger.end();
  const fired = page.said.length;
  await lineAfter(page, /Text :->HOLD TO AIM<-/, { from: fired });
  assert.deepEqual(complaints(page), []);
});

test('a first visit asks the server for each file of the site once, what the worker keeps included', async () => {
  const server = await served(site);
  const page = await freshPage(server.url);
  await gameShown(page);
  await lineAfter(page, /^Rehearsed in/, { timeout: 60000 });
  assert.deepEqual(await peek(page, workerSettled(false)), [buildIn(site)]);
  const answers = {};
  for (const asked of server.asked) {
    const file = new URL(asked, server.url).pathname.slice(1) || 'index.html';
    answers[file] = (answers[file] ?? 0) + 1;
  }
  assert.deepEqual(answers, Object.fromEntries(readdirSync(site).map((file) => [file, 1])));
  assert.deepEqual(complaints(page), []);
});

test('a host that sends index.html by a redirect to the folder still opens the page, online and offline', async () => {
  const server = await served(site, { redirects: { '/index.html': '/' } });
  const page = await freshPage(server.url);
  await gameShown(page);
  assert.deepEqual(await peek(page, workerSettled()), [buildIn(site)]);
  await reload(page);
  await server.stop();
  await reload(page);
  assert.deepEqual(complaints(page), []);
});

/// A copy of the site that a test may build again, as a host that is given a new build.
function siteCopy() {
  const folder = join(mkdtempSync(join(tmpdir(), 'dustmark-site-')), 'site');
  cleanups.push(() => rmSync(folder, { recursive: true, force: true }));
  cpSync(site, folder, { recursive: true });
  return folder;
}

/// Builds the folder again with a change to the game's script, which sets `window[mark]`; resolves with its name.
function newBuild(folder, mark) {
  appendFileSync(join(folder, 'dustmark.js'), `\nwindow.${mark} = true;\n`);
  rederive(folder);
  return buildIn(folder);
}

/// A first visit to a copy of the site, once its worker keeps the copy's build, `first`.
async function firstVisitOfACopy() {
  const folder = siteCopy();
  const first = buildIn(folder);
  const server = await served(folder);
  const page = await freshPage(server.url);
  await gameShown(page);
  assert.deepEqual(await peek(page, workerSettled()), [first]);
  return { folder, first, server, page };
}

const playing = (...marks) => `[${buildOfPage}, ${marks.map((mark) => `window.${mark} ?? false`).join(', ')}]`;

test('a new build is taken whole at the next visit, and its page asks only for its own files', async () => {
  const { folder, first, server, page } = await firstVisitOfACopy();

  // The next visit plays the build that is kept, while the new one comes in; the one after that plays the new one,
  // every file of it.
  const second = newBuild(folder, 'secondBuild');
  assert.notEqual(second, first);
  await reload(page);
  assert.deepEqual(await peek(page, playing('secondBuild')), [first, false]);
  assert.deepEqual(await peek(page, workerSettled()), [first, second]);
  await reload(page);
  assert.deepEqual(await peek(page, playing('secondBuild')), [second, true]);
  await lineAfter(page, /^Rehearsed in/, { from: page.said.length - 1, timeout: 60000 });
  const asked = await peek(
    page,
    `performance.getEntriesByType('resource').map(({ name }) => new URL(name))
      .filter(({ pathname }) => /dustmark|rehearsal/.test(pathname)).map(({ pathname, search }) => pathname + search)`,
  );
  const files = ['/dustmark.data', '/dustmark.js', '/dustmark.wasm', '/rehearsal.js'];
  assert.deepEqual(asked.sort(), files.map((file) => `${file}?build=${second}`));
  assert.deepEqual(complaints(page), []);
});

// A host that alters a file, or an upload left half done.
test('an altered build plays as the host serves it by the second visit, the last whole one offline, and is kept once whole', async () => {
  const { folder, first, server, page } = await firstVisitOfACopy();

  // The host alters the new build's script after its digests were written.
  const second = newBuild(folder, 'secondBuild');
  const script = join(folder, 'dustmark.js');
  const whole = readFileSync(script);
  appendFileSync(script, '\nwindow.alteredByHost = true;\n');
  const failed =
    /build \w+ is not kept for playing offline yet.*dustmark\.js: its SHA-256 is [0-9a-f]{64}, where the build wrote [0-9a-f]{64}$/;
  let from = page.said.length;
  await reload(page);
  assert.deepEqual(await peek(page, playing('secondBuild')), [first, false]);
  assert.deepEqual(await peek(page, workerSettled()), [first]);
  await lineAfter(page, failed, { from });

  // Online, the next visit plays what the network serves, and tries the build again.
  from = page.said.length;
  await reload(page);
  assert.deepEqual(await peek(page, playing('secondBuild', 'alteredByHost')), [second, true, true]);
  await lineAfter(page, failed, { from });

  // Offline, the last whole build plays.
  await server.stop();
  from = page.said.length;
  await reload(page);
  assert.deepEqual(await peek(page, playing('secondBuild')), [first, false]);
  await lineAfter(page, /Text :->CONTINUE<-/, { from, timeout: 30000 });

  // Once the host serves the build as it was written, the next visit takes it, and it plays from then on, offline too.
  writeFileSync(script, whole);
  await server.start();
  await reload(page);
  assert.deepEqual(await peek(page, playing('secondBuild', 'alteredByHost')), [second, true, false]);
  await peekUntil(page, `${wholeBuilds}.then((builds) => builds.includes('${second}'))`, { what: 'the build kept' });
  assert.deepEqual(await peek(page, wholeBuilds), [first, second]);
  await server.stop();
  from = page.said.length;
  await reload(page);
  assert.deepEqual(await peek(page, playing('secondBuild', 'alteredByHost')), [second, true, false]);
  await lineAfter(page, /Text :->CONTINUE<-/, { from, timeout: 30000 });
  assert.deepEqual(complaints(page, [/is not kept for playing offline yet/]), []);
});

// A phone whose storage is nearly full: the browser refuses to keep the new build.
test('a new build that the browser has no room to keep plays from the network, and the log says which file and why', async () => {
  const { folder, first, server, page } = await firstVisitOfACopy();
  const { usage } = await peek(page, 'navigator.storage.estimate()');
  await page.session.send('Storage.overrideQuotaForOrigin', {
    origin: new URL(server.url).origin,
    quotaSize: usage + 262144,
  });

  newBuild(folder, 'secondBuild');
  const refused = /build \w+ is not kept for playing offline yet.*dustmark\.wasm: it could not be kept \(/;
  const from = page.said.length;
  await reload(page);
  assert.deepEqual(await peek(page, workerSettled()), [first]);
  const again = page.said.length;
  await reload(page);
  assert.deepEqual(await peek(page, playing('secondBuild')), [buildIn(folder), true]);
  await lineAfter(page, /Text :->CONTINUE<-/, { from: again, timeout: 30000 });
  await lineAfter(page, refused, { from });
  assert.deepEqual(complaints(page, [/is not kept for playing offline yet/, /could not keep its copy/]), []);
});

test('where no worker can run, as over a plain http address on the home network, the game plays as it is', async () => {
  const server = await served(site);
  const page = await freshPage(server.url.replace('127.0.0.1', homeNetworkName));
  await gameShown(page);
  await passConsent(page);
  await lineAfter(page, /Text :->HOLD TO AIM<-/);
  assert.deepEqual(await peek(page, '[isSecureContext, typeof navigator.serviceWorker]'), [false, 'undefined']);
  assert.deepEqual(complaints(page), []);
});
