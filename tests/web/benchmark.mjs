// The web build's speed and size beside the desktop's, on this machine: node tests/web/benchmark.mjs [ROW...]
// It builds nothing: it needs build/benchmark and build-web (./test.sh --build-only and ./test.sh --web --build-only).
// Like build/benchmark it is no test and never fails for being slow; it prints the figures beside their goals.
//  - Every row of the benchmark, played by the same bot on the same seeded game, first by build/benchmark and then in
//    headless Chromium by the test-only page build-web/benchmark/, and the ratios of their update medians, p99s and
//    scene loads. As the game's page does while its first screen waits for a touch, the benchmark's page has the game
//    rehearse in a worker before the row begins; how long that took is printed with the row. Each row is played in
//    the browser a second time without the rehearsal, and the two are printed side by side, with what it saves.
//  - Every file of build-web/site compressed one by one as a web server sends it, with gzip and brotli.
//  - The time from navigation to the first screen that takes a touch, the consent screen, on a phone emulated over
//    127.0.0.1, in a fresh browser each time; and over an emulated phone network, from a server that sends gzip, with
//    the time from the last byte to that screen.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { join, relative } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { launchBrowser, newProfile, openPhone, removeProfile, root, serve, site } from './support/browser.mjs';

/// The rows of build/benchmark, in its order; or those named on the command line, as build/benchmark takes them.
const allTrials = ['sniper', 'gatling', 'cannon', 'shooter', 'deathmatch', 'town', 'curve'];
const trials = process.argv.length > 2 ? allTrials.filter((trial) => process.argv.includes(trial)) : allTrials;
const desktopProgram = join(root, 'build/benchmark');
const benchmarkPage = join(root, 'build-web/benchmark');
const goals = {
  updateRatio: 1.5,
  updateP99Ratio: 2,
  loadRatio: 2,
  compressedMb: 2.5,
  firstScreenMs: 2000,
  afterLastByteMs: 1500,
};
const firstScreenRuns = 5;
/// A phone's network at its slower end: 1.6 Mbit/s down, 750 kbit/s up, 150 ms each way.
const phoneNetwork = { download: 1.6e6 / 8, upload: 750e3 / 8, latency: 150 };
/// Software drawing makes the browser's row slow; this is only how long to wait before giving up on it.
const browserRowTimeoutMs = 15 * 60 * 1000;
const megabyte = 1e6;

const columns = ['update ms', 'p99', 'draw ms', 'p99', 'draw calls', 'triangles', 'load ms', 'memory MB'];

function printRow(name, cells) {
  console.log(name.padEnd(14) + cells.map((cell) => String(cell).padStart(11)).join(''));
}

function cellsOf(row) {
  return [
    row.updateMs.median.toFixed(2),
    row.updateMs.p99.toFixed(2),
    row.drawMs.median.toFixed(2),
    row.drawMs.p99.toFixed(2),
    row.drawCalls,
    row.triangles,
    Math.round(row.loadMs),
    Math.round(row.rssMb),
  ];
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function machineLoad() {
  return `load average ${loadavg()
    .map((load) => load.toFixed(2))
    .join(', ')} on ${cpus().length} cores`;
}

/// Every row of build/benchmark, by name, whose columns are those above.
function desktopRows() {
  const run = spawnSync(desktopProgram, trials, { cwd: root, encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`build/benchmark failed:\n${run.stderr}`);
  const rows = {};
  for (const trial of trials) {
    const line = run.stdout.split('\n').find((text) => text.startsWith(`${trial} `));
    if (!line) throw new Error(`build/benchmark printed no row for ${trial}:\n${run.stdout}`);
    const [update, updateP99, draw, drawP99, drawCalls, triangles, loadMs, rssMb] = line
      .trim()
      .split(/\s+/)
      .slice(1)
      .map(Number);
    rows[trial] = {
      updateMs: { median: update, p99: updateP99 },
      drawMs: { median: draw, p99: drawP99 },
      drawCalls,
      triangles,
      loadMs,
      rssMb,
    };
  }
  return rows;
}

/// The same row from the test-only page. It is served cross-origin isolated, which the game itself never needs, only
/// so that the browser's clock is fine enough for ticks of a fraction of a millisecond.
async function browserRow(trial, { rehearsed = true } = {}) {
  const server = await serve(
    { '/': benchmarkPage },
    { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' },
  );
  const profile = await newProfile();
  const browser = await launchBrowser(profile);
  try {
    const page = await browser.newPage();
    const problems = [];
    const figures = new Promise((resolve, reject) => {
      page.on('console', (message) => {
        const text = message.text();
        if (text.startsWith('{')) resolve(JSON.parse(text));
        else if (message.type() === 'error') problems.push(text);
      });
      page.on('pageerror', (error) => reject(new Error(`the benchmark page failed: ${error.message}`)));
      setTimeout(() => reject(new Error('the benchmark page gave no figures in time')), browserRowTimeoutMs).unref();
    });
    await page.goto(`${server.url}index.html?trial=${trial}${rehearsed ? '' : '&rehearsal=off'}`);
    const row = await figures;
    if (row.error) throw new Error(`the benchmark page failed: ${row.error}`);
    if (!(await page.evaluate(() => crossOriginIsolated)))
      console.warn('The page is not cross-origin isolated: its clock is coarse, to a tenth of a millisecond');
    if (problems.length) console.warn(`The page's console had errors:\n  ${problems.join('\n  ')}`);
    row.memorySizeMb = (await page.evaluate(() => HEAP8.length)) / 1048576;
    row.rehearsal = await page.evaluate(() => window.rehearsal);
    return row;
  } finally {
    await browser.close();
    server.close();
    await removeProfile(profile);
  }
}

function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name))
    .sort();
}

