// Keeps every file of the site, so that after one visit the game starts and plays with no network. The files of one
// build are kept together under its name, each once it has matched the digest that the build wrote here; the build is
// whole once all of them are in, and then its page too, which the build wrote into this script, so that it is never
// fetched twice. A page asks for its own build's files (dustmark.js?build=NAME), so that a page that began on one
// build never gets a file of another, even while a new one comes in.
//
// A new build is fetched while the one kept plays, and its page plays from the next visit on, once it is whole. On a
// first visit nothing is kept yet: the page keeps a copy of each file that it fetched (page.js), and this worker takes
// those copies that match their digests rather than fetching them again. A build that is not whole, because a file
// did not come or is not the one that the build wrote (a host or a proxy that alters it, an upload left half done),
// is tried again at every visit, and each failure is told to the pages, which log it; until then the page and its
// files come from the network, as it serves them, and without a network the last whole build plays.
'use strict';

const build = '@BUILD@';
/// The build's page, as the build wrote it.
const page = @PAGE_TEXT@;
/// Each other file of the build, by its path in the site, and the SHA-256 of its bytes.
const files = @FILES@;
const prefix = 'dustmark-';
/// The caches: a build's files, by its name (a whole build also holds its page), and what a page of it fetched before
/// a worker kept anything, which page.js writes under the same name.
const keptName = (name) => `${prefix}${name}`;
const kept = keptName(build);
const fetched = `${prefix}fetched-${build}`;
const buildOfCache = (name) => /^dustmark-([0-9a-f]{16})$/.exec(name)?.[1];

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
}

/// A cache if it is there, without making it.
async function cacheIfAny(name) {
  return (await caches.has(name)) && caches.open(name);
}

async function isWhole(name) {
  const cache = await cacheIfAny(keptName(name));
  return Boolean(cache && (await cache.match('index.html')));
}

/// The bytes of a response, their digest and how the server answered.
async function fileOf(response) {
  const bytes = await response.arrayBuffer();
  const digest = hex(await crypto.subtle.digest('SHA-256', bytes));
  const { status, statusText, headers } = response;
  return { bytes, digest, answer: { status, statusText, headers }, ok: response.ok };
}

/// A response of its own for a file: many hosts send index.html by a redirect to the folder, and a response that
/// came through a redirect may not answer the opening of a page.
const responseOf = (file) => new Response(file.bytes, file.answer);

const taking = new Map();

/// Takes a file of this build that is not kept yet, once however many ask for it at a time: from the copy that a
/// page fetched, or else from the network, and keeps it if it matches its digest and the browser has room for it.
/// Resolves with the file, with `failure` saying why it was not kept; rejects when it could not be fetched.
function take(name) {
  if (!taking.has(name)) taking.set(name, takeOnce(name).finally(() => taking.delete(name)));
  return taking.get(name);
}

async function takeOnce(name) {
  const copies = await cacheIfAny(fetched);
  const copy = copies && (await copies.match(name));
  let file = copy && (await fileOf(copy));
  if (!file || file.digest !== files[name]) {
    // The browser's own cache may answer, as long as the server agrees that its copy is current: the digest tells.
    file = await fileOf(await fetch(name, { cache: 'no-cache' }));
    if (!file.ok) return { ...file, failure: `the server answered ${file.answer.status} ${file.answer.statusText}` };
  }
  if (file.digest !== files[name])
    return { ...file, failure: `its SHA-256 is ${file.digest}, where the build wrote ${files[name]}` };
  // A browser whose storage is full refuses to keep it; the page gets it all the same, from the network.
  try {
    await (await caches.open(kept)).put(name, responseOf(file));
  } catch (error) {
    return { ...file, failure: `it could not be kept (${error.message})` };
  }
  return file;
}

