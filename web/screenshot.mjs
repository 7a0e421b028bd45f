// SPDX-License-Identifier: MIT
// A picture of the web face on a 360 x 740 phone held upright, for review: the site served
// locally, opened in headless Chromium with a touch screen, the keys of KEYS tapped first.
//
// Usage: node screenshot.mjs OUTPUT.png [KEYS]   (from web/, after make web; "\n" is Enter)
import { launchChromium, serveSite } from './test/browser.mjs';
import { siteDir } from './test/paths.mjs';

const [output, keys = ''] = process.argv.slice(2);
if (!output) {
  console.error('usage: node screenshot.mjs OUTPUT.png [KEYS]');
  process.exit(2);
}

const NAMES = { '.': 'point', '%': 'percent', '?': 'question mark', '\n': 'Enter' };
const site = await serveSite(siteDir);
const browser = await launchChromium();
try {
  const context = await browser.newContext({
    viewport: { width: 360, height: 740 },
    deviceScaleFactor: 2,
    hasTouch: true,
    isMobile: true,
    serviceWorkers: 'block',
  });
  const page = await context.newPage();
  await page.goto(site.url);
  await page.waitForSelector('html[data-state=ready]');
  for (const character of keys.replaceAll('\\n', '\n').toUpperCase()) {
    const name = NAMES[character] ?? character;
    await page.getByRole('button', { name, exact: true }).tap();
  }
  await page.screenshot({ path: output });
  console.log(`screenshot: ${output}`);
} finally {
  await browser.close();
  await site.stop();
}
