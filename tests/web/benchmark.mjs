// The web build's speed and size beside the desktop's, on this machine: node tests/web/benchmark.mjs
// It builds nothing: it needs build/benchmark and build-web (./test.sh --build-only and ./test.sh --web --build-only).
// Like build/benchmark it is no test and never fails for being slow; it prints the figures under their limits.
//  - The sniper row of the benchmark, played by the same bot on the same seeded game, first by build/benchmark and
//    then in headless Chromium by the test-only page build-web/benchmark/, and the ratio of their update medians.
//  - Every file of build-web/site compressed one by one as a web server sends it, with gzip and brotli.
//  - The time from navigation to the first screen that takes a touch, the consent screen, on a phone emulated over
//    127.0.0.1, in a fresh browser each time.
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { join, relative } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { launchBrowser, newProfile, openPhone, removeProfile, root, serve, site } from './support/browser.mjs';

const trial = 'sniper';
const desktopProgram = join(root, 'build/benchmark');
const benchmarkPage = join(root, 'build-web/benchmark');
const limits = { updateRatio: 1.5, compressedMb: 15, firstScreenMs: 3000 };
const firstScreenRuns = 5;
/// Software drawing makes the browser's row slow; this is only how long to wait before giving up on it.
const browserRowTimeoutMs = 15 * 60 * 1000;
const megabyte = 1e6;

const columns = ['update ms', 'p99', 'draw ms', 'p99', 'draw calls', 'triangles', 'load ms', 'memory MB'];

function printRow(name, cells) {
  console.log(name.padEnd(12) + cells.map((cell) => String(cell).padStart(11)).join(''));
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

/// The row of build/benchmark, whose columns are those above.
function desktopRow() {
  const run = spawnSync(desktopProgram, [trial], { cwd: root, encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`build/benchmark ${trial} failed:\n${run.stderr}`);
  const line = run.stdout.split('\n').find((text) => text.startsWith(`${trial} `));
  if (!line) throw new Error(`build/benchmark printed no row for ${trial}:\n${run.stdout}`);
  const [update, updateP99, draw, drawP99, drawCalls, triangles, loadMs, rssMb] = line
    .trim()
    .split(/\s+/)
    .slice(1)
    .map(Number);
  return {
    updateMs: { median: update, p99: updateP99 },
    drawMs: { median: draw, p99: drawP99 },
    drawCalls,
    triangles,
    loadMs,
    rssMb,
  };
}

/// The same row from the test-only page. It is served cross-origin isolated, which the game itself never needs, only
/// so that the browser's clock is fine enough for ticks of a fraction of a millisecond.
async function browserRow() {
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
    await page.goto(`${server.url}index.html?trial=${trial}`);
    const row = await figures;
    if (row.error) throw new Error(`the benchmark page failed: ${row.error}`);
    if (!(await page.evaluate(() => crossOriginIsolated)))
      console.warn('The page is not cross-origin isolated: its clock is coarse, to a tenth of a millisecond');
    if (problems.length) console.warn(`The page's console had errors:\n  ${problems.join('\n  ')}`);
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
  console.log('limit'.padEnd(width) + ''.padStart(11) + String(limits.compressedMb).padStart(11));
}

/// From the start of the navigation until the page takes its cover away, which it does once the game has drawn its
/// first picture: the consent screen.
async function firstScreenMs(server) {
  const profile = await newProfile();
  const browser = await launchBrowser(profile);
  try {
    const page = await openPhone(browser, 'about:blank');
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((changes, observer) => {
        if (document.querySelector('#cover.gone')) {
          window.firstScreenMs = performance.now();
          observer.disconnect();
        }
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['class'] });
    });
    await page.goto(server.url);
    await page.waitForFunction(() => window.firstScreenMs !== undefined, { timeout: 60000 });
    const shownMs = await page.evaluate(() => window.firstScreenMs);
    if (page.problems.length) console.warn(`The page's console had errors:\n  ${page.problems.join('\n  ')}`);
    return shownMs;
  } finally {
    await browser.close();
    await removeProfile(profile);
  }
}

async function printFirstScreen() {
  const server = await serve();
  try {
    const times = [];
    for (let run = 0; run < firstScreenRuns; ++run) times.push(await firstScreenMs(server));
    console.log(`\nFirst screen that takes a touch, from navigation, in ms (${firstScreenRuns} fresh browsers)`);
    console.log(`runs     ${times.map((ms) => Math.round(ms)).join(', ')}`);
    console.log(`median   ${Math.round(median(times))}    limit ${limits.firstScreenMs}`);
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
printRow('', columns);
printRow('limit', ['0.50', '2.00', '33.00', '', 150, 60000, 150, 300]);
const desktop = desktopRow();
printRow(`desktop`, cellsOf(desktop));
const browser = await browserRow();
printRow(`browser`, cellsOf(browser));
const ratio = browser.updateMs.median / desktop.updateMs.median;
console.log(`\n${trial}: browser / desktop update median ${ratio.toFixed(2)}    limit ${limits.updateRatio}`);
printSizes();
await printFirstScreen();
console.log(`\nAfter: ${machineLoad()}`);
