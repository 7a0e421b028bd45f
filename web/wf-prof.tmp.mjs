import { launchChromium, serveSite } from './test/browser.mjs';
import { writeFileSync } from 'node:fs';
const site = await serveSite(process.argv[2]);
const browser = await launchChromium();
for (let i = 0; i < 3; i++) { const c = await browser.newContext(); const p = await c.newPage(); await p.goto(site.url); await p.waitForSelector('html[data-state=ready]'); await c.close(); }
const context = await browser.newContext(process.argv[3] === 'phone' ? { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true } : {});
const page = await context.newPage();
await browser.startTracing(page, { categories: ['devtools.timeline', 'v8', 'v8.wasm', 'blink', 'loading', 'disabled-by-default-devtools.timeline'] });
await page.goto(site.url);
await page.waitForSelector('html[data-state=ready]');
const usable = await page.evaluate(() => performance.getEntriesByName('quorvel-usable')[0].startTime);
writeFileSync('/tmp/wf/trace.json', await browser.stopTracing());
console.log('usable', usable);
await browser.close(); await site.stop();
