// SPDX-License-Identifier: MIT
// The page in headless Chromium, used as people use it: typed on the keyboard, clicked and tapped,
// read by a screen reader's rules (focus, live region, roles), copied and pasted, reloaded with
// the network gone, and scanned for accessibility faults.
import assert from 'node:assert/strict';
import { cp, mkdir, mkdtemp, readFile, rm, utimes, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchChromium, launchChromiumProfile, serveSite } from './browser.mjs';
import { siteDir, sourceDir, webBuild } from './paths.mjs';

const MAIN_PROMPT = ' FIND V,W,DIL,CNC';
const screenshots = path.join(webBuild, 'screenshots');
const axeScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
// axe's own set, and the WCAG 2.2 target size, which it leaves out unless asked.
const AXE_OPTIONS = { rules: { 'target-size': { enabled: true } } };

/** The worked examples of the help document: the answers in order and the display after them. */
async function workedExamples() {
  const help = await readFile(path.join(sourceDir, 'res/help.md'), 'utf8');
  const section = help.split(/^## Worked examples$/m)[1].split(/^## /m)[0];
  const rows = section.split('\n').filter((line) => /^\| .* \| `.*` \|$/.test(line));
  const examples = [];
  for (const row of rows) {
    const cells = row.split(' | ');
    if (cells.length !== 3) break; // the next table
    const [task, answers, display] = [cells[0].slice(2), cells[1], cells[2].slice(1, -3)];
    examples.push({ task, answers: answers.split(', '), display });
  }
  return examples;
}

/** The face's key for a character, found by its spoken name. */
const SPOKEN = { '.': 'point', '%': 'percent', '?': 'question mark', '\r': 'Enter' };
const keyButton = (page, character) =>
  page.getByRole('button', { name: SPOKEN[character] ?? character, exact: true });

let site;
let browser;
before(async () => {
  site = await serveSite(siteDir);
  browser = await launchChromium();
  await mkdir(screenshots, { recursive: true });
});
after(async () => {
  await browser?.close();
  await site?.stop();
});

/** A new visitor's page, once the calculator is usable; its requests and script errors are kept. */
async function open(t, { width = 1280, height = 800, url = site.url, ...options } = {}) {
  const context = await browser.newContext({
    viewport: { width, height },
    serviceWorkers: 'block',
    ...options,
  });
  t.after(() => context.close());
  const page = await context.newPage();
  page.requests = [];
  page.errors = [];
  page.on('request', (request) => page.requests.push(request.url()));
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => message.type() === 'error' && page.errors.push(message.text()));
  await page.goto(url);
  await page.waitForSelector('html[data-state=ready]');
  return page;
}

const display = (page) => page.textContent('#display');
const PHONE_CONTEXT = { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true };
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

/** Records which elements take the focus from now on; the function returned reads their ids. */
async function focusTrail(page) {
  await page.evaluate(() => {
    if (!self.focusTrail) {
      document.addEventListener('focusin', (event) => self.focusTrail.push(event.target.id));
    }
    self.focusTrail = [];
  });
  return () => page.evaluate(() => self.focusTrail);
}
const box = (page, selector) => page.locator(selector).boundingBox();

async function typeAnswers(page, answers) {
  for (const answer of answers) {
    await page.keyboard.type(answer);
    await page.keyboard.press('Enter');
  }
}

/** A key that the test's keyboard layout lacks (a German keyboard's AltGr+M types µ), sent to
 *  the browser as its platform would send it. */
async function pressForeignKey(page, character) {
  const cdp = await page.context().newCDPSession(page);
  for (const type of ['keyDown', 'keyUp']) {
    await cdp.send('Input.dispatchKeyEvent', { type, key: character, text: character });
  }
  await cdp.detach();
}

