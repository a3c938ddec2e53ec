// What the browser tests and the browser benchmarks share: Playwright, started on Debian's
// Chromium as root without a sandbox and without the background connections a closed network
// refuses, and the content types the site's files are served with.

import { chromium } from 'playwright-core';

export const TYPEN = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// The command-line switches of every run: as root without a sandbox, nothing in the background.
export const SCHALTER = [
  '--no-sandbox',
  '--headless',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// `weitere`: more command-line switches for this run.
export function starteChromium(weitere = []) {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: [...SCHALTER, ...weitere] });
}

// Chromium with the profile in `ordner` kept, as a user's is (a private context never offers to
// install a site); resolves to its one context.
export function starteChromiumMitProfil(ordner, optionen = {}) {
  return chromium.launchPersistentContext(ordner, {
    executablePath: '/usr/bin/chromium',
    args: SCHALTER,
    ...optionen,
  });
}
