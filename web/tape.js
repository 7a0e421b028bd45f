// SPDX-License-Identifier: MIT
// The web face's tape. The core's module makes each record as the native faces make it (the
// recorder watches the page's calculator; the record's JSON, its formats and its sentence come
// from the same code); here each record is stamped with its time, seq and chain, hashed with Web
// Crypto, and kept in IndexedDB; and the tape panel shows the records, copies one, adds a note,
// corrects one, downloads the tape in the three formats and clears it.

const toUtf8 = new TextEncoder();
const utf8 = new TextDecoder();
const NO_PREV = '0'.repeat(64);
export const FORMATS = {
  md: { code: 0, type: 'text/markdown', name: 'tape.md' },
  csv: { code: 1, type: 'text/csv', name: 'tape.csv' },
  jsonl: { code: 2, type: 'application/jsonl', name: 'tape.jsonl' },
};

/** The input of a record and the seq of the record that corrects it, if one does. */
const withCorrector = (json, correctedBy) => (correctedBy ? [json, String(correctedBy)] : [json]);

/** The recorder and the record's texts, in the core's module. */
export class TapeMaker {
  constructor(core) {
    this.api = core.api;
    this.core = core;
    this.tape = this.api.QuorvelTapeNew();
  }

  /** After each key typed into the core (0 for a weight handed over): the draft of the
   *  calculation it ended, or null. */
  observe(key) {
    return this.api.QuorvelTapeObserve(this.tape, this.core.session, key) ? this.out() : null;
  }

  /** The page goes: the draft of a calculation under way, abandoned, or null. */
  close() {
    return this.api.QuorvelTapeClose(this.tape) ? this.out() : null;
  }

  out() {
    const { api, tape } = this;
    return utf8.decode(
      new Uint8Array(api.memory.buffer, api.QuorvelTapeOut(tape), api.QuorvelTapeOutSize(tape)),
    );
  }

  /** Writes the fields as the module's input; their size in bytes. */
  input(fields) {
    const bytes = toUtf8.encode(fields.join('\0'));
    const address = this.api.QuorvelTapeIn(this.tape, bytes.length);
    new Uint8Array(this.api.memory.buffer, address, bytes.length).set(bytes);
    return bytes.length;
  }

  /** Calls `name` with the fields written as its input, then `args`; its answer, or null. */
  call(name, fields, ...args) {
    const size = this.input(fields);
    return this.api[name](this.tape, ...args, size) ? this.out() : null;
  }

  stamp(draft, seq, time, utc, operator, prev) {
    return this.call('QuorvelTapeStamp', [draft, String(seq), time, utc, operator, prev]);
  }
  seal(stamped, hash) {
    return this.call('QuorvelTapeSeal', [stamped, hash]);
  }
  note(json, note) {
    return this.call('QuorvelTapeNote', [json, note]);
  }
  cleared() {
    return this.api.QuorvelTapeCleared(this.tape) ? this.out() : null;
  }
  /** The record's sentence; `correctedBy`, the seq of the record that corrects it, if any. */
  sentence(json, correctedBy) {
    return this.call('QuorvelTapeSentence', withCorrector(json, correctedBy));
  }
  plain(json, correctedBy) {
    return this.call('QuorvelTapePlain', withCorrector(json, correctedBy));
  }
  /** The seq of the record that the record corrects, or 0. */
  corrects(json) {
    return this.api.QuorvelTapeCorrects(this.tape, this.input([json]));
  }
  /** Why the record cannot be corrected, or null when it can. */
  refusal(json) {
    return this.call('QuorvelTapeRefusal', [json]);
  }
  /** The next calculation corrects the record `seq`. */
  correctNext(seq) {
    this.api.QuorvelTapeCorrectNext(this.tape, seq);
  }
  /** What the page says while a correction is under way, or null. */
  correcting() {
    return this.api.QuorvelTapeCorrecting(this.tape) ? this.out() : null;
  }
  header(format, columns) {
    return this.api.QuorvelTapeHeader(this.tape, format, columns) ? this.out() : '';
  }
  format(json, format, columns) {
    return this.call('QuorvelTapeFormat', [json], format, columns);
  }
}

