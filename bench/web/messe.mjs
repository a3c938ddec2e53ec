// The browser figures, taken from outside the page: Playwright drives Debian's Chromium
// (headless, frames not held to a display's rate) against the site of script/web and against
// the floor page (boden/index.html), both sent by the same small server (server.mjs), which also
// counts what goes over the wire.
//
//   node messe.mjs --site=FOLDER [--pairs=N] [--rounds=N] [--tasks=N] [--out=FOLDER]
//
// - First visit: everything the server sends while a new browser profile opens the page and its
//   service worker fills its cache, headers and gzip-compressed bodies.
// - Navigation to the first task's picture painted, ours and the floor in turn (the order turns
//   with each pair), each in a new browser profile, so with nothing cached.
// - Enter to the verdict box painted, and a click on "Neue Aufgabe" to the new picture painted:
//   --rounds of each per page, their median per page, ours and the floor in turn as above.
// - The page's memory over --tasks tasks driven through it: the JavaScript heap after a garbage
//   collection, and the WebAssembly memory.
//
// "Painted" is when the browser has painted the frame with the change: the harness adds the same
// probe to both pages, which notes the browser's own drawing calls (putImageData, drawImage) and
// dialogs (showModal) and the time once the frame after them is painted; inputs are timed by the
// events' own time stamps. Times are the page's clock, from the start of the navigation.

import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';

const hier = path.dirname(fileURLToPath(import.meta.url));
const quelle = path.resolve(hier, '../..');
const { starteChromium } = await import(path.join(quelle, 'tests/web/chromium.mjs'));

const optionen = { site: 'build-web', pairs: 30, rounds: 5, tasks: 1000, out: 'build-web-bench' };
for (const a of process.argv.slice(2)) {
  const [name, wert] = a.replace(/^--/, '').split('=');
  if (!(name in optionen)) {
    console.error(`unknown option ${a}`);
    process.exit(2);
  }
  optionen[name] = typeof optionen[name] === 'number' ? Number(wert) : wert;
}
const site = path.resolve(optionen.site);
mkdirSync(optionen.out, { recursive: true });
const details = [];
const notiere = (zeile) => {
  details.push(zeile);
  console.error(zeile);
};

// ---- The server --------------------------------------------------------------------------------

const gesendet = [];
const serverProzess = spawn(process.execPath, [
  path.join(hier, 'server.mjs'),
  '0',
  `seite=${site}`,
  `boden=${path.join(hier, 'boden')},${site}`,
]);
const port = await new Promise((fertig, fehler) => {
  serverProzess.on('exit', (code) => fehler(new Error(`server ended with ${code}`)));
  readline.createInterface({ input: serverProzess.stdout }).on('line', (zeile) => {
    const e = JSON.parse(zeile);
    if (e.bereit) {
      fertig(e.bereit);
    } else {
      gesendet.push({ ...e, zeit: Date.now() });
    }
  });
});
const SEITE = `http://127.0.0.1:${port}/seite/`;
const BODEN = `http://127.0.0.1:${port}/boden/`;

// ---- The browser and the probe -----------------------------------------------------------------

const browser = await starteChromium([
  // A frame as soon as there is something to draw, not on the next tick of a 60 Hz display.
  '--disable-frame-rate-limit',
  '--disable-gpu-vsync',
]);

