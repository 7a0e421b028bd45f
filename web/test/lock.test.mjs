// SPDX-License-Identifier: MIT
// The tests' npm packages run on Debian 12's own Node.js, which a fresh machine gets, also where
// a newer Node.js runs these tests and would hide a package that needs more.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';

import { sourceDir } from './paths.mjs';

const DEBIAN_12_NODE = [18, 20, 4];

/** Whether an engines range of `>=` bounds joined by `||` admits `version`; undefined for a
 *  range of another form, which is to be read by hand. */
function admits(range, version) {
  const bounds = range.split('||').map((alternative) => /^\s*>=\s*([\d.]+)\s*$/.exec(alternative));
  if (bounds.some((bound) => !bound)) return undefined;
  return bounds.some(([, bound]) => {
    const least = bound.split('.').map(Number);
    const differs = version.findIndex((part, i) => part !== (least[i] ?? 0));
    return differs < 0 || version[differs] > (least[differs] ?? 0);
  });
}

test("every package of the lock, and the tests, run on Debian 12's Node.js 18", async () => {
  const lock = JSON.parse(await readFile(path.join(sourceDir, 'web/package-lock.json'), 'utf8'));
  for (const [name, { engines }] of Object.entries(lock.packages)) {
    if (engines?.node === undefined) continue;
    const who = name.replace(/^node_modules\//, '') || 'web/package.json';
    const ok = admits(engines.node, DEBIAN_12_NODE);
    assert.ok(ok !== undefined, `${who}: read "${engines.node}" by hand`);
    assert.ok(ok, `${who} needs Node.js ${engines.node}`);
  }
});

test('the bounds are read as Node.js reads them', () => {
  const cases = [
    ['>=18', true],
    ['>=4', true],
    ['>=20', false],
    ['>= 18.20.4', true],
    ['>=18.20.5', false],
    ['>=18.21', false],
    ['>=22 || >=18.17', true],
    ['^18.12.0', undefined],
  ];
  for (const [range, expected] of cases) {
    assert.equal(admits(range, DEBIAN_12_NODE), expected, range);
  }
});
