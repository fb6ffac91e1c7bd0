// The page around the game: it checks that the browser knows WebGL 2, shows the progress while the files arrive,
// hands them to the game's script, and takes the cover away once the game has drawn its first picture.
'use strict';

const cover = document.getElementById('cover');
const bar = document.getElementById('bar');
const status = document.getElementById('status');
const canvas = document.getElementById('canvas');
const playHere = document.getElementById('play-here');

const pageScript = document.currentScript;
/// The base name of the game's files, which a page may change in the data-game of this script's tag.
const gameName = pageScript.dataset.game || 'dustmark';

function say(text) {
  status.textContent = text;
}

function fail(text) {
  cover.classList.remove('gone');
  cover.classList.add('failed');
  say(text);
}

/// Shows `text` on the cover, over the game if it has started, with a button that calls `play` once.
function offerToPlayHere(text, play) {
  fail(text);
  playHere.hidden = false;
  playHere.onclick = () => {
    playHere.hidden = true;
    cover.classList.remove('failed');
    say('Starting…');
    play();
  };
}

/// The game logs a line at a time; its level is in the line's first word.
function logLine(line) {
  if (/^(engine )?error:/.test(line)) console.error(line);
  else if (line.startsWith('warning:')) console.warn(line);
  else console.log(line);
}

/// The build that wrote this page, whose files the page asks for by that name, so that a worker that keeps several
/// builds answers with the files of this one. A server takes them as the plain files.
const build = pageScript.dataset.build || '';

function fileOfBuild(name) {
  return build ? `${name}?build=${encodeURIComponent(build)}` : name;
}

/// Where a worker is to keep the site for playing offline (offline.js) but none keeps it yet, as on a first visit, the
/// page keeps a copy of each file that it fetches, which the worker that it registers takes (once the file has matched
/// its digest) rather than fetching it again.
const copies = {
  wanted: Boolean(
    build && pageScript.dataset.worker && window.isSecureContext && window.caches && navigator.serviceWorker &&
      !navigator.serviceWorker.controller,
  ),
  /// Where offline.js looks for them.
  cache: `dustmark-fetched-${build}`,
  stored: [],

  /// Keeps a copy of `response` to the fetch of `name`; call it before anything reads the response.
  keep(name, response) {
    if (!this.wanted) return;
    const copy = response.clone();
    return caches
      .open(this.cache)
      .then((cache) => cache.put(name, copy))
      .catch((error) => console.warn(`The page could not keep its copy of ${name}: ${error.message}`));
  },

  /// Waits until every copy of the files whose fetches began before is stored, or has failed.
  async settled() {
    for (let seen = 0; seen < this.stored.length; ) {
      const count = this.stored.length;
      await Promise.allSettled(this.stored.slice(seen));
      seen = count;
    }
  },
};

/// Fetches a file of this build, resolving with the answer if it is a good one; a copy of it goes to `copies`.
function fetchOfBuild(name, signal) {
  let stored = null;
  const answer = fetch(fileOfBuild(name), { signal }).then((response) => {
    if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
    stored = copies.keep(name, response);
    return response;
  });
  copies.stored.push(answer.then(() => stored));
  return answer;
}

/// The loading screen: the bytes that have arrived of each file against its size as the build wrote it into the page.
/// A server may compress what it sends, or send it in chunks: then its Content-Length is not the size of what arrives,
/// or there is none.
const progress = {
  sizes: JSON.parse(pageScript.dataset.sizes || '{}'),
  expected: new Map(),
  arrived: new Map(),
  finished: new Set(),

  begin(names) {
    for (const name of names) {
      this.arrived.set(name, 0);
      this.expected.set(name, this.sizes[name] ?? 0);
    }
  },

  /// Where the page does not know a file's size, the answer tells it if the server sends the file as it is.
  expect(name, response) {
    if (this.expected.get(name) || response.headers.get('Content-Encoding')) return;
    this.expected.set(name, Number(response.headers.get('Content-Length')) || 0);
  },

  arrive(name, count) {
    this.arrived.set(name, this.arrived.get(name) + count);
    this.show();
  },

  finish(name) {
    this.finished.add(name);
    this.show();
  },

  show() {
    const sum = (sizes) => [...sizes].reduce((all, size) => all + size, 0);
    const done = sum(this.arrived.values());
    if (this.finished.size === this.arrived.size) {
      bar.style.width = '100%';
      say('Starting…');
      return;
    }
    const known = [...this.arrived.keys()].every((name) => this.expected.get(name) > 0);
    if (!known) {
      say(`Loading… ${(done / 1048576).toFixed(1)} MB`);
      return;
    }
    // A file that is longer than the page says ends the bar only when it ends.
    const total = sum([...this.arrived].map(([name, arrived]) => Math.max(this.expected.get(name), arrived + 1)));
    const percent = Math.min(99, Math.floor((100 * done) / total));
    bar.style.width = `${((100 * done) / total).toFixed(1)}%`;
    say(`Loading… ${percent}%`);
  },
};