function sonde() {
  const m = (window.__messung = { gemalt: [], eingaben: [], speicher: null, lang: [] });
  // Every task of the main thread over 50 ms (the browser reports none shorter).
  try {
    new PerformanceObserver((liste) => {
      for (const e of liste.getEntries()) {
        m.lang.push({ t: e.startTime, dauer: e.duration });
      }
    }).observe({ type: 'longtask', buffered: true });
  } catch {
    // No long-task reports in this browser: the figure stays empty.
  }
  // A change is painted with the frame in whose update it happens: a change made in an animation
  // frame callback is painted right after it, any other in the next frame. The time is taken by
  // a message posted once that frame is painted.
  const naechstesBild = window.requestAnimationFrame.bind(window);
  let imBild = false;
  window.requestAnimationFrame = (f) =>
    naechstesBild((t) => {
      imBild = true;
      try {
        f(t);
      } finally {
        imBild = false;
      }
    });
  const gemalt = (was) => {
    const melde = () => {
      const kanal = new MessageChannel();
      kanal.port1.onmessage = () => m.gemalt.push({ was, t: performance.now() });
      kanal.port2.postMessage(0);
    };
    if (imBild) {
      melde();
    } else {
      naechstesBild(melde);
    }
  };
  for (const name of ['putImageData', 'drawImage']) {
    const zeichne = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function (...argumente) {
      const r = zeichne.apply(this, argumente);
      if (this.canvas.isConnected) {
        gemalt('bild');
      }
      return r;
    };
  }
  const zeige = HTMLDialogElement.prototype.showModal;
  HTMLDialogElement.prototype.showModal = function () {
    const r = zeige.call(this);
    gemalt('kasten');
    return r;
  };
  addEventListener('keydown', (e) => e.key === 'Enter' && m.eingaben.push({ was: 'enter', t: e.timeStamp }), true);
  addEventListener('mouseup', (e) => m.eingaben.push({ was: 'loslassen', t: e.timeStamp }), true);
  // The WebAssembly memory, for the memory figure.
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = async (...argumente) => {
      const ergebnis = await original.apply(WebAssembly, argumente);
      const exporte = (ergebnis.instance ?? ergebnis).exports;
      m.speicher = Object.values(exporte).find((e) => e instanceof WebAssembly.Memory) ?? null;
      return ergebnis;
    };
  }
}

async function neueSeite({ serviceWorker = false, breite = 800, hoehe = 600 } = {}) {
  const kontext = await browser.newContext({
    viewport: { width: breite, height: hoehe },
    serviceWorkers: serviceWorker ? 'allow' : 'block',
  });
  await kontext.addInitScript(sonde);
  const seite = await kontext.newPage();
  return { kontext, seite };
}

const messung = (seite) => seite.evaluate(() => ({ gemalt: [...window.__messung.gemalt], eingaben: [...window.__messung.eingaben] }));

// Waits until the page has painted `was` after the time `ab` (page clock) and returns its time.
async function gemaltNach(seite, was, ab) {
  const handle = await seite.waitForFunction(
    ([w, a]) => window.__messung?.gemalt.find((e) => e.was === w && e.t > a)?.t,
    [was, ab],
    { timeout: 20_000, polling: 5 },
  );
  const t = await handle.jsonValue();
  await handle.dispose();
  return t;
}

const ruhe = (ms) => new Promise((fertig) => setTimeout(fertig, ms));
const median = (werte) => {
  const s = [...werte].sort((a, b) => a - b);
  const n = s.length;
  return n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
};

// ---- One page: navigation, then the rounds -----------------------------------------------------

// The longest main-thread task that began before `bis` (page clock), 0 when none was over 50 ms;
// asked a moment later, as the browser reports a task once it has ended.
async function laengsteAufgabe(seite, bis) {
  await ruhe(300);
  const lang = await seite.evaluate(() => [...window.__messung.lang]);
  return Math.max(0, ...lang.filter((e) => e.t < bis).map((e) => e.dauer));
}

// Opens the page in a new profile; the time from the start of the navigation to the first picture
// painted, the longest task until then, and the picture the server sent.
async function navigation(url) {
  const { kontext, seite } = await neueSeite();
  const vorher = gesendet.length;
  await seite.goto(url);
  const t = await gemaltNach(seite, 'bild', -1);
  const bild = gesendet.slice(vorher).find((e) => e.pfad.includes('/img/'))?.pfad.replace(/^\/\w+\//, '');
  const lang = await laengsteAufgabe(seite, t);
  return { kontext, seite, t, bild, lang };
}

// A second visit: the page opened once in a profile (ours with its service worker in control,
// the module compiled and cached), then again in a new tab; the time to its first picture.
async function zweiterBesuch(url, wir) {
  const { kontext, seite } = await neueSeite({ serviceWorker: wir });
  await seite.goto(url);
  await gemaltNach(seite, 'bild', -1);
  if (wir) {
    await seite.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20_000 });
  }
  await ruhe(500);
  await seite.close();
  const zweite = await kontext.newPage();
  await zweite.goto(url);
  const t = await gemaltNach(zweite, 'bild', -1);
  const lang = await laengsteAufgabe(zweite, t);
  await kontext.close();
  return { t, lang };
}

