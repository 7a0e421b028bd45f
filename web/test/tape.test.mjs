// SPDX-License-Identifier: MIT
// The web face's tape in headless Chromium: each calculation a record in IndexedDB, the "Tape"
// panel with its rows, copying, notes, the downloads read back with real parsers, the chain
// checked by the native quorvel-term, clearing that asks first, the toggle, the initials asked
// once, a tape that cannot be kept, and the panel on a phone.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { after, before, describe, test } from 'node:test';

import { launchChromium, serveSite } from './browser.mjs';
import { quorvelTerm, siteDir } from './paths.mjs';

const run = promisify(execFile);
const PREPARATION = ['V', '5G', '0.1M', '58.44'];
const SENTENCE_END =
  ': V; WT DESIRED ? 5G; CONC DESIRED ? 0.1M; FORMULA WT ? 58.44; result 855.5783709788ML.';
const axeScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let site;
let browser;
before(async () => {
  site = await serveSite(siteDir);
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  await site?.stop();
});

/** A visitor's page, usable; `initials` as they were kept at an earlier visit, none kept at a
 *  `firstVisit`. */
async function open(t, { initials = '', firstVisit = false, width = 1280, height = 800, ...options } = {}) {
  const context = await browser.newContext({
    viewport: { width, height },
    serviceWorkers: 'block',
    acceptDownloads: true,
    ...options,
  });
  t.after(() => context.close());
  if (!firstVisit) {
    await context.addInitScript((kept) => localStorage.setItem('quorvel-operator', kept), initials);
  }
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(site.url);
  await page.waitForSelector('html[data-state=ready]');
  return page;
}

async function typeAnswers(page, answers) {
  for (const answer of answers) {
    await page.keyboard.type(answer);
    await page.keyboard.press('Enter');
  }
}

const rows = (page) => page.$$eval('#tape-list li', (items) => items.map((li) => li.textContent));

async function openTape(page, count) {
  await page.click('#tape-open');
  await page.waitForFunction((n) => document.querySelectorAll('#tape-list li').length === n, count);
  return rows(page);
}

async function downloaded(page, button) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
  return { name: file.suggestedFilename(), text: await readFile(await file.path(), 'utf8') };
}

