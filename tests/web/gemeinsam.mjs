// What the browser tests share: the native core's answers (kern_nativ), the window's facts
// (fensterdaten), djpeg's decoding of a picture and the comparison of pixels with it, and a small
// server that sends the site under a sub-path, marked never to be cached, and can withhold or
// spoil a file on demand. The environment names WENDARO_SITE, KERN_NATIV, FENSTERDATEN and DJPEG.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, readFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { TYPEN } from './chromium.mjs';

export const site = process.env.WENDARO_SITE;
export const kernNativ = process.env.KERN_NATIV;
const djpeg = process.env.DJPEG ?? 'djpeg';

export const nativ = (...argumente) => execFileSync(kernNativ, argumente, { encoding: 'utf8' });
export const zeilen = (text) => text.split('\n').filter((z) => z !== '');

// The window's facts as the core has them (tests/support/Fensterdaten.cpp): the verdict with
// {Kurs} and {Zeit} in it, and more.
export const fakten = JSON.parse(execFileSync(process.env.FENSTERDATEN, ['--json'], { encoding: 'utf8' }));

// Such a text as the page shows it, its CR LF as `zeilenende`, each {Name} filled from `werte`.
export const fuelle = (vorlage, werte = {}, zeilenende = '\n') =>
  vorlage.replaceAll('\r\n', zeilenende).replace(/\{(\w+)\}/g, (_, name) => String(werte[name]));

