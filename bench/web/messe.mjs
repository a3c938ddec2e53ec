// The browser figures, taken from outside the page in one engine (--engine: Debian's Chromium,
// Firefox ESR or WebKitGTK, each through the browser tests' driver, motoren.mjs) against the site
// of script/web and against the floor page (boden/index.html), both sent by the same small server
// (server.mjs), which also counts what goes over the wire.
//
//   node messe.mjs --site=FOLDER [--engine=chromium|firefox|webkit] [--pairs=N] [--rounds=N]
//                  [--tasks=N] [--out=FOLDER]
//
// - First visit: everything the server sends while a new browser profile opens the page and its
//   service worker fills its cache, headers and compressed bodies; the module's own size.
// - Navigation to the first task's picture painted, ours and the floor in turn (the order turns
//   with each pair), each in a new browser profile, so with nothing cached and no service worker;
//   the page's first frame on the way, and the longest main-thread task until the picture.
// - A second visit: the page opened once in a profile, then again after about:blank.
// - Enter to the verdict box painted, and a click on "Neue Aufgabe" to the new picture painted:
//   --rounds of each per page, the first of them and their median per page, in the pages of the
//   navigation pairs.
// - Chromium only: the page's memory over --tasks tasks driven through it (the JavaScript heap
//   after a garbage collection, over the DevTools protocol, and the WebAssembly memory), and
//   Lighthouse.
//
// The times are the page's own clock, from the start of the navigation, as the probe in both
// pages notes them (sonde.mjs).

import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { MOTOREN, starteMotor } from './motoren.mjs';
import { vorspann } from './sonde.mjs';

const hier = path.dirname(fileURLToPath(import.meta.url));
const quelle = path.resolve(hier, '../..');

const optionen = { site: 'build-web', engine: 'chromium', pairs: 30, rounds: 5, tasks: 1000, out: 'build-web-bench' };
for (const a of process.argv.slice(2)) {
  const [name, wert] = a.replace(/^--/, '').split('=');
  if (!(name in optionen) || wert === undefined) {
    console.error(`unknown option ${a}`);
    process.exit(2);
  }
  optionen[name] = typeof optionen[name] === 'number' ? Number(wert) : wert;
}
if (!MOTOREN.includes(optionen.engine)) {
  console.error(`--engine is one of ${MOTOREN.join(', ')}`);
  process.exit(2);
}
const chromium = optionen.engine === 'chromium';
const site = path.resolve(optionen.site);
mkdirSync(optionen.out, { recursive: true });
// Chromium's figures keep their plain names; the other engines' are named by the engine.
const ausgabe = (name, endung) => path.join(optionen.out, chromium ? `${name}${endung}` : `${name}-${optionen.engine}${endung}`);
const details = [];
const notiere = (zeile) => {
  details.push(zeile);
  console.error(zeile);
};

// ---- The server --------------------------------------------------------------------------------

// The site as it is (Lighthouse, the first visit with its service worker), with the probe
// (seite/: its service worker allowed; neu/: taken away), and the floor with the probe.
const mitWorker = path.join(optionen.out, 'vorspann-mit-worker.html');
const ohneWorker = path.join(optionen.out, 'vorspann-ohne-worker.html');
writeFileSync(mitWorker, vorspann({ worker: true }));
writeFileSync(ohneWorker, vorspann({ worker: false }));
const gesendet = [];
const serverProzess = spawn(process.execPath, [
  path.join(hier, 'server.mjs'),
  '0',
  `rein=${site}`,
  `seite=${site}`,
  `seite.vorspann=${mitWorker}`,
  `neu=${site}`,
  `neu.vorspann=${ohneWorker}`,
  `boden=${path.join(hier, 'boden')},${site}`,
  `boden.vorspann=${ohneWorker}`,
]);
const port = await new Promise((fertig, fehler) => {
  serverProzess.on('exit', (code) => fehler(new Error(`server ended with ${code}`)));
  readline.createInterface({ input: serverProzess.stdout }).on('line', (zeile) => {
    const e = JSON.parse(zeile);
    if (e.bereit) {
      fertig(e.bereit);
    } else {
      gesendet.push(e);
    }
  });
});
const basis = `http://127.0.0.1:${port}`;
const REIN = `${basis}/rein/`;
const SEITE = `${basis}/seite/`;
const NEU = `${basis}/neu/`;
const BODEN = `${basis}/boden/`;