function overlap(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

describe('the face', () => {
  test('41 keys with the window captions and spoken names, the knob and the display', async (t) => {
    const page = await open(t);
    assert.equal(await page.locator('button.key').count(), 41);
    // The caption shows; a key whose caption is a sign has a name of its own in words.
    const caption = (key) =>
      key.evaluate((button) => button.querySelector('[aria-hidden]')?.textContent ?? button.textContent);
    const captions = { '?': '?', '%': '%', '.': '.', '\r': 'Enter', Q: 'Q', 7: '7' };
    for (const [character, shown] of Object.entries(captions)) {
      assert.equal(await caption(keyButton(page, character)), shown, character);
    }
    assert.equal(await caption(keyButton(page, 'Backspace')), '<-');
    assert.equal(await page.getByRole('button', { name: 'close', exact: true }).count(), 1);
    assert.equal(await display(page), MAIN_PROMPT);
    assert.equal(await focused(page), 'display', 'the display has the focus at load');
    const textbox = page.getByRole('textbox', { name: 'display' });
    assert.equal(await textbox.getAttribute('aria-readonly'), 'true');
  });

  const PHONE = { hasTouch: true, isMobile: true };

  for (const [width, height] of [[1280, 800], [740, 360], [568, 320]]) {
    test(`at ${width} x ${height} the window's face keeps its places, whole and not sideways`, async (t) => {
      const page = await open(t, { width, height, ...(width < 1000 ? PHONE : {}) });
      const { places, overflow } = await page.evaluate(() => {
        const face = document.getElementById('face').getBoundingClientRect();
        const scale = face.width / 461;
        const places = [...document.querySelectorAll('[data-control]')].map((control) => {
          const style = getComputedStyle(control);
          const place = ['--x', '--y', '--w', '--h'].map((name) => style.getPropertyValue(name));
          const r = control.getBoundingClientRect();
          const got = [r.left - face.left, r.top - face.top, r.width, r.height];
          const off = Math.max(...got.map((value, i) => Math.abs(value - place[i] * scale)));
          return { name: control.dataset.control, off };
        });
        return { places, overflow: document.documentElement.scrollWidth - innerWidth };
      });
      assert.equal(places.length, 44);
      for (const { name, off } of places) assert.ok(off < 0.75, `${name} is ${off} px off`);
      assert.ok(overflow <= 0, `the page is ${overflow} px too wide`);
      const face = await box(page, '#face');
      assert.ok(Math.abs(face.width / face.height - 461 / 176) < 0.01, 'the face keeps its shape');
      assert.ok(face.y + face.height <= height, 'the whole face is in view');
      await page.screenshot({ path: path.join(screenshots, `face-${width}x${height}.png`) });
    });
  }

  /** Every key's size and label, the display's text size, and how far the page reaches. */
  const measure = (page) =>
    page.evaluate(() => {
      const size = (element) => {
        const r = element.getBoundingClientRect();
        const font = parseFloat(getComputedStyle(element).fontSize);
        return { width: r.width, height: r.height, bottom: r.bottom, right: r.right, font };
      };
      const keys = [...document.querySelectorAll('#face button.key')].map((key) => ({
        name: key.getAttribute('aria-label') ?? key.textContent,
        digit: Number(getComputedStyle(key).getPropertyValue('--pt')) === 10,
        ...size(key),
      }));
      return {
        keys,
        display: size(document.getElementById('display')),
        wide: document.documentElement.scrollWidth - innerWidth,
      };
    });

  for (const [width, height] of [[360, 740], [320, 568], [360, 640]]) {
    test(`at ${width} x ${height} in portrait the keys are sized for a thumb`, async (t) => {
      const page = await open(t, { width, height, ...PHONE });
      const { keys, display: shown, wide } = await measure(page);
      assert.equal(keys.length, 41);
      assert.ok(wide <= 0, `the page is ${wide} px too wide`);
      for (const key of keys) {
        const { name, width: w, height: h, font } = key;
        const least = key.digit || name === 'Enter' ? [44, 44] : [32, 44];
        assert.ok(w >= least[0] && h >= least[1], `${name} is ${w} x ${h}`);
        assert.ok(font >= 16, `${name}'s label is ${font} px`);
        assert.ok(key.right <= width, `${name} reaches ${key.right}`);
      }
      assert.ok(shown.font >= 20, `the display's text is ${shown.font} px`);
      const lowest = Math.max(shown.bottom, ...keys.map((key) => key.bottom));
      if (height === 640) assert.ok(lowest <= 640, `the keys reach down to ${lowest} px`);
      await page.screenshot({ path: path.join(screenshots, `face-${width}x${height}.png`) });
    });
  }

  test('on a touch screen, Cancel and Help are beside "Formula weight…"', async (t) => {
    const page = await open(t, { width: 360, height: 740, ...PHONE });
    const cancel = page.getByRole('button', { name: 'Cancel', exact: true });
    const help = page.getByRole('button', { name: 'Help', exact: true });
    for (const button of [cancel, help, page.getByRole('button', { name: 'Formula weight…' })]) {
      const { width, height } = await button.boundingBox();
      assert.ok(width >= 44 && height >= 44, `${width} x ${height}`);
    }
    for (const character of 'V\r5G') await keyButton(page, character).tap();
    await cancel.tap();
    assert.equal(await display(page), MAIN_PROMPT);
    assert.equal(await page.textContent('#spoken'), MAIN_PROMPT, 'the main prompt is announced');
    await help.tap();
    const panel = page.getByRole('complementary', { name: 'Quorvel Help' });
    await panel.getByRole('heading', { name: 'Worked examples' }).waitFor();
    await panel.getByRole('button', { name: 'Close' }).tap();
    await panel.waitFor({ state: 'hidden' });
    assert.equal(await display(page), MAIN_PROMPT);
  });

  test('after a tap on Cancel, the keys typed next reach the calculator, Enter too', async (t) => {
    const page = await open(t, { width: 360, height: 740, ...PHONE });
    for (const character of 'V\r5') await keyButton(page, character).tap();
    await page.getByRole('button', { name: 'Cancel', exact: true }).tap();
    assert.equal(await display(page), MAIN_PROMPT);
    await typeAnswers(page, ['V']); // a tablet's keyboard: Enter answers, it cancels nothing
    assert.equal(await display(page), ' WT DESIRED ?');
  });

  test('without a touch screen there are no Cancel and Help buttons: Esc and F1 do it', async (t) => {
    const page = await open(t);
    assert.equal(await page.getByRole('button', { name: 'Cancel', exact: true }).count(), 0);
    assert.equal(await page.getByRole('button', { name: 'Help', exact: true }).count(), 0);
  });

  test("the phone's keyboard types through the same keys: comma, µ, Backspace, Enter", async (t) => {
    const page = await open(t, { width: 360, height: 740, ...PHONE });
    const field = page.getByRole('textbox', { name: "Type with the phone's keyboard" });
    await field.tap();
    assert.equal(await focused(page), 'typing');
    // A phone's keyboard puts text in without naming keys; a computer's names them.
    await page.keyboard.insertText('v');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), ' WT DESIRED ?');
    await page.keyboard.insertText('5,5µgx');
    // A phone's Backspace: no key named, only the wish to delete.
    await field.evaluate((input) => {
      const erase = { inputType: 'deleteContentBackward', bubbles: true, cancelable: true };
      input.dispatchEvent(new InputEvent('beforeinput', erase));
    });
    assert.equal(await display(page), ' 5.5UG');
    assert.equal(await field.inputValue(), '', 'the field stays empty');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), ' CONC DESIRED ?');
    await keyButton(page, '1').tap();
    assert.equal(await focused(page), 'typing', 'a tapped key leaves the keyboard up');
    await page.keyboard.type('m\n58.44\n');
    assert.equal(await display(page), ' 0.0941136208UL');
  });
});

