// SPDX-License-Identifier: MIT
// The site served on a free local port, and Debian's Chromium driven by Playwright, for the
// browser tests and the time-to-usable benchmark. Chromium runs headless and reaches no host but
// this one, and no test tool downloads a browser.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const gzipServer = fileURLToPath(new URL('./gzip_server.py', import.meta.url));

/** Serves `dir` with Python's static file server on 127.0.0.1 and a free port; with `gzip`,
 *  the text files gzipped, as a static host with precompressed files sends them. `served` lists
 *  the answers it gave, from its log: { path, status }. */
export async function serveSite(dir, { gzip = false } = {}) {
  const program = gzip ? [gzipServer] : ['-m', 'http.server'];
  const args = ['-u', ...program, '0', '--bind', '127.0.0.1', '--directory', dir];
  const server = spawn('python3', args, { stdio: ['ignore', 'pipe', 'pipe'] });
  const served = [];
  let log = '';
  server.stderr.on('data', (chunk) => {
    const lines = (log + chunk).split('\n');
    log = lines.pop();
    for (const line of lines) {
      const [, path, status] = /"GET (\S+) HTTP\/[\d.]+" (\d+)/.exec(line) ?? [];
      if (path) served.push({ path, status: Number(status) });
    }
  });
  const port = await new Promise((resolve, reject) => {
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const found = /port (\d+)/.exec(seen)?.[1];
      if (found) resolve(found);
    });
    server.on('exit', () => reject(new Error(`the site server stopped: ${seen}`)));
  });
  return {
    url: `http://127.0.0.1:${port}/`,
    served,
    async stop() {
      if (server.exitCode === null && server.signalCode === null) {
        server.kill();
        await once(server, 'exit');
      }
    },
  };
}

const CHROMIUM_ARGS = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-default-apps',
  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
];

/** Debian's Chromium, headless; without its sandbox when run as root, where it cannot have one. */
const options = () => ({
  executablePath: process.env.QUORVEL_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: process.getuid?.() === 0 ? ['--no-sandbox', ...CHROMIUM_ARGS] : CHROMIUM_ARGS,
});

/** The browser, whose contexts are private windows. */
export const launchChromium = () => chromium.launch(options());

/** The browser with a profile kept in `dir`, as a person's is (a private window cannot install
 *  an app). */
export const launchChromiumProfile = (dir) => chromium.launchPersistentContext(dir, options());
