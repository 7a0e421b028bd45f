// SPDX-License-Identifier: MIT
// The web face. `Core` loads the calculator (WebAssembly) and types keys into it; the page and
// the tests use it alike. In a page, the rest connects the face to it as the window does: typed
// characters and the face's keys go to the calculator, the display shows its line and announces
// each answer, errors open a dialog, F1 or "?" Enter opens the help, and F2 or the "Formula
// weight…" button weighs a chemical formula and types its weight; each calculation goes on the
// tape (tape.js), which the "Tape" button shows.

import { TapeMaker, WebTape, operatorInitials, recording, tapePanel } from './tape.js';

const ENTER = 13;
const BACKSPACE = 8;
const ESCAPE = 27;

const latin1 = (bytes) => String.fromCharCode(...bytes);
const utf8 = new TextDecoder();
const toUtf8 = new TextEncoder();

/** The module has no system to call: anything it imports ends it with a clear message, but for
 *  the news that its memory grew (a long formula), which needs nothing: every text is read from
 *  the memory as it is at the time. */
const callsOfCore = { env: { emscripten_notify_memory_growth() {} } };
const importsOfCore = new Proxy(
  {},
  {
    get: (_, module) =>
      new Proxy(
        {},
        {
          get: (__, name) =>
            callsOfCore[module]?.[name] ??
            (() => {
              throw new Error(`the calculator core called ${String(module)}.${String(name)}`);
            }),
        },
      ),
  },
);

/** One calculator in the WebAssembly module. */
export class Core {
  /** Loads the module from a fetch response (streamed where the server names it as wasm) or
   *  from its bytes. */
  static async load(source) {
    const response = await source;
    let instance;
    if (response instanceof Response) {
      const fallback = response.clone();
      try {
        ({ instance } = await WebAssembly.instantiateStreaming(response, importsOfCore));
      } catch {
        ({ instance } = await WebAssembly.instantiate(await fallback.arrayBuffer(), importsOfCore));
      }
    } else {
      ({ instance } = await WebAssembly.instantiate(response, importsOfCore));
    }
    return new Core(instance.exports);
  }

  constructor(exports) {
    this.api = exports;
    exports._initialize();
    this.session = exports.QuorvelNew();
  }

  /** Types one key (an ISO 8859-1 code; 13 Enter, 8 Backspace, 27 abandons the calculation).
   *  Returns true when it raised an arithmetic error. */
  press(code) {
    return this.api.QuorvelPress(this.session, code) !== 0;
  }

  /** The key a typed character (a Unicode code point) sends, as in the window: the Greek mu is
   *  the micro sign, a full-width digit the digit..., 0x7f (no key) for one the calculator has no
   *  key for. */
  keyOf(code) {
    return this.api.QuorvelKeyOf(code);
  }

  /** Types the weight of the last formula weighed in place of the answer being typed. Returns
   *  true when it raised an arithmetic error. */
  typeWeight() {
    return this.api.QuorvelTypeWeight(this.session) !== 0;
  }

  /** The display line, beginning with its sign character. */
  get display() {
    const { api, session } = this;
    const size = api.QuorvelDisplaySize(session);
    return latin1(new Uint8Array(api.memory.buffer, api.QuorvelDisplay(session), size));
  }

  /** The last key's error message with its full stop, or "". */
  get error() {
    return this.text(this.api.QuorvelError(this.session));
  }

  /** The prompt of the question still waiting for an answer, or "". */
  get pending() {
    return this.text(this.api.QuorvelPending(this.session));
  }

  /** Whether the last key asked for the help. */
  get helpAsked() {
    return this.api.QuorvelHelpAsked(this.session) !== 0;
  }

  /** A new calculator's state. */
  reset() {
    this.api.QuorvelReset(this.session);
  }

