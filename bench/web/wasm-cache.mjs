// Whether a returning visit in Chromium takes the compiled WebAssembly from V8's code cache rather
// than compiling it again, read from a trace of each visit.
//
//   node wasm-cache.mjs --site=FOLDER [--visits=3] [--rounds=5] [--pause=4000] [--settle=6000]
//                       [--service-worker=on|off] [--js-flags=FLAGS] [--out=FOLDER]
//
// Why it is done this way:
// - Chromium keeps compiled WebAssembly only for a streaming compile of a response typed
//   application/wasm, beside the HTTP cache's entry or the service worker's cached Response as it
//   is; so the site is served as in production, by nginx with web/nginx/wendaro.conf, from a
//   copy of the folder (a rebuild meanwhile changes nothing here).
// - Only optimized code is stored, a while (V8's --wasm-caching-timeout-ms, 2 s) after the last
//   tier-up; a further tier-up within that while put the write back far longer in our runs, often
//   past the visit's end. So each visit waits --pause ms once the window is ready, as a person
//   reads the task (the start's optimized code is written then), answers --rounds tasks (digits,
//   Enter, the verdict box closed with Enter), then waits --settle ms for later writes.
// - Each visit is a new browser on the same profile, so that nothing is left in the renderer's
//   memory and only the caches on disk carry the module over.
// - The first visit's module comes from the network, before the service worker runs; from the
//   second on the worker answers from its own cache, which has code beside it only once a visit
//   through the worker has written it. So with the worker the first hit can come on the third
//   visit; --service-worker=off shows the HTTP cache's path alone.
//
// Per visit it prints where the module came from, the trace's v8.wasm.* events with their counts
// and sizes, and how many functions were optimized. It ends with status 0 when the last visit
// took its module from the cache, 1 when it did not.

import { spawn } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { SCHALTER, starteChromiumMitProfil } from '../../tests/web/chromium.mjs';

const quelle = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

const optionen = {
  site: 'build-web',
  visits: 3,
  rounds: 5,
  pause: 4000,
  settle: 6000,
  'service-worker': 'on',
  'js-flags': '',
  out: '',
};
for (const a of process.argv.slice(2)) {
  const [, name, wert] = a.match(/^--([^=]+)=(.*)$/) ?? [];
  if (!(name in optionen)) {
    console.error(`unknown option ${a}`);
    process.exit(2);
  }
  optionen[name] = typeof optionen[name] === 'number' ? Number(wert) : wert;
}
const mitWorker = optionen['service-worker'] === 'on';

// The compile's events come from Blink under devtools.timeline; V8's own (the tier-ups) under
// v8.wasm.
const KATEGORIEN = ['disabled-by-default-devtools.timeline', 'v8.wasm'];
const CACHE_EREIGNIS =
  /^v8\.wasm\.(streamFromResponseCallback|compiledModule|cachedModule|moduleCacheHit|moduleCacheInvalid.*)$/;

const ablage = mkdtempSync(path.join(os.tmpdir(), 'wendaro-wasm-cache-'));
const site = path.join(ablage, 'site');
cpSync(path.resolve(optionen.site), site, { recursive: true });

// ---- The server: nginx with the site's own configuration, on a free port ----------------------

const port = await new Promise((fertig) => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const { port: frei } = probe.address();
    probe.close(() => fertig(frei));
  });
});
const server = spawn(path.join(quelle, 'web/nginx/serviere.sh'), [site, String(port)], {
  stdio: ['ignore', 'ignore', 'inherit'],
});
const serverEnde = new Promise((fertig) => server.on('exit', fertig));
const adresse = `http://127.0.0.1:${port}/`;

// ---- The visits ------------------------------------------------------------------------------

