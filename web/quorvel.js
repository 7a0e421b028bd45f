// SPDX-License-Identifier: MIT
// The web face. `Core` loads the calculator (WebAssembly) and types keys into it; the page and
// the tests use it alike. In a page, the rest connects the face to it as the window does: typed
// characters and the face's keys go to the calculator, the display shows its line and announces
// each answer, errors open a dialog, and F1 or "?" Enter opens the help.

const ENTER = 13;
const BACKSPACE = 8;
const ESCAPE = 27;
const NO_KEY = 0x7f; // characters outside ISO 8859-1 type nothing, as in the window

const latin1 = (bytes) => String.fromCharCode(...bytes);

/** The module has no system to call: anything it imports ends it with a clear message. */
const importsOfCore = new Proxy(
  {},
  {
    get: (_, module) =>
      new Proxy(
        {},
        {
          get: (__, name) => () => {
            throw new Error(`the calculator core called ${String(module)}.${String(name)}`);
          },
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

  text(address) {
    const memory = new Uint8Array(this.api.memory.buffer);
    return latin1(memory.subarray(address, memory.indexOf(0, address)));
  }
}

/** The calculator's key for a keyboard event, or undefined for keys it does not take. */
export function keyOfEvent(event) {
  if (event.isComposing || event.metaKey || (event.ctrlKey && !event.altKey)) return undefined;
  const named = { Enter: ENTER, Backspace: BACKSPACE, Escape: ESCAPE }[event.key];
  if (named !== undefined) return named;
  return [...event.key].length === 1 ? codeOf(event.key) : undefined;
}

function codeOf(character) {
  const code = character.codePointAt(0);
  return code <= 0xff ? code : NO_KEY;
}

/** The display line as copied: without the blank that stands for a plus sign. */
export const copiedLine = (line) => (line.startsWith(' ') ? line.slice(1) : line);

/** The keys that pasted text types: its first line. */
export const pastedKeys = (text) => [...text.split(/\r\n|\r|\n/, 1)[0]].map(codeOf);

function startPage() {
  const byId = (id) => document.getElementById(id);
  const face = byId('face');
  const display = byId('display');
  const spoken = byId('spoken');
  const helpPanel = byId('help-panel');
  const helpText = byId('help-text');
  const errorDialog = byId('error-dialog');

  let core = null;
  const early = []; // keys typed before the core had loaded

  const inHelp = (node) => node instanceof Node && helpPanel.contains(node);

  function show(line) {
    if (display.textContent !== line) display.textContent = line;
    display.scrollLeft = display.scrollWidth; // a long line shows its end, where typing goes
  }

  /** Only answers are announced, not each key: a new node each time, so a repeated question is
   *  heard again. */
  function announce(line) {
    spoken.replaceChildren(document.createTextNode(line));
  }

  function type(code) {
    if (!core) {
      early.push(code);
      return;
    }
    const faulted = core.press(code);
    show(core.display);
    if (faulted) {
      showError(core.error, core.pending);
    } else if (code === ENTER) {
      announce(core.display);
    }
    if (core.helpAsked) openHelp();
  }

  function showError(message, pending) {
    byId('error-message').textContent = message;
    byId('error-waiting').textContent = pending ? `${pending} is still waiting for an answer.` : '';
    errorDialog.showModal();
    placeBelowFace(errorDialog);
  }

  /** Below the face where it fits, and never over the display. */
  function placeBelowFace(box) {
    const gap = 8;
    const height = box.getBoundingClientRect().height;
    const highest = display.getBoundingClientRect().bottom + gap;
    const top = Math.min(face.getBoundingClientRect().bottom + gap, innerHeight - height - gap);
    box.style.top = `${Math.max(top, highest)}px`;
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

  async function openHelp() {
    helpPanel.hidden = false;
    helpText.focus();
    await loadHelp();
  }

  function closeHelp() {
    helpPanel.hidden = true;
    display.focus();
  }

  function onKeyDown(event) {
    if (event.defaultPrevented) return;
    if (event.key === 'F1') event.preventDefault(); // never the browser's own help
    if (errorDialog.open) return; // its OK button takes Enter, and Esc closes it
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
    if (inHelp(document.activeElement) || inHelp(getSelection()?.anchorNode)) return;
    event.preventDefault();
    event.clipboardData.setData('text/plain', copiedLine(display.textContent));
  });
  document.addEventListener('paste', (event) => {
    if (inHelp(document.activeElement)) return;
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
    display.focus(); // typing goes on where the keys were pressed
  });
  byId('help-close').addEventListener('click', closeHelp);
  errorDialog.addEventListener('close', () => display.focus());

  display.focus();
  Core.load(fetch(new URL('quorvel.wasm', import.meta.url))).then(
    (loaded) => {
      core = loaded;
      show(core.display);
      early.splice(0).forEach(type);
      document.documentElement.dataset.state = 'ready';
      performance.mark('quorvel-usable');
    },
    (error) => showError(`The calculator could not be loaded (${error.message}).`, ''),
  );

  addEventListener('load', () => {
    navigator.serviceWorker?.register('sw.js').catch(() => {}); // offline is a bonus, not a need
    loadHelp();
  });
}

if (typeof document !== 'undefined') startPage();