  /** Weighs a chemical formula: { ok: true, weight: '249.677', composition: [{ symbol: 'Cu',
   *  name: 'copper', atoms: 1, percent: '25.451' }, ...] }, or { ok: false, message } saying
   *  where and why the text is no formula. */
  formula(text) {
    const { api, session } = this;
    const capacity = api.QuorvelFormulaCapacity();
    const bytes = toUtf8.encode(text);
    if (bytes.length > capacity) {
      return { ok: false, message: `the formula is longer than ${capacity} bytes` };
    }
    new Uint8Array(api.memory.buffer, api.QuorvelFormulaText(session), capacity).set(bytes);
    if (api.QuorvelFormulaWeigh(session, bytes.length) === 0) {
      return { ok: false, message: this.text(api.QuorvelFormulaMessage(session), utf8) };
    }
    const composition = [];
    for (let i = 0; i < api.QuorvelFormulaElements(session); i++) {
      composition.push({
        symbol: this.text(api.QuorvelFormulaSymbol(session, i)),
        name: this.text(api.QuorvelFormulaName(session, i)),
        atoms: api.QuorvelFormulaAtoms(session, i),
        percent: this.text(api.QuorvelFormulaPercent(session, i)),
      });
    }
    return { ok: true, weight: this.text(api.QuorvelFormulaWeight(session)), composition };
  }

  /** The text that ends with a 0 at `address`. */
  text(address, decoder = { decode: latin1 }) {
    const memory = new Uint8Array(this.api.memory.buffer);
    return decoder.decode(memory.subarray(address, memory.indexOf(0, address)));
  }
}

/** The character a keyboard event types (its code point; Enter, Backspace and Escape by their
 *  control codes), or undefined for keys the calculator does not take. */
export function keyOfEvent(event) {
  if (event.isComposing || event.metaKey || (event.ctrlKey && !event.altKey)) return undefined;
  const named = { Enter: ENTER, Backspace: BACKSPACE, Escape: ESCAPE }[event.key];
  if (named !== undefined) return named;
  return [...event.key].length === 1 ? codeOf(event.key) : undefined;
}

/** The character's code point; the core tells the key it sends (Core.keyOf). */
function codeOf(character) {
  return character.codePointAt(0);
}

/** The display line as copied: without the blank that stands for a plus sign. */
export const copiedLine = (line) => (line.startsWith(' ') ? line.slice(1) : line);

/** The keys that pasted text types: its first line. */
export const pastedKeys = (text) => [...text.split(/\r\n|\r|\n/, 1)[0]].map(codeOf);

/** A text the page shares with the window and the terminal (res/FaceTexts.h), which the page's
 *  generator put in the page. */
let faceTexts;
function faceText(name) {
  faceTexts ??= JSON.parse(document.getElementById('face-texts').textContent);
  return faceTexts[name];
}

const ERROR_READ_MS = 300; // an Enter sooner than this after the error box opened was not for it
const SPOKEN_AFTER_MS = 700; // the weight is said once typing pauses, not at every key
const HISTORY_SIZE = 10;

/** The formula dialog: a line for a formula, its weight and composition (or why it is none) as
 *  one types, and "Type it", which has `typeWeight` type the weight of the formula weighed last
 *  (the line's) in place of the answer. `weigh` is the core's (it gives nothing while the core
 *  loads); `place` puts the open dialog where it leaves the display in view. `returnTo` (the
 *  display) has the focus when the dialog opens, so that the browser, which gives the focus back
 *  to what had it then, gives it back there as the dialog closes, by Esc, Cancel or "Type it"
 *  alike: a key typed at once reaches the calculator, not the button that opened the dialog. */
