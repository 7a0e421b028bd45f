// SPDX-License-Identifier: MIT
// Where the tests find the builds: the web build (the site, the module) and the native one (the
// batch command and the digest the module must match). QUORVEL_WEB_BUILD and QUORVEL_BUILD
// override the preset directories.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const webBuild = path.resolve(sourceDir, process.env.QUORVEL_WEB_BUILD ?? 'build-web');
export const nativeBuild = path.resolve(sourceDir, process.env.QUORVEL_BUILD ?? 'build');
export const siteDir = path.join(webBuild, 'site');
export const quorvelTerm = path.join(nativeBuild, 'quorvel-term');
export const goldenDir = path.join(sourceDir, 'tests/term/golden');