function overlap(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/** Waits for the tape panel's status line to say `text`. */
async function saysInTape(page, text) {
  const said = () => page.textContent('#tape-said');
  await page
    .waitForFunction((wanted) => document.querySelector('#tape-said').textContent === wanted, text)
    .catch(async () => assert.equal(await said(), text));
}

/** What quorvel-term --tape-verify says of the page's records (a JSON Lines download), put into
 *  a native tape file in `folder`. */
async function verifiedNatively(folder, jsonl) {
  const tapeFile = path.join(folder, 'tape.sqlite');
  const lines = path.join(folder, 'verified.jsonl');
  await writeFile(lines, jsonl);
  await run('python3', [
    '-c',
    `import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("CREATE TABLE record(seq INTEGER PRIMARY KEY, utc TEXT NOT NULL, json TEXT NOT NULL);"
                 "PRAGMA application_id = 1364612176; PRAGMA user_version = 1;")
for line in open(sys.argv[2], encoding="utf-8"):
    r = json.loads(line)
    db.execute("INSERT INTO record VALUES (?, ?, ?)", (r["seq"], r["utc"], line.rstrip("\\n")))
db.commit()`,
    tapeFile,
    lines,
  ]);
  const verified = await run(quorvelTerm, ['--tape-verify'], {
    env: { ...process.env, QUORVEL_TAPE: tapeFile },
  });
  return verified.stdout;
}

describe('the tape', () => {
  test('each calculation is a row of one sentence, beside the calculator', async (t) => {
    const page = await open(t);
    await typeAnswers(page, PREPARATION);
    await page.keyboard.press('Enter');
    await typeAnswers(page, ['W', '1L']);
    await page.keyboard.press('Escape');
    const shown = await openTape(page, 2);
    assert.match(shown[0], /^Record 1, \d{4}-\d\d-\d\d \d\d:\d\d: V;/);
    assert.ok(shown[0].endsWith(SENTENCE_END), shown[0]);
    assert.match(shown[1], /^Record 2, .*: W; VOL DESIRED \? 1L; abandoned\.$/);
    // A list box whose chosen row, the newest, is the one a screen reader reads.
    const list = page.getByRole('listbox', { name: 'Records' });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'tape-list');
    const chosen = await list.getAttribute('aria-activedescendant');
    assert.equal(await page.textContent(`#${chosen}`), shown[1]);
    await page.keyboard.press('ArrowUp');
    assert.equal(await page.getAttribute('#tape-list li:first-child', 'aria-selected'), 'true');
    const face = await page.locator('#face').boundingBox();
    assert.ok(!overlap(face, await page.locator('#tape-panel').boundingBox()));
    // Esc gives the keyboard back to the calculator, which goes on.
    await page.keyboard.press('Escape');
    assert.ok(await page.isHidden('#tape-panel'));
    await typeAnswers(page, ['V']);
    assert.equal(await page.textContent('#display'), ' WT DESIRED ?');
    assert.deepEqual(page.errors, []);
  });

  test('the tape and the help take turns beside the calculator, which stays in view', async (t) => {
    const page = await open(t);
    const faceInView = () =>
      page.evaluate(() => {
        const face = document.getElementById('face').getBoundingClientRect();
        const wide = document.documentElement.scrollWidth;
        return face.left >= 0 && face.right <= innerWidth && wide <= innerWidth;
      });
    await page.keyboard.press('F1');
    await page.waitForSelector('#help-panel:not([hidden])');
    await openTape(page, 0);
    assert.ok(await page.isHidden('#help-panel'), "the tape takes the help's place");
    assert.ok(await faceInView());
    // F1 in the tape's list, as anywhere: the help takes the tape's place.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'tape-list');
    await page.keyboard.press('F1');
    await page.waitForSelector('#help-panel:not([hidden])');
    assert.ok(await page.isHidden('#tape-panel'));
    assert.ok(await faceInView());
  });

  test('copy, a note, and the downloads read back; the chain checks out natively', async (t) => {
    const page = await open(t, { permissions: ['clipboard-read', 'clipboard-write'] });
    await typeAnswers(page, PREPARATION);
    await openTape(page, 1);
    await page.keyboard.press('Control+C');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(copied, /^Record 1, .*\nCommand V\nWT DESIRED \? {2}5G {2}= 5 g\n/);
    assert.equal(await page.textContent('#tape-said'), 'Record 1 copied.');
    await page.fill('#tape-note', 'NaCl, lot "7"');
    await page.click('#tape-note-form button');
    await page.waitForFunction(() => document.querySelectorAll('#tape-list li').length === 2);
    assert.ok((await rows(page))[1].endsWith('Note: NaCl, lot "7" Replaces record 1.'));

    const jsonl = await downloaded(page, '#tape-jsonl');
    assert.equal(jsonl.name, 'tape.jsonl');
    const records = jsonl.text.trimEnd().split('\n').map((line) => JSON.parse(line));
    assert.deepEqual(records.map((r) => [r.seq, r.face, r.supersedes]), [[1, 'web', null], [2, 'web', 1]]);
    assert.equal(records[1].prev, records[0].hash);

    const folder = await mkdtemp(path.join(tmpdir(), 'quorvel-web-tape-'));
    t.after(() => rm(folder, { recursive: true, force: true }));
    const saved = async (name, text) => {
      const file = path.join(folder, name);
      await writeFile(file, text);
      return file;
    };
    const csv = await downloaded(page, '#tape-csv');
    const { stdout } = await run('python3', [
      '-c',
      'import csv, json, sys; print(json.dumps(list(csv.DictReader(open(sys.argv[1], newline="")))))',
      await saved('tape.csv', csv.text),
    ]);
    const table = JSON.parse(stdout);
    assert.equal(table.length, 2);
    assert.equal(table[1].note, 'NaCl, lot "7"');
    assert.equal(table[0]['answer 3 value'], '58.44');
    assert.equal(table[0]['result value'], '855.5783709787817');

    const markdown = await downloaded(page, '#tape-md');
    assert.match(markdown.text, /^## 1 · .*\n\nCommand V\.\n\n\| Prompt \| Typed \| Value \| Unit \|/);
    assert.equal(markdown.text.match(/Checked by: ____ Date: ____/g).length, 2);

    // The same chain that the native faces keep: quorvel-term verifies the page's records.
    assert.equal(await verifiedNatively(folder, jsonl.text), '2 records, chain intact\n');
  });

  test('Correct… asks the record\'s questions again; the next calculation corrects it', async (t) => {
    const page = await open(t);
    await typeAnswers(page, PREPARATION);
    await page.keyboard.press('Enter');
    await typeAnswers(page, ['W', '1L']); // under way: abandoned by the correction
    await openTape(page, 1);
    const correct = page.getByRole('button', { name: 'Correct…' });
    await correct.click();
    assert.equal(await page.textContent('#display'), ' WT DESIRED ?');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'display');
    const underWay = 'Correcting record 1: answer its questions again; Esc cancels.';
    assert.equal(await page.getByRole('status').filter({ hasText: underWay }).count(), 2);
    assert.ok(await page.isVisible('#correcting'));
    await typeAnswers(page, ['6G', '0.1M', '58.44']);
    assert.equal(await page.textContent('#display'), ' 1.0266940452L');
    await page.waitForFunction(() => document.querySelectorAll('#tape-list li').length === 3);
    assert.ok(await page.isHidden('#correcting'));
    await saysInTape(page, 'Record 3 corrects record 1.');
    const shown = await rows(page);
    assert.match(shown[0], /: V, corrected by record 3; WT DESIRED \? 5G;/);
    assert.match(shown[1], /: W; VOL DESIRED \? 1L; abandoned\.$/);
    assert.match(shown[2], /: V, corrects record 1; WT DESIRED \? 6G;/);

    // A correction of the correction, cancelled by Esc: it corrects nothing.
    await correct.click();
    assert.equal(await page.textContent('#correcting'), underWay.replace('record 1', 'record 3'));
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.querySelectorAll('#tape-list li').length === 4);
    assert.equal(await page.textContent('#tape-said'), 'The correction of record 3 was cancelled.');
    assert.match((await rows(page))[3], /: V; abandoned\.$/);
    // A note is no calculation: the panel says so.
    await page.fill('#tape-note', 'lot 7');
    await page.click('#tape-note-form button');
    await page.waitForFunction(() => document.querySelectorAll('#tape-list li').length === 5);
    await correct.click();
    assert.equal(await page.textContent('#tape-said'), 'Record 5 adds a note to record 4: correct record 4 instead.');
    assert.ok(await page.isHidden('#correcting'));
    // With the tape switched off a correction would not be recorded: the panel says so.
    await page.getByLabel('Record the calculations').uncheck();
    await page.locator('#tape-list li').first().click();
    await correct.click();
    assert.match(await page.textContent('#tape-said'), /^The tape is switched off/);
    assert.ok(await page.isHidden('#correcting'));
    await page.getByLabel('Record the calculations').check();
    // Switched off during the correction, nothing is recorded in its place: it was cancelled.
    await correct.click();
    await page.getByLabel('Record the calculations').uncheck();
    await page.focus('#display');
    await typeAnswers(page, ['6G', '0.1M', '58.44']);
    await saysInTape(page, 'The correction of record 1 was cancelled.');
    await page.getByLabel('Record the calculations').check();

    const jsonl = await downloaded(page, '#tape-jsonl');
    const records = jsonl.text.trimEnd().split('\n').map((line) => JSON.parse(line));
    assert.deepEqual(records.map((r) => r.supersedes), [null, null, 1, null, 4]);
    assert.match((await downloaded(page, '#tape-md')).text, /\n\nCorrects record 1\.\n\n/);
    const folder = await mkdtemp(path.join(tmpdir(), 'quorvel-web-tape-'));
    t.after(() => rm(folder, { recursive: true, force: true }));
    assert.equal(await verifiedNatively(folder, jsonl.text), '5 records, chain intact\n');
    assert.deepEqual(page.errors, []);
  });

  test('an error\'s record corrects the record; a correction begun then is said last', async (t) => {
    const page = await open(t);
    await typeAnswers(page, ['W', '1L', '1M', '58.44']);
    await openTape(page, 1);
    const correct = page.getByRole('button', { name: 'Correct…' });
    await correct.click();
    await typeAnswers(page, ['1L', '100%', 'N', 'Y']); // a division by zero
    const dialog = page.getByRole('alertdialog');
    await dialog.waitFor();
    await page.getByRole('button', { name: 'OK' }).click();
    await dialog.waitFor({ state: 'hidden' });
    await page.waitForFunction(() => document.querySelectorAll('#tape-list li').length === 2);
    assert.match((await rows(page))[0], /: W, corrected by record 2;/);
    await correct.click(); // the error's record, corrected in its turn, ends the first correction
    const underWay = 'Correcting record 2: answer its questions again; Esc cancels.';
    assert.equal(await page.textContent('#correcting'), underWay);
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(drawn)));
    assert.equal(await page.textContent('#tape-said'), underWay);
    assert.deepEqual(page.errors, []);
  });

  test('on a phone Correct… closes the panel over the face, and the status line says so', async (t) => {
    const page = await open(t, { width: 360, height: 740, hasTouch: true, isMobile: true });
    await typeAnswers(page, PREPARATION);
    await page.tap('#tape-open');
    await page.waitForSelector('#tape-panel:not([hidden]) #tape-list li');
    await page.tap('#tape-correct');
    assert.ok(await page.isHidden('#tape-panel'));
    assert.equal(await page.textContent('#display'), ' WT DESIRED ?');
    const status = await page.locator('#correcting').boundingBox();
    assert.ok(status && status.y >= 0 && status.y + status.height <= 740, JSON.stringify(status));
    await page.tap('#cancel');
    assert.ok(await page.isHidden('#correcting'));
    assert.deepEqual(page.errors, []);
  });

  test('Clear asks first, and leaves the one record that says so', async (t) => {
    const page = await open(t, { initials: 'AB' });
    await typeAnswers(page, PREPARATION);
    await openTape(page, 1);
    const questions = [];
    page.once('dialog', (dialog) => questions.push(dialog.message()) && dialog.dismiss());
    await page.click('#tape-clear');
    assert.equal((await rows(page)).length, 1);
    page.once('dialog', (dialog) => questions.push(dialog.message()) && dialog.accept());
    await page.click('#tape-clear');
    await page.waitForFunction(() => document.querySelector('#tape-list li')?.textContent.includes('cleared'));
    assert.match(questions[0], /by whom and when/);
    assert.equal(questions.length, 2);
    const left = await rows(page);
    assert.equal(left.length, 1);
    assert.match(left[0], /^Record 2, \S+ \S+, AB: The tape was cleared\.$/);
  });

  test('the initials are asked once; the toggle switches the tape off', async (t) => {
    const page = await open(t, { firstVisit: true });
    assert.ok(await page.isVisible('#initials-form'));
    // The question leaves the keyboard to the calculator.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'display');
    await page.fill('#initials-text', 'CD');
    await page.click('#initials-form button[type=submit]');
    assert.ok(await page.isHidden('#initials-form'));
    await page.reload();
    await page.waitForSelector('html[data-state=ready]');
    assert.ok(await page.isHidden('#initials-form'));
    await typeAnswers(page, PREPARATION);
    assert.match((await openTape(page, 1))[0], /^Record 1, \S+ \S+, CD: V;/);
    await page.uncheck('#tape-on');
    await page.click('#tape-close');
    await page.keyboard.press('Enter');
    await typeAnswers(page, PREPARATION);
    assert.equal((await openTape(page, 1)).length, 1);
  });

  for (const button of ['#initials-skip', '#initials-form button[type=submit]']) {
    test(`answered by ${button}, the question gives the keyboard back to the calculator`, async (t) => {
      const page = await open(t, { firstVisit: true });
      await page.click(button);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'display');
      await typeAnswers(page, ['W']);
      await page.keyboard.insertText('250µL'); // as a character picker puts it in
      assert.equal(await page.textContent('#display'), ' 250UL');
    });
  }

  for (const recorded of [true, false]) {
    test(`leaving the page mid-calculation ${recorded ? 'records it as abandoned' : 'records nothing with the tape switched off'}`, async (t) => {
      const page = await open(t);
      if (!recorded) {
        await openTape(page, 0);
        await page.uncheck('#tape-on');
        await page.click('#tape-close');
      }
      await typeAnswers(page, ['V', '5G']);
      await page.reload();
      await page.waitForSelector('html[data-state=ready]');
      await typeAnswers(page, PREPARATION); // after what was left, if anything
      const shown = await openTape(page, recorded ? 2 : 0);
      if (recorded) assert.match(shown[0], /^Record 1, .*: V; WT DESIRED \? 5G; abandoned\.$/);
    });
  }

  test('a tape that cannot be kept says so once, and the calculator goes on', async (t) => {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    t.after(() => context.close());
    await context.addInitScript(() => {
      localStorage.setItem('quorvel-operator', '');
      Object.defineProperty(window, 'indexedDB', { value: undefined });
    });
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForSelector('html[data-state=ready]');
    await page.waitForSelector('#tape-notice:not([hidden])');
    assert.equal(
      await page.textContent('#tape-notice'),
      'The tape is off: this browser keeps no data for pages. Calculations are not recorded.',
    );
    await typeAnswers(page, PREPARATION);
    assert.equal(await page.textContent('#display'), ' 855.5783709788ML');
    // Clear, asked for, clears nothing, and says so.
    await page.click('#tape-open');
    await page.waitForFunction(() => document.getElementById('tape-said').textContent !== '');
    await page.$eval('#tape-said', (said) => said.replaceChildren());
    page.once('dialog', (dialog) => dialog.accept());
    await page.click('#tape-clear');
    await page.waitForFunction(() => document.getElementById('tape-said').textContent !== '');
    assert.match(await page.textContent('#tape-said'), /^The tape is off: /);
  });

  test('on a phone the panel stands over the face, its buttons sized for a thumb', async (t) => {
    const page = await open(t, { width: 360, height: 740, hasTouch: true, isMobile: true });
    await page.tap('#tape-open');
    await page.waitForSelector('#tape-panel:not([hidden])');
    const panel = await page.locator('#tape-panel').boundingBox();
    assert.deepEqual([panel.x, panel.width], [0, 360]);
    for (const button of await page.locator('#tape-panel button').all()) {
      const { width, height } = await button.boundingBox();
      assert.ok(width >= 44 && height >= 44, `${await button.textContent()}: ${width} x ${height}`);
    }
    await page.tap('#tape-close');
    assert.ok(await page.isHidden('#tape-panel'));
  });

  for (const [width, height] of [[360, 740], [320, 568], [740, 360]]) {
    test(`at ${width} x ${height} on a touch screen every control of the panel can be reached`, async (t) => {
      const page = await open(t, { width, height, hasTouch: true, isMobile: true });
      await page.tap('#tape-open');
      await page.waitForSelector('#tape-panel:not([hidden])');
      const outOfReach = [];
      for (const control of await page.locator('#tape-panel :is(button, input)').all()) {
        await control.scrollIntoViewIfNeeded();
        const { y, height: tall } = await control.boundingBox();
        if (y < 0 || y + tall > height) outOfReach.push(await control.evaluate((c) => c.id || c.textContent));
      }
      assert.deepEqual(outOfReach, []);
    });
  }

  test('axe-core finds nothing in the open panel', async (t) => {
    const page = await open(t, { firstVisit: true });
    await typeAnswers(page, PREPARATION);
    await openTape(page, 1);
    await page.evaluate(await readFile(axeScript, 'utf8'));
    const results = await page.evaluate(() =>
      window.axe.run(document, { rules: { 'target-size': { enabled: true } } }),
    );
    assert.deepEqual(
      results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`),
      [],
    );
  });
});
