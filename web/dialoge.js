// The boxes and the tones: the verdict and the error box as modal dialogs of the page, the beep
// of a refused key and the error box's sound through Web Audio.

// ---- Tones ---------------------------------------------------------------------------------

let tonerzeuger = null;

// Starting the sound output can take a good part of a second (150 ms and more where there is no
// sound device), and the first beep mostly comes with a box, which would show that much later.
// So it is started ahead, once the user has touched the page (before that the browser would
// keep it silent), right after the frame that shows what that touch did. Should that fail, the
// first beep tries again and reports it.
export function bereiteTonVor() {
  const bereite = () => {
    try {
      tonerzeuger ??= new AudioContext();
    } catch (fehler) {
      console.warn('AudioContext:', fehler);
    }
  };
  const erstmals = () => {
    for (const art of ['keydown', 'pointerdown']) {
      removeEventListener(art, erstmals, true);
    }
    nachDemBild(bereite);
  };
  for (const art of ['keydown', 'pointerdown']) {
    addEventListener(art, erstmals, true);
  }
}

// A task of its own, after whatever the browser has queued: a message rather than a timer, which
// waits longer in the background, or for ever under a test's stopped clock.
export function naechsterSchritt() {
  return new Promise((weiter) => {
    const kanal = new MessageChannel();
    kanal.port1.onmessage = () => {
      kanal.port1.close();
      weiter();
    };
    kanal.port2.postMessage(null);
  });
}

// Runs `f` once the next frame is drawn: as a task of its own after the frame's callbacks.
function nachDemBild(f) {
  requestAnimationFrame(() => naechsterSchritt().then(f));
}

function ton(frequenz, sekunden) {
  tonerzeuger ??= new AudioContext();
  if (tonerzeuger.state === 'suspended') {
    tonerzeuger.resume();
  }
  const jetzt = tonerzeuger.currentTime;
  const schwinger = tonerzeuger.createOscillator();
  const lautstaerke = tonerzeuger.createGain();
  schwinger.type = 'sine';
  schwinger.frequency.value = frequenz;
  // Soft in and out, without a click.
  lautstaerke.gain.setValueAtTime(0.0001, jetzt);
  lautstaerke.gain.exponentialRampToValueAtTime(0.25, jetzt + 0.01);
  lautstaerke.gain.exponentialRampToValueAtTime(0.0001, jetzt + sekunden);
  schwinger.connect(lautstaerke).connect(tonerzeuger.destination);
  schwinger.start(jetzt);
  schwinger.stop(jetzt + sekunden);
}

// The beep of a refused key, and the lower sound of the error box.
const PIEP_HERTZ = 880;
const FEHLER_HERTZ = 440;

// Plays a tone: at once where the sound output runs; where it has yet to start (a key or a box
// came before the browser was idle), after the next frame, as starting it holds the page up for
// a while, so that what the key or the box changed is on screen first. What fails then goes to
// `fehlgeschlagen`; what fails at once, to the caller.
function tonNachDemBild(frequenz, sekunden, fehlgeschlagen) {
  if (tonerzeuger) {
    ton(frequenz, sekunden);
    return;
  }
  nachDemBild(() => {
    try {
      ton(frequenz, sekunden);
    } catch (fehler) {
      fehlgeschlagen(fehler);
    }
  });
}

export function piep(fehlgeschlagen) {
  tonNachDemBild(PIEP_HERTZ, 0.12, fehlgeschlagen);
}

// ---- Boxes ---------------------------------------------------------------------------------

// Settles as the first box opens.
let ersterKastenDa;
export const ersterKasten = new Promise((fertig) => {
  ersterKastenDa = fertig;
});

let kastenNummer = 0;

// A modal dialog of the page titled as the program, with the text's lines and one "OK"; Enter,
// Space and Esc close it, as does a click on "OK". The promise settles once it is closed and the
// focus is back on the element that had it, with that element (null for none); it never fails.
// Its title and button are the window's, which the build wrote into the page (#kasten).
export function kasten(art, zeilen) {
  ersterKastenDa();
  const nummer = ++kastenNummer;
  const vorher = document.activeElement;
  // A dialog by the element's own role (an alert dialog Orca reads as often as Chromium reports
  // it added, which is twice), named by its title and described by its text.
  const dialog = document.getElementById('kasten').content.firstElementChild.cloneNode(true);
  dialog.classList.add(art);
  dialog.setAttribute('aria-labelledby', `kasten-titel-${nummer}`);
  dialog.setAttribute('aria-describedby', `kasten-text-${nummer}`);
  dialog.querySelector('.titel').id = `kasten-titel-${nummer}`;
  // Orca says nothing of a dialog as the focus enters it from the page, which has left the
  // accessibility tree as the modal box opened; the box's text, new in a live region (the
  // body), it says once. A screen reader finds it there and as the box's description as well.
  const koerper = dialog.querySelector('.koerper');
  if (art === 'fehler') {
    const symbol = document.createElement('span');
    symbol.className = 'symbol';
    symbol.setAttribute('aria-hidden', 'true');
    koerper.prepend(symbol);
  }
  const text = dialog.querySelector('.text');
  text.id = `kasten-text-${nummer}`;
  zeilen.forEach((zeile, i) => {
    if (i > 0) {
      text.append(document.createElement('br'));
    }
    text.append(zeile);
  });
  const ok = dialog.querySelector('button');
  ok.addEventListener('click', () => dialog.close());
  // A click on the box's text, its title or the page behind leaves the focus on "OK", as a
  // message box keeps it.
  dialog.addEventListener('mousedown', (e) => {
    if (e.target !== ok) {
      e.preventDefault();
    }
  });

  return new Promise((fertig) => {
    dialog.addEventListener('close', () => {
      dialog.remove();
      if (vorher instanceof HTMLElement && vorher.isConnected && vorher !== document.body) {
        vorher.focus();
        fertig(vorher);
      } else {
        fertig(null);
      }
    });
    try {
      document.body.append(dialog);
      dialog.showModal();
      ok.focus();
    } catch (fehler) {
      console.error(fehler);
      dialog.remove();
      fertig(null);
      return;
    }
    if (art === 'fehler') {
      // The box stands without its sound, should that fail.
      try {
        tonNachDemBild(FEHLER_HERTZ, 0.25, console.error);
      } catch (fehler) {
        console.error(fehler);
      }
    }
  });
}

// The error box without the core: when the module itself could not start or broke down.
export function notkasten(meldung) {
  kasten('fehler', [meldung]);
}
