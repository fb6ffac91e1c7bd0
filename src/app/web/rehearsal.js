// A worker that rehearses the game while its first screen waits for a touch (rehearsal.h): the page sends the
// WebAssembly module that it compiled, the address of the game's script and a copy of its data, and the worker runs
// the game's program on them with a fresh data folder in memory, draws nothing, keeps nothing, and says when it is
// done. It never opens the player's storage. The browser compiles the code that the worker runs for the page too.
'use strict';

// The game's program runs within `receive`: whatever escapes it, or keeps it from starting, is told as a failure.
const failed = (error) => postMessage({ failure: String((error && error.message) || error) });

onmessage = ({ data: { module, script, data, width, height } }) => {
  self.Module = {
    rehearsal: { width, height },
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(module, imports)
        .then((instance) => receive(instance, module))
        .catch(failed);
      return {};
    },
    getPreloadedPackage: () => data,
    print: () => {},
    printErr: () => {},
    rehearsed(scenes) {
      postMessage({ scenes });
    },
    rehearsalFailed: failed,
    onAbort: failed,
  };
  try {
    importScripts(script);
  } catch (error) {
    failed(error);
  }
};