describe('the worked examples of the help', async () => {
  const examples = await workedExamples();

  test('there are worked examples to try', () => assert.ok(examples.length >= 10));

  test('typed on the keyboard, each shows its display', async (t) => {
    const page = await open(t);
    for (const { task, answers, display: expected } of examples) {
      await page.keyboard.press('Escape');
      await typeAnswers(page, answers);
      assert.equal(await display(page), expected, task);
    }
  });

  test('clicked on the face, each shows its display', async (t) => {
    const page = await open(t, { width: 800, height: 600 });
    for (const { task, answers, display: expected } of examples) {
      await page.getByRole('button', { name: 'close', exact: true }).click();
      for (const answer of answers) {
        for (const character of answer) await keyButton(page, character).click();
        await keyButton(page, '\r').click();
      }
      assert.equal(await display(page), expected, task);
      assert.equal(await focused(page), 'display', 'the keys leave the focus on the display');
    }
  });

  test('tapped on a touch screen, a calculation works', async (t) => {
    const page = await open(t, { width: 360, height: 740, hasTouch: true, isMobile: true });
    for (const answer of ['V', '5G', '0.1M', '58.44']) {
      for (const character of `${answer}\r`) {
        await keyButton(page, character).tap();
      }
    }
    assert.equal(await display(page), ' 855.5783709788ML');
    // The focus stays on the display, which takes text but asks for no phone keyboard, which
    // would cover the face at every tap.
    const focus = await page.evaluate(() => {
      const { id, inputMode } = document.activeElement;
      return [id, inputMode];
    });
    assert.deepEqual(focus, ['display', 'none']);
  });
});

describe('keys as in the window', () => {
  test('typed characters: lower case, a comma for the point, < and Backspace erase', async (t) => {
    const page = await open(t);
    await typeAnswers(page, ['v']);
    await page.keyboard.type('12,5mgx<');
    assert.equal(await display(page), ' 12.5MG');
    await page.keyboard.press('Backspace');
    assert.equal(await display(page), ' 12.5M');
  });

  test('the micro sign and the Greek mu type U, typed or pasted', async (t) => {
    const page = await open(t, { permissions: ['clipboard-read', 'clipboard-write'] });
    await typeAnswers(page, ['W']);
    await page.keyboard.type('250');
    await pressForeignKey(page, 'µ');
    await page.keyboard.type('L');
    assert.equal(await display(page), ' 250UL');
    await page.keyboard.press('Enter');
    await page.keyboard.type('10');
    await pressForeignKey(page, 'μ');
    await page.keyboard.type('M');
    assert.equal(await display(page), ' 10UM');
    await page.keyboard.press('Escape');
    await typeAnswers(page, ['W']);
    await page.evaluate(() => navigator.clipboard.writeText('250μL'));
    await page.keyboard.press('Control+V');
    assert.equal(await display(page), ' 250UL', 'pasted');
  });

  test('text that comes with no key (a character picker, an input method) is typed', async (t) => {
    const page = await open(t);
    await typeAnswers(page, ['W']);
    await page.keyboard.type('250');
    await page.keyboard.insertText('µ');
    assert.equal(await display(page), ' 250U', 'the calculator\'s line, not the text put in');
    await page.keyboard.insertText('L');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), ' CONC DESIRED ?');
    await page.keyboard.press('Delete');
    assert.equal(await display(page), ' CONC DESIRED ?', 'Delete is no key, as in the window');
    // An input method composes, then commits its text.
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.imeSetComposition', { text: '５', selectionStart: 1, selectionEnd: 1 });
    await cdp.send('Input.insertText', { text: '５' });
    await cdp.detach();
    await page.keyboard.type('M');
    assert.equal(await display(page), ' 5M', 'composed');
  });

  test('full-width forms type their keys; a power or a fraction is asked again', async (t) => {
    const page = await open(t, { permissions: ['clipboard-read', 'clipboard-write'] });
    await typeAnswers(page, ['W']);
    for (const character of '２５０ｍＬ') await pressForeignKey(page, character);
    assert.equal(await display(page), ' 250ML');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), ' CONC DESIRED ?');
    await page.keyboard.press('Escape');
    for (const pasted of ['5 m³', '10⁵ mL', '2½ L']) {
      await typeAnswers(page, ['W']);
      await page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
      await page.keyboard.press('Control+V');
      await page.keyboard.press('Enter');
      assert.equal(await display(page), ' VOL DESIRED ?', pasted);
      await page.keyboard.press('Escape');
    }
  });

  test('Esc and the knob abandon the calculation', async (t) => {
    const page = await open(t);
    await typeAnswers(page, ['V', '5G']);
    assert.equal(await display(page), ' CONC DESIRED ?');
    await page.keyboard.press('Escape');
    assert.equal(await display(page), MAIN_PROMPT);
    await typeAnswers(page, ['W']);
    await page.getByRole('button', { name: 'close', exact: true }).click();
    assert.equal(await display(page), MAIN_PROMPT);
  });

  test('each accepted Enter is announced politely; typed keys are not', async (t) => {
    const page = await open(t);
    const spoken = page.locator('#spoken');
    assert.equal(await spoken.getAttribute('aria-live'), 'polite');
    await typeAnswers(page, ['V']);
    assert.equal(await spoken.textContent(), ' WT DESIRED ?');
    await page.keyboard.type('5G');
    assert.equal(await display(page), ' 5G');
    assert.equal(await spoken.textContent(), ' WT DESIRED ?', 'not on every key');
    await page.keyboard.press('Enter');
    assert.equal(await spoken.textContent(), ' CONC DESIRED ?');
    assert.equal(await page.locator('#display').getAttribute('aria-live'), null);
    await page.keyboard.press('Escape');
    assert.equal(await spoken.textContent(), MAIN_PROMPT, 'Esc announces the main prompt');
    await typeAnswers(page, ['V']);
    await page.getByRole('button', { name: 'close', exact: true }).click();
    assert.equal(await spoken.textContent(), MAIN_PROMPT, 'and so does the knob');
  });

  test('Ctrl+C copies the line without its blank; Ctrl+V types the first line', async (t) => {
    const page = await open(t, { permissions: ['clipboard-read', 'clipboard-write'] });
    const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
    await typeAnswers(page, ['V', '5G', '0.1M', '58.44']);
    await page.keyboard.press('Control+C');
    assert.equal(await clipboard(), '855.5783709788ML');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Control+Insert');
    assert.equal(await clipboard(), 'FIND V,W,DIL,CNC');
    await typeAnswers(page, ['W', '1L', '10%', 'Y', '1.07']);
    await page.evaluate(() => navigator.clipboard.writeText('2l\nignored'));
    await page.keyboard.press('Escape');
    await typeAnswers(page, ['W']);
    await page.keyboard.press('Control+V');
    assert.equal(await display(page), ' 2L', 'the first line, and no Enter');
    await page.keyboard.press('Shift+Insert');
    assert.equal(await display(page), ' 22LL', 'Shift+Insert pastes too');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), ' VOL DESIRED ?', 'two answers pasted are two numbers');
    await page.keyboard.press('Control+V');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), ' CONC DESIRED ?');
  });
});