const pad = (n, width = 2) => String(n).padStart(width, '0');

/** The time `when` as local time with its offset and as UTC, ISO 8601 to the second. */
export function stampOf(when = new Date()) {
  const date = (d, h, m, s) => `${pad(d[0], 4)}-${pad(d[1])}-${pad(d[2])}T${pad(h)}:${pad(m)}:${pad(s)}`;
  const offset = -when.getTimezoneOffset();
  const sign = offset < 0 ? '-' : '+';
  const local = date(
    [when.getFullYear(), when.getMonth() + 1, when.getDate()],
    when.getHours(),
    when.getMinutes(),
    when.getSeconds(),
  );
  const utc = date(
    [when.getUTCFullYear(), when.getUTCMonth() + 1, when.getUTCDate()],
    when.getUTCHours(),
    when.getUTCMinutes(),
    when.getUTCSeconds(),
  );
  return {
    time: `${local}${sign}${pad(Math.floor(Math.abs(offset) / 60))}:${pad(Math.abs(offset) % 60)}`,
    utc: `${utc}Z`,
  };
}

/** SHA-256 of the text in UTF-8, in lower-case hex (Web Crypto). */
export async function sha256Hex(text) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', toUtf8.encode(text)));
  return [...digest].map((b) => b.toString(16).padStart(2, '0')).join('');
}

const request = (r) =>
  new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
const done = (transaction) =>
  new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error ?? new Error('the write was aborted'));
  });

/** The records in IndexedDB: { seq, utc, json, sentence, hash, and for a correction the seq it
 *  corrects, corrects }, keyed by seq. */
export class TapeStore {
  static async open(name = 'quorvel') {
    if (!globalThis.indexedDB) throw new Error('this browser keeps no data for pages');
    const opening = indexedDB.open(name, 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore('tape', { keyPath: 'seq' });
    return new TapeStore(await request(opening));
  }

  constructor(db) {
    this.db = db;
  }

  async last() {
    const store = this.db.transaction('tape').objectStore('tape');
    const cursor = await request(store.openCursor(null, 'prev'));
    return cursor?.value ?? null;
  }

  /** The records from seq `from` on, up to but not including `to` (either may be absent). */
  async range(from, to) {
    const bounds =
      from !== undefined && to !== undefined
        ? IDBKeyRange.bound(from, to, false, true)
        : from !== undefined
          ? IDBKeyRange.lowerBound(from)
          : to !== undefined
            ? IDBKeyRange.upperBound(to, true)
            : undefined;
    return request(this.db.transaction('tape').objectStore('tape').getAll(bounds));
  }

  async get(seq) {
    return request(this.db.transaction('tape').objectStore('tape').get(seq));
  }

  /** Adds the record; with `clearing`, deletes every other one in the same transaction. */
  async put(record, clearing = false) {
    const transaction = this.db.transaction('tape', 'readwrite');
    const store = transaction.objectStore('tape');
    if (clearing) store.clear();
    store.add(record);
    await done(transaction);
  }
}

/** One writer at a time across the page's tabs, where the browser can say so. */
const exclusively = (work) =>
  navigator.locks ? navigator.locks.request('quorvel-tape', work) : work();

/** The tape of the page: drafts from the maker, stamped, chained, hashed and stored, one after
 *  the other. `onChange` hears of each new record; `onOff` once why the tape is off. */
export class WebTape {
  constructor({ maker, operator, onChange, onOff }) {
    Object.assign(this, { maker, operator, onChange, onOff });
    this.writing = Promise.resolve();
    this.off = null;
    this.store = null;
  }

  /** Opens the store; the records that end meanwhile wait for it. */
  open() {
    this.writing = this.writing.then(async () => {
      try {
        if (!globalThis.crypto?.subtle) {
          throw new Error('the page is not served over HTTPS, where browsers give it Web Crypto');
        }
        this.store = await TapeStore.open();
      } catch (error) {
        this.goOff(error);
      }
    });
    return this.storeLeft();
  }