// ---- The engine and the page -------------------------------------------------------------------

const motor = await starteMotor(optionen.engine);
notiere(`${motor.name} ${motor.version}, ${motor.wie}`);

// Runs `funktion` in the page with the arguments given; its value, awaited.
const inSeite = (seite, funktion, ...argumente) => seite.werte(funktion.toString(), argumente);

const ruhe = (ms) => new Promise((fertig) => setTimeout(fertig, ms));

// Waits, asking from outside, until `funktion` gives a true value in the page; for steps that are
// not timed.
async function warteAuf(seite, was, funktion, ...argumente) {
  const ende = Date.now() + 20_000;
  while (!(await seite.werte(`(...a) => Boolean((${funktion})(...a))`, argumente))) {
    if (Date.now() > ende) {
      throw new Error(`${motor.name}: waited in vain for ${was}`);
    }
    await ruhe(20);
  }
}

// The times the first picture and the first frame were painted.
const ersteBilder = (seite) =>
  inSeite(seite, async () => {
    const m = window.__messung;
    const [bild, rahmen] = await Promise.all([m.gemaltNach('bild', -1), m.gemaltNach('rahmen', -1)]);
    return { bild, rahmen };
  });

const median = (werte) => {
  const s = [...werte].sort((a, b) => a - b);
  const n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
};

// ---- One page: navigation, then the rounds -----------------------------------------------------

// The longest main-thread task that began before `bis` (page clock), 0 when none was over 50 ms,
// null where the browser reports none; asked a moment later, as a task is reported once it ended.
async function laengsteAufgabe(seite, bis) {
  await ruhe(300);
  const lang = await inSeite(seite, () => window.__messung.lang);
  return lang && Math.max(0, ...lang.filter((e) => e.t < bis).map((e) => e.dauer));
}

// Opens the page in a new profile; the times from the start of the navigation to the first frame
// and to the first picture painted, the longest task until then, and the picture the server sent.
async function navigation(url) {
  const profil = await motor.neuesProfil();
  try {
    const vorher = gesendet.length;
    await profil.seite.geheZu(url);
    const { bild, rahmen } = await ersteBilder(profil.seite);
    const datei = gesendet
      .slice(vorher)
      .find((e) => e.pfad.includes('/img/'))
      ?.pfad.replace(/^\/[^/]+\//, '');
    const lang = await laengsteAufgabe(profil.seite, bild);
    return { profil, t: bild, rahmen, datei, lang };
  } catch (fehler) {
    await profil.schliesse();
    throw fehler;
  }
}

// A second visit: the page opened once in a profile (ours with its service worker in control, the
// module compiled and cached), then about:blank, then the page again; the times to its first
// frame and picture.
async function zweiterBesuch(url, wir) {
  const profil = await motor.neuesProfil();
  const { seite } = profil;
  try {
    await seite.geheZu(url);
    await ersteBilder(seite);
    if (wir) {
      await warteAuf(seite, 'the service worker', () => navigator.serviceWorker.controller !== null);
    }
    await ruhe(500);
    await seite.geheZu('about:blank');
    await seite.geheZu(url);
    const { bild, rahmen } = await ersteBilder(seite);
    const lang = await laengsteAufgabe(seite, bild);
    return { t: bild, rahmen, lang };
  } finally {
    await profil.schliesse();
  }
}

// Enter in the field to the verdict box painted, and a click on "Neue Aufgabe" to its picture
// painted, `anzahl` times each: the first verdict box's time and the medians.
async function runden(seite, anzahl) {
  const wir = await inSeite(seite, () => document.getElementById('EndkursEdit') !== null);
  const [feld, neu] = wir ? ['EndkursEdit', 'NeuButton'] : ['feld', 'neu'];
  const eingaben = () => inSeite(seite, () => window.__messung.eingaben.length);
  const urteil = [];
  const bild = [];
  for (let i = 0; i < anzahl; ++i) {
    await inSeite(seite, (id) => document.getElementById(id).focus(), feld);
    await seite.taste('5');
    await ruhe(100);
    const vorher = await eingaben();
    await seite.taste('Enter');
    urteil.push(await inSeite(seite, (v) => window.__messung.nachEingabe('enter', v, 'kasten'), vorher));
    await ruhe(100);
    await seite.taste('Enter');
    await warteAuf(seite, 'the box closed', () => document.querySelector('dialog[open]') === null);
    await ruhe(150);
  }
  for (let i = 0; i < anzahl; ++i) {
    const [x, y] = await inSeite(
      seite,
      (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2];
      },
      neu,
    );
    const vorher = await eingaben();
    await seite.klickeBei(x, y);
    bild.push(await inSeite(seite, (v) => window.__messung.nachEingabe('loslassen', v, 'bild'), vorher));
    await ruhe(150);
  }
  return { urteil: median(urteil), erstesUrteil: urteil[0], bild: median(bild) };
}

