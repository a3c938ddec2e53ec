// The probe the bench server writes into both pages, ours and the floor, ahead of their own
// scripts (server.mjs, NAME.vorspann=FILE), the same in every engine: it notes on the page's own
// clock when the browser has painted what the figures wait for, and when the inputs came.
//
// "Painted" is when the frame that shows a change is painted: the probe notes the browser's own
// drawing calls (putImageData, drawImage) and dialogs (showModal), and takes the time once the
// frame after them is painted; also the page's first frame, which in a cold engine may take long
// before anything of the page can show. Inputs are timed by the events' own time stamps.
//
// The harness reads it through window.__messung: gemalt and eingaben ({ was, t } each), lang (the
// long tasks, null where the browser reports none), speicher (the WebAssembly memory), and
// gemaltNach / nachEingabe, which wait inside the page, so that no polling from outside runs on
// the page's main thread while it starts.

// `worker`: false takes the service worker away from the page, as a browser without one, so that
// a first visit measures the page alone.
export function sonde({ worker }) {
  const m = (window.__messung = { gemalt: [], eingaben: [], speicher: null, lang: null });
  if (!worker) {
    delete Navigator.prototype.serviceWorker;
  }

  // Whoever waits on an entry is asked again whenever one comes.
  const wartende = new Set();
  const notiere = (liste, eintrag) => {
    liste.push(eintrag);
    for (const w of [...wartende]) {
      w();
    }
  };
  // Resolves to the first value `pruefe` gives other than undefined.
  const warte = (pruefe, was) =>
    new Promise((fertig, fehlschlag) => {
      const uhr = setTimeout(() => {
        wartende.delete(schau);
        fehlschlag(new Error(`waited 20 s in vain for ${was}`));
      }, 20_000);
      function schau() {
        const wert = pruefe();
        if (wert !== undefined) {
          wartende.delete(schau);
          clearTimeout(uhr);
          fertig(wert);
        }
      }
      wartende.add(schau);
      schau();
    });
  // The time `was` was painted after the time `ab`.
  m.gemaltNach = (was, ab) => warte(() => m.gemalt.find((e) => e.t > ab && e.was === was)?.t, `${was} painted`);
  // From the first input `eingabe` after the first `vorher` ones to `was` painted after it.
  m.nachEingabe = async (eingabe, vorher, was) => {
    const start = await warte(() => m.eingaben.slice(vorher).find((e) => e.was === eingabe)?.t, eingabe);
    return (await m.gemaltNach(was, start)) - start;
  };

  // Every task of the main thread over 50 ms, where the browser reports them (it reports none
  // shorter).
  if (PerformanceObserver.supportedEntryTypes?.includes('longtask')) {
    m.lang = [];
    new PerformanceObserver((liste) => {
      for (const e of liste.getEntries()) {
        m.lang.push({ t: e.startTime, dauer: e.duration });
      }
    }).observe({ type: 'longtask', buffered: true });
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
      kanal.port1.onmessage = () => notiere(m.gemalt, { was, t: performance.now() });
      kanal.port2.postMessage(0);
    };
    if (imBild) {
      melde();
    } else {
      naechstesBild(melde);
    }
  };
  gemalt('rahmen');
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
  addEventListener('keydown', (e) => e.key === 'Enter' && notiere(m.eingaben, { was: 'enter', t: e.timeStamp }), true);
  addEventListener('mouseup', (e) => notiere(m.eingaben, { was: 'loslassen', t: e.timeStamp }), true);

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

// The probe as the server writes it into a page.
export const vorspann = (optionen) => `<script>(${sonde})(${JSON.stringify(optionen)});</script>`;