function formulaDialog({ weigh, typeWeight, place, returnTo }) {
  const byId = (id) => document.getElementById(id);
  const dialog = byId('formula-dialog');
  const line = byId('formula-text');
  const said = byId('formula-said');
  const spoken = byId('formula-spoken');
  const table = byId('formula-composition');
  const typeIt = byId('formula-type');
  const history = byId('formula-history');
  const recent = []; // the formulas typed in this session, the last first
  let result;
  let speaking = 0;

  const cell = (text, tag = 'td') =>
    Object.assign(document.createElement(tag), { textContent: text });
  function row({ symbol, name, atoms, percent }) {
    const element = cell(symbol, 'th');
    element.scope = 'row';
    element.append(' ', Object.assign(cell(name, 'span'), { className: 'element-name' }));
    const tr = document.createElement('tr');
    tr.append(element, cell(String(atoms)), cell(percent));
    return tr;
  }

  function say(text) {
    clearTimeout(speaking);
    speaking = setTimeout(() => {
      if (spoken.textContent !== text) spoken.replaceChildren(document.createTextNode(text));
    }, SPOKEN_AFTER_MS);
  }

  function update() {
    result = line.value === '' ? undefined : weigh(line.value);
    const refused = result?.ok === false;
    said.textContent = result?.ok
      ? `${result.weight} g/mol`
      : (result?.message ?? faceText('formulaExample'));
    said.classList.toggle('refused', refused);
    if (refused) line.setAttribute('aria-invalid', 'true');
    else line.removeAttribute('aria-invalid');
    typeIt.disabled = !result?.ok;
    table.hidden = !result?.ok;
    if (result?.ok) table.tBodies[0].replaceChildren(...result.composition.map(row));
    say(result?.ok ? `${result.weight} grams per mole` : (result?.message ?? ''));
    place(dialog);
  }

  function remember(text) {
    if (recent.includes(text)) recent.splice(recent.indexOf(text), 1);
    recent.unshift(text);
    recent.length = Math.min(recent.length, HISTORY_SIZE);
    history.replaceChildren(...recent.map((value) => Object.assign(new Option(), { value })));
  }

  line.addEventListener('input', update);
  byId('formula-form').addEventListener('submit', (event) => {
    event.preventDefault();
    if (!result?.ok) return;
    remember(line.value);
    dialog.close();
    typeWeight();
  });
  byId('formula-cancel').addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => clearTimeout(speaking));

  return {
    dialog,
    open() {
      if (dialog.open) return;
      returnTo.focus();
      dialog.showModal();
      line.select();
      update();
    },
    /** The core has loaded: what the line holds gets its weight. */
    ready() {
      if (dialog.open) update();
    },
  };
}

/** Text that `target` would take in is typed as keys instead, character by character, and
 *  `settle` then puts back what it showed: a word composed by an input method comes whole at its
 *  end. `deletes` says whether a deletion is a Backspace (a phone's keyboard sends its Backspace
 *  so) or nothing (a computer's Backspace arrives as a key). */
function textInput(target, type, settle, deletes) {
  const typeText = (text) => {
    for (const character of text) type(character === '\n' ? ENTER : codeOf(character));
  };
  target.addEventListener('beforeinput', (event) => {
    if (event.isComposing || event.inputType === 'insertCompositionText') return;
    event.preventDefault();
    if (event.inputType.startsWith('delete')) {
      if (deletes) type(BACKSPACE);
    } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
      type(ENTER);
    } else {
      typeText(event.data ?? event.dataTransfer?.getData('text/plain') ?? '');
    }
  });
  target.addEventListener('compositionend', (event) => {
    typeText(event.data ?? '');
    settle();
  });
}

/** The field that brings up a phone's own keyboard. What it types goes to `type` as keys, as
 *  typed on a computer's keyboard: a key the browser names arrives as a keydown and takes the
 *  page's usual path; the text a phone's keyboard puts in arrives as input, and is typed here,
 *  character by character, the field staying empty. */
function keyboardField(field, type) {
  textInput(field, type, () => (field.value = ''), true);
  return { field };
}

/** The notice that a new version of the site has been installed in the background (the service
 *  worker took over from an earlier one), with a reload that asks first when a calculation is
 *  under way. `atRest` says whether the calculator is at its main prompt. */
function updateNotice({ atRest }) {
  const notice = document.getElementById('update-notice');
  document.getElementById('update-reload').addEventListener('click', () => {
    if (atRest() || confirm(RELOAD_QUESTION)) location.reload();
  });
  return {
    register() {
      const workers = navigator.serviceWorker;
      if (!workers) return;
      // The first worker to take the page over is the first install, which is no news.
      let worker = workers.controller;
      workers.addEventListener('controllerchange', () => {
        if (worker) notice.hidden = false;
        worker = workers.controller;
      });
      // The worker's own script is always asked of the server, so a new site is seen at once.
      workers.register('sw.js', { updateViaCache: 'none' }).catch(() => {}); // offline is a bonus
    },
  };
}

