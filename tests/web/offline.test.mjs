// The site kept in the browser by its worker: after one visit the game starts and plays with the server stopped, and a
// new build is taken whole at the next visit with a network, never mixed with the one before.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, afterEach, before, test } from 'node:test';
import { canvasPoint, launchBrowser, newProfile, removeProfile, root, serve, site } from './support/browser.mjs';
import { complaints, fireButton, gameShown, lineAfter, openPage, passConsent, peek } from './support/page.mjs';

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

/// Lets the worker look for a new build and waits until it has taken it or given it up; resolves with the builds
/// that the browser keeps.
const workerSettled = `(async () => {
  const registration = await navigator.serviceWorker.ready;
  await registration.update().catch(() => {});
  const worker = registration.installing || registration.waiting;
  if (worker)
    await new Promise((done) => {
      const look = () => ['activated', 'redundant'].includes(worker.state) && done();
      worker.addEventListener('statechange', look);
      look();
    });
  return (await caches.keys()).filter((name) => name.startsWith('dustmark-')).map((name) => name.slice(9));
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
  assert.deepEqual(await peek(page, workerSettled), [buildIn(site)]);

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

test('a host that sends index.html by a redirect to the folder still opens the page, online and offline', async () => {
  const server = await served(site, { redirects: { '/index.html': '/' } });
  const page = await freshPage(server.url);
  await gameShown(page);
  assert.deepEqual(await peek(page, workerSettled), [buildIn(site)]);
  await reload(page);
  await server.stop();
  await reload(page);
  assert.deepEqual(complaints(page), []);
});

test('a new build is taken whole at the next visit, and one that does not match its digests is not taken', async () => {
  const folder = join(mkdtempSync(join(tmpdir(), 'dustmark-site-')), 'site');
  cleanups.push(() => rmSync(folder, { recursive: true, force: true }));
  cpSync(site, folder, { recursive: true });
  const first = buildIn(folder);
  const server = await served(folder);
  const page = await freshPage(server.url);
  await gameShown(page);
  assert.deepEqual(await peek(page, workerSettled), [first]);

  // Built again with a change to the page's script. The next visit plays the build that is kept, while the new one
  // comes in; the one after that plays the new one, every file of it.
  appendFileSync(join(folder, 'page.js'), "\nwindow.secondBuild = true;\n");
  rederive(folder);
  const second = buildIn(folder);
  assert.notEqual(second, first);
  await reload(page);
  assert.deepEqual(await peek(page, `[${buildOfPage}, window.secondBuild ?? false]`), [first, false]);
  assert.deepEqual(await peek(page, workerSettled), [first, second]);
  await reload(page);
  assert.deepEqual(await peek(page, `[${buildOfPage}, window.secondBuild ?? false]`), [second, true]);
  const asked = await peek(
    page,
    `performance.getEntriesByType('resource').map(({ name }) => new URL(name))
      .filter(({ pathname }) => /dustmark|page/.test(pathname)).map(({ pathname, search }) => pathname + search)`,
  );
  const files = ['/dustmark.data', '/dustmark.js', '/dustmark.wasm', '/page.css', '/page.js'];
  assert.deepEqual(asked.sort(), files.map((file) => `${file}?build=${second}`));

  // A third build whose data changed after its digests were written, as a server caught halfway through an upload
  // would serve it: it is never taken, and the second one plays on.
  appendFileSync(join(folder, 'page.js'), "\nwindow.thirdBuild = true;\n");
  rederive(folder);
  appendFileSync(join(folder, 'dustmark.data'), 'more');
  await reload(page);
  assert.deepEqual(await peek(page, workerSettled), [first, second]);
  await reload(page);
  assert.deepEqual(await peek(page, `[${buildOfPage}, window.thirdBuild ?? false]`), [second, false]);
  assert.deepEqual(complaints(page), []);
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
