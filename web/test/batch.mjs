// SPDX-License-Identifier: MIT
// The WebAssembly core under Node, typed to the rules of the native batch command, and the native
// command itself, so the two can be compared byte for byte.
import { spawn } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

import { Core } from '../quorvel.js';
import { quorvelTerm, siteDir } from './paths.mjs';

const ENTER = 13;
const LF = 10;
const GREEK_LEAD = 0xce;
const MU_END = 0xbc;
const MICRO_SIGN = 0xb5;

export async function loadCore() {
  return Core.load(await readFile(path.join(siteDir, 'quorvel.wasm')));
}

/** Types every byte as `quorvel-term` types standard input (LF and CR are Enter, CR LF one
 *  Enter, the UTF-8 Greek mu the micro sign) and calls `outcome(key, faulted)` after each key. */
export function typeBytes(core, bytes, outcome) {
  let afterCr = false;
  let afterGreekLead = false;
  for (const byte of bytes) {
    const lf = byte === LF;
    if (lf && afterCr) {
      afterCr = false;
      continue;
    }
    afterCr = byte === ENTER;
    let key = lf ? ENTER : byte;
    if (afterGreekLead && byte === MU_END) key = MICRO_SIGN;
    afterGreekLead = byte === GREEK_LEAD;
    outcome(key, core.press(key));
  }
}

/** The end of the input, whose last bytes were `bytes`: an answer typed without its line end is
 *  answered, as the batch command answers the last line of a file without a final newline. */
export function finishInput(core, bytes, outcome) {
  const last = bytes.length > 0 ? bytes[bytes.length - 1] : LF;
  if (last !== LF && last !== ENTER) outcome(ENTER, core.press(ENTER));
}

/** What the batch command prints for `bytes`: after each Enter the display line, or the error. */
export function batchOutput(core, bytes) {
  let out = '';
  const print = (key, faulted) => {
    if (key === ENTER) out += `${faulted ? `error: ${core.error}` : core.display}\n`;
  };
  typeBytes(core, bytes, print);
  finishInput(core, bytes, print);
  return Buffer.from(out, 'latin1');
}

/** Runs the native batch command on `input` and returns its standard output; an exit status of
 *  3 only says that an answer raised an arithmetic error, whose line is in the output. */
export function runNative(args, input) {
  return new Promise((resolve, reject) => {
    const child = spawn(quorvelTerm, args, { stdio: ['pipe', 'pipe', 'inherit'] });
    const chunks = [];
    child.stdout.on('data', (chunk) => chunks.push(chunk));
    child.on('error', reject);
    child.on('close', (code) => {
      if (code === 0 || code === 3) resolve(Buffer.concat(chunks));
      else reject(new Error(`quorvel-term exited with ${code}`));
    });
    child.stdin.end(input);
  });
}
