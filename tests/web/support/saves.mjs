// Saves planted in a browser's storage before the game starts, as if the player had got that far on this browser.
// The game's data folder, /data, is kept by Emscripten's IDBFS: one IndexedDB database named after the folder, at
// version 21, whose object store FILE_DATA (with an index on `timestamp`) holds each file under its path as
// {timestamp: Date, mode, contents: Uint8Array}. The folder itself has no entry; only folders under it would.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { root } from './browser.mjs';

export const fixtures = join(root, 'tests/web/fixtures');

/// A regular file that anyone may read and write, as the game's own files are stored.
const fileMode = 0o100666;

/// Stores the files of `folder` as the data folder's, in the storage of the site at `url` (any document of the site
/// will do; nothing of the game must have started on that profile). Resolves once the transaction is complete.
export async function plantSaves(browser, url, folder) {
  const files = readdirSync(folder).map((name) => ({
    path: `/data/${name}`,
    bytes: [...readFileSync(join(folder, name))],
  }));
  const page = await browser.newPage();
  try {
    await page.goto(url);
    await page.evaluate(
      (entries, mode) =>
        new Promise((done, fail) => {
          const opening = indexedDB.open('/data', 21);
          opening.onupgradeneeded = () => {
            opening.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
          };
          opening.onerror = () => fail(opening.error);
          opening.onsuccess = () => {
            const db = opening.result;
            const storing = db.transaction('FILE_DATA', 'readwrite');
            const store = storing.objectStore('FILE_DATA');
            const timestamp = new Date();
            for (const { path, bytes } of entries) {
              store.put({ timestamp, mode, contents: new Uint8Array(bytes) }, path);
            }
            storing.oncomplete = () => {
              db.close();
              done();
            };
            storing.onerror = () => fail(storing.error);
          };
        }),
      files,
      fileMode,
    );
  } finally {
    await page.close();
  }
}