describe('the error dialog', () => {
  test('the fault and the waiting question below the face; Enter or OK closes it', async (t) => {
    const page = await open(t);
    await typeAnswers(page, ['W', '1L', '100%', 'N', 'Y']);
    const dialog = page.getByRole('alertdialog');
    await dialog.waitFor();
    assert.equal(await page.textContent('#error-message'), 'Floating point division by zero.');
    const waiting = 'V=SOLVENT Y/N is still waiting for an answer.';
    assert.equal(await page.textContent('#error-waiting'), waiting);
    assert.equal(await display(page), ' Y', 'the display keeps its line');
    const covered = overlap(await dialog.boundingBox(), await box(page, '#display'));
    assert.ok(!covered, 'the dialog leaves the display visible');
    await page.screenshot({ path: path.join(screenshots, 'error-1280.png') });
    await page.waitForTimeout(350);
    await page.keyboard.press('Enter');
    await dialog.waitFor({ state: 'hidden' });
    assert.equal(await focused(page), 'display');
    assert.equal(await display(page), ' Y', 'Enter only closed the dialog');

    await typeAnswers(page, ['Y']);
    await dialog.waitFor();
    await page.getByRole('button', { name: 'OK' }).click();
    await dialog.waitFor({ state: 'hidden' });
    assert.equal(await focused(page), 'display');
    await typeAnswers(page, ['N']);
    assert.equal(await display(page), ' V=SOLUTION Y/N', 'the same question took a new answer');
  });

  test('the Enter that raised it, held down or typed again at once, leaves it open', async (t) => {
    const page = await open(t);
    const dialog = page.getByRole('alertdialog');
    await typeAnswers(page, ['W', '1L', '100%', 'N']);
    await page.keyboard.type('Y');
    await page.keyboard.down('Enter');
    await dialog.waitFor();
    await page.waitForTimeout(350);
    await page.keyboard.down('Enter'); // still held: the key repeats
    assert.equal(await dialog.isVisible(), true, 'a held Enter is not read as OK');
    await page.keyboard.up('Enter');
    await page.keyboard.press('Enter');
    await dialog.waitFor({ state: 'hidden' });

    await typeAnswers(page, ['Y']);
    await dialog.waitFor();
    await page.keyboard.press('Enter');
    assert.equal(await dialog.isVisible(), true, 'an Enter within 300 ms is not read as OK');
    await page.waitForTimeout(350);
    await page.keyboard.press('Enter');
    await dialog.waitFor({ state: 'hidden' });
    assert.equal(await display(page), ' Y');
  });
});