// Enter in the field to the verdict box painted, and a click on "Neue Aufgabe" to its picture
// painted, `runden` times each; the medians.
async function runden(seite, anzahl) {
  const wir = (await seite.locator('#EndkursEdit').count()) > 0;
  const feld = seite.locator(wir ? '#EndkursEdit' : '#feld');
  const neu = seite.locator(wir ? '#NeuButton' : '#neu');
  const urteil = [];
  const bild = [];
  for (let i = 0; i < anzahl; ++i) {
    await feld.focus();
    await seite.keyboard.type('5');
    await ruhe(100);
    const vorher = (await messung(seite)).eingaben.length;
    await seite.keyboard.press('Enter');
    const { eingaben } = await messung(seite);
    const start = eingaben.slice(vorher).find((e) => e.was === 'enter').t;
    urteil.push((await gemaltNach(seite, 'kasten', start)) - start);
    await ruhe(100);
    await seite.keyboard.press('Enter');
    await seite.locator('dialog').waitFor({ state: 'detached' });
    await ruhe(150);
  }
  for (let i = 0; i < anzahl; ++i) {
    const vorher = (await messung(seite)).eingaben.length;
    await neu.click();
    const { eingaben } = await messung(seite);
    const start = eingaben.slice(vorher).find((e) => e.was === 'loslassen').t;
    bild.push((await gemaltNach(seite, 'bild', start)) - start);
    await ruhe(150);
  }
  return { urteil: median(urteil), erstesUrteil: urteil[0], bild: median(bild) };
}

// ---- First visit -------------------------------------------------------------------------------

async function ersterBesuch({ serviceWorker }) {
  const { kontext, seite } = await neueSeite({ serviceWorker });
  const vorher = gesendet.length;
  await seite.goto(SEITE);
  await seite.waitForSelector('html[data-bereit]', { state: 'attached' });
  await gemaltNach(seite, 'bild', -1);
  if (serviceWorker) {
    await seite.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20_000 });
  }
  // Until the server has sent nothing for a second.
  for (let n = -1; n !== gesendet.length; ) {
    n = gesendet.length;
    await ruhe(1000);
  }
  const antworten = gesendet.slice(vorher);
  await kontext.close();
  return antworten;
}

const kib = (bytes) => (bytes / 1024).toFixed(1);

const zeilen = [];
const tabelle = (...spalten) => zeilen.push(`| ${spalten.join(' | ')} |`);

const besuch = await ersterBesuch({ serviceWorker: true });
const ohneWorker = await ersterBesuch({ serviceWorker: false });
const summe = (antworten) => antworten.reduce((s, e) => s + e.bytes, 0);
notiere('First visit, with the service worker: path, status, bytes sent, encoding');
for (const e of besuch) {
  notiere(`  ${e.pfad} ${e.status} ${e.bytes} ${e.br ? 'br' : e.gzip ? 'gzip' : ''}`);
}
const nachArt = (antworten, muster) => summe(antworten.filter((e) => muster.test(e.pfad)));

// ---- Navigation pairs --------------------------------------------------------------------------

