// SPDX-License-Identifier: MIT
// The WebAssembly core under Node against the native programs: the golden key scripts, random key
// sequences key by key, and the digest of the extended arithmetic.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, test } from 'node:test';
import { promisify } from 'node:util';

import { Core } from '../quorvel.js';
import { batchOutput, finishInput, loadCore, runNative, typeBytes } from './batch.mjs';
import { keySequence, randomSource } from './keysequences.mjs';
import { goldenDir, nativeBuild, quorvelTerm, webBuild } from './paths.mjs';

const ESCAPE = Buffer.from([27]);
const run = promisify(execFile);

describe('the module as the batch command', async () => {
  const scripts = (await readdir(goldenDir)).filter((name) => name.endsWith('.in')).sort();

  test('there are golden scripts to replay', () => assert.ok(scripts.length > 0));

  for (const script of scripts) {
    test(`golden ${script} gives the native output, byte for byte`, async () => {
      const input = await readFile(path.join(goldenDir, script));
      const ours = batchOutput(await loadCore(), input).toString('latin1');
      assert.equal(ours, (await runNative([], input)).toString('latin1'));
      const expected = path.join(goldenDir, script.replace(/\.in$/, '.out'));
      assert.equal(ours, await readFile(expected, 'latin1'));
    });
  }
});

describe('the module beside quorvel-term on random key sequences', () => {
  const runs = 20;
  const perRun = Math.ceil(Number(process.env.QUORVEL_DIFF_SEQUENCES ?? 10000) / runs);
  const seed = Number(process.env.QUORVEL_DIFF_SEED ?? 0x5eed);

  const title = `${runs * perRun} sequences (seed ${seed}) show the same display, error and help
    request after every key`.replace(/\s+/g, ' ');
  test(title, async (t) => {
    const random = randomSource(seed);
    const batches = Array.from({ length: runs }, () =>
      Array.from({ length: perRun }, () => keySequence(random)),
    );
    // Each run is one native process; every sequence starts at the main prompt (Esc before it)
    // and keeps the substance properties that the ones before it left, as a user's would.
    const traces = batches.map((sequences) =>
      runNative(['--trace'], Buffer.concat(sequences.flatMap((keys) => [ESCAPE, keys]))),
    );
    const core = await loadCore();
    let keys = 0;
    for (const [index, sequences] of batches.entries()) {
      const lines = (await traces[index]).toString('utf8').split('\n');
      let line = 0;
      core.reset();
      for (const [number, sequence] of sequences.entries()) {
        const compare = (key, faulted) => {
          const native = JSON.parse(lines[line++]);
          const ours = {
            display: core.display,
            error: faulted ? core.error : null,
            help: core.helpAsked,
          };
          const theirs = { display: native.display, error: native.error, help: native.help };
          if (JSON.stringify(ours) !== JSON.stringify(theirs)) {
            const keys = JSON.stringify(sequence.toString('latin1'));
            assert.deepEqual(ours, theirs, `run ${index}, sequence ${number} ${keys}, key ${key}`);
          }
          ++keys;
        };
        const typed = Buffer.concat([ESCAPE, sequence]);
        typeBytes(core, typed, compare);
        if (number === sequences.length - 1) finishInput(core, typed, compare);
      }
      assert.equal(line, lines.length - 1, `run ${index}: the native command typed other keys`);
    }
    t.diagnostic(`${runs * perRun} sequences, ${keys} keys compared`);
  });
});

describe('the core module', () => {
  const typed = async (keys) => {
    const core = await loadCore();
    const faults = [...Buffer.from(keys, 'latin1')].map((key) => core.press(key));
    return { core, faulted: faults.at(-1) };
  };

  test('a new calculator shows the main prompt, and no question waits', async () => {
    const { core } = await typed('');
    assert.equal(core.display, ' FIND V,W,DIL,CNC');
    assert.equal(core.pending, '');
    assert.equal(core.error, '');
  });

  test('an arithmetic error keeps the display and names the question still waiting', async () => {
    const { core, faulted } = await typed('W\r1L\r100%\rN\rY\r');
    assert.equal(faulted, true);
    assert.equal(core.error, 'Floating point division by zero.');
    assert.equal(core.pending, 'V=SOLVENT Y/N');
    assert.equal(core.display, ' Y');
    assert.equal(core.press(0x4e), false, 'the next key clears the error');
    assert.equal(core.error, '');
  });

  test('? then Enter at the main prompt asks for the help, for that key only', async () => {
    const { core } = await typed('?\r');
    assert.equal(core.helpAsked, true);
    core.press(0x56);
    assert.equal(core.helpAsked, false);
  });

  test('reset gives a new calculator in the middle of a calculation', async () => {
    const { core } = await typed('V\r5G\r0.1M\r58.44\rV\r5G\r');
    core.reset();
    assert.equal(core.display, ' FIND V,W,DIL,CNC');
    const output = batchOutput(core, Buffer.from('V\n5G\n0.1M\n')).toString();
    assert.equal(output, ' WT DESIRED ?\n CONC DESIRED ?\n FORMULA WT ?\n');
  });
});