describe('the formula dialog', () => {
  const dialogOf = (page) => page.getByRole('dialog', { name: 'Formula weight' });
  const lineOf = (page) => dialogOf(page).getByRole('combobox', { name: 'Chemical formula' });
  const said = (page) => page.textContent('#formula-said');
  const composition = (page) =>
    dialogOf(page)
      .getByRole('table', { name: 'Composition' })
      .locator('tbody tr')
      .evaluateAll((rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));

  test('F2: weight and composition as one types; Enter types the weight, no Enter', async (t) => {
    const page = await open(t);
    await typeAnswers(page, ['W', '250ML', '0.1M']);
    await page.keyboard.press('F2');
    await dialogOf(page).waitFor();
    assert.equal(await focused(page), 'formula-text', 'the line has the focus');
    assert.match(await said(page), /^Type a formula/);
    await page.keyboard.type('CuSO4·5H₂');
    assert.equal(await said(page), '169.682 g/mol', 'the weight at every key');
    await page.keyboard.type('O');
    assert.equal(await said(page), '249.677 g/mol');
    assert.deepEqual(await composition(page), [
      ['Cu copper', '1', '25.451'],
      ['S sulfur', '1', '12.841'],
      ['O oxygen', '9', '57.671'],
      ['H hydrogen', '10', '4.037'],
    ]);
    await page.screenshot({ path: path.join(screenshots, 'formula-1280.png') });
    await page.keyboard.press('Enter');
    await dialogOf(page).waitFor({ state: 'hidden' });
    assert.equal(await focused(page), 'display');
    assert.equal(await display(page), ' 249.677');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), ' 6.241925G');
  });

  test('the weight replaces the answer being typed, also over a result', async (t) => {
    const page = await open(t);
    await typeAnswers(page, ['V', '5G', '0.1M']);
    await page.keyboard.type('58');
    await page.keyboard.press('F2');
    await lineOf(page).fill('NaCl');
    await page.keyboard.press('Enter');
    await dialogOf(page).waitFor({ state: 'hidden' });
    assert.equal(await display(page), ' 58.440', 'not 5858.440');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), ' 855.5783709788ML');
    await page.keyboard.press('F2');
    await lineOf(page).fill('KCl');
    await dialogOf(page).getByRole('button', { name: 'Type it' }).click();
    await dialogOf(page).waitFor({ state: 'hidden' });
    assert.equal(await display(page), ' 74.548');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), MAIN_PROMPT);
  });

  test('a text that is no formula: its message in place; nothing to type; Esc', async (t) => {
    const page = await open(t);
    await typeAnswers(page, ['V', '5G', '0.1M']);
    await page.keyboard.press('F2');
    await page.keyboard.type('Fe3+');
    const message = "at 3: 'Fe3+' is ambiguous: write Fe^3+ for the charge 3+, or Fe3^+ for the";
    assert.equal(await said(page), `${message} count 3`);
    assert.equal(await lineOf(page).getAttribute('aria-invalid'), 'true');
    assert.equal(await lineOf(page).getAttribute('aria-describedby'), 'formula-said');
    assert.equal(await dialogOf(page).getByRole('button', { name: 'Type it' }).isDisabled(), true);
    assert.equal(await page.locator('#formula-composition').isHidden(), true);
    await page.keyboard.press('Enter');
    assert.equal(await dialogOf(page).isVisible(), true, 'Enter types nothing and stays');
    await page.keyboard.press('Backspace');
    assert.equal(await said(page), '167.535 g/mol', 'Fe3 is one');
    assert.equal(await lineOf(page).getAttribute('aria-invalid'), null);
    await page.keyboard.press('Escape');
    await dialogOf(page).waitFor({ state: 'hidden' });
    assert.equal(await focused(page), 'display');
    assert.equal(await display(page), ' FORMULA WT ?', 'Esc typed nothing');
    await page.keyboard.type('58.44');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), ' 855.5783709788ML', 'the calculator goes on');
  });

  test('the button opens it, Cancel closes it; the formulas typed before come back', async (t) => {
    const page = await open(t);
    const button = page.getByRole('button', { name: 'Formula weight…' });
    assert.equal(await button.getAttribute('aria-keyshortcuts'), 'F2');
    await typeAnswers(page, ['V', '5G', '0.1M']);
    for (const formula of ['NaCl', 'KCl', 'NaCl']) {
      await button.click();
      await lineOf(page).fill(formula);
      await dialogOf(page).getByRole('button', { name: 'Type it' }).click();
      await dialogOf(page).waitFor({ state: 'hidden' });
      await page.keyboard.press('Escape');
      await typeAnswers(page, ['V', '5G', '0.1M']);
    }
    await button.click();
    assert.equal(await lineOf(page).inputValue(), 'NaCl', 'the last one, to be typed over');
    const history = await page.$$eval('#formula-history option', (options) =>
      options.map((option) => option.value),
    );
    assert.deepEqual(history, ['NaCl', 'KCl'], 'the last first, each once');
    const trail = await focusTrail(page);
    await dialogOf(page).getByRole('button', { name: 'Cancel' }).click();
    await dialogOf(page).waitFor({ state: 'hidden' });
    assert.deepEqual(await trail(), ['formula-cancel', 'display'], 'straight back to the display');
    assert.equal(await display(page), ' FORMULA WT ?');
  });

  test('"Formula weight…" opens from the keyboard: Enter or Space, never answering', async (t) => {
    const page = await open(t);
    await typeAnswers(page, ['V', '5G', '0.1M']);
    await page.keyboard.type('58');
    for (const key of ['Enter', ' ']) {
      await page.keyboard.press('Tab');
      assert.equal(await focused(page), 'formula-open');
      await page.keyboard.press(key);
      await dialogOf(page).waitFor();
      const trail = await focusTrail(page);
      await page.keyboard.press('Escape');
      await dialogOf(page).waitFor({ state: 'hidden' });
      // Not by way of the button, where the next Enter would open the dialog again.
      assert.deepEqual(await trail(), ['display'], `${key}: Esc gives the focus to the display`);
      assert.equal(await display(page), ' 58', `${key} typed nothing into the calculator`);
    }
  });

  for (const [width, height] of [[740, 360], [568, 320]]) {
    test(`on a phone held sideways (${width} x ${height}), "Type it" stays in view`, async (t) => {
      const page = await open(t, { width, height, hasTouch: true, isMobile: true });
      await page.getByRole('button', { name: 'Formula weight…' }).tap();
      await lineOf(page).fill('K4[Fe(CN)6]·3H2O');
      await page.locator('#formula-composition').waitFor();
      const typeIt = dialogOf(page).getByRole('button', { name: 'Type it' });
      const button = await typeIt.boundingBox();
      assert.ok(button.y >= 0 && button.y + button.height <= height, `at ${button.y}`);
      const hit = await page.evaluate(
        ({ x, y }) => document.elementFromPoint(x, y)?.id,
        { x: button.x + button.width / 2, y: button.y + button.height / 2 },
      );
      assert.equal(hit, 'formula-type', 'nothing lies over it');
      await page.screenshot({ path: path.join(screenshots, `formula-${width}x${height}.png`) });
      await typeIt.tap();
      assert.equal(await display(page), ' 422.391');
    });
  }

  test('the weight is said politely once typing pauses, not at every key', async (t) => {
    const page = await open(t);
    await page.clock.install();
    const spoken = page.locator('#formula-spoken');
    assert.equal(await spoken.getAttribute('aria-live'), 'polite');
    await page.keyboard.press('F2');
    await page.keyboard.type('NaC');
    await page.clock.runFor(300);
    await page.keyboard.type('l');
    await page.clock.runFor(300);
    assert.equal(await spoken.textContent(), '', 'nothing while the keys come');
    await page.clock.runFor(500);
    assert.equal(await spoken.textContent(), '58.440 grams per mole');
    await page.keyboard.type('·');
    await page.clock.runFor(1000);
    assert.match(await spoken.textContent(), /^at 6: /, 'and why a text is no formula');
  });

  test('tapped on a touch screen, a calculation takes its formula weight', async (t) => {
    const page = await open(t, { width: 360, height: 740, hasTouch: true, isMobile: true });
    for (const answer of ['V', '5G', '0.1M']) {
      for (const character of `${answer}\r`) await keyButton(page, character).tap();
    }
    await page.getByRole('button', { name: 'Formula weight…' }).tap();
    await lineOf(page).fill('NaCl');
    const covered = overlap(await dialogOf(page).boundingBox(), await box(page, '#display'));
    assert.ok(!covered, 'the dialog leaves the display visible');
    await page.screenshot({ path: path.join(screenshots, 'formula-360.png') });
    await dialogOf(page).getByRole('button', { name: 'Type it' }).tap();
    await dialogOf(page).waitFor({ state: 'hidden' });
    await keyButton(page, '\r').tap();
    assert.equal(await display(page), ' 855.5783709788ML');
  });
});