const RELOAD_QUESTION = 'Reload now? The calculation under way will be lost.';

function startPage() {
  const byId = (id) => document.getElementById(id);
  const face = byId('face');
  const display = byId('display');
  const spoken = byId('spoken');
  const helpPanel = byId('help-panel');
  const helpText = byId('help-text');
  const errorDialog = byId('error-dialog');
  const formula = formulaDialog({
    weigh: (text) => core?.formula(text),
    typeWeight() {
      if (!core) return;
      const faulted = core.typeWeight();
      record(0);
      shown(faulted);
    },
    place: placeBelowFace,
    returnTo: display,
  });
  const inDialog = (node) => node instanceof Node && formula.dialog.contains(node);

  let core = null;
  let tape = null;
  const tapeView = tapePanel({ getTape: () => tape, close: () => display.focus(), correct });
  // The tape panel and the question for the initials take their own keys.
  const inTape = (node) =>
    node instanceof Node && (tapeView.panel.contains(node) || byId('initials-form').contains(node));

  /** After a key typed into the core: the calculation it ended goes on the tape. */
  function record(code) {
    const draft = tape?.maker.observe(code);
    const kept = draft && recording() ? tape.add(draft) : null;
    if (correction) showCorrection(draft, kept);
  }

  // A correction: the record's command typed as a person types it, back at the main prompt (a
  // calculation under way abandoned, as Esc does); the next calculation corrects the record.
  let correction = null; // { seq, by: the record kept in its place, once written }
  function correct(seq, command) {
    type(ESCAPE);
    tape.maker.correctNext(seq);
    correction = { seq, by: null };
    showCorrection(null, null);
    type(codeOf(command));
    type(ENTER);
    // The keyboard is the calculator's, and the calculator in view (a phone's panel covers it).
    const [panel, calculator] = [tapeView.panel, face].map((e) => e.getBoundingClientRect());
    const covers =
      panel.left < calculator.right &&
      calculator.left < panel.right &&
      panel.top < calculator.bottom &&
      calculator.top < panel.bottom;
    if (covers) tapeView.close();
    display.focus();
  }

  /** The status line says that a correction is under way until it ends, and how it ended: by the
   *  record kept in its place, as the window names it, or cancelled when none was kept (the tape
   *  switched off meanwhile, or its write failed). `kept` is the writing of `draft`, if any. */
  function showCorrection(draft, kept) {
    const status = byId('correcting');
    const text = tape.maker.correcting();
    if (kept && JSON.parse(draft).supersedes === correction.seq) correction.by = kept;
    if (text !== null) {
      if (status.textContent !== text) tapeView.say(text);
      status.textContent = text;
      status.hidden = false;
      return;
    }
    status.hidden = true;
    status.textContent = '';
    const { seq, by } = correction;
    correction = null;
    const ended = (stored) =>
      tapeView.say(
        stored
          ? `Record ${stored.seq} corrects record ${seq}.`
          : `The correction of record ${seq} was cancelled.`,
      );
    if (!by) ended(null);
    // Said once the record is written, unless another correction has begun meanwhile.
    else by.then((stored) => correction === null && ended(stored));
  }

  function tapeOff(notice) {
    const shownNotice = byId('tape-notice');
    shownNotice.textContent = notice;
    shownNotice.hidden = false;
    tapeView.say(notice);
  }
  const early = []; // keys typed before the core had loaded

  const inHelp = (node) => node instanceof Node && helpPanel.contains(node);

  function show(line) {
    if (display.textContent !== line) display.textContent = line;
    display.scrollLeft = display.scrollWidth; // a long line shows its end, where typing goes
  }

  /** Only answers and the return to the main prompt are announced, not each key: a new node each
   *  time, so a repeated question is heard again. */
  function announce(line) {
    spoken.replaceChildren(document.createTextNode(line));
  }

  function type(code) {
    if (!core) {
      early.push(code);
      return;
    }
    const key = core.keyOf(code);
    const faulted = core.press(key);
    record(key);
    shown(faulted, code === ENTER || code === ESCAPE);
  }

  /** After the core was typed into: its line, its error, the answer or main prompt heard (when
   *  `answered`), its help. */
  function shown(faulted, answered = false) {
    show(core.display);
    if (faulted) {
      showError(core.error, core.pending);
    } else if (answered) {
      announce(core.display);
    }
    if (core.helpAsked) openHelp();
  }

  let errorOpened = 0;
  function showError(message, pending) {
    byId('error-message').textContent = message;
    byId('error-waiting').textContent = pending ? pending + faceText('stillWaiting') : '';
    errorDialog.showModal();
    errorOpened = performance.now();
    placeBelowFace(errorDialog);
  }

  /** An Enter held down, or typed right after the one that raised the error, would close the box
   *  unread. */
  function keepErrorOpen(event) {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    if (event.repeat || performance.now() - errorOpened < ERROR_READ_MS) event.preventDefault();
  }

  /** Below the face where it fits, and never over the display; a box taller than the room
   *  under the display scrolls. */
  function placeBelowFace(box) {
    const gap = 8;
    const height = box.scrollHeight;
    const highest = display.getBoundingClientRect().bottom + gap;
    const top = Math.max(
      Math.min(face.getBoundingClientRect().bottom + gap, innerHeight - height - gap),
      highest,
    );
    box.style.top = `${top}px`;
    box.style.maxHeight = `${Math.max(innerHeight - top - gap, 0)}px`;
  }

  let helpLoaded = null;
  function loadHelp() {
    helpLoaded ??= fetch('help.html')
      .then((response) => response.text())
      .then((html) => {
        const article = new DOMParser().parseFromString(html, 'text/html').querySelector('article');
        if (article) helpText.replaceChildren(document.importNode(article, true));
      })
      .catch(() => {
        helpLoaded = null; // the link to the help page stays; the next opening tries again
      });
    return helpLoaded;
  }

  // The help and the tape take turns beside the calculator: side by side they would leave it no
  // room.
  async function openHelp() {
    tapeView.close();
    helpPanel.hidden = false;
    helpText.focus();
    await loadHelp();
  }

  function closeHelp() {
    helpPanel.hidden = true;
    display.focus();
  }

  const isTool = (node) => node instanceof HTMLButtonElement && !face.contains(node);

  function onKeyDown(event, replayed = false) {
    if (event.defaultPrevented && !replayed) return;
    if (event.key === 'F1') event.preventDefault(); // never the browser's own help
    if (event.key === 'F2') event.preventDefault();
    // The dialogs take their own keys: OK takes Enter, the formula line its characters, and Esc
    // closes either.
    if (errorDialog.open || formula.dialog.open) return;
    if (event.key === 'F2') {
      formula.open();
      return;
    }
    if (inHelp(event.target)) {
      if (event.key === 'Escape') {
        event.preventDefault();
        closeHelp();
      }
      return;
    }
    if (event.key === 'F1') {
      openHelp();
      return;
    }
    if (inTape(event.target)) {
      if (event.key === 'Escape' && tapeView.panel.contains(event.target)) {
        event.preventDefault();
        tapeView.close();
        display.focus();
      }
      return;
    }
    // Enter and Space press a focused button ("Formula weight…", "Help"), never the calculator's.
    if (isTool(event.target) && (event.key === 'Enter' || event.key === ' ')) return;
    const code = keyOfEvent(event);
    if (code === undefined) return;
    event.preventDefault(); // also keeps Enter from pressing whatever button has the focus
    type(code);
  }

  function typeKeys(text) {
    for (const code of pastedKeys(text)) type(code);
  }

  // Ctrl+C and Ctrl+V arrive as clipboard events; in the help they keep their usual meaning.
  document.addEventListener('copy', (event) => {
    if (inDialog(document.activeElement) || inTape(document.activeElement)) return;
    if (inHelp(document.activeElement) || inHelp(getSelection()?.anchorNode)) return;
    event.preventDefault();
    event.clipboardData.setData('text/plain', copiedLine(display.textContent));
  });
  document.addEventListener('paste', (event) => {
    if (inHelp(document.activeElement) || inDialog(document.activeElement)) return;
    if (inTape(document.activeElement)) return;
    event.preventDefault();
    typeKeys(event.clipboardData.getData('text/plain'));
  });

  document.addEventListener('keydown', onKeyDown);
  // The face's keys never take the focus, so typing goes on reaching the calculator.
  face.addEventListener('mousedown', (event) => {
    if (event.target.closest('button')) event.preventDefault();
  });
  face.addEventListener('click', (event) => {
    const key = event.target.closest('button[data-key]');
    if (!key) return;
    type(Number(key.dataset.key));
    // Typing goes on where the keys were pressed; the phone's keyboard stays up where it was.
    if (document.activeElement !== typing.field) display.focus();
  });
  // Cancel keeps the keyboard away from itself as the face's keys do: a focused Cancel would take
  // the next Enter typed, and cancel again, rather than answer.
  byId('cancel').addEventListener('mousedown', (event) => event.preventDefault());
  byId('cancel').addEventListener('click', () => type(ESCAPE));
  byId('help-open').addEventListener('click', openHelp);
  byId('help-close').addEventListener('click', closeHelp);
  byId('formula-open').addEventListener('click', () => formula.open());
  byId('tape-open').addEventListener('click', () => {
    helpPanel.hidden = true;
    tapeView.open();
  });
  // Leaving the page abandons a calculation under way, as closing the window does: recorded as
  // the page opens again (back from the browser's cache, or at the next visit).
  addEventListener('pagehide', () => {
    const draft = tape?.maker.close();
    if (draft && recording()) tape.leave(draft);
  });
  addEventListener('pageshow', (event) => event.persisted && tape?.storeLeft());
  errorDialog.addEventListener('keydown', keepErrorOpen);
  errorDialog.addEventListener('close', () => display.focus());

  const typing = keyboardField(byId('typing'), type);
  // A character that comes with no key the page can read (from a character picker, an input
  // method, an Alt code) would otherwise be lost, and 250µL read as 250L: the display takes text
  // as a field does, and it is typed as keys, the display keeping the calculator's line.
  display.contentEditable = 'true';
  display.spellcheck = false;
  // Yet a tap on the face must not bring the phone's keyboard up over it: that keyboard has its
  // own field.
  display.inputMode = 'none';
  textInput(display, type, () => show(core?.display ?? display.textContent), false);
  const updates = updateNotice({ atRest: () => !core || core.display === mainPrompt });
  let mainPrompt = '';

  if (!face.contains(document.activeElement)) display.focus();
  for (const event of self.quorvelEarly?.() ?? []) {
    if (event.type === 'keydown') onKeyDown(event, true);
    else event.target.closest?.('button')?.click();
  }
  Core.load(fetch(new URL('quorvel.wasm', import.meta.url))).then(
    (loaded) => {
      core = loaded;
      tape = new WebTape({
        maker: new TapeMaker(core),
        operator: operatorInitials,
        onChange: () => tapeView.changed(),
        onOff: tapeOff,
      });
      tape.open();
      mainPrompt = core.display;
      show(core.display);
      face.removeAttribute('aria-busy');
      early.splice(0).forEach(type);
      formula.ready();
      document.documentElement.dataset.state = 'ready';
      performance.mark('quorvel-usable');
      // Only now what the calculator does not need: the help, and the copy for offline use,
      // which then takes the files from the browser's cache rather than from the network again.
      loadHelp();
      updates.register();
    },
    (error) => showError(`The calculator could not be loaded (${error.message}).`, ''),
  );
}

if (typeof document !== 'undefined') startPage();