describe('formula weights in the module', () => {
  // Every kind of formula and refusal; each is weighed by the batch command too.
  const formulas = [
    'NaCl', 'CuSO4·5H2O', 'K4[Fe(CN)6]·3H2O', '(NH4)2SO4', 'H₂O', 'SO₄²⁻', 'NH4+', 'D2O',
    'CuSO4 · 5 H2O', '2CaSO4.H2O', 'C12H22O11', 'Og', 'Fe3+', 'SO42-', 'nacl', 'Xx', 'CuSO4·',
    'H2O··', '(NH4', 'H2]', 'H0', 'H1000001', '5', 'xH2O', 'Na Cl', '', 'Fe^3+·é',
    'Cu(II)SO4', 'CuSO45H2O', 'CuSO4-5H2O', ' NaCl\t', ' ',
  ];

  /** How the batch command names a formula before its message: an empty one not at all. */
  const named = (formula) => (formula.trim() === '' ? '' : `${formula}: `);

  /** What `quorvel-term --formula-weight --composition` prints for one formula. */
  async function native(formula) {
    const args = ['--formula-weight', '--composition', '--', formula];
    try {
      return { stdout: (await run(quorvelTerm, args)).stdout, stderr: '' };
    } catch (refused) {
      assert.equal(refused.code, 2, formula);
      return { stdout: refused.stdout, stderr: refused.stderr };
    }
  }

  test('each gives the weight, composition or message of the batch command', async () => {
    const core = await loadCore();
    for (const formula of formulas) {
      const weighed = core.formula(formula);
      const ours = weighed.ok
        ? {
            stdout: [weighed.weight, ...weighed.composition.map((c) =>
              [c.symbol, c.atoms, c.percent].join('\t'))].map((line) => `${line}\n`).join(''),
            stderr: '',
          }
        : { stdout: '', stderr: `quorvel-term: ${named(formula)}${weighed.message}\n` };
      assert.deepEqual(ours, await native(formula), formula);
    }
  });

  test('elements have their names; long formulas are weighed, longer ones refused', async () => {
    const core = await loadCore();
    assert.deepEqual(
      core.formula('NaCl').composition.map((c) => c.name),
      ['sodium', 'chlorine'],
    );
    const long = core.formula('H'.repeat(5000));
    assert.equal(long.ok, false);
    assert.match(long.message, /longer than 4096 bytes/);
    // The longest it takes: its memory grows for them.
    assert.equal(core.formula('H'.repeat(4096)).weight, '4128.768');
    assert.equal(core.formula(`${'('.repeat(2047)}H${')'.repeat(2047)}`).weight, '1.008');
  });
});

test('typing keys and weighing formulas allocates nothing', async (t) => {
  const module = await readFile(path.join(webBuild, 'tests/quorvel-core-counted.wasm'));
  const counted = await Core.load(module);
  const random = randomSource(7);
  const before = counted.api.QuorvelAllocations();
  assert.ok(before > 0, 'the calculator itself was counted');
  let keys = 0;
  const formulas = ['NaCl', 'CuSO4·5H2O', 'K4[Fe(CN)6]·3H2O', 'C12H22O11', 'Fe3+', 'Xx', ''];
  for (let i = 0; i < 1000; i++) {
    typeBytes(counted, keySequence(random), () => ++keys);
    counted.formula(formulas[i % formulas.length]);
  }
  assert.equal(counted.api.QuorvelAllocations() - before, 0);
  t.diagnostic(`${keys} keys, 1000 formulas`);
});

test('the extended arithmetic gives the native digest, which the x87 gives', async (t) => {
  const lines = async (...command) => (await run(...command)).stdout.split('\n');
  const native = await lines(path.join(nativeBuild, 'tests/calc/quorvel-extended-digest'));
  const module = path.join(webBuild, 'tests/quorvel-extended-digest.js');
  const ours = await lines(process.execPath, [module]);
  assert.match(native[0], /^digest [0-9a-f]{16} of \d+ results$/);
  if (process.arch === 'x64') assert.equal(native[1], 'the x87 agrees');
  assert.equal(ours[0], native[0]);
  t.diagnostic(ours[0]);
});