/// Tells the pages, which log it: `to` is a page's id, or null for every page of the site, whichever worker it began
/// under.
async function tell(warning, to) {
  console.warn(warning);
  const everyPage = { type: 'window', includeUncontrolled: true };
  const pages = to ? [await self.clients.get(to)] : await self.clients.matchAll(everyPage);
  for (const client of pages) client?.postMessage({ warning });
}

let building = null;

/// Makes this build whole: takes every file of it that is not kept yet, and its page last, once all the others are
/// in. Resolves with a warning that says why each file that failed was not taken, or with null.
function takeBuild() {
  building ??= takeAll().finally(() => {
    building = null;
  });
  return building;
}

async function takeAll() {
  if (await isWhole(build)) {
    // A page that was loaded past the worker, as a reload that bypasses it does, keeps copies that nobody takes.
    await caches.delete(fetched);
    return null;
  }
  const cache = await caches.open(kept);
  const failures = [];
  await Promise.all(
    Object.keys(files).map(async (name) => {
      if (await cache.match(name)) return;
      try {
        const { failure } = await take(name);
        if (failure) failures.push(`${name}: ${failure}`);
      } catch (error) {
        failures.push(`${name}: ${error.message}`);
      }
    }),
  );
  if (failures.length)
    return (
      `The game's build ${build} is not kept for playing offline yet, and is tried again at the next visit; ` +
      `until then it plays from the network. ${failures.sort().join('; ')}`
    );
  await cache.put('index.html', new Response(page, { headers: { 'Content-Type': 'text/html; charset=utf-8' } }));
  await caches.delete(fetched);
  return null;
}

/// Tries to make this build whole, and tells the page `to` (or every page) why it is not.
async function tryBuild(to) {
  const warning = await takeBuild();
  if (warning) await tell(warning, to);
}

/// The builds kept whole, oldest first, but for this one.
async function otherWholeBuilds() {
  const names = (await caches.keys()).map(buildOfCache).filter((name) => name && name !== build);
  const whole = await Promise.all(names.map(isWhole));
  return names.filter((name, at) => whole[at]);
}

/// Leaves this build and the last whole one before it, which plays while this one is not whole, and which a page that
/// began just before this build came may still be loading.
async function forgetOlder() {
  const keep = new Set([kept, fetched, keptName((await otherWholeBuilds()).at(-1))]);
  const names = (await caches.keys()).filter((name) => name.startsWith(prefix) && !keep.has(name));
  await Promise.all(names.map((name) => caches.delete(name)));
}

// A build that is not whole takes over all the same: it plays from the network, and the last whole build offline.
self.addEventListener('install', (event) => {
  event.waitUntil(tryBuild(null).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(forgetOlder());
});

/// A file of the build that a page began on, kept or else from the network.
async function fileOfBuild(wanted, name, request) {
  const cache = await cacheIfAny(keptName(wanted));
  const file = cache && (await cache.match(name));
  if (file) return file;
  if (wanted === build && Object.hasOwn(files, name)) return responseOf(await take(name));
  return fetch(request);
}

/// The page, and the files that it asks for without a build, of this build once it is whole. Until then, what the
/// network serves, while the build is tried again; without a network, the last whole build.
async function fileOfSite(name, request) {
  if (await isWhole(build)) return (await (await caches.open(kept)).match(name)) || fetch(request);
  try {
    return await fetch(request);
  } catch (error) {
    const last = (await otherWholeBuilds()).at(-1);
    const file = last && (await (await caches.open(keptName(last))).match(name));
    if (file) return file;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  const wanted = url.searchParams.get('build');
  // A page of another build may ask for files that this one no longer has.
  if (!wanted && name !== 'index.html' && !Object.hasOwn(files, name)) return;
  event.respondWith(wanted ? fileOfBuild(wanted, name, request) : fileOfSite(name, request));
  // At every visit, until the build is whole; the page that opens hears why it is not.
  if (request.mode === 'navigate') event.waitUntil(tryBuild(event.resultingClientId));
});
