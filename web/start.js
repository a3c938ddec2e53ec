// The page's entry: loads the core (wendaro.js, the core compiled to WebAssembly), takes over the
// window the page carries (written from the core's layout by the build), hands the core the page
// and, from the first task on, keeps the site with a service worker. Every rule (which key does
// what, which character passes, what a box says) is the core's. Should the core not load, the
// page says why in German (#startfehler in index.html), never the toolchain's English.

import { holeVoraus, kursbilder } from './bilder.js';
import {
  beschrifteKaesten,
  bereiteTonVor,
  ersterKasten,
  kasten,
  naechsterSchritt,
  notkasten,
  piep,
} from './dialoge.js';
import {
  Kerntext,
  erzeugeProgramm,
  kern,
  meldeFehler,
  meldungVon,
  modul,
  programm,
  setzeModul,
  sicher,
} from './fehlergrenze.js';
import * as steuerelemente from './steuerelemente.js';
import { bindeTasten } from './tasten.js';
import { alsBytes, alsText } from './zeichensatz.js';
import { ankuendigen, halteZurueck, lassLos, setzeZugang } from './zugang.js';

const { fensterElement, tabFolge } = steuerelemente;

// From here on this script tells why the start failed; index.html's own watch ends.
document.documentElement.dataset.start = '';

// What the core asks of the page (web/Seite.h); its texts are Windows-1252 bytes.
const seite = {
  setzeText(index, bytes) {
    steuerelemente.setzeText(index, alsText(bytes));
  },
  liesText(index) {
    return alsBytes(steuerelemente.liesText(index));
  },
  leereText: steuerelemente.leereText,
  zeige: steuerelemente.zeige,
  angehakt: steuerelemente.angehakt,
  setzeZugang(index, name, beschreibung) {
    // A label is named by what it shows; a name of its own would need a role that takes one.
    if (!steuerelemente.istBeschriftung(index)) {
      setzeZugang(steuerelemente.element(index), alsText(name), alsText(beschreibung));
    }
  },
  kuendigeAn(bytes, zurueckhalten) {
    ankuendigen(alsText(bytes), zurueckhalten >= 0 ? steuerelemente.element(zurueckhalten) : null);
  },
  piep() {
    piep(meldeFehler);
  },
  bildGeaendert: steuerelemente.bildGeaendert,
  zeichneBild: steuerelemente.zeichneBild,
  // Settles with the control the focus came back to, -1 for another element, null for none.
  oeffneKasten(art, zeilen) {
    return kasten(art, zeilen.map(alsText)).then((fokus) => (fokus ? steuerelemente.indexVon(fokus) : null));
  },
  bildschirmTiefe() {
    return screen.colorDepth;
  },
};

bereiteTonVor();

// Where an on-screen keyboard covers the page instead of making it shorter (WebKit ignores the
// viewport's interactive-widget), the column keeps the answer field and its button in the part
// the keyboard leaves: the page gets room below as high as the keyboard, and scrolls up as far as
// they need. The visual viewport is that part; zoomed in, the user moves it.
function halteAntwortSichtbar(liste) {
  const sicht = window.visualViewport;
  if (!sicht) {
    return;
  }
  const ereignis = modul.Ereignis;
  const ziele = liste
    .map((s, index) => (s.ereignis === ereignis.Endkurs || s.ereignis === ereignis.GoButtonClick ? index : -1))
    .filter((index) => index >= 0)
    .map(steuerelemente.element);
  const passe = () => {
    const verdeckt = sicht.scale === 1 ? Math.max(0, window.innerHeight - sicht.offsetTop - sicht.height) : 0;
    document.body.style.paddingBottom = verdeckt > 0 ? `${verdeckt}px` : '';
    if (verdeckt === 0 || !fensterElement.classList.contains('spalte') || !ziele.includes(document.activeElement)) {
      return;
    }
    const unten = Math.max(...ziele.map((e) => e.getBoundingClientRect().bottom));
    const frei = sicht.offsetTop + sicht.height;
    if (unten > frei) {
      window.scrollBy(0, unten - frei + RAND_UEBER_TASTATUR);
    }
  };
  sicht.addEventListener('resize', () => sicher(passe));
}
// Room between the answer's row and the keyboard, in CSS pixels.
const RAND_UEBER_TASTATUR = 8;

// What the core handed the page at start, or its error box's text ({fehler}; null when not even
// that could be made).
function ausKern(wert) {
  if (wert === null || wert.fehler) {
    throw new Kerntext(wert === null ? '' : alsText(wert.fehler));
  }
  return wert;
}

// ---- Loading the core, and why it failed ---------------------------------------------------

const startfehler = document.getElementById('startfehler');

// The start failed for `grund`, one of the causes #startfehler names.
class Startfehler extends Error {
  constructor(grund, ursache) {
    super(grund, { cause: ursache });
    this.grund = grund;
  }
}

// Shows the start's message with the paragraph of `grund` alone.
function zeigeStartfehler(grund) {
  for (const absatz of startfehler.querySelectorAll('[data-grund]')) {
    absatz.hidden = absatz.dataset.grund !== grund;
  }
  startfehler.hidden = false;
  document.documentElement.classList.remove('startet');
}