notiere(`Navigation to the first picture painted, ${optionen.pairs} pairs (ms): ours, floor, ratio`);
let bild = 'img/60-rechts.jpg';
{
  // One of each first, unmeasured: the server's and the browser's first requests.
  const a = await navigation(SEITE);
  await a.kontext.close();
  const b = await navigation(`${BODEN}?bild=${bild}`);
  await b.kontext.close();
}
const nav = [];
const rundenPaare = [];
for (let paar = 0; paar < optionen.pairs; ++paar) {
  const wir = {};
  const boden = {};
  const ablauf = paar % 2 === 0 ? ['wir', 'boden'] : ['boden', 'wir'];
  for (const wer of ablauf) {
    const r = wer === 'wir' ? await navigation(SEITE) : await navigation(`${BODEN}?bild=${bild}`);
    if (wer === 'wir') {
      bild = r.bild ?? bild;
    }
    await ruhe(150);
    const rr = await runden(r.seite, optionen.rounds);
    await r.kontext.close();
    Object.assign(wer === 'wir' ? wir : boden, { nav: r.t, lang: r.lang, ...rr });
  }
  nav.push({ wir: wir.nav, boden: boden.nav, wirLang: wir.lang, bodenLang: boden.lang });
  rundenPaare.push({ wir, boden });
  notiere(
    `  pair ${paar + 1}: navigation ${wir.nav.toFixed(1)} ${boden.nav.toFixed(1)} ${(wir.nav / boden.nav).toFixed(2)}; ` +
      `verdict ${wir.urteil.toFixed(2)} ${boden.urteil.toFixed(2)}; picture ${wir.bild.toFixed(2)} ${boden.bild.toFixed(2)}; ` +
      `first verdict ${wir.erstesUrteil.toFixed(2)} ${boden.erstesUrteil.toFixed(2)}; longest task ${wir.lang.toFixed(0)} ${boden.lang.toFixed(0)}`,
  );
}

notiere(`Second visit to the first picture painted, ${optionen.pairs} pairs (ms): ours, floor, ratio; longest task`);
const zweiter = [];
for (let paar = 0; paar < optionen.pairs; ++paar) {
  const ablauf = paar % 2 === 0 ? ['wir', 'boden'] : ['boden', 'wir'];
  const r = {};
  for (const wer of ablauf) {
    r[wer] = wer === 'wir' ? await zweiterBesuch(SEITE, true) : await zweiterBesuch(`${BODEN}?bild=${bild}`, false);
  }
  zweiter.push(r);
  notiere(
    `  pair ${paar + 1}: ${r.wir.t.toFixed(1)} ${r.boden.t.toFixed(1)} ${(r.wir.t / r.boden.t).toFixed(2)}; ` +
      `longest task ${r.wir.lang.toFixed(0)} ${r.boden.lang.toFixed(0)}`,
  );
}

// ---- Memory over many tasks ------------------------------------------------------------------

async function speicher(kontext, seite) {
  const cdp = await kontext.newCDPSession(seite);
  await cdp.send('HeapProfiler.collectGarbage');
  const { usedSize } = await cdp.send('Runtime.getHeapUsage');
  const { nodes, jsEventListeners } = await cdp.send('Memory.getDOMCounters');
  await cdp.detach();
  const wasm = await seite.evaluate(() => window.__messung.speicher?.buffer.byteLength ?? 0);
  return { js: usedSize, wasm, knoten: nodes, hoerer: jsEventListeners };
}

notiere(`Memory over ${optionen.tasks} tasks (after task: JS heap, WebAssembly memory, DOM nodes, listeners)`);
const verlauf = [];
{
  const { kontext, seite } = await neueSeite({ serviceWorker: true });
  await seite.goto(SEITE);
  await gemaltNach(seite, 'bild', -1);
  await seite.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20_000 });
  await seite.focus('#EndkursEdit');
  for (let aufgabe = 1; aufgabe <= optionen.tasks; ++aufgabe) {
    await seite.keyboard.type(String(aufgabe % 360 || 360));
    await seite.keyboard.press('Enter');
    await seite.locator('dialog[open]').waitFor();
    await seite.keyboard.press('Enter');
    await seite.locator('dialog').waitFor({ state: 'detached' });
    await seite.waitForFunction(() => document.getElementById('EndkursEdit').value === '');
    if (aufgabe === 1 || aufgabe % 100 === 0) {
      const s = await speicher(kontext, seite);
      verlauf.push({ aufgabe, ...s });
      notiere(`  ${aufgabe}: ${s.js} ${s.wasm} ${s.knoten} ${s.hoerer}`);
    }
  }
  await kontext.close();
}

await browser.close();

// ---- Lighthouse --------------------------------------------------------------------------------