  /** The page goes: a record begun now would not be stored before it has gone, so the draft is
   *  kept in the page's storage with the time it ended, for storeLeft(). */
  leave(draft) {
    if (draft) keep(LEFT_KEY, JSON.stringify([...takeLeft(), { draft, ...stampOf() }]));
  }

  /** Stores the drafts that pages of the site left as they went, at the times they ended. */
  storeLeft() {
    this.writing = this.writing.then(async () => {
      if (!this.store) return;
      for (const { draft, time, utc } of takeLeft()) await this.append(draft, false, { time, utc });
    });
    return this.writing;
  }

  goOff(error) {
    if (this.off) return;
    this.off = `The tape is off: ${error.message ?? error}. Calculations are not recorded.`;
    this.store = null;
    this.onOff?.(this.off);
  }

  /** Keeps the draft of a record (when there is one), after the records before it; the record as
   *  stored, or null when it was not. */
  add(draft, clearing = false) {
    if (!draft) return this.writing;
    this.writing = this.writing.then(() => (this.store ? this.append(draft, clearing) : null));
    return this.writing;
  }

  async append(draft, clearing, when = undefined) {
    try {
      const record = await exclusively(async () => {
        const last = await this.store.last();
        const { time, utc } = when ?? stampOf();
        const seq = (last?.seq ?? 0) + 1;
        const stamped = this.maker.stamp(draft, seq, time, utc, this.operator(), last?.hash ?? NO_PREV);
        const hash = await sha256Hex(stamped);
        const json = this.maker.seal(stamped, hash);
        const stored = { seq, utc, json, hash, sentence: this.maker.sentence(json) };
        const corrects = this.maker.corrects(json);
        if (corrects) stored.corrects = corrects;
        await this.store.put(stored, clearing);
        return stored;
      });
      this.onChange?.(record);
      return record;
    } catch (error) {
      this.goOff(error);
      return null;
    }
  }

  /** Every record, oldest first, once the records that ended before are kept. */
  async records() {
    await this.writing;
    return this.store ? this.store.range() : [];
  }

  /** The newest `count` records, oldest first. */
  async newest(count) {
    await this.writing;
    const last = await this.store?.last();
    return last ? this.store.range(Math.max(1, last.seq - count + 1)) : [];
  }

  /** The records before seq `seq`, oldest first. */
  async before(seq) {
    return this.store ? this.store.range(undefined, seq) : [];
  }

  /** A new record that is the record `seq` with `note`, replacing it. */
  async addNote(seq, note) {
    const record = await this.store?.get(seq);
    if (record) await this.add(this.maker.note(record.json, note));
  }

  /** Deletes every record, leaving the one that says the tape was cleared, by whom and when. */
  clear() {
    return this.add(this.maker.cleared(), true);
  }