/// Reads a file's bytes as they arrive, counting them; resolves with them all when `keep`.
async function readCounting(name, response, keep) {
  progress.expect(name, response);
  const reader = response.body.getReader();
  const chunks = [];
  let length = 0;
  for (let read = await reader.read(); !read.done; read = await reader.read()) {
    if (keep) chunks.push(read.value);
    length += read.value.length;
    progress.arrive(name, read.value.length);
  }
  progress.finish(name);
  if (!keep) return null;
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

/// Fetches the game's three files at once: its script, which comes back as an address to run it from, its data, and
/// its WebAssembly, which the browser compiles while it streams in. `cancel` stops them all.
function startDownloads() {
  const stop = new AbortController();
  const names = { script: `${gameName}.js`, wasm: `${gameName}.wasm`, data: `${gameName}.data` };
  progress.begin(Object.values(names));
  const fetchFile = (name) => fetchOfBuild(name, stop.signal);
  const script = fetchFile(names.script)
    .then((response) => readCounting(names.script, response, true))
    .then((bytes) => URL.createObjectURL(new Blob([bytes], { type: 'text/javascript' })));
  const data = fetchFile(names.data)
    .then((response) => readCounting(names.data, response, true))
    .then((bytes) => bytes.buffer);
  const wasm = fetchFile(names.wasm).then((response) => {
    const counted = readCounting(names.wasm, response.clone(), false);
    const streams = response.headers.get('Content-Type')?.split(';')[0].trim() === 'application/wasm';
    const compiled = streams
      ? WebAssembly.compileStreaming(response)
      : response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
    return Promise.all([compiled, counted]).then(([module]) => module);
  });
  return {
    script,
    data,
    wasm,
    cancel() {
      stop.abort();
      for (const download of [script, data, wasm]) download.catch(() => {});
    },
    /// As the game's script asks for it: the module compiled as it came, given the script's imports.
    instantiate(imports, receive) {
      wasm
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => fail(`The game could not be loaded (${error.message}). Reload the page to try again.`));
      return {};
    },
  };
}

/// While the first screen waits for a touch, a worker plays the game apart from the page, headless, in a folder of
/// its own in memory (rehearsal.js): the browser compiles the game's code only as it first runs, and what the worker
/// ran is compiled for the page too, so that the first level neither loads nor plays at the compiler's pace. It keeps
/// nothing, and a worker that cannot run, fails or takes too long is ended and changes nothing for the player. `ended`
/// tells how it went.
const rehearsal = {
  /// Far longer than a rehearsal takes on a slow phone; a worker that is still at it holds a second heap.
  longestMs: 60000,
  began: 0,
  ended: null,
  /// The worker's script, fetched as the game's files are, and run from the page's copy of it.
  script() {
    return fetchOfBuild('rehearsal.js')
      .then((response) => response.blob())
      .then((blob) => URL.createObjectURL(blob));
  },
  /// Takes `data`, a copy of the game's data of its own, over; `script` is the worker's script, as it comes.
  async start(module, gameScript, data, script) {
    this.began = performance.now();
    let worker = null, timer = 0;
    const end = (outcome) => {
      if (this.ended) return;
      clearTimeout(timer);
      if (worker) worker.terminate();
      this.ended = { ...outcome, ms: performance.now() - this.began };
      console.log(`Rehearsed in ${Math.round(this.ended.ms)} ms: ${outcome.scenes || `no, ${outcome.failure}`}`);
    };
    try {
      worker = new Worker(await script);
    } catch (error) {
      end({ failure: error.message });
      return;
    }
    worker.onmessage = ({ data }) => end(data);
    worker.onerror = (error) => {
      error.preventDefault();
      end({ failure: error.message || 'the worker failed' });
    };
    timer = setTimeout(() => end({ failure: `it took over ${this.longestMs} ms` }), this.longestMs);
    const width = canvas.clientWidth || 540;
    const height = canvas.clientHeight || 960;
    worker.postMessage({ module, script: gameScript, data, width, height }, [data]);
  },
};

