// The browser page, driven in Debian's Chromium with Playwright: the site as script/web builds
// it, served under a sub-path by the tests' small server (gemeinsam.mjs), which can also withhold
// or spoil a picture.
// The native core (kern_nativ, zugangstexte, fensterdaten) says what the page must show; djpeg
// decodes the pictures to compare with. The environment names them: WENDARO_SITE, KERN_NATIV,
// ZUGANGSTEXTE, FENSTERDATEN, DJPEG.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { starteChromium } from './chromium.mjs';
import { geteilteTastentabelle } from './tasten.mjs';
import {
  aufgaben,
  djpegVon,
  fakten,
  fuelle,
  geschirmt,
  gleichesBild,
  kernNativ,
  leinwandAus,
  leinwandImBrowser,
  muster,
  SAAT,
  site,
  starteServer,
  stehtWieLayout,
  zeilen,
  zeitFuer,
} from './gemeinsam.mjs';

const zugangstexte = process.env.ZUGANGSTEXTE;

// ---- The server: the site under /wendaro/seite/, with pictures withheld or spoilt on demand ---

const PFAD = '/wendaro/seite/';
// Path below PFAD -> { status, body, typ } instead of the site's file.
const ersetzt = new Map();
const anfragen = [];
let server;
let basis;
let browser;

before(async () => {
  server = await starteServer(PFAD, { ersetzt, anfragen });
  basis = server.basis;
  browser = await starteChromium();
});

after(async () => {
  await browser?.close();
  server?.schliesse();
});

// ---- A page -----------------------------------------------------------------------------------

// Opens the page with the clock's date fixed at the seed's time of day (so the tasks are known);
// `pausiert` stops the page's clock as well, to move it by hand. Tones and boxes are noted from
// outside the page: every tone started and every dialog shown.
async function oeffne({ saat = SAAT, dpr = 1, pausiert = false, ersetzungen = {}, vorher, bilderHalten, bilderLangsam } = {}) {
  ersetzt.clear();
  for (const [datei, e] of Object.entries(ersetzungen)) {
    ersetzt.set(datei, e);
  }
  const kontext = await browser.newContext({
    viewport: { width: 800, height: 600 },
    deviceScaleFactor: dpr,
    permissions: ['clipboard-read', 'clipboard-write'],
  });
  if (pausiert) {
    await kontext.clock.install({ time: zeitFuer(saat) });
    await kontext.clock.pauseAt(zeitFuer(saat));
  } else {
    await kontext.clock.setFixedTime(zeitFuer(saat));
  }
  await kontext.addInitScript(() => {
    window.beobachtet = { toene: [], kaesten: [], synchron: [] };
    // Every synchronous request the page makes; it makes none.
    const oeffne = XMLHttpRequest.prototype.open;
    XMLHttpRequest.prototype.open = function (methode, url, asynchron = true, ...rest) {
      if (!asynchron) {
        window.beobachtet.synchron.push(String(url));
      }
      return oeffne.call(this, methode, url, asynchron, ...rest);
    };
    const starte = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...a) {
      window.beobachtet.toene.push(this.frequency.value);
      return starte.apply(this, a);
    };
    const zeige = HTMLDialogElement.prototype.showModal;
    HTMLDialogElement.prototype.showModal = function () {
      window.beobachtet.kaesten.push(this.className);
      return zeige.call(this);
    };
  });
  if (vorher) {
    await kontext.addInitScript(vorher);
  }
  if (bilderHalten) {
    // The pictures come only once the promise settles.
    await kontext.route('**/img/*.jpg', async (weg) => {
      await bilderHalten;
      await weg.continue();
    });
  }
  if (bilderLangsam) {
    // Each picture comes that many milliseconds late.
    await kontext.route('**/img/*.jpg', async (weg) => {
      await new Promise((r) => setTimeout(r, bilderLangsam));
      await weg.continue();
    });
  }
  const seite = await kontext.newPage();
  const fehler = [];
  seite.on('pageerror', (e) => fehler.push(e));
  await seite.goto(basis);
  // With its pictures held the window stands, but its first task waits for its picture.
  await seite.waitForSelector(bilderHalten ? '#EndkursEdit:focus' : 'html[data-bereit]', { state: 'attached' });
  return { kontext, seite, fehler };
}

