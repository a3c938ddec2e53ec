// The pictures the core reads (pictures/Datei_web.cpp), fetched by the page as any file, through
// the service worker where there is one: the one a task needs as the core asks for it, the
// others ahead once the window stands. Each comes once; a fetch that failed is tried again the
// next time the picture is needed, and the core shows its error box for it meanwhile.

// Fetches by address: a promise of the bytes, null when they could not be had.
const bilder = new Map();
// What came, by address.
const da = new Map();

const adresse = (name) => new URL(name, document.baseURI).href;

function hole(name) {
  const url = adresse(name);
  let kommt = bilder.get(url);
  if (!kommt) {
    kommt = fetch(url, { credentials: 'same-origin' })
      .then((antwort) => (antwort.ok ? antwort.arrayBuffer() : null))
      .then((puffer) => (puffer ? new Uint8Array(puffer) : null))
      .catch(() => null)
      .then((bytes) => {
        if (bytes) {
          da.set(url, bytes);
        } else {
          bilder.delete(url);
        }
        return bytes;
      });
    bilder.set(url, kommt);
  }
  return kommt;
}

// What the core's module reads through: the bytes that came (undefined while they have not), and
// the promise of them.
export const kursbilder = {
  vorhanden: (name) => da.get(adresse(name)),
  hole,
};

// Fetches `namen` ahead, when the browser is idle, one after another: they do not stand in the
// way of what the page does meanwhile.
export function holeVoraus(namen) {
  const spaeter = window.requestIdleCallback ?? ((f) => setTimeout(f, 50));
  spaeter(
    async () => {
      for (const name of namen) {
        await hole(name);
      }
    },
    { timeout: 2000 },
  );
}