// Why the WebAssembly did not start: it is missing or did not come, something else came in its
// stead (it does not begin as WebAssembly does), or it came cut short or damaged. Asked only once
// the start failed, with the same request; the browser's caches mostly answer it.
async function grundDesModuls(adresse) {
  let bytes;
  try {
    const antwort = await fetch(adresse, { credentials: 'same-origin' });
    if (!antwort.ok) {
      return 'wasm-fehlt';
    }
    bytes = new Uint8Array(await antwort.arrayBuffer());
  } catch {
    return 'wasm-fehlt';
  }
  if (![0x00, 0x61, 0x73, 0x6d].every((b, i) => bytes[i] === b)) {
    return 'kein-wasm';
  }
  // Whole when asked again: the first time it did not come, or not whole.
  return WebAssembly.validate(bytes) ? 'wasm-fehlt' : 'wasm-kaputt';
}

// The module from `anfrage` (a fetch's promise): compiled as its bytes arrive where the server
// sends it as WebAssembly, which that way needs; from its bytes whole where it sends another type.
async function instanziere(anfrage, importe) {
  const antwort = await anfrage;
  if (!antwort.ok) {
    throw new Error(`wendaro.wasm: ${antwort.status}`);
  }
  const typ = antwort.headers.get('Content-Type') ?? '';
  if (typ.split(';')[0].trim().toLowerCase() === 'application/wasm') {
    return WebAssembly.instantiateStreaming(antwort, importe);
  }
  return WebAssembly.instantiate(await antwort.arrayBuffer(), importe);
}

async function ladeKern() {
  if (typeof WebAssembly !== 'object') {
    throw new Startfehler('browser');
  }
  let Wendaro;
  try {
    ({ default: Wendaro } = await import('./wendaro.js'));
  } catch (fehler) {
    throw new Startfehler('kern', fehler);
  }
  // The build names the WebAssembly by its content; the page's import map knows the name.
  const adresse = (datei) => import.meta.resolve(`./${datei}`);
  const wasm = adresse('wendaro.wasm');
  // Asked for by the page's head as it came, or now.
  const anfrage = window.wendaroWasm ?? fetch(wasm, { credentials: 'same-origin' });
  let fehlgeschlagen;
  const fehlschlag = new Promise((_, nein) => {
    fehlgeschlagen = nein;
  });
  try {
    return await Promise.race([
      Wendaro({
        locateFile: adresse,
        wendaroBilder: kursbilder,
        instantiateWasm(importe, fertig) {
          instanziere(anfrage, importe).then(({ instance, module }) => fertig(instance, module), fehlgeschlagen);
          return {};
        },
      }),
      fehlschlag,
    ]);
  } catch (fehler) {
    throw new Startfehler(await grundDesModuls(wasm), fehler);
  }
}

// ---- The start -----------------------------------------------------------------------------

// The start goes in steps, each a task of its own, so that none holds the page up for long and
// the browser may paint and take input between them.
async function starte() {
  setzeModul(await ladeKern());
  // Marks for a trace of the start (the browser's performance timeline).
  performance.mark('wendaro:kern');
  await naechsterSchritt();
  const kaesten = ausKern(modul.kastenTexte());
  beschrifteKaesten(alsText(kaesten.titel), alsText(kaesten.ok));
  const liste = ausKern(modul.steuerelemente());
  steuerelemente.uebernimmFenster(liste);
  document.documentElement.classList.remove('startet');
  document.documentElement.classList.add('laeuft');
  bindeTasten(liste);
  performance.mark('wendaro:fenster');
  halteAntwortSichtbar(liste);
  await naechsterSchritt();

  // It has had the focus from the page's start: it keeps its description back until the first
  // task is posed (zugang.js).
  const ersteKontrolle = tabFolge[0];
  if (ersteKontrolle) {
    halteZurueck(ersteKontrolle);
  }
  erzeugeProgramm(seite);
  // The picture area is drawn as the window first shows, whatever the start brings.
  seite.bildGeaendert();
  // The first control in tab order has the focus, as the window opens (the page opens with it
  // there already); it gets it back after a box at start.
  ersteKontrolle?.focus();
  // Asked before the start: while the core waits for a picture, nothing else may call in.
  const bilder = ausKern(modul.kursbilder()).map(alsText);
  // The first task's picture is on its way now, the core waiting for it; the others come after.
  const start = kern(() => programm.start());
  holeVoraus(bilder);
  performance.mark('wendaro:start');
  // The window is ready once its first task is posed, its picture read, or once a box at start
  // asks for the user first.
  await Promise.race([start, ersterKasten]);
  if (ersteKontrolle) {
    lassLos(ersteKontrolle);
  }
  document.documentElement.dataset.bereit = '';
  await start;
  bewahreSeite();
}

// From the first task on, a service worker keeps the site for visits without a network (sw.js).
// Where there is none (plain http from another host, some private windows), the page stays a
// page of the network.
function bewahreSeite() {
  if (!('serviceWorker' in navigator)) {
    return;
  }
  navigator.serviceWorker.register('sw.js').catch((fehler) => {
    console.warn('sw.js:', fehler);
  });
}

starte().catch((fehler) => {
  console.error(fehler);
  if (fehler instanceof Startfehler) {
    zeigeStartfehler(fehler.grund);
  } else {
    notkasten(meldungVon(fehler));
  }
});
