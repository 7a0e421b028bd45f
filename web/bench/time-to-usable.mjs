// SPDX-License-Identifier: MIT
// From navigation to a usable calculator in headless Chromium: the time from the start of the
// navigation to the page's 'quorvel-usable' mark (the core loaded, the display showing its line,
// typed keys answered). Beside it, in the same run and served the same way, a floor page with one
// style sheet and one small script, marked as soon as its script runs; the ratio says how far the
// calculator is from what any page costs.
//
// First visits each get a new browser profile (no cache, no service worker, which may install
// during the visit); repeat visits reload a page, whose service worker then holds the site. Each
// is measured on the local host as it is, then slowed by Chromium's own network emulation to a
// poor mobile line. A first visit also counts the files the server sent until the site was kept
// for offline use, and how long that took.
//
// Usage: node bench/time-to-usable.mjs [RUNS] [SLOW_RUNS]   (from web/, after make web)
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchChromium, serveSite } from '../test/browser.mjs';
import { siteDir } from '../test/paths.mjs';
import { gzippedSize, siteFiles } from '../test/sitefiles.mjs';

const floorDir = path.join(path.dirname(fileURLToPath(import.meta.url)), 'floor');
const runs = Number(process.argv[2] ?? 20);
const slowRuns = Number(process.argv[3] ?? 5);
const warmUp = 2;

const conditions = [
  { name: 'local', runs },
  {
    name: 'at 400 kbit/s with 400 ms latency',
    runs: slowRuns,
    network: { offline: false, latency: 400, downloadThroughput: 50000, uploadThroughput: 50000 },
  },
];

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
const ms = (time) => `${time.toFixed(0)} ms`;

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return `median ${ms(median(times))} (min ${sorted[0].toFixed(0)}, max ${sorted.at(-1).toFixed(0)})`;
}

/** A page of `context` whose network is slowed as `network` says (as it is without). */
async function newPage(context, network) {
  const page = await context.newPage();
  if (network) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network);
  }
  return page;
}

async function usableAfter(page) {
  await page.waitForSelector('html[data-state=ready]', { timeout: 120000 });
  return page.evaluate(() => performance.getEntriesByName('quorvel-usable')[0].startTime);
}

/** Until the service worker holds the site, from the start of the navigation. */
const offlineAfter = (page) =>
  page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return performance.now();
  });

async function firstVisit(browser, server, network, kept) {
  const context = await browser.newContext();
  try {
    const page = await newPage(context, network);
    const before = server.served.length;
    await page.goto(server.url);
    const usable = await usableAfter(page);
    if (kept) {
      kept.offline.push(await offlineAfter(page));
      await page.waitForTimeout(200); // the server's log of the last answers
      const sent = server.served.slice(before).filter((answer) => answer.status === 200);
      kept.sent.push(sent.length);
    }
    return usable;
  } finally {
    await context.close();
  }
}

async function repeatVisits(browser, server, network, count, offline) {
  const context = await browser.newContext();
  try {
    const page = await newPage(context, network);
    await page.goto(server.url);
    await usableAfter(page);
    if (offline) await offlineAfter(page);
    const times = [];
    for (let i = 0; i < warmUp + count; i++) {
      await page.reload();
      const time = await usableAfter(page);
      if (i >= warmUp) times.push(time);
    }
    return times;
  } finally {
    await context.close();
  }
}

function report(what, site, floor) {
  console.log(`  ${what}: ${summary(site)}; floor ${summary(floor)}; ` +
    `ratio ${(median(site) / median(floor)).toFixed(2)}`);
}

const site = await serveSite(siteDir);
const floor = await serveSite(floorDir);
const browser = await launchChromium();
try {
  const files = (await siteFiles(siteDir)).length;
  const size = (await gzippedSize(siteDir)) / 1024;
  console.log(`site: ${files} files, ${size.toFixed(1)} KB gzipped (budget 250 KB)`);
  for (const { name, runs: count, network } of conditions) {
    const first = { site: [], floor: [] };
    const kept = { offline: [], sent: [] };
    for (let i = 0; i < warmUp + count; i++) {
      const siteTime = await firstVisit(browser, site, network, i >= warmUp ? kept : null);
      const floorTime = await firstVisit(browser, floor, network, null);
      if (i < warmUp) continue;
      first.site.push(siteTime);
      first.floor.push(floorTime);
    }
    const repeatSite = await repeatVisits(browser, site, network, count, true);
    const repeatFloor = await repeatVisits(browser, floor, network, count, false);
    console.log(`time to usable, ${name} (${count} runs each):`);
    report('first visit', first.site, first.floor);
    report('repeat visit', repeatSite, repeatFloor);
    console.log(`  first visit: kept for offline use after ${summary(kept.offline)}; ` +
      `files sent by the server: ${median(kept.sent)} (site ${files - 1} files and the start page)`);
  }
  console.log('goal: a first visit within 1.3 times the floor');
} finally {
  await browser.close();
  await site.stop();
  await floor.stop();
}