const text = (seite, id) => seite.locator(`#${id}`).textContent();
const beobachtet = (seite) => seite.evaluate(() => structuredClone(window.beobachtet));
const offenerKasten = (seite) =>
  seite.evaluate(() => {
    const d = document.querySelector('dialog[open]');
    return d ? { art: d.className, text: d.querySelector('.text').innerText } : null;
  });
const fokus = (seite) => seite.evaluate(() => document.activeElement?.id ?? '');

// Closes the open box with a key and waits until it is gone and the handler that opened it has
// gone on.
async function schliesse(seite, taste) {
  const kasten = await seite.$('dialog[open]');
  await seite.keyboard.press(taste);
  await seite.waitForFunction((k) => !k.isConnected, kasten);
}

// "Neue Aufgabe", with the canvas emptied first, so that what it shows next is the new picture.
async function neueAufgabe(seite) {
  await seite.evaluate(() => {
    document.querySelector('#Kursbild canvas').width = 0;
  });
  await seite.click('#NeuButton');
}

// The canvas's pixels once it shows a picture: width, height, RGBA bytes.
async function leinwand(seite) {
  await seite.waitForFunction(() => document.querySelector('#Kursbild canvas').width > 0);
  return leinwandAus(await seite.evaluate(leinwandImBrowser));
}

// Waits until the server was asked for `pfad`.
async function aufAnfrage(pfad) {
  for (let i = 0; i < 100 && !anfragen.includes(pfad); ++i) {
    await new Promise((r) => setTimeout(r, 50));
  }
  assert.ok(anfragen.includes(pfad), `${pfad} was not asked for`);
}

// ---- The tests --------------------------------------------------------------------------------