/// Where the page comes from a secure context (https, or this machine's own address), a worker keeps every file of the
/// site, so that the next visit starts without a network. Elsewhere no worker can run, and the page plays as it is.
/// It registers once the copies of what the page fetched are stored, which it takes rather than fetching them again.
function keepForOffline() {
  const worker = pageScript.dataset.worker;
  if (!worker || !window.isSecureContext || !navigator.serviceWorker) return;
  copies
    .settled()
    .then(() => navigator.serviceWorker.register(worker))
    .catch((error) => {
      console.warn(`The game cannot be kept for playing offline: ${error.message}`);
    });
}

/// The worker tells the pages what keeps it from keeping a build (which file, and why): the log shows it.
function hearWorker() {
  if (!window.isSecureContext || !navigator.serviceWorker) return;
  navigator.serviceWorker.onmessage = ({ data }) => {
    if (data?.warning) console.warn(data.warning);
  };
  navigator.serviceWorker.startMessages();
}

const needsWebGL2 =
  'Dustmark needs WebGL 2, which this browser does not offer. Try a current Chrome, Firefox, Safari or Edge.';

async function start() {
  // A browser without WebGL 2 is told so before anything is fetched. One that knows it but cannot draw with it here
  // (a graphics card that it refuses, say) is told the same once the game fails to make its context: a context made
  // only to see whether one can be made would cost the first screen more than half a second where the drawing is done
  // in software, and would hold up the WebAssembly as it streams in, which needs this thread.
  if (!window.WebGL2RenderingContext) {
    fail(needsWebGL2);
    return;
  }
  const downloads = startDownloads();
  const couldNotLoad = (error) =>
    fail(`The game could not be loaded (${error.message}). Reload the page to try again.`);
  downloads.wasm.catch(couldNotLoad);
  let scriptAddress, data;
  try {
    [scriptAddress, data] = await Promise.all([downloads.script, downloads.data]);
  } catch (error) {
    downloads.cancel();
    couldNotLoad(error);
    return;
  }
  // The game's script may take the data over; the rehearsal gets a copy of its own.
  let rehearsalData = data.slice(0);
  window.Module = {
    canvas,
    instantiateWasm: downloads.instantiate,
    getPreloadedPackage: () => data,
    print: logLine,
    printErr: logLine,
    page: {
      showGame() {
        cover.classList.add('gone');
        const rehearsalScript = window.Worker && rehearsalData ? rehearsal.script() : null;
        rehearsalScript?.catch(() => {});
        keepForOffline();
        downloads.wasm.then((module) => {
          if (rehearsalScript && rehearsalData) rehearsal.start(module, scriptAddress, rehearsalData, rehearsalScript);
          rehearsalData = null;
        });
      },
      showFailure(text) {
        fail(`The game stopped: ${text}`);
      },
      showNoWebGL2() {
        fail(needsWebGL2);
      },
      offerToPlayHere,
      fixCanvasSize(width, height) {
        canvas.classList.add('fixed');
        canvas.style.width = `${width}px`;
        canvas.style.height = `${height}px`;
      },
    },
    onAbort: (what) => fail(`The game stopped (${what}). Reload the page to play on.`),
  };
  const script = document.createElement('script');
  script.src = scriptAddress;
  script.onerror = () => fail('The game could not be loaded. Reload the page to try again.');
  document.body.appendChild(script);
}

// Nothing on the page may scroll, zoom or open a menu under a finger.
document.addEventListener('contextmenu', (event) => event.preventDefault());
document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
document.addEventListener('gesturestart', (event) => event.preventDefault());
document.addEventListener('dblclick', (event) => event.preventDefault());

hearWorker();
start();
