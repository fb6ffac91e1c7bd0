// One seed builds one world on the desktop and in a browser. Every scene that playtest can load (the 75 levels of the
// contracts, the gun's and the curve bullet's levels, the town, the three shooter scenes and the arena) is loaded in
// turn by build/playtest and by the test-only page opened with ?commands, from the same seed and calendar, and each
// answers playtest's `meshes outline`. The two builds come from different compilers, which may evaluate the arguments
// of a call in different orders: a call that draws twice from a generator among its arguments builds a different
// piece in each. Their mathematical libraries differ too, and about one sine or cosine in a hundred differs in its
// last bit, so a scene matches when its hashes are equal, or else when every renderer has the same path, indices and
// counts and its sums of vertices and its placements agree to within a few parts in a hundred thousand: far more
// than the rounding of a sine moves them, and far less than a piece turned, scaled or coloured by the wrong draw.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { root, sharedBrowser, site } from './support/browser.mjs';
import { command, mounts, waitUntil } from './support/playtest_page.mjs';

const desktopProgram = join(root, 'build/playtest');
const seed = 7;
const now = '2026-06-01T12:00:00+00:00';
const scenes = [...Array.from({ length: 87 }, (_, at) => String(at + 1)), 'level_arcade_1', '91', '92', '93', '94'];
const lines = scenes.flatMap((scene) => [`load ${scene}`, 'meshes outline']);

const shared = sharedBrowser(mounts(site));

/// The answers of build/playtest to `lines`, one for each.
function desktopAnswers() {
  assert.ok(existsSync(desktopProgram), `${desktopProgram} is missing: build it first (./test.sh --build-only)`);
  const data = mkdtempSync(join(tmpdir(), 'dustmark-worlds-'));
  try {
    const run = spawnSync(desktopProgram, ['--data', data, '--seed', String(seed), '--now', now], {
      input: `${lines.join('\n')}\n`,
      encoding: 'utf8',
      maxBuffer: 1 << 26,
    });
    assert.equal(run.status, 0, `build/playtest failed:\n${run.stderr.slice(-2000)}`);
    return run.stdout.trim().split('\n').map((line) => JSON.parse(line));
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

/// The answers of a fresh test-only page to `lines`, one for each.
async function browserAnswers(lines) {
  const page = await shared.browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
  await page.goto(`${shared.server.url}playtest/index.html?commands&seed=${seed}&now=${now}`);
  await waitUntil('the page to take commands', () => page.evaluate(() => globalThis.Module?.calledRun === true), {
    timeout: 120000,
  });
  const answers = [];
  for (const line of lines) answers.push(await command(page, line));
  assert.deepEqual(problems, []);
  await page.close();
  return answers;
}

/// Whether two numbers agree within `share` of `size`, or within a small floor.
const near = (a, b, size, share = 5e-5) => Math.abs(a - b) <= share * size + 1e-3;

/// Whether two runs of an outline agree: x, y, z and their sizes against the sizes, the colours against themselves.
function runsAgree(mine, theirs) {
  const size = Math.max(mine[4], theirs[4]);
  const colours = Math.max(mine[3], theirs[3]);
  return [0, 1, 2, 4].every((sum) => near(mine[sum], theirs[sum], size)) && near(mine[3], theirs[3], colours);
}

/// How one renderer's outline differs from another's beyond the rounding of a platform's sines, or null.
function difference(mine, theirs) {
  const described = (item) => `${item.path} (shows ${item.shows}, layout ${item.layout})`;
  if (mine.path !== theirs.path || mine.shows !== theirs.shows || mine.layout !== theirs.layout)
    return `${described(mine)} against ${described(theirs)}`;
  const entry = mine.placements.findIndex((value, at) => {
    const other = theirs.placements[at];
    return !near(value, other, 1 + Math.max(Math.abs(value), Math.abs(other)));
  });
  if (entry >= 0) return `${mine.path}: placement ${mine.placements[entry]} against ${theirs.placements[entry]}`;
  const run = mine.runs.findIndex((sums, at) => !runsAgree(sums, theirs.runs[at]));
  if (run >= 0) return `${mine.path}: vertices ${32 * run} on sum to ${mine.runs[run]} against ${theirs.runs[run]}`;
  return null;
}

/// How the outlines of one scene differ: a list of sentences, empty when they agree.
function differences(here, there) {
  if (here.hash === there.hash) return [];
  if (here.items.length !== there.items.length) return [`${here.items.length} renderers against ${there.items.length}`];
  return here.items.map((mine, at) => difference(mine, there.items[at])).filter(Boolean);
}

test('every scene has the same meshes in a browser as on the desktop', { timeout: 600000 }, async () => {
  const desktop = desktopAnswers();
  const browser = await browserAnswers(lines);
  assert.equal(desktop.length, lines.length, 'build/playtest answered fewer lines than it was given');
  const differing = [];
  let exact = 0;
  scenes.forEach((scene, at) => {
    const [loadedHere, builtHere] = desktop.slice(2 * at, 2 * at + 2);
    const [loadedThere, builtThere] = browser.slice(2 * at, 2 * at + 2);
    for (const answer of [loadedHere, builtHere, loadedThere, builtThere])
      assert.ok(answer.ok && answer.errors.length === 0, `scene ${scene}: ${JSON.stringify(answer).slice(0, 500)}`);
    assert.ok(builtHere.renderers > 0, `scene ${scene} has no meshes`);
    if (builtHere.hash === builtThere.hash) exact += 1;
    const found = differences(builtHere, builtThere);
    if (found.length) differing.push(`scene ${scene}: ${found.slice(0, 3).join('; ')}`);
  });
  console.log(`${exact} of ${scenes.length} scenes are the same to the bit`);
  assert.deepEqual(differing, [], `scenes built differently:\n${differing.join('\n')}`);
});

test("a curve bullet's challenge loaded first by number starts in a browser as it does for a player", async () => {
  const [loaded, ran, state] = await browserAnswers(['load 77', 'run 2', 'state']);
  for (const answer of [loaded, ran, state])
    assert.ok(answer.ok && answer.errors.length === 0, JSON.stringify(answer).slice(0, 500));
  assert.equal(state.scene, 'level_curve_1');
});