// ---- First visit -------------------------------------------------------------------------------

// Everything the server sent while a new profile opened the page, until it has sent nothing for
// a second: with the service worker filling its cache, or without a worker.
async function ersterBesuch({ serviceWorker }) {
  const profil = await motor.neuesProfil();
  try {
    const vorher = gesendet.length;
    await profil.seite.geheZu(serviceWorker ? REIN : NEU);
    await warteAuf(profil.seite, 'the window', () => document.documentElement.hasAttribute('data-bereit'));
    if (serviceWorker) {
      await warteAuf(profil.seite, 'the service worker', () => navigator.serviceWorker.controller !== null);
    }
    for (let n = -1; n !== gesendet.length; ) {
      n = gesendet.length;
      await ruhe(1000);
    }
    return gesendet.slice(vorher);
  } finally {
    await profil.schliesse();
  }
}

const besuch = await ersterBesuch({ serviceWorker: true });
const besuchOhneWorker = await ersterBesuch({ serviceWorker: false });
// The bytes sent, less those of the probe written into the page.
const summe = (antworten) => antworten.reduce((s, e) => s + e.bytes - e.vorspann, 0);
notiere('First visit, with the service worker: path, status, bytes sent, encoding');
for (const e of besuch) {
  notiere(`  ${e.pfad} ${e.status} ${e.bytes} ${e.br ? 'br' : e.gzip ? 'gzip' : ''}`);
}
const nachArt = (antworten, muster) => summe(antworten.filter((e) => muster.test(e.pfad)));
const modul = besuch.find((e) => e.pfad.endsWith('.wasm') && e.status === 200);

// ---- Navigation pairs --------------------------------------------------------------------------