// Lighthouse (bench/web/package-lock.json pins it) on Debian's Chromium, its mobile profile and
// its desktop one, three runs each: the performance and best-practices scores, the total blocking
// time, and whether the deprecations audit passed.
function leuchtturm(profil) {
  const ausgabe = path.join(optionen.out, `lighthouse-${profil}.json`);
  const argumente = [
    path.join(hier, 'node_modules/lighthouse/cli/index.js'),
    SEITE,
    '--chrome-flags=--headless=new --no-sandbox --disable-gpu',
    '--only-categories=performance,best-practices',
    '--output=json',
    `--output-path=${ausgabe}`,
    '--quiet',
    ...(profil === 'desktop' ? ['--preset=desktop'] : []),
  ];
  const lauf = spawnSync(process.execPath, argumente, { env: { ...process.env, CHROME_PATH: '/usr/bin/chromium' }, stdio: 'inherit' });
  if (lauf.status !== 0) {
    throw new Error(`lighthouse ${profil} ended with ${lauf.status}`);
  }
  const r = JSON.parse(readFileSync(ausgabe, 'utf8'));
  return {
    leistung: Math.round(r.categories.performance.score * 100),
    praxis: Math.round(r.categories['best-practices'].score * 100),
    blockiert: r.audits['total-blocking-time'].numericValue,
    veraltet: r.audits.deprecations.score === 1,
  };
}
const leuchttuerme = {};
for (const profil of ['mobile', 'desktop']) {
  leuchttuerme[profil] = [];
  for (let i = 0; i < 3; ++i) {
    const l = leuchtturm(profil);
    leuchttuerme[profil].push(l);
    notiere(`Lighthouse ${profil}: performance ${l.leistung}, best practices ${l.praxis}, TBT ${l.blockiert.toFixed(0)} ms, deprecations ${l.veraltet ? 'clean' : 'reported'}`);
  }
}
serverProzess.kill();

// ---- The table --------------------------------------------------------------------------------

const mib = (bytes) => `${(bytes / 1048576).toFixed(2)} MiB`;
const spanne = (werte) => {
  const s = [...werte].sort((a, b) => a - b);
  return `${s[0].toFixed(2)} / **${median(s).toFixed(2)}** / ${s[s.length - 1].toFixed(2)}`;
};
const ja = (b) => (b ? 'yes' : '**no**');