  /** The whole tape in `format` (md, csv, jsonl) as one text. */
  async text(format) {
    const { code } = FORMATS[format];
    const records = await this.records();
    const columns = Math.max(0, ...records.map((r) => JSON.parse(r.json).answers.length));
    const parts = [this.maker.header(code, columns)];
    for (const record of records) {
      parts.push(code === FORMATS.jsonl.code ? `${record.json}\n` : this.maker.format(record.json, code, columns));
    }
    return parts.join('');
  }
}

const OPERATOR_KEY = 'quorvel-operator';
const FIRST_ROWS = 200; // shown at once; the rest of a long tape follows
const SWITCH_KEY = 'quorvel-tape';
const stored = (key) => {
  try {
    return localStorage.getItem(key);
  } catch {
    return null; // storage refused (a private mode): the defaults hold
  }
};
const keep = (key, value) => {
  try {
    localStorage.setItem(key, value);
  } catch {
    // not kept for the next visit; this one goes on with it
  }
};

const LEFT_KEY = 'quorvel-tape-left';
/** The drafts that pages left as they went (WebTape.leave), taken out of the page's storage. */
function takeLeft() {
  const left = stored(LEFT_KEY);
  if (left === null) return [];
  try {
    localStorage.removeItem(LEFT_KEY);
    const drafts = JSON.parse(left);
    return Array.isArray(drafts) ? drafts : [];
  } catch {
    return []; // storage refused, or a text that is no list of drafts
  }
}

/** Whether the page records its calculations (the toggle; on unless switched off). */
export const recording = () => stored(SWITCH_KEY) !== 'off';
/** The operator's initials, or ''. */
export const operatorInitials = () => stored(OPERATOR_KEY) ?? '';

/** Saves a text as a file the browser downloads. */
function download(text, { type, name }) {
  const url = URL.createObjectURL(new Blob([text], { type: `${type};charset=utf-8` }));
  const link = Object.assign(document.createElement('a'), { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

/** Which record corrects which, from records in seq order: the newest correction stands. */
function correctionsOf(records) {
  const by = new Map();
  for (const record of records) if (record.corrects) by.set(record.corrects, record.seq);
  return by;
}

/** The tape panel (the "Tape" button): the records as a list of one sentence each, the newest
 *  last; Up, Down, Home and End choose one; Copy (and Ctrl+C in the list) copies it as text, a
 *  note can be added to it, "Correct…" has `correct` ask its questions again (or says why it
 *  cannot be corrected); the downloads; Clear, which asks first; the toggle; the initials.
 *  And, at the first visit, the question for the initials under the face's tools. `tape` is
 *  null until the core has loaded. `close` gives the keyboard back to the calculator. */
export function tapePanel({ getTape, close, correct }) {
  const byId = (id) => document.getElementById(id);
  const panel = byId('tape-panel');
  const list = byId('tape-list');
  const said = byId('tape-said');
  const note = byId('tape-note');
  const initials = byId('tape-operator');
  const toggle = byId('tape-on');
  const asking = byId('initials-form');
  let chosen = -1;
  let records = [];
  let correctedBy = new Map(); // seq: the record that corrects it

  const say = (text) => said.replaceChildren(document.createTextNode(text));

  function choose(index) {
    if (records.length === 0) return;
    const to = Math.max(0, Math.min(index, records.length - 1));
    list.children[chosen]?.setAttribute('aria-selected', 'false');
    chosen = to;
    const row = list.children[chosen];
    row.setAttribute('aria-selected', 'true');
    list.setAttribute('aria-activedescendant', row.id);
    row.scrollIntoView({ block: 'nearest' });
  }

  function rowsOf(shown) {
    const rows = document.createDocumentFragment();
    for (const record of shown) {
      const row = document.createElement('li');
      row.id = `tape-record-${record.seq}`;
      row.setAttribute('role', 'option');
      row.setAttribute('aria-selected', 'false');
      const by = correctedBy.get(record.seq);
      row.textContent = by ? getTape().maker.sentence(record.json, by) : record.sentence;
      rows.append(row);
    }
    return rows;
  }

  // The newest records first, which the panel opens on; the older ones go above them after, the
  // rows in view staying where they are.
  let showing = 0;
  async function show() {
    const tape = getTape();
    const turn = ++showing;
    records = tape ? await tape.newest(FIRST_ROWS) : [];
    correctedBy = correctionsOf(records);
    list.replaceChildren(rowsOf(records));
    chosen = -1;
    list.removeAttribute('aria-activedescendant');
    choose(records.length - 1);
    if (tape?.off) say(tape.off);
    else if (records.length === 0) say('No records yet.');
    complete = showOlder(tape, turn);
  }

  async function showOlder(tape, turn) {
    if (records.length > 0 && records[0].seq > 1) {
      const older = await tape.before(records[0].seq);
      if (turn !== showing) return; // shown anew meanwhile
      // The rows in view stay where they are by the browser's scroll anchoring: no layout here.
      records = older.concat(records);
      correctedBy = correctionsOf(records);
      list.prepend(rowsOf(older));
      chosen += older.length;
    }
    performance.mark('quorvel-tape-complete');
  }
  let complete = Promise.resolve();

  const chosenRecord = () => records[chosen];
  // Changes wait for the whole tape to be shown, so that they count its rows right.
  const whole = () => complete;
  const plainOfChosen = () => {
    const record = chosenRecord();
    return record ? getTape().maker.plain(record.json, correctedBy.get(record.seq)) : null;
  };

  list.addEventListener('keydown', (event) => {
    const page = Math.max(1, Math.floor(list.clientHeight / (list.children[0]?.offsetHeight || 1)));
    const moves = { ArrowUp: -1, ArrowDown: 1, PageUp: -page, PageDown: page };
    if (event.key in moves) choose(chosen + moves[event.key]);
    else if (event.key === 'Home') choose(0);
    else if (event.key === 'End') choose(records.length - 1);
    else return;
    event.preventDefault();
  });
  list.addEventListener('click', (event) => {
    const row = event.target.closest('li');
    if (row) choose([...list.children].indexOf(row));
  });
  list.addEventListener('copy', (event) => {
    const text = plainOfChosen();
    if (text === null) return;
    event.preventDefault();
    event.clipboardData.setData('text/plain', text);
    say(`Record ${chosenRecord().seq} copied.`);
  });
  byId('tape-copy').addEventListener('click', async () => {
    const text = plainOfChosen();
    if (text === null) return;
    await navigator.clipboard.writeText(text);
    say(`Record ${chosenRecord().seq} copied.`);
  });
  byId('tape-note-form').addEventListener('submit', async (event) => {
    event.preventDefault();
    await whole();
    const record = chosenRecord();
    const text = note.value.trim();
    if (!record || text === '') return;
    await getTape().addNote(record.seq, text);
    note.value = '';
    await show();
    say(`Note added: record ${chosenRecord().seq} replaces record ${record.seq}.`);
  });
  byId('tape-correct').addEventListener('click', async () => {
    await whole();
    const record = chosenRecord();
    if (!record) return;
    const refusal = getTape().maker.refusal(record.json);
    if (refusal !== null) {
      say(refusal);
    } else if (!recording()) {
      say('The tape is switched off ("Record the calculations"): a correction would not be recorded.');
    } else {
      correct(record.seq, JSON.parse(record.json).command);
    }
  });
  for (const [format, file] of Object.entries(FORMATS)) {
    byId(`tape-${format}`).addEventListener('click', async () => {
      const tape = getTape();
      if (tape) download(await tape.text(format), file);
    });
  }
  byId('tape-clear').addEventListener('click', async () => {
    const question =
      'Delete every record of the tape for good? One record stays, saying that the tape was ' +
      'cleared, by whom and when.';
    await whole();
    if (!getTape() || !confirm(question)) return;
    await getTape().clear();
    await show();
    if (!getTape().off) say('The tape was cleared.'); // else show() said why nothing was
  });
  toggle.checked = recording();
  toggle.addEventListener('change', () => keep(SWITCH_KEY, toggle.checked ? 'on' : 'off'));
  initials.value = operatorInitials();
  initials.addEventListener('change', () => keep(OPERATOR_KEY, initials.value.trim()));
  byId('tape-close').addEventListener('click', () => {
    panel.hidden = true;
    close();
  });

  // Asked once, without taking the keyboard from the calculator.
  asking.hidden = stored(OPERATOR_KEY) !== null;
  const answer = (text) => {
    keep(OPERATOR_KEY, text.trim());
    initials.value = operatorInitials();
    // Hidden with the focus in it, the question would leave the keyboard nowhere: keys would
    // still arrive, but not a character picker's text (250µL read as 250L).
    const hadKeyboard = asking.contains(document.activeElement);
    asking.hidden = true;
    if (hadKeyboard) close();
  };
  asking.addEventListener('submit', (event) => {
    event.preventDefault();
    answer(byId('initials-text').value);
  });
  byId('initials-skip').addEventListener('click', () => answer(''));

  return {
    panel,
    /** Opens the panel on the newest records; the older ones follow. */
    async open() {
      performance.mark('quorvel-tape-asked');
      panel.hidden = false;
      await show();
      list.focus();
      performance.mark('quorvel-tape-shown');
    },
    close() {
      panel.hidden = true;
    },
    /** A record was added: an open panel shows it. */
    changed() {
      if (!panel.hidden) show();
    },
    say,
  };
}