describe('the help', () => {
  for (const [width, height, place] of [[1280, 800, 'beside'], [360, 740, 'over']]) {
    test(`F1, ? Enter open it ${place} the face at ${width} px; Close, Esc close it`, async (t) => {
      const page = await open(t, { width, height });
      const panel = page.getByRole('complementary', { name: 'Quorvel Help' });
      await typeAnswers(page, ['V', '5G']);
      await page.keyboard.press('F1');
      await panel.getByRole('heading', { name: 'Worked examples' }).waitFor();
      const face = await box(page, '#face');
      const help = await panel.boundingBox();
      if (place === 'beside') {
        assert.ok(help.x >= face.x + face.width, 'beside the face, not over it');
      } else {
        const covers = help.x <= face.x && help.y <= face.y && help.width >= face.width;
        assert.ok(covers, 'over the face');
      }
      await page.screenshot({ path: path.join(screenshots, `help-${width}.png`) });
      await page.keyboard.press('Escape');
      await panel.waitFor({ state: 'hidden' });
      assert.equal(await focused(page), 'display');
      assert.equal(await display(page), ' CONC DESIRED ?', 'the help left the calculation alone');

      await page.keyboard.press('Escape');
      await typeAnswers(page, ['?']);
      await panel.waitFor();
      await panel.getByRole('button', { name: 'Close' }).click();
      await panel.waitFor({ state: 'hidden' });
      assert.equal(await display(page), MAIN_PROMPT);
    });
  }

  test("it gives the web page's instructions, never the window's keys that close the browser", async (t) => {
    const page = await open(t);
    await page.keyboard.press('F1');
    const panel = page.getByRole('complementary', { name: 'Quorvel Help' });
    await panel.getByRole('heading', { name: 'Using the web page', exact: true }).waitFor();
    const window = panel.getByRole('heading', { name: 'Using the window', exact: true });
    assert.equal(await window.count(), 0);
    const text = await panel.textContent();
    for (const closing of ['Ctrl+W', 'Ctrl+Q']) assert.ok(!text.includes(closing), closing);
    assert.ok(text.includes('Cancel button'), 'how to cancel on a touch screen');
  });

  test('its contents come from the help document, tables and all', async (t) => {
    const page = await open(t);
    await page.keyboard.press('F1');
    const panel = page.getByRole('complementary', { name: 'Quorvel Help' });
    await panel.getByRole('heading', { name: 'Weight and volume units' }).waitFor();
    assert.ok((await panel.getByRole('table').count()) >= 5);
    const linkable = page.locator('#help-panel h2#weight-and-volume-units');
    assert.equal(await linkable.count(), 1, 'headings have the ids that links use');
  });
});

/** Until the service worker holds the site and answers the page's requests. */
const untilControlled = (page) =>
  page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', resolve);
      });
    }
  });

test('a reload with the network gone still works', async (t) => {
  const own = await serveSite(siteDir);
  t.after(() => own.stop());
  const page = await open(t, { url: own.url, serviceWorkers: 'allow' });
  await untilControlled(page);
  await own.stop();
  await page.reload();
  await page.waitForSelector('html[data-state=ready]');
  await typeAnswers(page, ['V', '5G', '0.1M', '58.44']);
  assert.equal(await display(page), ' 855.5783709788ML');
  await page.keyboard.press('F1');
  await page.getByRole('heading', { name: 'Worked examples' }).waitFor();
});

