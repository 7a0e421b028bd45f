// SPDX-License-Identifier: MIT
// The web face's tape with 10,000 records, opened: the time from the "Tape" button's click to
// the next frame after the panel shows its newest records, ready for keys (its
// 'quorvel-tape-asked' mark to the frame after 'quorvel-tape-shown'), and to the frame after
// every row is in ('quorvel-tape-complete'), in headless Chromium, over fresh loads of one tape.
//
// Usage: node bench/tape-open.mjs [RUNS] [RECORDS]   (from web/, after make web)
import { launchChromium, serveSite } from '../test/browser.mjs';
import { siteDir } from '../test/paths.mjs';

const runs = Number(process.argv[2] ?? 10);
const records = Number(process.argv[3] ?? 10000);

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const ms = (time) => `${time.toFixed(0)} ms`;
  return `median ${ms(median(times))}, best ${ms(sorted[0])}, worst ${ms(sorted.at(-1))}`;
}

// Milliseconds from the click's mark to the frame after the mark `name`.
async function frameAfter(page, name) {
  await page.waitForFunction((mark) => performance.getEntriesByName(mark).length > 0, name);
  return page.evaluate(
    () =>
      new Promise((resolve) =>
        requestAnimationFrame(() => {
          const [asked] = performance.getEntriesByName('quorvel-tape-asked');
          resolve(performance.now() - asked.startTime);
        }),
      ),
  );
}

// A tape of `count` records as the page keeps them, written straight into its IndexedDB.
async function fill(page, count) {
  await page.evaluate(async (n) => {
    const db = await new Promise((resolve, reject) => {
      const opening = indexedDB.open('quorvel', 1);
      opening.onupgradeneeded = () => opening.result.createObjectStore('tape', { keyPath: 'seq' });
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
    });
    const transaction = db.transaction('tape', 'readwrite');
    const store = transaction.objectStore('tape');
    for (let seq = 1; seq <= n; seq++) {
      const answers = [
        { prompt: 'WT DESIRED ?', typed: '5G', unit: 'g', value: '5' },
        { prompt: 'CONC DESIRED ?', typed: '0.1M', unit: 'mol/L', value: '0.1' },
        { prompt: 'FORMULA WT ?', typed: '58.44', unit: 'g/mol', value: '58.44' },
      ];
      const json = JSON.stringify({ answers, command: 'V', seq });
      const sentence =
        `Record ${seq}, 2024-05-01 14:03, AB: V; WT DESIRED ? 5G; CONC DESIRED ? 0.1M; ` +
        'FORMULA WT ? 58.44; result 855.5783709788ML.';
      store.put({ seq, utc: '2024-05-01T12:03:22Z', json, hash: '0'.repeat(64), sentence });
    }
    await new Promise((resolve) => {
      transaction.oncomplete = resolve;
    });
    db.close();
  }, count);
}

const site = await serveSite(siteDir);
const browser = await launchChromium();
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await context.addInitScript(() => localStorage.setItem('quorvel-operator', ''));
  const page = await context.newPage();
  await page.goto(site.url);
  await page.waitForSelector('html[data-state=ready]');
  await fill(page, records);
  const times = [];
  const completeTimes = [];
  for (let i = 0; i < runs + 1; i++) {
    await page.reload();
    await page.waitForSelector('html[data-state=ready]');
    await page.click('#tape-open');
    const shown = await frameAfter(page, 'quorvel-tape-shown');
    const complete = await frameAfter(page, 'quorvel-tape-complete');
    const atEnd = await page.evaluate(() => { const l = document.getElementById('tape-list'); const row = document.getElementById(l.getAttribute('aria-activedescendant')).getBoundingClientRect(); const box = l.getBoundingClientRect(); return row.top >= box.top && row.bottom <= box.bottom + 1; });
    if (!atEnd) throw new Error('the newest record went out of view');
    const rows = await page.$$eval('#tape-list li', (items) => items.length);
    if (rows !== records) throw new Error(`the panel shows ${rows} rows of ${records}`);
    if (i > 0) {
      // the first opening warms the browser's caches
      times.push(shown);
      completeTimes.push(complete);
    }
  }
  console.log(`tape of ${records} records, opened (${runs} runs):`);
  console.log(`  newest records shown, keys taken: ${summary(times)}`);
  console.log(`  every record shown:               ${summary(completeTimes)}`);
} finally {
  await browser.close();
  await site.stop();
}
