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
const NO_KEY = 0x7f;
const LEAST_OF_LENGTH = [0, 0, 0x80, 0x800, 0x10000]; // a longer form is no character

export async function loadCore() {
  return Core.load(await readFile(path.join(siteDir, 'quorvel.wasm')));
}

function sequenceLength(lead) {
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  return lead >= 0xf0 && lead <= 0xf4 ? 4 : 1;
}
const isScalar = (code, length) =>
  code >= LEAST_OF_LENGTH[length] && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);

/** Types every byte as `quorvel-term` types standard input (LF and CR are Enter, CR LF one
 *  Enter; the bytes of a UTF-8 character type its key on the last of them, the others no key)
 *  and calls `outcome(key, faulted)` after each key. */
export function typeBytes(core, bytes, outcome) {
  let afterCr = false;
  let partial = 0;
  let pending = 0;
  let taken = 0;
  const keyOfByte = (byte) => {
    if (pending > 0 && (byte & 0xc0) === 0x80) {
      partial = partial * 64 + (byte & 0x3f);
      ++taken;
      if (--pending > 0) return NO_KEY;
      return isScalar(partial, taken) ? core.keyOf(partial) : NO_KEY;
    }
    pending = sequenceLength(byte) - 1;
    if (pending === 0) return byte;
    taken = 1;
    partial = byte & (0x7f >> (pending + 1));
    return NO_KEY;
  };
  for (const byte of bytes) {
    const lf = byte === LF;
    if (lf && afterCr) {
      afterCr = false;
      continue;
    }
    afterCr = byte === ENTER;
    const key = keyOfByte(lf ? ENTER : byte);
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