describe('loading', () => {
  async function openWithCore(t, handle) {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    t.after(() => context.close());
    const page = await context.newPage();
    await page.route('**/quorvel.wasm', handle);
    await page.goto(site.url);
    return page;
  }

  test('keys typed while the core is still loading are kept', async (t) => {
    let release;
    const held = new Promise((resolve) => {
      release = resolve;
    });
    const page = await openWithCore(t, async (route) => {
      await held;
      await route.continue();
    });
    await page.keyboard.type('V\n5g');
    assert.equal(await display(page), ' LOADING...', 'the display says it is loading');
    release();
    await page.waitForSelector('html[data-state=ready]');
    assert.equal(await display(page), ' 5G');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), ' CONC DESIRED ?');
  });

  test('keys typed and tapped before the script has run are kept', async (t) => {
    const context = await browser.newContext({ serviceWorkers: 'block', ...PHONE_CONTEXT });
    t.after(() => context.close());
    const page = await context.newPage();
    let release;
    const held = new Promise((resolve) => {
      release = resolve;
    });
    await page.route('**/quorvel.js', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(site.url, { waitUntil: 'commit' });
    await page.locator('#face').waitFor();
    await page.keyboard.type('V\n');
    await keyButton(page, '5').tap();
    await page.keyboard.type('g');
    release();
    await page.waitForSelector('html[data-state=ready]');
    assert.equal(await display(page), ' 5G');
    await page.keyboard.press('Enter');
    assert.equal(await display(page), ' CONC DESIRED ?');
  });

  test('a core that cannot be loaded is said so', async (t) => {
    const page = await openWithCore(t, (route) => route.fulfill({ status: 404, body: '' }));
    await page.getByRole('alertdialog').waitFor();
    assert.match(await page.textContent('#error-message'), /^The calculator could not be loaded/);
  });

  test('sent gzipped, as static hosts send it, the core arrives and calculates', async (t) => {
    const gzipped = await serveSite(siteDir, { gzip: true });
    t.after(() => gzipped.stop());
    const context = await browser.newContext({ serviceWorkers: 'block' });
    t.after(() => context.close());
    const page = await context.newPage();
    const core = page.waitForResponse('**/quorvel.wasm');
    await page.goto(gzipped.url);
    await page.waitForSelector('html[data-state=ready]');
    assert.equal((await (await core).allHeaders())['content-encoding'], 'gzip');
    await typeAnswers(page, ['V', '5G', '0.1M', '58.44']);
    assert.equal(await display(page), ' 855.5783709788ML');
  });

  // On a slow line each round trip costs the whole latency: a script that another one imports,
  // or a module that a script asks for, must not wait for that script to arrive.
  test('the scripts, the style sheet and the core are asked for in one round trip', async (t) => {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    t.after(() => context.close());
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: 200,
      downloadThroughput: -1,
      uploadThroughput: -1,
    });
    await page.goto(site.url);
    await page.waitForSelector('html[data-state=ready]');
    const needed = await page.evaluate(() =>
      performance
        .getEntriesByType('resource')
        .filter((entry) => /\.(js|css|wasm)$/.test(new URL(entry.name).pathname))
        .map(({ name, startTime, responseEnd }) => ({ name, startTime, responseEnd })),
    );
    const names = needed.map(({ name }) => new URL(name).pathname.split('/').pop());
    assert.ok(names.includes('quorvel.wasm') && names.includes('quorvel.js'), names.join(', '));
    const firstArrived = Math.min(...needed.map(({ responseEnd }) => responseEnd));
    for (const { name, startTime } of needed) {
      assert.ok(startTime < firstArrived, `${name} was asked for only after a file had arrived`);
    }
  });

  // Before the calculator is usable, the picture would take the line's bytes from the core.
  for (const { screen, options, fetched } of [
    { screen: 'a desktop', options: {}, fetched: true },
    { screen: "a phone's upright screen", options: PHONE_CONTEXT, fetched: false },
  ]) {
    test(`on ${screen} the face's picture is ${fetched ? '' : 'not '}fetched`, async (t) => {
      const page = await open(t, options);
      const picture = page.locator('.picture');
      if (fetched) await page.waitForFunction(() => document.querySelector('.picture').complete);
      else await page.evaluate(() => new Promise((drawn) => setTimeout(drawn, 200)));
      assert.equal(page.requests.some((url) => url.endsWith('/face.png')), fetched);
      assert.equal((await picture.evaluate((img) => img.naturalWidth)) > 0, fetched);
    });
  }
});

describe('the content security policy', () => {
  /** The policy the page carries, also sent by the server as a header. */
  async function policyOf(t) {
    const page = await open(t);
    return page.getAttribute('meta[http-equiv=Content-Security-Policy]', 'content');
  }

  test('is strict: only the site itself, no inline script, no eval', async (t) => {
    const policy = await policyOf(t);
    const directives = Object.fromEntries(
      policy.split(';').map((directive) => {
        const [name, ...values] = directive.trim().split(/\s+/);
        return [name, values];
      }),
    );
    assert.deepEqual(directives['default-src'], ["'self'"]);
    assert.deepEqual(directives['script-src'], ["'self'", "'wasm-unsafe-eval'"]);
    assert.ok(!/'unsafe-inline'|'unsafe-eval'|data:|\*/.test(policy), policy);
  });

  for (const header of [false, true]) {
    test(`the page works under it${header ? ', also sent as a header' : ''}`, async (t) => {
      const policy = await policyOf(t);
      const context = await browser.newContext({ serviceWorkers: 'block' });
      t.after(() => context.close());
      if (header) {
        await context.route('**/*', async (route) => {
          const response = await route.fetch();
          const headers = { ...response.headers(), 'content-security-policy': policy };
          await route.fulfill({ response, headers });
        });
      }
      const page = await context.newPage();
      const errors = [];
      page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(site.url);
      await page.waitForSelector('html[data-state=ready]');
      await typeAnswers(page, ['V', '5G', '0.1M']);
      await page.keyboard.press('F2');
      await page.keyboard.type('NaCl');
      await page.keyboard.press('Enter');
      await page.keyboard.press('Enter');
      assert.equal(await display(page), ' 855.5783709788ML');
      await page.keyboard.press('F1');
      await page.getByRole('heading', { name: 'Worked examples' }).waitFor();
      assert.deepEqual(errors, [], 'nothing the page does is refused');
      // What the policy forbids is refused: an inline script, and a text run as code.
      const refused = await page.evaluate(
        () =>
          new Promise((resolve) => {
            const seen = [];
            addEventListener('securitypolicyviolation', (event) => seen.push(event.effectiveDirective));
            const script = document.createElement('script');
            script.textContent = 'document.title = "inline"';
            document.head.append(script);
            setTimeout('document.title = "evaluated"', 0);
            setTimeout(() => resolve({ seen: [...new Set(seen)].sort(), title: document.title }), 200);
          }),
      );
      assert.deepEqual(refused, { seen: ['script-src', 'script-src-elem'], title: 'Quorvel' });
    });
  }
});