function printSizes() {
  const sizes = filesUnder(site).map((file) => {
    const bytes = readFileSync(file);
    return {
      name: relative(site, file),
      raw: bytes.length,
      gzip: gzipSync(bytes, { level: 9 }).length,
      brotli: brotliCompressSync(bytes, {
        params: {
          [constants.BROTLI_PARAM_QUALITY]: 11,
          [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
        },
      }).length,
    };
  });
  const total = (key) => sizes.reduce((sum, size) => sum + size[key], 0);
  const mb = (bytes) => (bytes / megabyte).toFixed(3);
  console.log(`\nbuild-web/site, each file compressed on its own (MB of ${megabyte} bytes)`);
  const width = Math.max(...sizes.map((size) => size.name.length), 'all together'.length) + 2;
  console.log(''.padEnd(width) + ['as is', 'gzip -9', 'brotli 11'].map((head) => head.padStart(11)).join(''));
  const all = { name: 'all together', raw: total('raw'), gzip: total('gzip'), brotli: total('brotli') };
  for (const size of [...sizes, all])
    console.log(size.name.padEnd(width) + [size.raw, size.gzip, size.brotli].map((n) => mb(n).padStart(11)).join(''));
  console.log('goal'.padEnd(width) + ''.padStart(11) + goals.compressedMb.toFixed(3).padStart(11));
}

/// From the start of the navigation until the page takes its cover away, which it does once the game has drawn its
/// first picture: the consent screen. Also when the game's files began to come and when their last byte was in.
async function firstScreen(server, network) {
  const profile = await newProfile();
  const browser = await launchBrowser(profile);
  try {
    const page = await openPhone(browser, 'about:blank');
    if (network) await page.emulateNetworkConditions(network);
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((changes, observer) => {
        if (document.querySelector('#cover.gone')) {
          window.firstScreenMs = performance.now();
          observer.disconnect();
        }
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['class'] });
    });
    await page.goto(server.url);
    await page.waitForFunction(() => window.firstScreenMs !== undefined, { timeout: 180000 });
    const times = await page.evaluate(() => {
      const files = performance
        .getEntriesByType('resource')
        .filter(({ name }) => /dustmark\.(js|wasm|data)/.test(name));
      return {
        shownMs: firstScreenMs,
        firstAskedMs: Math.min(...files.map((file) => file.startTime)),
        lastByteMs: Math.max(...files.map((file) => file.responseEnd)),
      };
    });
    if (page.problems.length) console.warn(`The page's console had errors:\n  ${page.problems.join('\n  ')}`);
    return times;
  } finally {
    await browser.close();
    await removeProfile(profile);
  }
}