// The same as the source of a regular expression: the text itself, each {Name} the pattern given
// for it in `werte`.
export const muster = (vorlage, werte = {}, zeilenende = '\n') =>
  vorlage
    .replaceAll('\r\n', zeilenende)
    .split(/(\{\w+\})/)
    .map((teil) => /^\{\w+\}$/.test(teil) ? werte[teil.slice(1, -1)] : teil.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'))
    .join('');

// A seed is the time of day in milliseconds; the page takes it from Date. This one's first tasks
// have three different pictures, the second a turn of 450.
export const SAAT = 36_000_125;
export const zeitFuer = (saat) => new Date(Date.UTC(2026, 2, 1) + saat);

// The native engine's first tasks from a seed.
export function aufgaben(saat, anzahl) {
  return zeilen(nativ('aufgaben', String(saat), String(anzahl))).map((zeile) => {
    const [kurs, wendung, datei, richtig] = zeile.split('\t');
    return { kurs, wendung, datei, richtig: Number(richtig) };
  });
}

// djpeg's decoding of a picture of the site, as the core decodes (float DCT): RGB bytes.
export function djpegVon(datei) {
  const ppm = execFileSync(djpeg, ['-dct', 'float', '-ppm', path.join(site, datei)]);
  const kopf = ppm.toString('latin1', 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  assert.ok(kopf, `djpeg: no PPM for ${datei}`);
  return { breite: Number(kopf[1]), hoehe: Number(kopf[2]), rgb: ppm.subarray(kopf[0].length) };
}

// RGBA pixels `ist` show the picture `soll` exactly, each picture pixel as massstab x massstab
// pixels.
export function gleichesBild(ist, soll, datei, massstab = 1) {
  assert.deepEqual([ist.breite, ist.hoehe], [soll.breite * massstab, soll.hoehe * massstab], `${datei}: size`);
  let abweichend = 0;
  for (let y = 0; y < ist.hoehe; ++y) {
    for (let x = 0; x < ist.breite; ++x) {
      const i = (y * ist.breite + x) * 4;
      const j = (Math.floor(y / massstab) * soll.breite + Math.floor(x / massstab)) * 3;
      if (ist.pixel[i] !== soll.rgb[j] || ist.pixel[i + 1] !== soll.rgb[j + 1] || ist.pixel[i + 2] !== soll.rgb[j + 2]) {
        ++abweichend;
      }
    }
  }
  assert.equal(abweichend, 0, `${datei}: ${abweichend} pixels differ from djpeg's`);
}

// The canvas's pixels, read in the page: width, height and the RGBA bytes in base64, since not
// every driver brings bytes back. Source only: it runs in the page.
export function leinwandImBrowser() {
  const c = document.querySelector('#Kursbild canvas');
  const daten = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let binaer = '';
  for (const b of daten) binaer += String.fromCharCode(b);
  return { breite: c.width, hoehe: c.height, pixel: btoa(binaer) };
}

// What leinwandImBrowser gave, its pixels as bytes again.
export const leinwandAus = ({ breite, hoehe, pixel }) => ({ breite, hoehe, pixel: Buffer.from(pixel, 'base64') });

// The build names the module, the scripts, the stylesheets and the fonts by their content
// (wendaro.1234abcd.js, web/Ausliefern.cmake): a file's plain name, and the name the site `ordner`
// gives a plain one, as its page's import map says.
export const schlicht = (datei) => datei.replace(/\.[0-9a-f]{8}(\.[^./]+)$/, '$1');
export function gebaut(datei, ordner = site) {
  const seite = readFileSync(path.join(ordner, 'index.html'), 'utf8');
  const karte = JSON.parse(seite.match(/<script type="importmap">([^<]*)<\/script>/)[1]).imports;
  assert.ok(karte[`./${datei}`], `${datei} is not in the import map`);
  return karte[`./${datei}`].replace(/^\.\//, '');
}

// Serves the folder `wurzel()` under `pfad` on a free port of 127.0.0.1 with no HTTP caching, so
// that whatever comes without the network came from the service worker. `ersetzt` maps a path
// below `pfad` to the answer sent instead of the file ({ status, body, typ }); `anfragen` gets
// every path asked for. Resolves to the site's address and a function that ends the server.
export async function starteServer(pfad, { wurzel = () => site, ersetzt = new Map(), anfragen = [] } = {}) {
  const server = http.createServer((anfrage, antwort) => {
    const url = new URL(anfrage.url, 'http://server');
    anfragen.push(url.pathname);
    const kopf = { 'cache-control': 'no-store' };
    let datei = decodeURIComponent(url.pathname.slice(pfad.length)) || 'index.html';
    if (!url.pathname.startsWith(pfad) || datei.split('/').includes('..')) {
      antwort.writeHead(404, kopf).end();
      return;
    }
    if (ersetzt.has(datei)) {
      const e = ersetzt.get(datei);
      antwort.writeHead(e.status, { ...kopf, 'content-type': e.typ ?? 'application/octet-stream' });
      antwort.end(e.body ?? '');
      return;
    }
    if (datei.endsWith('/')) {
      datei += 'index.html';
    }
    let inhalt;
    try {
      inhalt = readFileSync(path.join(wurzel(), datei));
    } catch {
      antwort.writeHead(404, kopf).end();
      return;
    }
    antwort.writeHead(200, { ...kopf, 'content-type': TYPEN[path.extname(datei)] ?? 'application/octet-stream' });
    antwort.end(inhalt);
  });
  await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
  return {
    basis: `http://127.0.0.1:${server.address().port}${pfad}`,
    schliesse: () => {
      server.closeAllConnections();
      server.close();
    },
  };
}

// The RGBA pixels of a PNG, decoded by the page's browser.
export async function pixelVon(seite, png) {
  const b = await seite.evaluate(async (b64) => {
    const bild = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
    const c = new OffscreenCanvas(bild.width, bild.height);
    const g = c.getContext('2d');
    g.drawImage(bild, 0, 0);
    const daten = g.getImageData(0, 0, bild.width, bild.height).data;
    let binaer = '';
    for (const x of daten) binaer += String.fromCharCode(x);
    return { breite: bild.width, hoehe: bild.height, pixel: btoa(binaer) };
  }, png.toString('base64'));
  return { ...b, pixel: Buffer.from(b.pixel, 'base64') };
}

// What the screen shows of the element `selektor`: the RGBA pixels of its screenshot.
export async function geschirmt(seite, selektor) {
  return pixelVon(seite, await seite.screenshot({ clip: await seite.locator(selektor).boundingBox() }));
}

// The window's controls stand at the layout's places (fensterdaten), in its sizes: a label fits
// its text, a hidden control has none. `wo` goes into the messages.
export async function stehtWieLayout(seite, wo = '') {
  const layout = fakten.kSteuerelemente.map((name) => [name, fakten.kArt[name], ...fakten.kOrt[name].split(',')]);
  const orte = await seite.evaluate(() => {
    const fenster = document.getElementById('fenster');
    const f = fenster.getBoundingClientRect();
    return [...fenster.children].map((e) => {
      const r = e.getBoundingClientRect();
      return [r.left - f.left - fenster.clientLeft, r.top - f.top - fenster.clientTop, r.width, r.height, e.hidden];
    });
  });
  assert.equal(orte.length, layout.length);
  for (const [i, [name, art, links, oben, breite, hoehe]] of layout.entries()) {
    const [x, y, b, h, versteckt] = orte[i];
    assert.deepEqual([x, y], [Number(links), Number(oben)], `${name}${wo}: place`);
    if (art !== 'Label' && !versteckt) {
      assert.deepEqual([b, h], [Number(breite), Number(hoehe)], `${name}${wo}: size`);
    }
  }
}

// The next build, as a deploy brings it: `site` copied to `neu` with its entry script changed, so
// named anew, and the site put together again as the build does (web/Ausliefern.cmake).
export function naechsterBau(neu) {
  const quelle = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
  const version = readFileSync(path.join(quelle, 'CMakeLists.txt'), 'utf8').match(/project\(Wendaro VERSION (\S+)/)[1];
  cpSync(site, neu, { recursive: true });
  appendFileSync(path.join(neu, gebaut('start.js')), "\ndocument.documentElement.dataset.neuerBau = '';\n");
  execFileSync(process.env.CMAKE ?? 'cmake', [
    `-DCMAKE_INSTALL_PREFIX=${neu}`,
    `-Dwendaro_sw_vorlage=${path.join(quelle, 'web/sw.js.in')}`,
    `-Dwendaro_version=${version}`,
    '-P',
    path.join(quelle, 'web/Ausliefern.cmake'),
  ]);
}