describe('a new version of the site', () => {
  test('installed in the background, it is said; the reload asks first mid-calculation', async (t) => {
    const copy = await mkdtemp(path.join(tmpdir(), 'quorvel-site-'));
    await cp(siteDir, copy, { recursive: true });
    const own = await serveSite(copy);
    t.after(async () => {
      await own.stop();
      await rm(copy, { recursive: true, force: true });
    });
    const page = await open(t, { url: own.url, serviceWorkers: 'allow' });
    await untilControlled(page);
    const notice = page.getByRole('status').getByText('A new version of Quorvel is installed.');
    assert.equal(await notice.isVisible(), false, 'the first install is no news');

    const index = path.join(copy, 'index.html');
    const newer = (await readFile(index, 'utf8')).replace('<title>', '<meta name="build" content="newer"><title>');
    await writeFile(index, newer);
    const worker = path.join(copy, 'sw.js');
    await writeFile(worker, (await readFile(worker, 'utf8')).replace(/quorvel-(\w+)/, 'quorvel-$1-newer'));
    // Dated later than anything served so far: the server's dates count whole seconds.
    const later = new Date(Date.now() + 5000);
    for (const file of [index, worker]) await utimes(file, later, later);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await notice.waitFor();

    await typeAnswers(page, ['V']);
    await page.keyboard.type('5');
    let asked = '';
    page.once('dialog', (dialog) => {
      asked = dialog.message();
      dialog.dismiss();
    });
    await page.getByRole('button', { name: 'Reload' }).click();
    assert.match(asked, /^Reload now\?/);
    assert.equal(await display(page), ' 5', 'kept when the answer is no');
    page.once('dialog', (dialog) => dialog.accept());
    await Promise.all([page.waitForEvent('load'), page.getByRole('button', { name: 'Reload' }).click()]);
    await page.waitForSelector('html[data-state=ready]');
    const build = await page.getAttribute('meta[name=build]', 'content').catch(() => null);
    assert.equal(build, 'newer', 'one reload brings the new page');
  });
});

test('the site can be installed as an app', async (t) => {
  const profile = await mkdtemp(path.join(tmpdir(), 'quorvel-profile-'));
  const context = await launchChromiumProfile(profile);
  t.after(async () => {
    await context.close();
    await rm(profile, { recursive: true, force: true });
  });
  const page = await context.newPage();
  await page.goto(site.url);
  await page.waitForSelector('html[data-state=ready]');
  await page.evaluate(() => navigator.serviceWorker.ready);
  const session = await context.newCDPSession(page);
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
});

test('the page asks nothing of any other origin and raises no script error', async (t) => {
  const page = await open(t);
  await typeAnswers(page, ['V', '5G', '0.1M', '58.44', '', '?']);
  await page.getByRole('heading', { name: 'Worked examples' }).waitFor();
  for (const url of page.requests) assert.ok(url.startsWith(site.url), url);
  assert.deepEqual(page.errors, []);
});

describe('accessibility (axe-core)', () => {
  const states = {
    'the calculator': async () => {},
    'the help open': async (page) => {
      await page.keyboard.press('F1');
      await page.getByRole('heading', { name: 'Worked examples' }).waitFor();
    },
    'the formula dialog open': async (page) => {
      await page.keyboard.press('F2');
      await page.keyboard.type('CuSO4·5H2O');
      await page.locator('#formula-composition').waitFor();
    },
    'the error dialog open': async (page) => {
      await typeAnswers(page, ['W', '1L', '100%', 'N', 'Y']);
      await page.getByRole('alertdialog').waitFor();
    },
  };
  const screens = { 360: PHONE_CONTEXT, 740: { ...PHONE_CONTEXT, viewport: { width: 740, height: 360 } } };
  const axeSource = readFile(axeScript, 'utf8');
  for (const [name, reach] of Object.entries(states)) {
    for (const width of [360, 740, 1280]) {
      test(`${name} at ${width} px has no violations; its controls leave nothing to check`, async (t) => {
        const page = await open(t, screens[width] ?? { width, height: 800 });
        await reach(page);
        await page.evaluate(await axeSource); // past the page's policy, which allows no such script
        // Left to check are only what axe cannot judge outside the calculator's controls, such
        // as the contrast of text scrolled under another element.
        const { violations, incomplete } = await page.evaluate(async (options) => {
          const results = await window.axe.run(options);
          const onFace = (node) => document.querySelector(node.target[0])?.closest('#face, .tools');
          const ofFace = results.incomplete
            .map((result) => ({ ...result, nodes: result.nodes.filter(onFace) }))
            .filter((result) => result.nodes.length > 0);
          return { violations: results.violations, incomplete: ofFace };
        }, AXE_OPTIONS);
        const said = (results) =>
          results.map((result) => {
            const where = result.nodes.map((node) => node.target.join(' ')).join(', ');
            return `${result.id}: ${result.help} (${where})`;
          });
        assert.deepEqual(said(violations), []);
        assert.deepEqual(said(incomplete), [], 'the keys and tools are judged');
      });
    }
  }
});