async function printFirstScreen(what, { compress, network }) {
  const server = await serve({ '/': site }, {}, { compress });
  try {
    const runs = [];
    for (let run = 0; run < firstScreenRuns; ++run) runs.push(await firstScreen(server, network));
    console.log(`\nFirst screen that takes a touch, ${what}, in ms (${firstScreenRuns} fresh browsers)`);
    const line = (name, key) => {
      const values = runs.map((times) => key(times));
      console.log(`${name.padEnd(28)}${values.map((ms) => String(Math.round(ms)).padStart(7)).join('')}` +
        `    median ${String(Math.round(median(values))).padStart(6)}`);
    };
    line('game files first asked for', (times) => times.firstAskedMs);
    line('their last byte in', (times) => times.lastByteMs);
    line('first screen', (times) => times.shownMs);
    line('first screen after last byte', (times) => times.shownMs - times.lastByteMs);
    return runs;
  } finally {
    server.close();
  }
}

for (const [path, what] of [
  [desktopProgram, 'the release build: ./test.sh --build-only'],
  [join(benchmarkPage, 'benchmark.js'), 'the web build: ./test.sh --web --build-only'],
  [join(site, 'dustmark.js'), 'the web build: ./test.sh --web --build-only'],
])
  if (!existsSync(path)) {
    console.error(`${relative(root, path)} is missing; build ${what}`);
    process.exit(1);
  }

console.log(`Before: ${machineLoad()}\n`);
console.log('Each row on the desktop and in the browser. memory MB: on the desktop the resident pages (RSS); in the');
console.log("browser the WebAssembly memory up to the heap's end, with the size of that memory beside it.\n");
printRow('', [...columns, 'size MB']);
printRow('limit', ['0.50', '2.00', '33.00', '', 150, 60000, 150, 300, '']);
const desktop = desktopRows();
const browser = {};
const unrehearsed = {};
for (const trial of trials) {
  printRow(`${trial}`, [...cellsOf(desktop[trial]), '']);
  browser[trial] = await browserRow(trial);
  printRow('  browser', [...cellsOf(browser[trial]), Math.round(browser[trial].memorySizeMb)]);
  const { rehearsal } = browser[trial];
  console.log(`  after the game's rehearsal of ${Math.round(rehearsal.ms)} ms: ${rehearsal.scenes ?? rehearsal.failure}`);
  unrehearsed[trial] = await browserRow(trial, { rehearsed: false });
  printRow('  unrehearsed', [...cellsOf(unrehearsed[trial]), Math.round(unrehearsed[trial].memorySizeMb)]);
}

console.log("\nWhat the rehearsal saves in the browser, each row's update median and p99 and its scene load, in ms");
printRow('', ['update ms', 'rehearsed', 'saved', 'p99', 'rehearsed', 'saved', 'load ms', 'rehearsed', 'saved']);
for (const trial of trials) {
  const [without, after] = [unrehearsed[trial], browser[trial]];
  const beside = (a, b, digits) => [a.toFixed(digits), b.toFixed(digits), (a - b).toFixed(digits)];
  printRow(trial, [
    ...beside(without.updateMs.median, after.updateMs.median, 2),
    ...beside(without.updateMs.p99, after.updateMs.p99, 2),
    ...beside(without.loadMs, after.loadMs, 0),
  ]);
}

console.log('\nBrowser / desktop, each row\'s update median and p99 and its scene load, in ms and as a ratio');
const ratioColumns = ['update ms', '', 'ratio', 'p99', '', 'ratio', 'load ms', '', 'ratio'];
printRow('', ratioColumns);
printRow('goal', ['', '', goals.updateRatio, '', '', goals.updateP99Ratio, '', '', goals.loadRatio].map(String));
for (const trial of trials) {
  const [web, here] = [browser[trial], desktop[trial]];
  const triple = (a, b) => [a.toFixed(2), b.toFixed(2), (a / b).toFixed(2)];
  printRow(trial, [
    ...triple(web.updateMs.median, here.updateMs.median),
    ...triple(web.updateMs.p99, here.updateMs.p99),
    ...triple(web.loadMs, here.loadMs).map((cell, at) => (at < 2 ? String(Math.round(Number(cell))) : cell)),
  ]);
}
printSizes();
await printFirstScreen('over 127.0.0.1', {});
console.log(`goal: first screen median within ${goals.firstScreenMs}`);
await printFirstScreen(
  `over an emulated phone network (${(phoneNetwork.download * 8e-6).toFixed(1)} Mbit/s, ${phoneNetwork.latency} ms), sent with gzip`,
  { compress: 'gzip', network: phoneNetwork },
);
console.log(`goal: first screen after the last byte, median within ${goals.afterLastByteMs}`);
console.log(`\nAfter: ${machineLoad()}`);
