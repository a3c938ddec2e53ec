// The page's entry: loads the core (wendaro.js, the core compiled to WebAssembly) with the page
// as the core sees it, takes over the window the page carries (written from the core's layout by
// the build), waits for the turn pictures the page's head asked for, starts the core and, from
// the first task on, keeps the site with a service worker. Every rule (which key does what, which
// character passes, what a box says) is the core's. Should the core not load, the page says why
// in German (#startfehler in index.html), never the toolchain's English.

import { bild, ladeBilder } from './bilder.js';
import { bereiteTonVor, ersterKasten, kasten, naechsterSchritt, notkasten, piep } from './dialoge.js';
import { kern, meldeFehler, meldungVon, setzeKern, sicher } from './fehlergrenze.js';
import * as steuerelemente from './steuerelemente.js';
import { bindeTasten } from './tasten.js';
import { ankuendigen, halteZurueck, lassLos, setzeZugang } from './zugang.js';

const { ersteKontrolle, fensterElement } = steuerelemente;

// From here on this script tells why the start failed; index.html's own watch ends.
document.documentElement.dataset.start = '';

// Settles once the core's start is over: its first task posed, or the box that came instead
// closed.
let gestartet;
const startVorbei = new Promise((fertig) => {
  gestartet = fertig;
});

// What the core asks of the page (web/seite.js, web/Seite.h), its texts as strings.
const seite = {
  setzeText: steuerelemente.setzeText,
  liesText: steuerelemente.liesText,
  leereText: steuerelemente.leereText,
  zeige: steuerelemente.zeige,
  angehakt: steuerelemente.angehakt,
  setzeZugang(index, name, beschreibung) {
    // A label is named by what it shows; a name of its own would need a role that takes one.
    if (!steuerelemente.istBeschriftung(index)) {
      setzeZugang(steuerelemente.element(index), name, beschreibung);
    }
  },
  kuendigeAn(text, zurueckhalten, nachKasten) {
    ankuendigen(text, zurueckhalten >= 0 ? steuerelemente.element(zurueckhalten) : null, nachKasten);
  },
  piep() {
    piep(meldeFehler);
  },
  bildGeaendert: steuerelemente.bildGeaendert,
  zeichneBild: steuerelemente.zeichneBild,
  // Box `nummer`: once it is closed, the core hears where the focus came back to (the control,
  // -1 another element, -2 none).
  oeffneKasten(nummer, fehler, zeilen) {
    kasten(fehler ? 'fehler' : 'urteil', zeilen).then((fokus) =>
      kern.kastenZu(nummer, fokus ? steuerelemente.indexVon(fokus) : -2),
    );
  },
  gestartet() {
    gestartet();
  },
  bild,
};

bereiteTonVor();

// Where an on-screen keyboard covers the page instead of making it shorter (WebKit ignores the
// viewport's interactive-widget), the column keeps the answer field and its button in the part
// the keyboard leaves: the page gets room below as high as the keyboard, and scrolls up as far as
// they need. The visual viewport is that part; zoomed in, the user moves it.
function halteAntwortSichtbar() {
  const sicht = window.visualViewport;
  if (!sicht) {
    return;
  }
  // The answer's row: the field and the button that submits it, marked by the build.
  const ziele = [...fensterElement.querySelectorAll('[data-antwort]')];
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
        seite,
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
  const modul = await ladeKern();
  // Marks for a trace of the start (the browser's performance timeline).
  performance.mark('wendaro:kern');
  await naechsterSchritt();
  setzeKern(modul);
  steuerelemente.uebernimmFenster();
  bindeTasten();
  halteAntwortSichtbar();
  // It has had the focus from the page's start: it keeps its description back until the first
  // task is posed (zugang.js).
  if (ersteKontrolle) {
    halteZurueck(ersteKontrolle);
  }
  kern.fenster();
  document.documentElement.classList.remove('startet');
  document.documentElement.classList.add('laeuft');
  performance.mark('wendaro:fenster');
  await ladeBilder();
  await naechsterSchritt();

  kern.start();
  // The picture area is drawn as the window first shows, whatever the start brings.
  steuerelemente.bildGeaendert();
  // The first control in tab order has the focus, as the window opens (the page opens with it
  // there already); it gets it back after a box at start.
  ersteKontrolle?.focus();
  performance.mark('wendaro:start');
  // The window is ready once its first task is posed, or once a box at start asks for the user
  // first.
  await Promise.race([startVorbei, ersterKasten]);
  if (ersteKontrolle) {
    lassLos(ersteKontrolle);
  }
  document.documentElement.dataset.bereit = '';
  await startVorbei;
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