const zeit = (ms) => (ms === null ? '-' : ms.toFixed(1));
notiere(
  `Navigation to the first picture painted, ${optionen.pairs} pairs (ms): ours, floor, ratio; ` +
    'the first frame; the rounds (ours, floor); the longest task',
);
let bild = 'img/60-rechts.jpg';
{
  // One of each first, unmeasured: the server's and the browser's first requests.
  const a = await navigation(NEU);
  await a.profil.schliesse();
  const b = await navigation(`${BODEN}?bild=${bild}`);
  await b.profil.schliesse();
}
const paare = [];
for (let paar = 0; paar < optionen.pairs; ++paar) {
  const p = {};
  for (const wer of paar % 2 === 0 ? ['wir', 'boden'] : ['boden', 'wir']) {
    const r = await navigation(wer === 'wir' ? NEU : `${BODEN}?bild=${bild}`);
    if (wer === 'wir') {
      bild = r.datei ?? bild;
    }
    await ruhe(150);
    const rr = await runden(r.profil.seite, optionen.rounds);
    await r.profil.schliesse();
    p[wer] = { nav: r.t, rahmen: r.rahmen, lang: r.lang, ...rr };
  }
  paare.push(p);
  const { wir, boden } = p;
  notiere(
    `  pair ${paar + 1}: navigation ${zeit(wir.nav)} ${zeit(boden.nav)} ${(wir.nav / boden.nav).toFixed(2)}; ` +
      `first frame ${zeit(wir.rahmen)} ${zeit(boden.rahmen)}; ` +
      `verdict ${wir.urteil.toFixed(2)} ${boden.urteil.toFixed(2)}; picture ${wir.bild.toFixed(2)} ${boden.bild.toFixed(2)}; ` +
      `first verdict ${wir.erstesUrteil.toFixed(2)} ${boden.erstesUrteil.toFixed(2)}; longest task ${zeit(wir.lang)} ${zeit(boden.lang)}`,
  );
}

notiere(`Second visit to the first picture painted, ${optionen.pairs} pairs (ms): ours, floor, ratio; the first frame; the longest task`);
const zweiter = [];
for (let paar = 0; paar < optionen.pairs; ++paar) {
  const r = {};
  for (const wer of paar % 2 === 0 ? ['wir', 'boden'] : ['boden', 'wir']) {
    r[wer] = wer === 'wir' ? await zweiterBesuch(SEITE, true) : await zweiterBesuch(`${BODEN}?bild=${bild}`, false);
  }
  zweiter.push(r);
  notiere(
    `  pair ${paar + 1}: ${zeit(r.wir.t)} ${zeit(r.boden.t)} ${(r.wir.t / r.boden.t).toFixed(2)}; ` +
      `first frame ${zeit(r.wir.rahmen)} ${zeit(r.boden.rahmen)}; longest task ${zeit(r.wir.lang)} ${zeit(r.boden.lang)}`,
  );
}

await motor.schliesse();

// ---- Chromium only: memory over many tasks -----------------------------------------------------

// One page with its service worker answers --tasks tasks; after tasks 1, 100, 200, ... the
// JavaScript heap after a garbage collection and the DOM's counters over the DevTools protocol,
// and the WebAssembly memory's size.
async function speicherVerlauf() {
  const { starteChromium } = await import(path.join(quelle, 'tests/web/chromium.mjs'));
  const browser = await starteChromium(['--disable-frame-rate-limit', '--disable-gpu-vsync']);
  const kontext = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const seite = await kontext.newPage();
  const messe = async () => {
    const cdp = await kontext.newCDPSession(seite);
    await cdp.send('HeapProfiler.collectGarbage');
    const { usedSize } = await cdp.send('Runtime.getHeapUsage');
    const { nodes, jsEventListeners } = await cdp.send('Memory.getDOMCounters');
    await cdp.detach();
    const wasm = await seite.evaluate(() => window.__messung.speicher?.buffer.byteLength ?? 0);
    return { js: usedSize, wasm, knoten: nodes, hoerer: jsEventListeners };
  };
  notiere(`Memory over ${optionen.tasks} tasks (after task: JS heap, WebAssembly memory, DOM nodes, listeners)`);
  const verlauf = [];
  await seite.goto(SEITE);
  await seite.evaluate(() => window.__messung.gemaltNach('bild', -1));
  await seite.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20_000 });
  await seite.focus('#EndkursEdit');
  for (let aufgabe = 1; aufgabe <= optionen.tasks; ++aufgabe) {
    await seite.keyboard.type(String(aufgabe % 360 || 360));
    await seite.keyboard.press('Enter');
    await seite.locator('dialog[open]').waitFor();
    await seite.keyboard.press('Enter');
    await seite.locator('dialog[open]').waitFor({ state: 'detached' });
    await seite.waitForFunction(() => document.getElementById('EndkursEdit').value === '');
    if (aufgabe === 1 || aufgabe % 100 === 0) {
      const s = await messe();
      verlauf.push({ aufgabe, ...s });
      notiere(`  ${aufgabe}: ${s.js} ${s.wasm} ${s.knoten} ${s.hoerer}`);
    }
  }
  await browser.close();
  return verlauf;
}

