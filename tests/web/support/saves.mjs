// Saves planted in a browser's storage before the game starts, as if the player had got that far on this browser, and
// what the storage holds. The game's data folder, /data, is kept in one IndexedDB database named after the folder, at
// version 21, whose object store FILE_DATA (with an index on `timestamp`) holds each file under its path as
// {timestamp: Date, mode, contents: Uint8Array}. The folder itself has no entry; only folders under it would. Beside
// them are keys outside the folder: the generation of the last reading, and records that were set aside.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { root } from './browser.mjs';

export const fixtures = join(root, 'tests/web/fixtures');

/// A regular file that anyone may read and write, as the game's own files are stored.
const fileMode = 0o100666;

/// Stores the files of `folder` as the data folder's, in the storage of the site at `url` (any document of the site
/// will do; nothing of the game must have started on that profile), and `records` as they are, by key: in them, a
/// `timestamp` that is a number is stored as that Date, and `contents` that are an array as those bytes. Resolves once
/// the transaction is complete.
export async function plantSaves(browser, url, folder, records = {}) {
  const files = readdirSync(folder).map((name) => ({
    path: `/data/${name}`,
    bytes: [...readFileSync(join(folder, name))],
  }));
  const page = await browser.newPage();
  try {
    await page.goto(url);
    await page.evaluate(
      (entries, mode, records) =>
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
            for (const [key, record] of Object.entries(records)) {
              const value = record && typeof record === 'object' ? { ...record } : record;
              if (typeof value?.timestamp === 'number') value.timestamp = new Date(value.timestamp);
              if (Array.isArray(value?.contents)) value.contents = new Uint8Array(value.contents);
              store.put(value, key);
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
      records,
    );
  } finally {
    await page.close();
  }
}

/// What the browser's storage holds for the site at `url`, read by `page`, which goes to a plain file of the site
/// (without `url`, a page of the site reads where it is): each record by key, a file of the folder as "TIME SIZE" (a
/// folder's SIZE is "folder"), and anything else as JSON, with a Date as {date: TIME} and bytes as {bytes: [...]}.
export async function storedRecords(page, url) {
  if (url) await page.goto(`${url}manifest.webmanifest`);
  return page.evaluate(async () => {
    // Opening a database that is not there would make it, at a version that the game then waits to upgrade.
    if (!(await indexedDB.databases()).some(({ name }) => name === '/data')) return {};
    return new Promise((resolve, reject) => {
      const opening = indexedDB.open('/data');
      opening.onerror = () => reject(opening.error);
      opening.onsuccess = () => {
        const database = opening.result;
        const found = {};
        if (!database.objectStoreNames.contains('FILE_DATA')) {
          database.close();
          return resolve(found);
        }
        const cursor = database.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
        cursor.onsuccess = () => {
          if (!cursor.result) {
            database.close();
            resolve(found);
            return;
          }
          const { key, value } = cursor.result;
          const file = key.startsWith?.('/data/') && value?.timestamp instanceof Date;
          found[key] = file
            ? `${value.timestamp.getTime()} ${value.contents?.length ?? 'folder'}`
            : JSON.stringify(value, function (name, described) {
                const raw = this[name];
                if (raw instanceof Date) return { date: raw.getTime() };
                if (ArrayBuffer.isView(raw)) return { bytes: [...raw] };
                return described;
              });
          cursor.result.continue();
        };
      };
    });
  });
}

/// The files and folders of the data folder among `records`.
export function folderOf(records) {
  return Object.fromEntries(Object.entries(records).filter(([key]) => key.startsWith('/data/')));
}
