// The page around the game: it checks that the browser can draw it, shows the progress while the files arrive,
// hands them to the game's script, and takes the cover away once the game has drawn its first picture.
'use strict';

const cover = document.getElementById('cover');
const bar = document.getElementById('bar');
const status = document.getElementById('status');
const canvas = document.getElementById('canvas');
const playHere = document.getElementById('play-here');

/// The base name of the game's files, which a page may change in the data-game of this script's tag.
const gameName = document.currentScript.dataset.game || 'dustmark';
/// The game's own files besides its script, which the page fetches itself so that it can show their progress.
const files = [`${gameName}.wasm`, `${gameName}.data`];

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

/// The bytes of each file, counting what has arrived of all of them.
async function fetchAll(names) {
  const arrived = new Map(names.map((name) => [name, 0]));
  const expected = new Map();
  const showProgress = () => {
    const total = [...expected.values()].reduce((sum, size) => sum + size, 0);
    const done = [...arrived.values()].reduce((sum, size) => sum + size, 0);
    if (expected.size === names.length && total > 0)
      bar.style.width = `${Math.min(100, (100 * done) / total).toFixed(1)}%`;
    say(`Loading… ${(done / 1048576).toFixed(1)} MB`);
  };
  const fetchOne = async (name) => {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
    expected.set(name, Number(response.headers.get('Content-Length')) || 0);
    const reader = response.body.getReader();
    const chunks = [];
    for (let read = await reader.read(); !read.done; read = await reader.read()) {
      chunks.push(read.value);
      arrived.set(name, arrived.get(name) + read.value.length);
      showProgress();
    }
    const bytes = new Uint8Array(arrived.get(name));
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes.buffer;
  };
  return Promise.all(names.map(fetchOne));
}

async function start() {
  if (!document.createElement('canvas').getContext('webgl2')) {
    fail('Dustmark needs WebGL 2, which this browser does not offer. Try a current Chrome, Firefox, Safari or Edge.');
    return;
  }
  let wasm, data;
  try {
    [wasm, data] = await fetchAll(files);
  } catch (error) {
    fail(`The game could not be loaded (${error.message}). Reload the page to try again.`);
    return;
  }
  bar.style.width = '100%';
  say('Starting…');
  window.Module = {
    canvas,
    wasmBinary: wasm,
    getPreloadedPackage: () => data,
    print: logLine,
    printErr: logLine,
    page: {
      showGame() {
        cover.classList.add('gone');
      },
      showFailure(text) {
        fail(`The game stopped: ${text}`);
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
  script.src = `${gameName}.js`;
  script.onerror = () => fail('The game could not be loaded. Reload the page to try again.');
  document.body.appendChild(script);
}

// Nothing on the page may scroll, zoom or open a menu under a finger.
document.addEventListener('contextmenu', (event) => event.preventDefault());
document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
document.addEventListener('gesturestart', (event) => event.preventDefault());
document.addEventListener('dblclick', (event) => event.preventDefault());

start();
