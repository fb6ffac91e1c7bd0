// Keeps every file of the site, so that after one visit the game starts and plays with no network. The files of one
// build are kept together under its name. A new build is fetched whole, each file checked against the digest that the
// build wrote here, and taken only once all of it is in, at the next visit; until then the build before it serves.
// The page asks for its own build's files (page.js?build=NAME), so that a page that began on one build never gets a
// file of another, even while a new one comes in.
'use strict';

const build = '@BUILD@';
/// Each file of the build, by its path in the site, and the SHA-256 of its bytes.
const files = @FILES@;
const prefix = 'dustmark-';
const kept = `${prefix}${build}`;

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function fetchChecked(name) {
  // The browser's own cache may answer, as long as the server agrees that its copy is current: the digest tells.
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  const bytes = await response.arrayBuffer();
  const digest = hex(await crypto.subtle.digest('SHA-256', bytes));
  if (digest !== files[name]) throw new Error(`${name} is not the one of build ${build}`);
  // A copy of its own: many hosts send index.html by a redirect to the folder, and a response that came through a
  // redirect may not answer the opening of a page.
  return new Response(bytes, { status: response.status, statusText: response.statusText, headers: response.headers });
}

async function keepAll() {
  try {
    const responses = await Promise.all(Object.keys(files).map(fetchChecked));
    const cache = await caches.open(kept);
    await Promise.all(Object.keys(files).map((name, at) => cache.put(name, responses[at])));
  } catch (error) {
    await caches.delete(kept);
    throw error;
  }
}

/// Leaves this build and the one before it, which a page that began just before this build came may still be loading.
async function forgetOlder() {
  const builds = (await caches.keys()).filter((name) => name.startsWith(prefix) && name !== kept);
  await Promise.all(builds.slice(0, -1).map((name) => caches.delete(name)));
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepAll().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(forgetOlder());
});

async function answer(request, name, wanted) {
  const cache = (await caches.has(`${prefix}${wanted}`)) && (await caches.open(`${prefix}${wanted}`));
  return (cache && (await cache.match(name))) || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!Object.hasOwn(files, name)) return;
  event.respondWith(answer(request, name, url.searchParams.get('build') || build));
});
