// SPDX-License-Identifier: MIT
// Seeded random key sequences that reach every question: a command word, then answers made of
// numbers (long, with a comma, erased), unit and kind letters and words, Y and N, each ended by
// LF, CR or CR LF; now and then Esc, Backspace, stray bytes or plain random bytes. A third follow
// a whole calculation with some of its numbers changed (to 0 or 100 among others), so that
// results, ERROR and arithmetic errors come up too.

/** A small, fast, seeded generator (xorshift32): the same sequences on every run. */
export function randomSource(seed) {
  let state = seed >>> 0 || 1;
  const next = () => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state;
  };
  const below = (n) => next() % n;
  return {
    below,
    pick: (list) => list[below(list.length)],
    chance: (percent) => below(100) < percent,
  };
}

const COMMANDS = ['V', 'W', 'C', 'D', 'H', 'VOL', 'dil', 'CLEAR', 'CL', '?', 'X', ''];
// With the unit words read whole and the micro sign, in ISO 8859-1 (µ), in UTF-8 (Âµ) and as the
// UTF-8 Greek mu (Î¼), all typed as their bytes.
const LETTERS = [
  'G', 'MG', 'UG', 'KG', 'OZ', 'LB', 'L', 'ML', 'UL', 'QT', 'GAL', 'M', 'N', '%', 'W', 'WV',
  'P', 'PPM', 'I', 'IPPM', 'Y', 'N', 'D', 'V', 'DEN', 'X', '?', 'CLEAR', 'g', 'ml', '',
  'mM', 'uM', 'µM', 'nM', 'mN', 'mEq', 'mg/mL', 'mg/L', 'ug/mL', 'g/L', 'ppb', 'ppt', '%w/v',
  'w/w', 'mcg', 'mcL', 'µL', 'Âµg', 'Î¼L', 'micrograms',
];
const ENTERS = ['\n', '\r', '\r\n'];
const DIGITS = '0123456789';

function number(r) {
  if (r.chance(8)) return '0';
  let text = '';
  const length = r.chance(5) ? 14 + r.below(6) : 1 + r.below(5);
  for (let i = 0; i < length; i++) text += DIGITS[r.below(10)];
  if (r.chance(40)) {
    const at = r.below(text.length + 1);
    text = `${text.slice(0, at)}${r.pick(['.', ',', '..'])}${text.slice(at)}`;
  }
  return text;
}

function answer(r) {
  const kind = r.below(10);
  let text = r.pick(['Y', 'N', 'y', 'n']);
  if (kind >= 2) text = kind < 9 ? number(r) + r.pick(LETTERS) : r.pick(LETTERS) + number(r);
  if (r.chance(10)) {
    text += r.pick(['\b', '<', '<<', '\b\b\b']) + (r.chance(50) ? number(r) : r.pick(LETTERS));
  }
  if (r.chance(3)) text += String.fromCharCode(r.below(256));
  if (r.chance(2)) text += '\x1b';
  return text + r.pick(ENTERS);
}

const CALCULATIONS = [
  'V 5G 0.1M 58.44', 'W 500ML 0.5M 58.44', 'W 2L 0.5N 49.04', 'C 5.844G 100ML M 58.44',
  'C 1G 1L PPM 1', 'V 10G 5W', 'V 10G 10% Y 1.07', 'V 10G 10% N Y', 'W 1L 10% Y 1.07',
  'W 1L 100% N Y', 'D Y 1L 0.1M 10% 1.2 58.44', 'D Y 1L 0.5M 2M', 'D Y 1L 10% 37% 1.18 1.07',
  'D Y 1L 5W 2M 58.44', 'D Y 1L 100PPM 2N 1.1 40', 'D N Y 100ML 2M 1L', 'D N Y 1L 5% 2L 1.05 1',
  'H D 10G 8ML', 'H W 2L 1.2', 'H V 500G 1.25', 'C 1G 1L IPPM 1 58.44 35.45 1',
  'V 1G 1000IPPM Y 1 58.44 23 1', 'W 1GAL 3N 36.46', 'C 1LB 1QT N 40',
  'W 100ML 10mM 58.44', 'V 5G 2mg/mL', 'D Y 10ML 5µM 1mM', 'V 50mcg 10Î¼M 58.44',
  'W 1L 5mg mM 58.44', 'V 1G 500ppb Y 1', 'D Y 1L 500ppb 1PPM 1 1', 'C 5.844mg 100mL mM 58.44',
];

function calculation(r) {
  const answers = r.pick(CALCULATIONS).split(' ');
  const changed = answers.map((text) =>
    r.chance(25) ? text.replace(/^[0-9.]+/, () => r.pick(['0', '100', '1e', number(r)])) : text,
  );
  return changed.map((text) => text + r.pick(ENTERS)).join('');
}

/** One key sequence as bytes, starting at whatever prompt the calculator shows. */
export function keySequence(r) {
  if (r.chance(5)) return Buffer.from(Array.from({ length: 1 + r.below(40) }, () => r.below(256)));
  if (r.chance(33)) return Buffer.from(calculation(r), 'latin1');
  let text = r.pick(COMMANDS) + r.pick(ENTERS);
  const answers = r.below(11);
  for (let i = 0; i < answers; i++) text += answer(r);
  if (r.chance(50)) text += r.pick(ENTERS);
  return Buffer.from(text, 'latin1');
}