// ---- Chromium only: Lighthouse -----------------------------------------------------------------

// Lighthouse (the lockfile at the root pins it) on Debian's Chromium and the site as it is, its
// mobile profile and its desktop one, three runs each: the performance and best-practices scores,
// the total blocking time, and whether the deprecations audit passed.
function leuchtturm(profil) {
  const bericht = path.join(optionen.out, `lighthouse-${profil}.json`);
  const argumente = [
    createRequire(import.meta.url).resolve('lighthouse/cli/index.js'),
    REIN,
    '--chrome-flags=--headless=new --no-sandbox --disable-gpu',
    '--only-categories=performance,best-practices',
    '--output=json',
    `--output-path=${bericht}`,
    '--quiet',
    ...(profil === 'desktop' ? ['--preset=desktop'] : []),
  ];
  const lauf = spawnSync(process.execPath, argumente, { env: { ...process.env, CHROME_PATH: '/usr/bin/chromium' }, stdio: 'inherit' });
  if (lauf.status !== 0) {
    throw new Error(`lighthouse ${profil} ended with ${lauf.status}`);
  }
  const r = JSON.parse(readFileSync(bericht, 'utf8'));
  return {
    leistung: Math.round(r.categories.performance.score * 100),
    praxis: Math.round(r.categories['best-practices'].score * 100),
    blockiert: r.audits['total-blocking-time'].numericValue,
    veraltet: r.audits.deprecations.score === 1,
  };
}

let verlauf = null;
let leuchttuerme = null;
if (chromium) {
  verlauf = await speicherVerlauf();
  leuchttuerme = {};
  for (const profil of ['mobile', 'desktop']) {
    leuchttuerme[profil] = [];
    for (let i = 0; i < 3; ++i) {
      const l = leuchtturm(profil);
      leuchttuerme[profil].push(l);
      notiere(
        `Lighthouse ${profil}: performance ${l.leistung}, best practices ${l.praxis}, ` +
          `TBT ${l.blockiert.toFixed(0)} ms, deprecations ${l.veraltet ? 'clean' : 'reported'}`,
      );
    }
  }
}
serverProzess.kill();

// ---- The table --------------------------------------------------------------------------------

const zeilen = [];
const tabelle = (...spalten) => zeilen.push(`| ${spalten.join(' | ')} |`);
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const mib = (bytes) => `${(bytes / 1048576).toFixed(2)} MiB`;
const ms = (werte, stellen = 1) => `${median(werte).toFixed(stellen)} ms`;
const spanne = (werte) => {
  const s = [...werte].sort((a, b) => a - b);
  return `${s[0].toFixed(2)} / **${median(s).toFixed(2)}** / ${s[s.length - 1].toFixed(2)}`;
};
const ja = (b) => (b ? 'yes' : '**no**');
// A row the engine cannot give: why.
const nurChromium = (figur, ziel, warum) => tabelle(figur, '—', '—', '—', ziel, `Chromium only: ${warum}`);

