// The browser benchmark's server (bench/web/server.mjs): the probe it writes into a page comes
// ahead of the page's own scripts, and the bytes it says the probe took, taken from what it sent,
// leave the page's own, in every encoding.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

const server = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../bench/web/server.mjs');
const ordner = mkdtempSync(path.join(tmpdir(), 'bench-server-'));
const seite = path.join(ordner, 'seite');
const VORSPANN = '<script>window.sonde = 1;</script>';
const SEITE = `<!DOCTYPE html>\n<html>\n<head>\n<meta charset="utf-8">\n<title>t</title>\n<script>window.eigen = 1;</script>\n</head>\n<body>${'<p>Wendaro</p>\n'.repeat(50)}</body>\n</html>\n`;

// Starts the server with the arguments given; resolves to its port, the answers it reports as
// they come, and the process.
function starte(argumente) {
  const prozess = spawn(process.execPath, [server, '0', ...argumente], { stdio: ['ignore', 'pipe', 'pipe'] });
  const antworten = [];
  let fehler = '';
  prozess.stderr.on('data', (d) => (fehler += d));
  return new Promise((fertig, fehlschlag) => {
    prozess.on('exit', (code) => fehlschlag(Object.assign(new Error(`server ended with ${code}`), { fehler })));
    readline.createInterface({ input: prozess.stdout }).on('line', (zeile) => {
      const e = JSON.parse(zeile);
      if (e.bereit) {
        fertig({ port: e.bereit, antworten, prozess });
      } else {
        antworten.push(e);
      }
    });
  });
}

// One request; resolves to the body as sent and the server's report of it.
function hole({ port, antworten }, pfad, kodierung) {
  return new Promise((fertig, fehlschlag) => {
    const vorher = antworten.length;
    http
      .get({ port, host: '127.0.0.1', path: pfad, headers: { 'accept-encoding': kodierung }, agent: false }, (antwort) => {
        const teile = [];
        antwort.on('data', (t) => teile.push(t));
        antwort.on('end', async () => {
          while (antworten.length === vorher) {
            await new Promise((r) => setTimeout(r, 5));
          }
          fertig({ koerper: Buffer.concat(teile), bericht: antworten[vorher], kopf: antwort.headers });
        });
      })
      .on('error', fehlschlag);
  });
}

let laufend;
before(async () => {
  mkdirSync(seite);
  writeFileSync(path.join(seite, 'index.html'), SEITE);
  writeFileSync(path.join(seite, 'modul.wasm'), Buffer.alloc(3000, 7));
  writeFileSync(path.join(ordner, 'vorspann.html'), VORSPANN);
  laufend = await starte([`rein=${seite}`, `mit=${seite}`, `mit.vorspann=${path.join(ordner, 'vorspann.html')}`]);
});

after(() => {
  laufend?.prozess.kill();
  rmSync(ordner, { recursive: true, force: true });
});

test("the probe comes right after the character set, ahead of the page's own script, in its mount only", async () => {
  const mit = (await hole(laufend, '/mit/', 'identity')).koerper.toString();
  const rein = (await hole(laufend, '/rein/', 'identity')).koerper.toString();
  assert.equal(rein, SEITE);
  assert.equal(mit, SEITE.replace('<meta charset="utf-8">', `<meta charset="utf-8">\n${VORSPANN}`));
  const wasm = await hole(laufend, '/mit/modul.wasm', 'identity');
  assert.equal(wasm.koerper.length, 3000);
  assert.equal(wasm.bericht.vorspann, 0);
});

test("the bytes sent less the probe's are the page's own, in every encoding", async () => {
  const stellen = (n) => String(n).length;
  for (const kodierung of ['br, gzip', 'gzip', 'identity']) {
    const rein = await hole(laufend, '/rein/index.html', kodierung);
    const mit = await hole(laufend, '/mit/index.html', kodierung);
    assert.equal(mit.kopf['content-encoding'], rein.kopf['content-encoding'], kodierung);
    assert.ok(mit.bericht.vorspann > 0, kodierung);
    assert.equal(mit.bericht.roh, SEITE.length, kodierung);
    // The header's length differs by as many digits as the bodies' lengths do.
    const kopf = stellen(mit.koerper.length) - stellen(rein.koerper.length);
    assert.equal(mit.bericht.bytes - mit.bericht.vorspann, rein.bericht.bytes + kopf, kodierung);
  }
});

test('a page without a character set to write the probe after stops the server', async () => {
  const ohne = path.join(ordner, 'ohne');
  mkdirSync(ohne);
  writeFileSync(path.join(ohne, 'index.html'), '<!DOCTYPE html><title>t</title>');
  await assert.rejects(starte([`x=${ohne}`, `x.vorspann=${path.join(ordner, 'vorspann.html')}`]), (f) => {
    assert.match(f.fehler, /no <meta charset="utf-8">/);
    return true;
  });
});
