// SPDX-License-Identifier: MIT
// The site as files: within its size budget, all of it kept for offline use, and nothing taken
// from another origin.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';

import { siteDir } from './paths.mjs';
import { gzippedSize, siteFiles } from './sitefiles.mjs';

const BUDGET = 250 * 1024;
const files = await siteFiles(siteDir);
const text = async (name) => readFile(path.join(siteDir, name), 'utf8');

test('the whole site, gzipped, is within its 250 KB budget', async (t) => {
  const total = await gzippedSize(siteDir);
  t.diagnostic(`site: ${files.length} files, ${(total / 1024).toFixed(1)} KB gzipped`);
  assert.ok(total <= BUDGET, `${total} bytes`);
});

test('the service worker keeps every file of the site, and the start page', async () => {
  const listed = [...(await text('sw.js')).matchAll(/^ {2}'\.\/([^']*)',$/gm)].map((m) => m[1]);
  assert.deepEqual(listed.sort(), ['', ...files.filter((name) => name !== 'sw.js')].sort());
});

test('nothing in the site names another origin', async () => {
  for (const name of files.filter((file) => /\.(html|js|css|webmanifest)$/.test(file))) {
    assert.doesNotMatch(await text(name), /(?:https?:)?\/\/[a-z0-9.-]+\.[a-z]{2,}/i, name);
  }
});

test('the manifest makes an installable app with the generated icons', async () => {
  const manifest = JSON.parse(await text('manifest.webmanifest'));
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.name, 'Quorvel');
  const sizes = manifest.icons.map((icon) => icon.sizes);
  assert.deepEqual(sizes, ['192x192', '512x512']);
  for (const icon of manifest.icons) assert.ok(files.includes(icon.src), icon.src);
});