const profil = path.join(ablage, 'profil');
const besuche = [];
try {
  // nginx answers once it has started.
  for (let versuch = 0; ; versuch++) {
    try {
      if ((await fetch(adresse)).ok) break;
    } catch {
      // Not listening yet.
    }
    if (versuch === 100 || server.exitCode !== null) {
      throw new Error(`nginx did not serve ${optionen.site} on port ${port}`);
    }
    await new Promise((fertig) => setTimeout(fertig, 100));
  }
  for (let nummer = 1; nummer <= optionen.visits; nummer++) {
    const kontext = await starteChromiumMitProfil(profil, {
      args: [...SCHALTER, ...(optionen['js-flags'] ? [`--js-flags=${optionen['js-flags']}`] : [])],
      serviceWorkers: mitWorker ? 'allow' : 'block',
    });
    try {
      const browser = kontext.browser();
      const seite = kontext.pages()[0] ?? (await kontext.newPage());
      await browser.startTracing(seite, { categories: KATEGORIEN });
      await seite.goto(adresse);
      const bereit = () => document.documentElement.hasAttribute('data-bereit');
      await seite.waitForFunction(bereit, null, { timeout: 30_000 });
      if (mitWorker) {
        // The first visit registers the worker once the first task is posed; it takes the page
        // over when it has stored the site.
        const mitWorkerGeladen = () => navigator.serviceWorker.controller !== null;
        await seite.waitForFunction(mitWorkerGeladen, null, { timeout: 30_000 });
      }
      const herkunft = await seite.evaluate(() => {
        const wasm = (r) => /\.wasm$/.test(new URL(r.name).pathname);
        const e = performance.getEntriesByType('resource').find(wasm);
        if (!e) return 'unknown';
        if (e.workerStart > 0) return 'the service worker';
        return e.deliveryType === 'cache' || e.transferSize === 0 ? 'the HTTP cache' : 'the network';
      });
      await seite.waitForTimeout(optionen.pause);
      for (let runde = 0; runde < optionen.rounds; runde++) {
        await seite.keyboard.type(String(10 + runde * 37));
        await seite.keyboard.press('Enter');
        await seite.locator('dialog[open]').waitFor();
        await seite.keyboard.press('Enter');
        await seite.locator('dialog[open]').waitFor({ state: 'detached' });
      }
      await seite.waitForTimeout(optionen.settle);
      const roh = await browser.stopTracing();
      if (optionen.out) {
        mkdirSync(optionen.out, { recursive: true });
        writeFileSync(path.join(optionen.out, `wasm-cache-visit-${nummer}.json`), roh);
      }
      const spur = JSON.parse(roh.toString());
      const ereignisse = (spur.traceEvents ?? spur).filter((e) => e.name && e.ts !== undefined);
      besuche.push({
        nummer,
        herkunft,
        cache: ereignisse.filter((e) => CACHE_EREIGNIS.test(e.name)).sort((a, b) => a.ts - b.ts),
        optimiert: ereignisse.filter((e) => e.name === 'wasm.TopTierCompilation').length,
        version: browser.version(),
      });
    } finally {
      await kontext.close();
    }
  }
} finally {
  server.kill('SIGTERM');
  await serverEnde;
  rmSync(ablage, { recursive: true, force: true });
}

// ---- The finding -----------------------------------------------------------------------------

const anzahl = (b, name) => b.cache.filter((e) => e.name === name).length;
const groessen = (b, name, feld) => b.cache.filter((e) => e.name === name).map((e) => e.args?.[feld]);
// Taken from the cache: a hit whose code V8 accepted (no invalid entry, no wrong digest).
const getroffen = (b) =>
  anzahl(b, 'v8.wasm.moduleCacheHit') > 0 && !b.cache.some((e) => /Invalid/.test(e.name));

console.log(
  `Chromium ${besuche[0]?.version}, service worker ${optionen['service-worker']}` +
    (optionen['js-flags'] ? `, --js-flags=${optionen['js-flags']}` : ''),
);
for (const b of besuche) {
  console.log(
    `visit ${b.nummer}: the module from ${b.herkunft}; ` +
      `${b.optimiert} function(s) optimized (wasm.TopTierCompilation)`,
  );
  const namen = [...new Set(b.cache.map((e) => e.name))];
  for (const name of namen) {
    const g = [...groessen(b, name, 'consumedCacheSize'), ...groessen(b, name, 'producedCacheSize')].filter(
      (x) => x !== undefined,
    );
    console.log(`  ${name} x${anzahl(b, name)}${g.length ? ` (bytes: ${g.join(', ')})` : ''}`);
  }
  if (anzahl(b, 'v8.wasm.streamFromResponseCallback') === 0) {
    console.log('  not a streaming compile: Chromium keeps nothing for it');
  }
  if (getroffen(b)) {
    console.log('  -> compiled code taken from the cache');
  } else if (b.nummer > 1) {
    console.log('  -> compiled again, nothing taken from the cache');
  }
}
const letzter = besuche.at(-1);
if (letzter && letzter.nummer > 1) {
  console.log(getroffen(letzter)
    ? `The returning visit ${letzter.nummer} takes the module from V8's code cache.`
    : `The returning visit ${letzter.nummer} does not take the module from V8's code cache.`);
}
process.exitCode = letzter && letzter.nummer > 1 && getroffen(letzter) ? 0 : 1;
