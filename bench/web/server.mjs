// A small static web server for the browser figures, sending files as a common web server does:
// brotli (quality 11, as the build precompresses) where the browser takes it, else gzip (level
// 6), for everything that compresses, not for JPEG, PNG and WOFF2; an ETag with every answer,
// a 304 for a revalidation that matches; "no-cache", so that the browser asks again each time.
// Every file is read and compressed once, at start, so that both pages are served alike and
// nothing is compressed while a figure is taken.
//   node server.mjs PORT MOUNT=FOLDER[,FOLDER...] ... [MOUNT.vorspann=FILE ...]
// serves /MOUNT/PATH from the first FOLDER that holds PATH; with MOUNT.vorspann, FILE's text is
// written into the mount's HTML pages right after their <meta charset>, ahead of their own
// scripts (the harness's probe). Each answer goes to stdout as one line of JSON: {pfad, status,
// bytes (headers and body as sent), gzip, br, roh (the file's own size), vorspann (how many of
// the bytes sent were the written-in text's)}.

import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

import { TYPEN } from '../../tests/web/chromium.mjs';
const KOMPRIMIERT = new Set(['.png', '.jpg', '.woff2']);

const [port, ...argumente] = process.argv.slice(2);
const einhaengungen = argumente.filter((a) => !/^[^=]*\.vorspann=/.test(a));
const vorspaenne = new Map(
  argumente
    .filter((a) => /^[^=]*\.vorspann=/.test(a))
    .map((a) => {
      const [name, datei] = a.split(/\.vorspann=/);
      return [name, readFileSync(datei, 'utf8')];
    }),
);

const gzip = (inhalt) => gzipSync(inhalt, { level: 6 });
const brotli = (inhalt) =>
  brotliCompressSync(inhalt, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: inhalt.length },
  });

// A file as it is sent: type, ETag, the bytes and their gzip and brotli (null for what is
// compressed already), and how many more bytes each form has for a text written in.
const gelesen = new Map();
function datei(voll, vorspann) {
  const endung = path.extname(voll);
  const text = endung === '.html' ? vorspann : undefined;
  const schluessel = `${voll}\0${text ?? ''}`;
  if (gelesen.has(schluessel)) {
    return gelesen.get(schluessel);
  }
  const eigen = readFileSync(voll);
  let inhalt = eigen;
  if (text !== undefined) {
    const marke = /<meta charset="?utf-8"?>/i;
    const html = eigen.toString('utf8');
    if (!marke.test(html)) {
      throw new Error(`${voll}: no <meta charset="utf-8"> to write the text after`);
    }
    inhalt = Buffer.from(html.replace(marke, (m) => `${m}\n${text}`));
  }
  const dicht = KOMPRIMIERT.has(endung);
  const d = {
    typ: TYPEN[endung] ?? 'application/octet-stream',
    etag: `"${createHash('sha256').update(inhalt).digest('hex').slice(0, 20)}"`,
    inhalt,
    gzip: dicht ? null : gzip(inhalt),
    br: dicht ? null : brotli(inhalt),
    eigen: eigen.length,
    mehr: { roh: 0, gzip: 0, br: 0 },
  };
  if (inhalt !== eigen) {
    d.mehr = { roh: inhalt.length - eigen.length, gzip: d.gzip.length - gzip(eigen).length, br: d.br.length - brotli(eigen).length };
  }
  gelesen.set(schluessel, d);
  return d;
}

// Every file below the folders, by URL path.
const dateien = new Map();
function lies(einhaengung, ordner, unter = '') {
  for (const name of readdirSync(path.join(ordner, unter))) {
    const relativ = path.posix.join(unter, name);
    const voll = path.join(ordner, relativ);
    if (statSync(voll).isDirectory()) {
      lies(einhaengung, ordner, relativ);
      continue;
    }
    const pfad = `/${einhaengung}/${relativ}`;
    if (dateien.has(pfad)) {
      continue;
    }
    // The precompressed copies of the site's files: this server compresses by itself.
    if (/\.(br|gz)$/.test(name)) {
      continue;
    }
    const d = datei(voll, vorspaenne.get(einhaengung));
    dateien.set(pfad, d);
    // The site names its stylesheets and fonts by their content (wendaro.1234abcd.css); the
    // floor page asks for them by their plain names.
    const schlicht = pfad.replace(/\.[0-9a-f]{8}(\.[^./]+)$/, '$1');
    if (!dateien.has(schlicht)) {
      dateien.set(schlicht, d);
    }
  }
}

for (const e of einhaengungen) {
  const [name, ordner] = e.split('=');
  for (const o of ordner.split(',')) {
    lies(name, o);
  }
}

const server = http.createServer((anfrage, antwort) => {
  const vorher = anfrage.socket.bytesWritten;
  let pfad = decodeURIComponent(new URL(anfrage.url, 'http://server').pathname);
  if (pfad.endsWith('/')) {
    pfad += 'index.html';
  }
  const datei = dateien.get(pfad);
  let gz = false;
  let br = false;
  if (!datei) {
    antwort.writeHead(404, { 'content-length': 0 }).end();
  } else if (anfrage.headers['if-none-match'] === datei.etag) {
    antwort.writeHead(304, { etag: datei.etag, 'cache-control': 'no-cache' }).end();
  } else {
    br = datei.br !== null && /\bbr\b/.test(anfrage.headers['accept-encoding'] ?? '');
    gz = !br && datei.gzip !== null && /\bgzip\b/.test(anfrage.headers['accept-encoding'] ?? '');
    const koerper = br ? datei.br : gz ? datei.gzip : datei.inhalt;
    const kopf = {
      'content-type': datei.typ,
      'content-length': koerper.length,
      etag: datei.etag,
      'cache-control': 'no-cache',
    };
    if (datei.gzip !== null) {
      kopf.vary = 'Accept-Encoding';
    }
    if (br || gz) {
      kopf['content-encoding'] = br ? 'br' : 'gzip';
    }
    antwort.writeHead(200, kopf);
    antwort.end(anfrage.method === 'HEAD' ? undefined : koerper);
  }
  antwort.on('finish', () => {
    const bytes = anfrage.socket.bytesWritten - vorher;
    const ganz = antwort.statusCode === 200;
    const roh = ganz ? datei.eigen : 0;
    const vorspann = ganz && anfrage.method !== 'HEAD' ? datei.mehr[br ? 'br' : gz ? 'gzip' : 'roh'] : 0;
    process.stdout.write(`${JSON.stringify({ pfad, status: antwort.statusCode, bytes, gzip: gz, br, roh, vorspann })}\n`);
  });
});
server.keepAliveTimeout = 60_000;
server.listen(Number(port), '127.0.0.1', () => {
  process.stdout.write(`${JSON.stringify({ bereit: Number(server.address().port) })}\n`);
});
