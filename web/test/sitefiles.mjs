// SPDX-License-Identifier: MIT
// The site's files and their size as a browser fetches them compressed.
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

export async function siteFiles(dir) {
  return (await readdir(dir)).sort();
}

/** The bytes of every file gzipped at the highest level, added up. */
export async function gzippedSize(dir) {
  let total = 0;
  for (const name of await siteFiles(dir)) {
    total += gzipSync(await readFile(path.join(dir, name)), { level: 9 }).length;
  }
  return total;
}
