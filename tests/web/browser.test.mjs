// The drill's main paths in one browser engine, one table of cases for all of them: Chromium,
// Firefox and WebKit, each through its small driver in fahrer/ (WENDARO_BROWSER names it). The
// site is the one script/web builds, served by the tests' small server (gemeinsam.mjs); the page
// gets a few lines ahead of its own (VORSPANN) that fix the seed, hold its clock still to be
// moved by hand, and note its tones, boxes, console errors and uncaught errors from inside, the
// same in every engine. The native core (kern_nativ) says what the page must show; djpeg decodes
// the pictures. The environment names WENDARO_BROWSER, WENDARO_SITE, KERN_NATIV and DJPEG.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  aufgaben,
  djpegVon,
  fakten,
  gleichesBild,
  kernNativ,
  leinwandAus,
  leinwandImBrowser,
  nativ,
  SAAT,
  site,
  starteServer,
  zeitFuer,
} from './gemeinsam.mjs';
import { geteilteTastentabelle } from './tasten.mjs';

const motor = process.env.WENDARO_BROWSER;
const fahrer = await import(`./fahrer/${motor}.mjs`);

const PFAD = '/wendaro/browser/';
let browser;

before(async () => {
  browser = await fahrer.starte();
});

after(async () => {
  await browser?.schliesse();
});

// ---- The page, watched from inside ------------------------------------------------------------

// Date.now() is the seed's time of day; performance.now(), the verdict's clock, stands still
// until the test moves it (stelleUhr). Every tone started, every box shown, every console error
// or warning and every uncaught error is noted in window.beobachtet; so is each sound output, to
// say whether the tones were heard. With `tastatur`, the visual viewport is one the test shrinks
// from below as an on-screen keyboard does (verdecke(px)), since none of the engines shows one here.
const VORSPANN = (zeit, { tastatur = false } = {}) => `<script>
(() => {
  const b = (window.beobachtet = { toene: 0, kaesten: [], konsole: [], fehler: [], ausgaben: [] });
  Date.now = () => ${zeit};
  let uhr = 1000;
  performance.now = () => uhr;
  window.stelleUhr = (ms) => { uhr += ms; };
  const starte = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (...a) {
    ++b.toene;
    if (!b.ausgaben.includes(this.context)) b.ausgaben.push(this.context);
    return starte.apply(this, a);
  };
  const zeige = HTMLDialogElement.prototype.showModal;
  HTMLDialogElement.prototype.showModal = function () {
    b.kaesten.push(this.className);
    return zeige.call(this);
  };
  for (const art of ['error', 'warn']) {
    const vorher = console[art];
    console[art] = function (...a) {
      b.konsole.push({ art, text: a.map(String).join(' ') });
      return vorher.apply(this, a);
    };
  }
  addEventListener('error', (e) => { if (e instanceof ErrorEvent) b.fehler.push(String(e.message)); });
  addEventListener('unhandledrejection', (e) => b.fehler.push(String(e.reason)));
  if (${tastatur}) {
    const sicht = new EventTarget();
    let verdeckt = 0;
    Object.defineProperties(sicht, {
      offsetLeft: { get: () => 0 },
      offsetTop: { get: () => 0 },
      pageLeft: { get: () => scrollX },
      pageTop: { get: () => scrollY },
      width: { get: () => innerWidth },
      height: { get: () => innerHeight - verdeckt },
      scale: { get: () => 1 },
    });
    Object.defineProperty(window, 'visualViewport', { value: sicht, configurable: true });
    window.verdecke = (px) => {
      verdeckt = px;
      sicht.dispatchEvent(new Event('resize'));
    };
  }
})();
</script>`;

function mitVorspann(saat, optionen) {
  const seite = readFileSync(path.join(site, 'index.html'), 'utf8');
  const marke = '<meta charset="utf-8">';
  assert.ok(seite.includes(marke), 'index.html names its character set');
  return seite.replace(marke, `${marke}\n${VORSPANN(zeitFuer(saat).getTime(), optionen)}`);
}

const werte = (seite, funktion, ...argumente) => seite.werte(funktion.toString(), argumente);

