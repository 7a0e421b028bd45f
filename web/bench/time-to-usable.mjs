// SPDX-License-Identifier: MIT
// From navigation to a usable calculator in headless Chromium: the time from the start of the
// navigation to the page's 'quorvel-usable' mark (the core loaded, the display showing its line,
// typed keys answered). First visits each get a new browser profile (no cache, no service
// worker); repeat visits reload a page whose service worker holds the site. Also prints the
// site's size gzipped.
//
// Usage: node bench/time-to-usable.mjs [RUNS]   (from web/, after make web)
import { launchChromium, serveSite } from '../test/browser.mjs';
import { siteDir } from '../test/paths.mjs';
import { gzippedSize, siteFiles } from '../test/sitefiles.mjs';

const runs = Number(process.argv[2] ?? 20);
const warmUp = 2;

async function usableAfter(page) {
  await page.waitForSelector('html[data-state=ready]');
  return page.evaluate(() => performance.getEntriesByName('quorvel-usable')[0].startTime);
}

function report(name, times) {
  const sorted = [...times].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  const ms = (time) => time.toFixed(0);
  console.log(
    `${name}: median ${ms(median)} ms (min ${ms(sorted[0])}, max ${ms(sorted.at(-1))})` +
      ` over ${sorted.length} runs`,
  );
}

const site = await serveSite(siteDir);
const browser = await launchChromium();
try {
  const first = [];
  for (let i = 0; i < warmUp + runs; i++) {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto(site.url);
    const time = await usableAfter(page);
    if (i >= warmUp) first.push(time);
    await context.close();
  }

  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(site.url);
  await usableAfter(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const repeat = [];
  for (let i = 0; i < warmUp + runs; i++) {
    await page.reload();
    const time = await usableAfter(page);
    if (i >= warmUp) repeat.push(time);
  }
  await context.close();

  const files = (await siteFiles(siteDir)).length;
  const size = (await gzippedSize(siteDir)) / 1024;
  console.log(`site: ${files} files, ${size.toFixed(1)} KB gzipped (budget 250 KB)`);
  report('time to usable, first visit', first);
  report('time to usable, repeat visit (service worker)', repeat);
  console.log('budget: 300 ms from navigation to a usable calculator');
} finally {
  await browser.close();
  await site.stop();
}