test('the site: one origin, German, the caption as title, the icon; the first task from the seed', async () => {
  anfragen.length = 0;
  const { kontext, seite, fehler } = await oeffne();
  try {
    assert.equal(await seite.title(), fakten.kCaption);
    assert.equal(await seite.getAttribute('html', 'lang'), 'de');
    const symbol = await seite.evaluate(() => document.querySelector('link[rel=icon]').href);
    const antwort = await seite.request.get(symbol);
    assert.equal(antwort.status(), 200);
    assert.match(antwort.headers()['content-type'], /^image\//);
    // Everything the page loaded came from its own folder.
    const fremd = anfragen.filter((p) => !p.startsWith(PFAD));
    assert.deepEqual(fremd, []);
    const [erste] = aufgaben(SAAT, 1);
    assert.equal(await text(seite, 'AktKursLabel'), erste.kurs);
    assert.equal(await fokus(seite), 'EndkursEdit');
    assert.deepEqual(fehler, []);
  } finally {
    await kontext.close();
  }
});

test('the same tasks from the same seed as the native engine', async () => {
  const soll = aufgaben(SAAT, 25);
  const { kontext, seite } = await oeffne();
  try {
    const ist = [];
    for (let i = 0; i < soll.length; ++i) {
      if (i > 0) {
        await seite.click('#NeuButton');
      }
      ist.push({ kurs: await text(seite, 'AktKursLabel'), wendung: await text(seite, 'AndersKurslabel') });
    }
    assert.deepEqual(ist, soll.map(({ kurs, wendung }) => ({ kurs, wendung })));
  } finally {
    await kontext.close();
  }
});

test("the task's picture in the canvas is djpeg's decoding of its file", async () => {
  const soll = aufgaben(SAAT, 4);
  const { kontext, seite } = await oeffne();
  try {
    for (const [i, aufgabe] of soll.entries()) {
      if (i > 0) {
        await neueAufgabe(seite);
      }
      gleichesBild(await leinwand(seite), djpegVon(aufgabe.datei), aufgabe.datei);
    }
  } finally {
    await kontext.close();
  }
});

// The page's own rows, in Playwright's names: text:X is X typed without a key of its own, as a
// phone's keyboard or an input method types it; "Fenster" is the window with none of its
// controls focused; Tab goes round the four controls.
const SEITENTASTEN = `
EndkursEdit | 123 | text:ä text:x text:7                                     | 2  | 0 | 1237
EndkursEdit | 30  | Shift+Tab Shift+Tab Shift+Tab Space                      | 0  | 1 |
CheckBox1   | 30  | Tab Enter                                                | 1  | 1 |
Fenster     | 30  | Enter                                                    | 0  | 1 |
`;

test('the key table: digits in, other characters refused with one beep each, pasting unfiltered', async () => {
  const tabelle = [
    ...geteilteTastentabelle(),
    ...zeilen(SEITENTASTEN).map((zeile) => {
      const [element, vorher, tasten, toene, kaesten, nachher] = zeile.split('|').map((t) => t.trim());
      return { element, vorher, tasten: tasten.split(/\s+/), toene, kaesten, nachher };
    }),
  ];
  assert.ok(tabelle.length > 30);
  const { kontext, seite } = await oeffne();
  try {
    for (const { element, vorher, tasten, toene, kaesten, nachher } of tabelle) {
      const zeile = `${element} | ${vorher} | ${tasten.join(' ')}`;
      await seite.fill('#EndkursEdit', vorher);
      await seite.evaluate(async (id) => {
        // Written before the keys, or a paste may still find the last row's copy.
        await navigator.clipboard.writeText('7x');
        const f = document.getElementById('EndkursEdit');
        f.setSelectionRange(f.value.length, f.value.length);
        if (id === 'Fenster') {
          document.activeElement.blur();
        } else {
          document.getElementById(id).focus();
        }
        window.beobachtet.toene.length = 0;
        window.beobachtet.kaesten.length = 0;
      }, element);
      for (const taste of tasten) {
        if (taste.startsWith('text:')) {
          await seite.keyboard.insertText(taste.slice(5));
        } else {
          await seite.keyboard.press(taste);
        }
      }
      const b = await beobachtet(seite);
      // Boxes are closed with Enter as they come; each counts.
      while (await offenerKasten(seite)) {
        await schliesse(seite, 'Enter');
      }
      assert.equal(b.toene.length, Number(toene), `${zeile}: tones`);
      assert.equal(b.kaesten.filter((k) => k.includes('urteil')).length, Number(kaesten), `${zeile}: verdicts`);
      assert.equal(await seite.inputValue('#EndkursEdit'), nachher, `${zeile}: field`);
    }
  } finally {
    await kontext.close();
  }
});

test("a verdict names the task's heading, and the time with a decimal comma", async () => {
  const [erste, zweite] = aufgaben(SAAT, 2);
  const { kontext, seite } = await oeffne({ pausiert: true });
  try {
    const falsch = String((erste.richtig % 360) + 1);
    await seite.fill('#EndkursEdit', falsch);
    await kontext.clock.runFor(2345);
    await seite.press('#EndkursEdit', 'Enter');
    assert.deepEqual(await offenerKasten(seite), {
      art: 'kasten urteil',
      text: fuelle(fakten.kUrteilFalsch, { Kurs: erste.richtig, Zeit: '2,345' }),
    });
    await schliesse(seite, 'Enter');
    assert.equal(await text(seite, 'AktKursLabel'), zweite.kurs);
    await seite.fill('#EndkursEdit', String(zweite.richtig).padStart(4, '0'));
    await kontext.clock.runFor(7);
    await seite.press('#EndkursEdit', 'Enter');
    assert.deepEqual(await offenerKasten(seite), {
      art: 'kasten urteil',
      text: fuelle(fakten.kUrteilRichtig, { Zeit: ',007' }),
    });
  } finally {
    await kontext.close();
  }
});

// How a box is opened | the key that closes it | the control with the focus afterwards.
const KAESTEN = [
  { oeffnen: 'Enter im Feld', schliessen: 'Enter', zurueck: 'EndkursEdit' },
  { oeffnen: 'Klick auf OK', schliessen: 'Space', zurueck: 'GoButton' },
  { oeffnen: 'Neue Aufgabe ohne Bild', schliessen: 'Escape', zurueck: 'NeuButton' },
];

test('the boxes: Enter, Space and Esc close them, the page behind takes no input, the focus comes back', async () => {
  const [erste, zweite] = aufgaben(SAAT, 2);
  assert.notEqual(erste.datei, zweite.datei);
  for (const fall of KAESTEN) {
    const fehlt = fall.oeffnen === 'Neue Aufgabe ohne Bild';
    const { kontext, seite } = await oeffne({
      ersetzungen: fehlt ? { [zweite.datei]: { status: 404 } } : {},
    });
    try {
      if (fall.oeffnen === 'Enter im Feld') {
        await seite.press('#EndkursEdit', 'Enter');
      } else if (fall.oeffnen === 'Klick auf OK') {
        await seite.click('#GoButton');
      } else {
        await seite.focus('#NeuButton');
        await seite.keyboard.press('Enter');
      }
      // A picture's error box opens once the page has asked the server for it.
      await seite.waitForSelector('dialog[open]');
      const kasten = await offenerKasten(seite);
      assert.equal(kasten?.art, fehlt ? 'kasten fehler' : 'kasten urteil', fall.oeffnen);
      // Neither a click on "Neue Aufgabe" nor a typed digit reaches the window meanwhile.
      const neu = await seite.locator('#NeuButton').boundingBox();
      await seite.mouse.click(neu.x + neu.width / 2, neu.y + neu.height / 2);
      await seite.keyboard.type('5');
      assert.ok(await offenerKasten(seite), `${fall.oeffnen}: the box stays open`);
      await schliesse(seite, fall.schliessen);
      assert.equal(await offenerKasten(seite), null, `${fall.oeffnen}: ${fall.schliessen} closes it`);
      assert.equal(await fokus(seite), fall.zurueck, `${fall.oeffnen}: focus`);
      assert.equal(await text(seite, 'AktKursLabel'), zweite.kurs, `${fall.oeffnen}: one new task`);
      assert.equal(await seite.inputValue('#EndkursEdit'), '', `${fall.oeffnen}: field`);
    } finally {
      await kontext.close();
    }
  }
});

// A picture withheld or spoilt: the error box says what the native core says of the same bytes,
// and the drill goes on.
function mitUmbenannterQuantisierung(jpeg) {
  const kopie = Buffer.from(jpeg);
  for (let i = 2; i + 4 < kopie.length; ) {
    const marke = kopie[i + 1];
    const laenge = kopie.readUInt16BE(i + 2);
    if (marke === 0xdb) {
      kopie[i + 4] = (kopie[i + 4] & 0xf0) | 2; // table 0 becomes table 2; table 0 is then missing
      return kopie;
    }
    i += 2 + laenge;
  }
  throw new Error('no quantisation table');
}

test('a missing or broken picture: the error box with the native text, and the drill goes on', async () => {
  const [erste, zweite] = aufgaben(SAAT, 2);
  assert.notEqual(erste.datei, zweite.datei);
  const arbeit = mkdtempSync(path.join(tmpdir(), 'wendaro-web-'));
  try {
    const original = readFileSync(path.join(site, erste.datei));
    const faelle = [
      { name: 'fehlt', ersetzung: { status: 404 } },
      { name: 'kein JPEG', ersetzung: { status: 200, body: Buffer.from('kein JPEG'), typ: 'image/jpeg' } },
      {
        name: 'Tabelle fehlt',
        ersetzung: { status: 200, body: mitUmbenannterQuantisierung(original), typ: 'image/jpeg' },
      },
    ];
    for (const fall of faelle) {
      // The native core reads the same bytes under the same name from a folder of its own.
      rmSync(path.join(arbeit, 'img'), { recursive: true, force: true });
      if (fall.ersetzung.body) {
        mkdirSync(path.join(arbeit, 'img'));
        writeFileSync(path.join(arbeit, erste.datei), fall.ersetzung.body);
      }
      const nativerText = execFileSync(kernNativ, ['bild', erste.datei], { cwd: arbeit, encoding: 'utf8' }).trim();
      assert.doesNotMatch(nativerText, /^ok /, fall.name);

      const { kontext, seite } = await oeffne({ ersetzungen: { [erste.datei]: fall.ersetzung } });
      try {
        await seite.waitForSelector('dialog[open]');
        assert.deepEqual(await offenerKasten(seite), { art: 'kasten fehler', text: nativerText }, fall.name);
        await schliesse(seite, 'Enter');
        // The task is on show all the same, and the next one comes with its picture.
        assert.equal(await text(seite, 'AktKursLabel'), erste.kurs, fall.name);
        await neueAufgabe(seite);
        assert.equal(await text(seite, 'AktKursLabel'), zweite.kurs, fall.name);
        gleichesBild(await leinwand(seite), djpegVon(zweite.datei), zweite.datei);
        assert.equal(await offenerKasten(seite), null, fall.name);
        const b = await beobachtet(seite);
        assert.deepEqual(b.kaesten, ['kasten fehler'], fall.name);
      } finally {
        await kontext.close();
      }
    }
  } finally {
    rmSync(arbeit, { recursive: true, force: true });
  }
});

test('a picture missing for a later task: its error box when that task comes, not before, and no synchronous request', async () => {
  const liste = aufgaben(SAAT, 40);
  const k = liste.findIndex((a) => a.datei !== liste[0].datei);
  const fehlend = liste[k].datei;
  const j = liste.findIndex((a, i) => i > k && a.datei !== fehlend);
  assert.ok(k > 0 && j > k, 'the seed brings another picture, and one more after it');
  const leer = mkdtempSync(path.join(tmpdir(), 'wendaro-web-'));
  const nativerText = execFileSync(kernNativ, ['bild', fehlend], { cwd: leer, encoding: 'utf8' }).trim();
  rmSync(leer, { recursive: true });
  assert.match(nativerText, new RegExp(`^Datei ${fehlend} kann nicht geöffnet werden\\.`));

  anfragen.length = 0;
  const { kontext, seite, fehler } = await oeffne({ ersetzungen: { [fehlend]: { status: 404 } } });
  try {
    // The first task shows its picture; the missing one was asked for ahead, and nothing said so.
    gleichesBild(await leinwand(seite), djpegVon(liste[0].datei), liste[0].datei);
    await aufAnfrage(PFAD + fehlend);
    assert.equal(await offenerKasten(seite), null);
    for (let i = 1; i < k; ++i) {
      await seite.click('#NeuButton');
    }
    assert.equal(await offenerKasten(seite), null);
    // Its task comes: the error box with the file's name, and the task on show all the same.
    await seite.click('#NeuButton');
    await seite.waitForSelector('dialog[open]');
    assert.deepEqual(await offenerKasten(seite), { art: 'kasten fehler', text: nativerText });
    await schliesse(seite, 'Enter');
    assert.equal(await text(seite, 'AktKursLabel'), liste[k].kurs);
    // The drill goes on: each task of the missing picture says so again, and the next task with
    // another picture shows it.
    for (let i = k + 1; i < j; ++i) {
      await seite.click('#NeuButton');
      await seite.waitForSelector('dialog[open]');
      await schliesse(seite, 'Enter');
    }
    await neueAufgabe(seite);
    gleichesBild(await leinwand(seite), djpegVon(liste[j].datei), liste[j].datei);
    assert.equal(await text(seite, 'AktKursLabel'), liste[j].kurs);
    const b = await beobachtet(seite);
    assert.deepEqual(b.kaesten, Array(j - k).fill('kasten fehler'));
    assert.deepEqual(b.synchron, []);
    assert.deepEqual(fehler, []);
  } finally {
    await kontext.close();
  }
});

test('keys typed while the pictures are on their way go in: filtered, in order', async () => {
  let lassen;
  const bilderHalten = new Promise((r) => {
    lassen = r;
  });
  const { kontext, seite, fehler } = await oeffne({ bilderHalten });
  try {
    assert.equal(await fokus(seite), 'EndkursEdit');
    await seite.keyboard.type('1x2');
    await seite.keyboard.press('Backspace');
    await seite.keyboard.type('3');
    // The window takes typing as soon as the core has it, through the key filter.
    await seite.waitForFunction(() => document.getElementById('EndkursEdit').value === '13');
    lassen();
    gleichesBild(await leinwand(seite), djpegVon(aufgaben(SAAT, 1)[0].datei), 'the first picture');
    await seite.waitForFunction(() => document.getElementById('EndkursEdit').value === '13');
    assert.deepEqual((await beobachtet(seite)).toene.length, 1, 'one tone, for the x');
    assert.deepEqual(fehler, []);
  } finally {
    await kontext.close();
  }
});

test('Enter twice on a focused "Neue Aufgabe" with slow pictures: two new tasks, as two clicks give', async () => {
  const liste = aufgaben(SAAT, 5);
  const { kontext, seite, fehler } = await oeffne({ bilderLangsam: 400 });
  try {
    assert.equal(await text(seite, 'AktKursLabel'), liste[0].kurs);
    await seite.focus('#NeuButton');
    await seite.keyboard.press('Enter');
    await seite.keyboard.press('Enter');
    await seite.waitForFunction((kurs) => document.getElementById('AktKursLabel').textContent === kurs, liste[2].kurs);
    await seite.keyboard.press('Space');
    await seite.click('#NeuButton');
    await seite.waitForFunction((kurs) => document.getElementById('AktKursLabel').textContent === kurs, liste[4].kurs);
    gleichesBild(await leinwand(seite), djpegVon(liste[4].datei), liste[4].datei);
    assert.equal(await offenerKasten(seite), null);
    assert.deepEqual(fehler, []);
  } finally {
    await kontext.close();
  }
});

test('a box closed back onto "OK": the next task is announced a moment after the focus is back', async () => {
  const { kontext, seite } = await oeffne();
  try {
    // When the live region first holds a task, counted from when the box went.
    await seite.evaluate(() => {
      window.ansageNach = null;
      let zu = null;
      new MutationObserver(() => {
        if (!document.querySelector('dialog') && zu === null) {
          zu = performance.now();
        }
      }).observe(document.body, { childList: true });
      new MutationObserver(() => {
        if (zu !== null && window.ansageNach === null && document.getElementById('ansage').textContent !== '') {
          window.ansageNach = performance.now() - zu;
        }
      }).observe(document.getElementById('ansage'), { childList: true, subtree: true });
    });
    await seite.keyboard.press('Tab');
    assert.equal(await fokus(seite), 'GoButton');
    await seite.keyboard.press('Enter');
    await seite.waitForSelector('dialog[open]');
    await schliesse(seite, 'Enter');
    assert.equal(await fokus(seite), 'GoButton');
    await seite.waitForFunction(() => window.ansageNach !== null);
    const nach = await seite.evaluate(() => window.ansageNach);
    assert.ok(nach >= 200, `announced ${nach.toFixed(0)} ms after the box closed`);
  } finally {
    await kontext.close();
  }
});

test("an error of the page's own code goes to the error box, and the drill goes on", async () => {
  const { kontext, seite } = await oeffne({
    vorher: () => {
      window.AudioContext = function () {
        throw new Error('kein Ton');
      };
    },
  });
  try {
    await seite.press('#EndkursEdit', 'a');
    // The beep's tone comes after the frame that shows the key's effect, its failure with it.
    await seite.waitForSelector('dialog[open]');
    assert.deepEqual(await offenerKasten(seite), { art: 'kasten fehler', text: 'Error: kein Ton.' });
    await schliesse(seite, 'Escape');
    assert.equal(await fokus(seite), 'EndkursEdit');
    await seite.keyboard.type('42');
    assert.equal(await seite.inputValue('#EndkursEdit'), '42');
  } finally {
    await kontext.close();
  }
});

// The accessibility tree as Chromium hands it to screen readers.
async function zugang(kontext, seite, selektor) {
  const cdp = await kontext.newCDPSession(seite);
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: selektor });
  const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
  const knoten = nodes[0];
  const eigenschaften = Object.fromEntries((knoten.properties ?? []).map((e) => [e.name, e.value.value]));
  await cdp.detach();
  return {
    rolle: knoten.role?.value,
    name: knoten.name?.value ?? '',
    beschreibung: knoten.description?.value ?? '',
    ...eigenschaften,
  };
}

