// The page's entry: loads the core (wendaro.js, the core compiled to WebAssembly), builds the
// window from its layout, hands the core the page, fits the window to the screen and, from the
// first task on, keeps the site with a service worker. Every rule (which key does what, which
// character passes, what a box says) is the core's.

import Wendaro from './wendaro.js';
import { beschrifteKaesten, bereiteTonVor, kasten, notkasten, piep } from './dialoge.js';
import { Kerntext, erzeugeProgramm, kern, meldungVon, modul, programm, setzeModul, sicher } from './fehlergrenze.js';
import * as steuerelemente from './steuerelemente.js';
import { bindeTasten } from './tasten.js';
import { alsBytes, alsText } from './zeichensatz.js';
import { ankuendigen, beginneAnsagen, setzeZugang } from './zugang.js';

const { fensterElement, tabFolge } = steuerelemente;

// What the core asks of the page (web/Seite.h); its texts are Windows-1252 bytes.
const seite = {
  setzeText(index, bytes) {
    steuerelemente.setzeText(index, alsText(bytes));
  },
  liesText(index) {
    return alsBytes(steuerelemente.liesText(index));
  },
  leereText: steuerelemente.leereText,
  tippe(index, bytes) {
    steuerelemente.tippe(index, alsText(bytes));
  },
  zeige: steuerelemente.zeige,
  angehakt: steuerelemente.angehakt,
  setzeZugang(index, name, beschreibung) {
    // A label is named by what it shows; a name of its own would need a role that takes one.
    if (!steuerelemente.istBeschriftung(index)) {
      setzeZugang(steuerelemente.element(index), alsText(name), alsText(beschreibung));
    }
  },
  kuendigeAn(bytes) {
    ankuendigen(alsText(bytes));
  },
  piep,
  bildGeaendert: steuerelemente.bildGeaendert,
  zeichneBild: steuerelemente.zeichneBild,
  oeffneKasten(art, bytes) {
    return kasten(art, alsText(bytes));
  },
  bildschirmTiefe() {
    return screen.colorDepth;
  },
};

bereiteTonVor();

// The desktop's window keeps its layout where it fits and is worked with a mouse; on a narrower
// screen or a touch screen the controls stand in one column (schmal.css), and the picture is
// shown at a whole number of the screen's pixels per picture pixel, the nearest to its size.
const beruehrung = matchMedia('(pointer: coarse)');
let aufloesung = null;
let fenster = null;
function passeGroesseAn() {
  const breite = fenster.clientBreite + 2;
  const spalte = beruehrung.matches || document.documentElement.clientWidth < breite;
  fensterElement.classList.toggle('spalte', spalte);
  const dpr = window.devicePixelRatio || 1;
  fensterElement.style.setProperty('--bildmass', String(Math.max(1, Math.round(dpr)) / dpr));
  // A new pixel ratio (zoom, another screen) calls again.
  aufloesung?.removeEventListener('change', passeGroesseAn);
  aufloesung = matchMedia(`(resolution: ${dpr}dppx)`);
  aufloesung.addEventListener('change', passeGroesseAn);
}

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

// Under a service worker, the pictures of its cache, by address, for the core's synchronous
// reading (pictures/Datei_web.cpp); null without one, or should it not answer within a second.
function holeVorrat() {
  const dienst = navigator.serviceWorker?.controller;
  if (!dienst) {
    return Promise.resolve(null);
  }
  return new Promise((fertig) => {
    const kanal = new MessageChannel();
    kanal.port1.onmessage = (e) => fertig(e.data instanceof Map ? e.data : null);
    setTimeout(() => fertig(null), 1000);
    dienst.postMessage('bilder', [kanal.port2]);
  });
}

async function starte() {
  // Asked for while the module loads.
  const vorrat = holeVorrat();
  setzeModul(await Wendaro());
  fenster = ausKern(modul.fenster());
  beschrifteKaesten(alsText(fenster.titel), alsText(fenster.ok));
  const liste = ausKern(modul.steuerelemente());
  document.title = alsText(fenster.caption);
  steuerelemente.baueFenster(fenster, liste);
  bindeTasten(liste);
  passeGroesseAn();
  window.addEventListener('resize', passeGroesseAn);
  beruehrung.addEventListener('change', passeGroesseAn);
  halteAntwortSichtbar(liste);

  modul.wendaroVorrat = await vorrat;
  erzeugeProgramm(seite);
  // The picture area is drawn as the window first shows, whatever the start brings.
  seite.bildGeaendert();
  // The first control in tab order has the focus as the window opens, and gets it back after a
  // box at start.
  tabFolge[0]?.focus();
  const start = kern(() => programm.start());
  // The window is up; a box at start may still be open.
  document.documentElement.dataset.bereit = '';
  await start;
  beginneAnsagen();
  bewahreSeite();
}

// From the first task on, a service worker keeps the site for visits without a network (sw.js).
// Where there is none (plain http from another host, some private windows), the page stays a
// page of the network.
function bewahreSeite() {
  if (!('serviceWorker' in navigator)) {
    return;
  }
  // The first visit: once the new worker has taken over, its pictures serve the rest of it, should
  // the network go.
  navigator.serviceWorker.addEventListener('controllerchange', async () => {
    modul.wendaroVorrat = (await holeVorrat()) ?? modul.wendaroVorrat;
  });
  navigator.serviceWorker.register('sw.js').catch((fehler) => {
    console.warn('sw.js:', fehler);
  });
}

starte().catch((fehler) => {
  console.error(fehler);
  notkasten(meldungVon(fehler));
});