// Waits until `funktion` in the page gives a true value; fails naming `was`. The value is made a
// boolean in the page: not every driver brings an element or a worker back.
async function warte(seite, was, funktion, ...argumente) {
  const ende = Date.now() + 10_000;
  for (;;) {
    if (await seite.werte(`(...a) => Boolean((${funktion})(...a))`, argumente)) {
      return;
    }
    if (Date.now() > ende) {
      assert.fail(`${browser.name}: waited in vain for ${was}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Serves the site (with `ersetzungen`, as gemeinsam.mjs takes them) on a port, and so an origin,
// of its own, opens the page in a viewport of `groesse` and waits until the window is up.
async function oeffne({ ersetzungen = {}, groesse, tastatur } = {}) {
  const ersetzt = new Map(Object.entries(ersetzungen));
  ersetzt.set('index.html', { status: 200, body: mitVorspann(SAAT, { tastatur }), typ: 'text/html; charset=utf-8' });
  const server = await starteServer(PFAD, { ersetzt });
  const seite = await browser.neueSeite(groesse);
  try {
    await seite.geheZu(server.basis);
    await warte(seite, 'the window', () => document.documentElement.hasAttribute('data-bereit'));
  } catch (fehler) {
    // What the page noted of its failed start, and the box it may show.
    const gesehen = await werte(seite, () => ({
      beobachtet: window.beobachtet && { fehler: window.beobachtet.fehler, konsole: window.beobachtet.konsole },
      kasten: document.querySelector('dialog[open]')?.innerText ?? null,
    })).catch(() => null);
    await seite.schliesse();
    server.schliesse();
    throw new Error(`${fehler.message}; the page: ${JSON.stringify(gesehen)}`);
  }
  return { seite, server, basis: server.basis };
}

const text = (seite, id) => werte(seite, (i) => document.getElementById(i).textContent, id);
const fokus = (seite) => werte(seite, () => document.activeElement?.id ?? '');
const feld = (seite) => werte(seite, () => document.getElementById('EndkursEdit').value);
const offenerKasten = (seite) =>
  werte(seite, () => {
    const d = document.querySelector('dialog[open]');
    return d ? { art: d.className, text: d.querySelector('.text').innerText } : null;
  });
const beobachtet = (seite) =>
  werte(seite, () => {
    const { ausgaben, ...rest } = window.beobachtet;
    return { ...structuredClone(rest), ausgaben: ausgaben.map((a) => a.state) };
  });
// The native core's box texts have CR LF; the page shows each line break as one.
const alsKasten = (textDesKerns) => textDesKerns.trim().replaceAll('\r\n', '\n');

// Types with real key events, one key a character.
async function tippe(seite, zeichen) {
  for (const z of zeichen) {
    await seite.taste(z);
  }
}

// A real click in the middle of the element.
async function klicke(seite, selektor) {
  const { x, y } = await werte(
    seite,
    (s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    },
    selektor,
  );
  await seite.klickeBei(x, y);
}

// Closes the open box with a key; waits until it is gone and the handler that opened it went on.
async function schliesse(seite, taste) {
  await seite.taste(taste);
  await warte(seite, `the box to close on ${taste}`, () => !document.querySelector('dialog'));
}

// The canvas's pixels once it shows a picture: width, height, RGBA bytes.
async function leinwand(seite) {
  await warte(seite, 'a picture', () => document.querySelector('#Kursbild canvas').width > 0);
  return leinwandAus(await werte(seite, leinwandImBrowser));
}

// "Neue Aufgabe" clicked, with the canvas emptied first, so that what it shows next is the new
// picture.
async function neueAufgabe(seite) {
  await werte(seite, () => {
    document.querySelector('#Kursbild canvas').width = 0;
  });
  await klicke(seite, '#NeuButton');
}

// ---- The cases --------------------------------------------------------------------------------

const [ERSTE, ZWEITE] = aufgaben(SAAT, 2);

// Each case gets the page (oeffne) and may name what the browser may log for it: console entries
// of the driver's whose text matches `erlaubt`.
const FAELLE = [
  {
    name: 'start: the caption, German, the first task from the seed, its picture as djpeg decodes it',
    async lauf(t, seite) {
      const caption = fakten.kCaption;
      assert.equal(await werte(seite, () => document.title), caption);
      // The caption is the page's one heading, of level one.
      assert.deepEqual(
        await werte(seite, () => [...document.querySelectorAll('h1, h2, h3, h4, h5, h6')].map((h) => [h.localName, h.textContent])),
        [['h1', caption]],
      );
      assert.equal(await werte(seite, () => document.documentElement.lang), 'de');
      assert.equal(await text(seite, 'AktKursLabel'), ERSTE.kurs);
      assert.equal(await text(seite, 'AndersKurslabel'), ERSTE.wendung);
      assert.equal(await fokus(seite), 'EndkursEdit');
      gleichesBild(await leinwand(seite), djpegVon(ERSTE.datei), ERSTE.datei);
      assert.notEqual(ZWEITE.datei, ERSTE.datei);
      await neueAufgabe(seite);
      assert.equal(await text(seite, 'AktKursLabel'), ZWEITE.kurs);
      gleichesBild(await leinwand(seite), djpegVon(ZWEITE.datei), ZWEITE.datei);
    },
  },
  {
    name: 'the key table: digits in, other characters refused with one tone each, pasting unfiltered',
    async lauf(t, seite) {
      const tabelle = geteilteTastentabelle();
      assert.ok(tabelle.length > 25);
      for (const { element, vorher, tasten, toene, kaesten, nachher } of tabelle) {
        const zeile = `${element} | ${vorher} | ${tasten.join(' ')}`;
        // The clipboard holds "7x" before every row, copied with the keys a user copies with.
        await werte(seite, () => {
          const ablage = document.createElement('textarea');
          ablage.id = 'ablage';
          ablage.value = '7x';
          document.body.append(ablage);
          ablage.focus();
          ablage.select();
        });
        await seite.taste('Control+c');
        await werte(
          seite,
          (id, wert) => {
            document.getElementById('ablage').remove();
            const f = document.getElementById('EndkursEdit');
            f.value = wert;
            f.setSelectionRange(wert.length, wert.length);
            if (id === 'Fenster') {
              document.activeElement.blur();
            } else {
              document.getElementById(id).focus();
            }
            window.beobachtet.toene = 0;
            window.beobachtet.kaesten.length = 0;
          },
          element,
          vorher,
        );
        for (const taste of tasten) {
          await seite.taste(taste);
        }
        const b = await beobachtet(seite);
        // Boxes are closed with Enter as they come; each counts.
        while (await offenerKasten(seite)) {
          await schliesse(seite, 'Enter');
        }
        assert.equal(b.toene, Number(toene), `${zeile}: tones`);
        assert.equal(b.kaesten.filter((k) => k.includes('urteil')).length, Number(kaesten), `${zeile}: verdicts`);
        assert.equal(await feld(seite), nachher, `${zeile}: field`);
      }
      // Whether the tones were heard is the sound output's matter.
      await new Promise((r) => setTimeout(r, 300));
      const { ausgaben } = await beobachtet(seite);
      assert.ok(ausgaben.length > 0, 'a sound output was made');
      if (ausgaben.some((zustand) => zustand !== 'running')) {
        t.diagnostic(
          `${browser.name}: the sound output stays "${ausgaben.join(', ')}" here (no sound device): ` +
            'the tones are counted as the page starts them, but none is heard',
        );
      }
    },
  },
  {
    name: "a wrong and a right verdict: the task's heading, the time with a decimal comma",
    async lauf(t, seite) {
      const falsch = String((ERSTE.richtig % 360) + 1);
      await tippe(seite, falsch);
      await werte(seite, () => window.stelleUhr(2345));
      await seite.taste('Enter');
      assert.deepEqual(await offenerKasten(seite), {
        art: 'kasten urteil',
        text: alsKasten(nativ('antwort', String(SAAT), '2345', falsch)),
      });
      await schliesse(seite, 'Enter');
      assert.equal(await text(seite, 'AktKursLabel'), ZWEITE.kurs);
      assert.equal(await fokus(seite), 'EndkursEdit');
      const richtig = String(ZWEITE.richtig).padStart(4, '0');
      await tippe(seite, richtig);
      await werte(seite, () => window.stelleUhr(7));
      await seite.taste('Enter');
      // A right answer's verdict is the same for every task: the native core's for the first.
      assert.deepEqual(await offenerKasten(seite), {
        art: 'kasten urteil',
        text: alsKasten(nativ('antwort', String(SAAT), '7', String(ERSTE.richtig).padStart(4, '0'))),
      });
      await schliesse(seite, 'Space');
    },
  },
  ...[
    // How a box is opened | the key that closes it | the control with the focus afterwards.
    { oeffnen: 'Enter in the field', schliessen: 'Enter', zurueck: 'EndkursEdit' },
    { oeffnen: 'a click on OK', schliessen: 'Space', zurueck: 'GoButton' },
    { oeffnen: 'Enter on "Neue Aufgabe" without its picture', schliessen: 'Escape', zurueck: 'NeuButton' },
  ].map((fall) => ({
    name: `the box after ${fall.oeffnen}: the page behind takes no input, ${fall.schliessen} closes it, the focus comes back`,
    ersetzungen: fall.zurueck === 'NeuButton' ? { [ZWEITE.datei]: { status: 404 } } : {},
    erlaubt: fall.zurueck === 'NeuButton' ? /404|Not Found/i : null,
    async lauf(t, seite) {
      if (fall.zurueck === 'EndkursEdit') {
        await seite.taste('Enter');
      } else if (fall.zurueck === 'GoButton') {
        await klicke(seite, '#GoButton');
      } else {
        await werte(seite, () => document.getElementById('NeuButton').focus());
        await seite.taste('Enter');
      }
      await warte(seite, 'the box', () => document.querySelector('dialog[open]'));
      const kasten = await offenerKasten(seite);
      assert.equal(kasten.art, fall.zurueck === 'NeuButton' ? 'kasten fehler' : 'kasten urteil');
      // Neither a click on "Neue Aufgabe" nor a typed digit reaches the window meanwhile.
      await klicke(seite, '#NeuButton');
      await seite.taste('5');
      assert.deepEqual(await offenerKasten(seite), kasten, 'the box stays open');
      await schliesse(seite, fall.schliessen);
      assert.equal(await fokus(seite), fall.zurueck, 'focus');
      assert.equal(await text(seite, 'AktKursLabel'), ZWEITE.kurs, 'one new task');
      assert.equal(await feld(seite), '', 'field');
    },
  })),
  {
    name: 'a number beyond the integers: the error box with the native text, and the drill goes on',
    async lauf(t, seite) {
      const zuGross = '2147483648';
      await tippe(seite, zuGross);
      await seite.taste('Enter');
      assert.deepEqual(await offenerKasten(seite), {
        art: 'kasten fehler',
        text: alsKasten(nativ('antwort', String(SAAT), '0', zuGross)),
      });
      await schliesse(seite, 'Enter');
      assert.equal(await fokus(seite), 'EndkursEdit');
      // The task stays, and is judged as the next answer comes.
      assert.equal(await text(seite, 'AktKursLabel'), ERSTE.kurs);
      await werte(seite, () => {
        document.getElementById('EndkursEdit').value = '';
      });
      await tippe(seite, String(ERSTE.richtig));
      await seite.taste('Enter');
      assert.match((await offenerKasten(seite))?.text ?? '', /^Richtig!\n/);
      await schliesse(seite, 'Enter');
      assert.deepEqual((await beobachtet(seite)).kaesten, ['kasten fehler', 'kasten urteil']);
    },
  },
  {
    name: 'a missing picture: the error box with the native text, the task on show, the next picture comes',
    ersetzungen: { [ERSTE.datei]: { status: 404 } },
    erlaubt: /404|Not Found/i,
    async lauf(t, seite) {
      const leer = mkdtempSync(path.join(tmpdir(), 'wendaro-browser-'));
      let nativerText;
      try {
        nativerText = execFileSync(kernNativ, ['bild', ERSTE.datei], { cwd: leer, encoding: 'utf8' });
      } finally {
        rmSync(leer, { recursive: true, force: true });
      }
      assert.doesNotMatch(nativerText, /^ok /);
      await warte(seite, 'the error box', () => document.querySelector('dialog[open]'));
      assert.deepEqual(await offenerKasten(seite), { art: 'kasten fehler', text: alsKasten(nativerText) });
      await schliesse(seite, 'Enter');
      assert.equal(await fokus(seite), 'EndkursEdit');
      assert.equal(await text(seite, 'AktKursLabel'), ERSTE.kurs);
      await neueAufgabe(seite);
      assert.equal(await text(seite, 'AktKursLabel'), ZWEITE.kurs);
      gleichesBild(await leinwand(seite), djpegVon(ZWEITE.datei), ZWEITE.datei);
      assert.deepEqual((await beobachtet(seite)).kaesten, ['kasten fehler']);
    },
  },
  {
    name: 'a phone\'s keypad over the page (the visual viewport shrinks): the field and "OK" stay above it',
    groesse: { breite: 360, hoehe: 640 },
    tastatur: true,
    async lauf(t, seite) {
      assert.equal(await werte(seite, () => document.getElementById('fenster').className), 'spalte');
      await klicke(seite, '#EndkursEdit');
      const orte = () =>
        werte(seite, () =>
          ['EndkursEdit', 'GoButton'].map((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return { id, oben: r.top, unten: r.bottom };
          }),
        );
      // A keypad that covers all of the answer's row but its first ten pixels.
      const [feld] = await orte();
      const frei = Math.round(feld.oben) + 10;
      await werte(seite, (px) => window.verdecke(px), (await werte(seite, () => innerHeight)) - frei);
      for (const { id, oben, unten } of await orte()) {
        assert.ok(oben >= 0 && unten <= frei, `${id} (${oben}..${unten}) above the keypad (0..${frei})`);
      }
      assert.equal(await fokus(seite), 'EndkursEdit');
      await tippe(seite, String(ERSTE.richtig));
      await seite.taste('Enter');
      assert.match((await offenerKasten(seite))?.text ?? '', /^Richtig!\n/);
      await schliesse(seite, 'Enter');
      // The keypad gone, the page loses the room it had below.
      await werte(seite, () => window.verdecke(0));
      assert.equal(await werte(seite, () => document.body.style.paddingBottom), '');
    },
  },
  {
    name: 'offline after one visit: with the server gone, the page, a task, its picture and a verdict',
    // The first visit's page may still be fetching pictures ahead as the server goes; the page
    // lets such a fetch fail, to be tried again when its task comes, but Firefox reports it.
    erlaubt: /^Error: Failed to load .*\/img\/[^/]+\.jpg.*ServiceWorker/,
    async lauf(t, seite, { server, basis }) {
      await warte(seite, 'the service worker', () => navigator.serviceWorker?.controller);
      server.schliesse();
      await seite.geheZu(basis);
      await warte(seite, 'the window without the server', () =>
        document.documentElement.hasAttribute('data-bereit'),
      );
      assert.equal(await text(seite, 'AktKursLabel'), ERSTE.kurs);
      gleichesBild(await leinwand(seite), djpegVon(ERSTE.datei), ERSTE.datei);
      await tippe(seite, String(ERSTE.richtig));
      await seite.taste('Enter');
      assert.match((await offenerKasten(seite))?.text ?? '', /^Richtig!\n/);
      await schliesse(seite, 'Enter');
      assert.equal(await text(seite, 'AktKursLabel'), ZWEITE.kurs);
    },
  },
];

test(`${motor}: the engine and what its driver cannot do here`, async (t) => {
  t.diagnostic(`${browser.name} ${browser.version}`);
  for (const grenze of browser.grenzen) {
    t.diagnostic(`${browser.name}: ${grenze}`);
  }
});

for (const fall of FAELLE) {
  test(`${motor}: ${fall.name}`, async (t) => {
    const { seite, server, basis } = await oeffne(fall);
    try {
      await fall.lauf(t, seite, { server, basis });
      // No uncaught error and no console error, as the page itself and, where it can, the
      // driver heard them; warnings are told.
      const b = await beobachtet(seite);
      assert.deepEqual(b.fehler, [], 'uncaught errors');
      assert.deepEqual(b.konsole.filter((k) => k.art === 'error'), [], 'console errors');
      const gemeldet = seite.meldungen().filter((m) => !(fall.erlaubt && fall.erlaubt.test(m.text)));
      assert.deepEqual(gemeldet.filter((m) => m.art === 'error' || m.art === 'uncaught'), [], 'errors the driver heard');
      for (const m of [...b.konsole, ...gemeldet].filter((k) => k.art.startsWith('warn'))) {
        t.diagnostic(`${browser.name}: console warning: ${m.text}`);
      }
    } finally {
      for (const hinweis of browser.hinweise.splice(0)) {
        t.diagnostic(`${browser.name}: ${hinweis}`);
      }
      await seite.schliesse();
      server.schliesse();
    }
  });
}