test('the accessibility tree: names and descriptions, the live region, the dialogs', async () => {
  const { kontext, seite } = await oeffne();
  try {
    // Every control says what the core's description of the window says for the task on show;
    // a label is text, heard as it stands, with no name of its own (its role takes none).
    const arten = new Map(fakten.kSteuerelemente.map((name) => [name, fakten.kArt[name]]));
    const pruefe = async () => {
      const kurs = await text(seite, 'AktKursLabel');
      const wendung = await text(seite, 'AndersKurslabel');
      for (const zeile of zeilen(execFileSync(zugangstexte, [kurs, wendung], { encoding: 'utf8' }))) {
        const [name, zugangName, beschreibung] = zeile.split('\t');
        const knoten = await zugang(kontext, seite, `#${name}`);
        if (arten.get(name) === 'Label') {
          assert.equal(await seite.getAttribute(`#${name}`, 'aria-label'), null, `${name}: no name of its own`);
          assert.equal(knoten.name, '', `${name}: name`);
          assert.notEqual(await text(seite, name), '', `${name}: text`);
        } else {
          assert.equal(knoten.name, zugangName, `${name}: name`);
        }
        assert.equal(knoten.beschreibung, beschreibung ?? '', `${name}: description`);
      }
      return (await zugang(kontext, seite, '#EndkursEdit')).beschreibung;
    };
    // The page's one heading, of level one, is the window's caption.
    const ueberschrift = await zugang(kontext, seite, 'h1');
    assert.deepEqual([ueberschrift.rolle, ueberschrift.level, ueberschrift.name], ['heading', 1, fakten.kCaption]);
    assert.equal(await seite.locator('h1, h2, h3, h4, h5, h6').count(), 1);
    const feld = await zugang(kontext, seite, '#EndkursEdit');
    assert.equal(feld.rolle, 'textbox');
    assert.equal(feld.focused, true);
    // With the turn as text, every label is there to hear.
    await seite.click('#CheckBox1');
    await pruefe();
    // The first task is not announced: the field, focused, says it.
    const ansage = await zugang(kontext, seite, '#ansage');
    assert.equal(ansage.live, 'polite');
    assert.equal(await seite.locator('#ansage').textContent(), '');

    // A new task by "Neue Aufgabe" is announced once, as the field's description names it.
    await seite.click('#NeuButton');
    const aufgabe = await pruefe();
    assert.equal(await seite.locator('#ansage').innerText(), aufgabe);
    assert.equal(await seite.locator('#ansage > *').count(), 1);

    // The verdict box: a modal dialog named by the title, its text its description and news of
    // its live body.
    await seite.press('#EndkursEdit', 'Enter');
    const kasten = await zugang(kontext, seite, 'dialog[open]');
    assert.equal(kasten.rolle, 'dialog');
    assert.equal(kasten.name, fakten.kTitel);
    assert.match(kasten.beschreibung, new RegExp(`^${muster(fakten.kUrteilFalsch, { Kurs: '\\d+', Zeit: '\\d*,\\d{3}' }, ' ')}$`));
    assert.equal(kasten.modal, true);
    assert.equal((await zugang(kontext, seite, 'dialog[open] .koerper')).live, 'assertive');
    const knopf = await zugang(kontext, seite, 'dialog[open] button');
    assert.equal(knopf.focused, true);
    await schliesse(seite, 'Enter');
    // The next task is announced a moment after the focus is back, and the field, focused again,
    // keeps it to itself meanwhile.
    await seite.waitForFunction(() => document.querySelector('#ansage').innerText !== '');
    const neu = await seite.locator('#ansage').innerText();
    assert.notEqual(neu, aufgabe);
    assert.equal((await zugang(kontext, seite, '#EndkursEdit')).beschreibung, '');
    await seite.focus('#GoButton');
    assert.equal(await pruefe(), neu);
  } finally {
    await kontext.close();
  }
});

test("1x and 2x device pixels: the layout's places, and the picture's pixels grown whole", async () => {
  const [erste] = aufgaben(SAAT, 1);
  for (const dpr of [1, 2]) {
    const { kontext, seite } = await oeffne({ dpr });
    try {
      await leinwand(seite);
      // The turn as text too, so that every control is on show.
      await seite.click('#CheckBox1');
      await stehtWieLayout(seite, ` at ${dpr}x`);
      // What the screen shows of the picture area: each picture pixel as dpr x dpr device pixels.
      gleichesBild(await geschirmt(seite, '#Kursbild'), djpegVon(erste.datei), `${erste.datei} at ${dpr}x`, dpr);
    } finally {
      await kontext.close();
    }
  }
});
