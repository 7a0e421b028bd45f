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
// poor mobile line, and on that line also on a phone's screen (which draws no picture of the
// face). Every condition is measured twice: the files sent as they are (Python's plain server),
// then gzipped as a static host sends them (test/gzip_server.py), the floor's alike. A first
// visit also counts the files the server sent until the site was kept for offline use, and how
// long that took, and lists what had arrived by the time the calculator was usable: on the slow
// line those bytes at its rate, after a round trip, are the least time that any page with them
// can take.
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

const slowLine = {
  name: 'at 400 kbit/s with 400 ms latency',
  emulated: { offline: false, latency: 400, downloadThroughput: 50000, uploadThroughput: 50000 },
};
const phone = {
  name: 'on a phone (360 x 740, touch)',
  options: { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true },
};
const encodings = [
  { name: 'sent as it is', gzip: false },
  { name: 'sent gzipped', gzip: true },
];
const conditions = [
  { network: { name: 'local' }, runs },
  { network: slowLine, runs: slowRuns },
  { network: slowLine, screen: phone, runs: slowRuns },
];

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];
const ms = (time) => `${time.toFixed(0)} ms`;

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return `median ${ms(median(times))} (min ${sorted[0].toFixed(0)}, max ${sorted.at(-1).toFixed(0)})`;
}

/** A page in a new context (a new profile) on `screen`, its network slowed as `network` says. */
async function newPage(browser, { network, screen }) {
  const context = await browser.newContext(screen?.options);
  const page = await context.newPage();
  if (network.emulated) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network.emulated);
  }
  return { context, page };
}

async function usableAfter(page) {
  await page.waitForSelector('html[data-state=ready]', { timeout: 120000 });
  return page.evaluate(() => performance.getEntriesByName('quorvel-usable')[0].startTime);
}

/** What had arrived when the page was usable: the page and each file, in the order asked for,
 *  with the bytes it took on the network (headers included). */
const arrivedBy = (page, usable) =>
  page.evaluate((time) => {
    const entries = [
      ...performance.getEntriesByType('navigation'),
      ...performance.getEntriesByType('resource'),
    ];
    return entries
      .filter((entry) => entry.responseEnd <= time)
      .sort((a, b) => a.startTime - b.startTime)
      .map((entry) => ({
        name: new URL(entry.name).pathname.split('/').pop() || '/',
        bytes: entry.transferSize,
      }));
  }, usable);

/** Until the service worker holds the site, from the start of the navigation. */
const offlineAfter = (page) =>
  page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return performance.now();
  });

async function firstVisit(browser, server, condition, kept) {
  const { context, page } = await newPage(browser, condition);
  try {
    const before = server.served.length;
    await page.goto(server.url);
    const usable = await usableAfter(page);
    if (kept) {
      kept.arrived = await arrivedBy(page, usable);
      if (kept.offline) {
        kept.offline.push(await offlineAfter(page));
        await page.waitForTimeout(200); // the server's log of the last answers
        const sent = server.served.slice(before).filter((answer) => answer.status === 200);
        kept.sent.push(sent.length);
      }
    }
    return usable;
  } finally {
    await context.close();
  }
}

async function repeatVisits(browser, server, condition, offline) {
  const { context, page } = await newPage(browser, condition);
  try {
    await page.goto(server.url);
    await usableAfter(page);
    if (offline) await offlineAfter(page);
    const times = [];
    for (let i = 0; i < warmUp + condition.runs; i++) {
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

const kb = (bytes) => (bytes / 1024).toFixed(1);
const total = (arrived) => arrived.reduce((sum, { bytes }) => sum + bytes, 0);

/** The files that had arrived by the time the page was usable, and on an emulated line what
 *  they cost there at the least: their bytes at the line's rate, after the one round trip that
 *  comes before any byte. (The floor's page names its files, as the calculator's does, so both
 *  also wait a second round trip, which some of the page's own bytes may overlap.) */
function arrivals(what, arrived, { emulated }) {
  const list = arrived.map(({ name, bytes }) => `${name} ${kb(bytes)}`).join(', ');
  let line = `  ${what} before usable: ${arrived.length} files, ${kb(total(arrived))} KB (${list})`;
  if (emulated) {
    const bytesTime = (total(arrived) / emulated.downloadThroughput) * 1000;
    line += `; their bytes take ${ms(bytesTime)} at the line's rate, ` +
      `at least ${ms(emulated.latency + bytesTime)} with the first round trip`;
  }
  console.log(line);
}

/** One condition, its files sent as `encoding` says, with `files` in the site. */
async function measure(browser, servers, condition, encoding, files) {
  const { site, floor } = servers;
  const first = { site: [], floor: [] };
  const kept = { offline: [], sent: [] };
  const keptFloor = {};
  for (let i = 0; i < warmUp + condition.runs; i++) {
    const counted = i >= warmUp;
    const siteTime = await firstVisit(browser, site, condition, counted ? kept : null);
    const floorTime = await firstVisit(browser, floor, condition, counted ? keptFloor : null);
    if (!counted) continue;
    first.site.push(siteTime);
    first.floor.push(floorTime);
  }
  const repeatSite = await repeatVisits(browser, site, condition, true);
  const repeatFloor = await repeatVisits(browser, floor, condition, false);
  const where = [condition.screen?.name, condition.network.name].filter(Boolean).join(' ');
  console.log(`time to usable, ${where}, ${encoding.name} (${condition.runs} runs each):`);
  report('first visit', first.site, first.floor);
  report('repeat visit', repeatSite, repeatFloor);
  arrivals('first visit: arrived', kept.arrived, condition.network);
  arrivals('floor: arrived', keptFloor.arrived, condition.network);
  console.log(`  first visit: kept for offline use after ${summary(kept.offline)}; ` +
    `files sent by the server: ${median(kept.sent)} (site ${files - 1} files and the start page)`);
}

const browser = await launchChromium();
const running = [];
try {
  const files = (await siteFiles(siteDir)).length;
  const size = (await gzippedSize(siteDir)) / 1024;
  console.log(`site: ${files} files, ${size.toFixed(1)} KB gzipped (budget 250 KB)`);
  for (const encoding of encodings) {
    const servers = {
      site: await serveSite(siteDir, encoding),
      floor: await serveSite(floorDir, encoding),
    };
    running.push(servers.site, servers.floor);
    for (const condition of conditions) await measure(browser, servers, condition, encoding, files);
  }
  console.log('goal: a first visit within 1.3 times the floor');
} finally {
  await browser.close();
  for (const server of running) await server.stop();
}