zeilen.push(
  `Measured ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC on ${os.cpus().length} CPUs ` +
    `(${os.cpus()[0].model.trim()}), load average ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}; ` +
    `Chromium ${browser.version()}, headless.`,
  '',
  '| figure | ours | floor | ratio or difference: min / median / max | goal | met |',
  '|---|---:|---:|---:|---|---|',
);
const ersterBesuchBytes = summe(besuch);
tabelle(
  '**First visit: all the server sends, brotli where the browser takes it, with the service worker filling its cache**',
  `${kib(ersterBesuchBytes)} KiB`,
  '—',
  '—',
  '≤ 200 KiB',
  ja(ersterBesuchBytes <= 200 * 1024),
);
for (const [name, muster] of [
  ['the WebAssembly', /\.wasm$/],
  ['the scripts', /\.m?js$/],
  ['the fourteen pictures', /\/img\//],
  ['the fonts', /\/schrift\//],
  ['the icons', /\.(png|svg)$/],
  ['the page, its stylesheets and the manifest', /\.(html|css|webmanifest)$|\/$/],
]) {
  tabelle(`First visit: ${name}`, `${kib(nachArt(besuch, muster))} KiB`, '', '', '(info)', '');
}
tabelle('First visit without a service worker (a plain page, one picture)', `${kib(summe(ohneWorker))} KiB`, '', '', '(info)', '');
tabelle(
  `**Navigation to the first picture painted**, new profile each (${optionen.pairs} pairs)`,
  `${median(nav.map((p) => p.wir)).toFixed(1)} ms`,
  `${median(nav.map((p) => p.boden)).toFixed(1)} ms`,
  spanne(nav.map((p) => p.wir / p.boden)),
  '≤ 1.10',
  ja(median(nav.map((p) => p.wir / p.boden)) <= 1.1),
);
tabelle(
  `**Second visit to the first picture painted**, service worker and compiled module in place (${optionen.pairs} pairs)`,
  `${median(zweiter.map((p) => p.wir.t)).toFixed(1)} ms`,
  `${median(zweiter.map((p) => p.boden.t)).toFixed(1)} ms`,
  spanne(zweiter.map((p) => p.wir.t / p.boden.t)),
  '≤ 1.10',
  ja(median(zweiter.map((p) => p.wir.t / p.boden.t)) <= 1.1),
);
{
  const laengste = [...nav.map((p) => p.wirLang), ...zweiter.map((p) => p.wir.lang)];
  const bodenLaengste = [...nav.map((p) => p.bodenLang), ...zweiter.map((p) => p.boden.lang)];
  const zeige = (ms) => (ms > 0 ? `${ms.toFixed(0)} ms` : 'none over 50 ms');
  tabelle(
    '**Longest main-thread task during start**, first and second visits: median / max',
    `${zeige(median(laengste))} / ${zeige(Math.max(...laengste))}`,
    `${zeige(median(bodenLaengste))} / ${zeige(Math.max(...bodenLaengste))}`,
    '',
    '≤ 50 ms',
    ja(Math.max(...laengste) <= 50),
  );
}
{
  const q = rundenPaare.map((p) => p.wir.erstesUrteil / p.boden.erstesUrteil);
  tabelle(
    '**The first Enter after the page loads to the verdict box painted**',
    `${median(rundenPaare.map((p) => p.wir.erstesUrteil)).toFixed(2)} ms`,
    `${median(rundenPaare.map((p) => p.boden.erstesUrteil)).toFixed(2)} ms`,
    spanne(q),
    '≤ 1.05',
    ja(median(q) <= 1.05),
  );
}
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
tabelle(
  "Lighthouse's deprecations audit, all six runs",
  [...leuchttuerme.mobile, ...leuchttuerme.desktop].every((e) => e.veraltet) ? 'clean' : 'reported',
  '',
  '',
  'clean',
  ja([...leuchttuerme.mobile, ...leuchttuerme.desktop].every((e) => e.veraltet)),
);
for (const [name, feld] of [
  ['Enter to the verdict box painted', 'urteil'],
  ['Click on "Neue Aufgabe" to the new picture painted', 'bild'],
]) {
  const q = rundenPaare.map((p) => p.wir[feld] / p.boden[feld]);
  tabelle(
    `**${name}** (median of ${optionen.rounds} per page)`,
    `${median(rundenPaare.map((p) => p.wir[feld])).toFixed(2)} ms`,
    `${median(rundenPaare.map((p) => p.boden[feld])).toFixed(2)} ms`,
    spanne(q),
    '≤ 1.05',
    ja(median(q) <= 1.05),
  );
}
const bei100 = verlauf.find((v) => v.aufgabe === 100);
const amEnde = verlauf[verlauf.length - 1];
const summeSpeicher = (v) => v.js + v.wasm;
const wachstum = summeSpeicher(amEnde) - summeSpeicher(bei100);
tabelle(
  `**Page memory (JS heap + WebAssembly memory), task ${amEnde.aufgabe} against task 100**`,
  mib(summeSpeicher(amEnde)),
  mib(summeSpeicher(bei100)),
  `${wachstum >= 0 ? '+' : ''}${(wachstum / 1048576).toFixed(3)} MiB`,
  '< +1 MiB (flat)',
  ja(wachstum < 1048576),
);
tabelle(
  `Of it, the WebAssembly memory, task ${amEnde.aufgabe} against task 100`,
  mib(amEnde.wasm),
  mib(bei100.wasm),
  `${((amEnde.wasm - bei100.wasm) / 1048576).toFixed(3)} MiB`,
  '(info)',
  '',
);
tabelle(
  `DOM nodes and event listeners, task ${amEnde.aufgabe} against task 100`,
  `${amEnde.knoten}, ${amEnde.hoerer}`,
  `${bei100.knoten}, ${bei100.hoerer}`,
  '',
  '(info)',
  '',
);

const text = `${zeilen.join('\n')}\n`;
writeFileSync(path.join(optionen.out, 'table.md'), text);
writeFileSync(path.join(optionen.out, 'details.log'), `${details.join('\n')}\n`);
process.stdout.write(text);