zeilen.push(
  `Measured ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC on ${os.cpus().length} CPUs ` +
    `(${os.cpus()[0].model.trim()}), load average ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}; ` +
    `${motor.name} ${motor.version}, ${motor.wie}.`,
  '',
  '| figure | ours | floor | ratio or difference: min / median / max | goal | met |',
  '|---|---:|---:|---:|---|---|',
);
const ersterBesuchBytes = summe(besuch);
tabelle(
  '**First visit: all the server sends, brotli where the browser takes it, with the service worker filling its cache**',
  kib(ersterBesuchBytes),
  '—',
  '—',
  '≤ 150 KiB',
  ja(ersterBesuchBytes <= 150 * 1024),
);
for (const [name, muster] of [
  ['the WebAssembly', /\.wasm$/],
  ['the scripts', /\.m?js$/],
  ['the fourteen pictures', /\/img\//],
  ['the fonts', /\/schrift\//],
  ['the icons', /\.(png|svg)$/],
  ['the page, its stylesheets and the manifest', /\.(html|css|webmanifest)$|\/$/],
]) {
  tabelle(`First visit: ${name}`, kib(nachArt(besuch, muster)), '', '', '(info)', '');
}
tabelle('First visit without a service worker', kib(summe(besuchOhneWorker)), '', '', '(info)', '');
tabelle(
  `**The module uncompressed** (\`${path.basename(modul.pfad)}\`)`,
  kib(modul.roh),
  '—',
  '—',
  '≤ 200 KiB',
  ja(modul.roh <= 200 * 1024),
);

// A row of ours against the floor, pair by pair (`werte`: [ours, floor] each): their medians and
// the ratio's spread; with a `grenze`, met where the median ratio is at most it.
function vergleiche(figur, werte, grenze, stellen = 1) {
  const q = werte.map(([wir, boden]) => wir / boden);
  tabelle(
    figur,
    ms(werte.map(([wir]) => wir), stellen),
    ms(werte.map(([, boden]) => boden), stellen),
    spanne(q),
    grenze ? `≤ ${grenze.toFixed(2)}` : '(info)',
    grenze ? ja(median(q) <= grenze) : '',
  );
}
vergleiche(
  `**Navigation to the first picture painted**, new profile each (${optionen.pairs} pairs)`,
  paare.map((p) => [p.wir.nav, p.boden.nav]),
  1.1,
);
// Where the engine's first frame is slow (WebKit on Xvfb), it holds up both pages alike.
vergleiche(
  'Of it, to the first frame painted, before any picture',
  paare.map((p) => [p.wir.rahmen, p.boden.rahmen]),
);
vergleiche(
  '**Second visit to the first picture painted**, service worker and compiled module in place ' +
    `(${optionen.pairs} pairs)`,
  zweiter.map((p) => [p.wir.t, p.boden.t]),
  1.1,
);
vergleiche(
  'Of it, to the first frame painted, before any picture',
  zweiter.map((p) => [p.wir.rahmen, p.boden.rahmen]),
);
{
  const figur = `**Longest main-thread task during start**, first and second visits: median / max over the ${optionen.pairs} pairs`;
  const laengste = [...paare.map((p) => p.wir.lang), ...zweiter.map((p) => p.wir.lang)];
  const bodenLaengste = [...paare.map((p) => p.boden.lang), ...zweiter.map((p) => p.boden.lang)];
  if (laengste.includes(null)) {
    nurChromium(figur, '≤ 50 ms in every pair', `${motor.name} reports no long tasks`);
  } else {
    const zeige = (ms) => (ms > 0 ? `${ms.toFixed(0)} ms` : 'none over 50 ms');
    tabelle(
      figur,
      `${zeige(median(laengste))} / ${zeige(Math.max(...laengste))}`,
      `${zeige(median(bodenLaengste))} / ${zeige(Math.max(...bodenLaengste))}`,
      '',
      '≤ 50 ms in every pair',
      ja(Math.max(...laengste) <= 50),
    );
  }
}
{
  vergleiche(
    '**The first Enter after the page loads to the verdict box painted**',
    paare.map((p) => [p.wir.erstesUrteil, p.boden.erstesUrteil]),
    1.05,
    2,
  );
  const wir = paare.map((p) => p.wir.erstesUrteil);
  const boden = paare.map((p) => p.boden.erstesUrteil);
  tabelle(
    `**The first Enter after the page loads to the verdict box painted, in every pair**: max over the ${optionen.pairs} pairs`,
    `${Math.max(...wir).toFixed(2)} ms`,
    `${Math.max(...boden).toFixed(2)} ms`,
    '',
    '< 50 ms in every pair',
    ja(Math.max(...wir) < 50),
  );
}
if (chromium) {
  for (const [profil, ziel] of [
    ['mobile', 95],
    ['desktop', 100],
  ]) {
    const l = leuchttuerme[profil];
    const leistung = median(l.map((e) => e.leistung));
    const praxis = median(l.map((e) => e.praxis));
    tabelle(
      `**Lighthouse ${profil}: performance, best practices** (median of 3; total blocking time)`,
      `${leistung}, ${praxis} (${median(l.map((e) => e.blockiert)).toFixed(0)} ms)`,
      '',
      l.map((e) => `${e.leistung}/${e.praxis}`).join(', '),
      `≥ ${ziel}, 100`,
      ja(leistung >= ziel && praxis === 100),
    );
  }
  const sauber = [...leuchttuerme.mobile, ...leuchttuerme.desktop].every((e) => e.veraltet);
  tabelle("Lighthouse's deprecations audit, all six runs", sauber ? 'clean' : 'reported', '', '', 'clean', ja(sauber));
} else {
  nurChromium('**Lighthouse mobile and desktop: performance, best practices**', '≥ 95, 100 and 100, 100', 'Lighthouse drives Chromium');
}
for (const [name, feld] of [
  ['Enter to the verdict box painted', 'urteil'],
  ['Click on "Neue Aufgabe" to the new picture painted', 'bild'],
]) {
  vergleiche(
    `**${name}** (median of ${optionen.rounds} per page)`,
    paare.map((p) => [p.wir[feld], p.boden[feld]]),
    1.05,
    2,
  );
}
if (chromium) {
  const bei100 = verlauf.find((v) => v.aufgabe === 100) ?? verlauf[0];
  const amEnde = verlauf[verlauf.length - 1];
  const summeSpeicher = (v) => v.js + v.wasm;
  const wachstum = summeSpeicher(amEnde) - summeSpeicher(bei100);
  tabelle(
    `**Page memory (JS heap + WebAssembly memory), task ${amEnde.aufgabe} against task ${bei100.aufgabe}**`,
    mib(summeSpeicher(amEnde)),
    mib(summeSpeicher(bei100)),
    `${wachstum >= 0 ? '+' : ''}${(wachstum / 1048576).toFixed(3)} MiB`,
    '< +1 MiB (flat)',
    ja(wachstum < 1048576),
  );
  tabelle(
    `Of it, the WebAssembly memory, task ${amEnde.aufgabe} against task ${bei100.aufgabe}`,
    mib(amEnde.wasm),
    mib(bei100.wasm),
    `${((amEnde.wasm - bei100.wasm) / 1048576).toFixed(3)} MiB`,
    '(info)',
    '',
  );
  tabelle(
    `DOM nodes and event listeners, task ${amEnde.aufgabe} against task ${bei100.aufgabe}`,
    `${amEnde.knoten}, ${amEnde.hoerer}`,
    `${bei100.knoten}, ${bei100.hoerer}`,
    '',
    '(info)',
    '',
  );
} else {
  nurChromium('**Page memory (JS heap + WebAssembly memory)** over many tasks', '< +1 MiB (flat)', "the heap is read over Chromium's DevTools protocol");
}

const text = `${zeilen.join('\n')}\n`;
writeFileSync(ausgabe('table', '.md'), text);
writeFileSync(ausgabe('details', '.log'), `${details.join('\n')}\n`);
process.stdout.write(text);
