// The turn pictures the core reads (pictures/Datei_web.cpp), fetched by the page as any file,
// through the service worker where there is one: all of them as the page's modules start (their
// names the build wrote into the page), beside the WebAssembly's compiling, so that the core finds
// each in the page's memory and never waits for one. Not from the page's head: fourteen requests
// made there hold its first frame up. One that did not come is asked for again as the core misses
// it, for the next time it is needed; the core shows its error box for it meanwhile, as for a
// missing file.

// The bytes by address.
const da = new Map();
// The addresses being asked for again.
const unterwegs = new Set();

const adresse = (name) => new URL(name, document.baseURI).href;

async function hole(name) {
  try {
    const antwort = await fetch(adresse(name), { credentials: 'same-origin' });
    return antwort.ok ? await antwort.arrayBuffer() : null;
  } catch {
    return null;
  }
}

// Asked for as this module starts.
const anfragen = (window.wendaroBildnamen ?? []).map((name) => [name, hole(name)]);

// Resolves once every picture came or failed.
export async function ladeBilder() {
  await Promise.all(
    anfragen.map(async ([name, bytes]) => {
      const puffer = await bytes;
      if (puffer) {
        da.set(adresse(name), new Uint8Array(puffer));
      }
    }),
  );
}

// The bytes of picture `name` (relative to the page), or undefined where there are none.
export function bild(name) {
  const url = adresse(name);
  const bytes = da.get(url);
  if (!bytes && !unterwegs.has(url)) {
    unterwegs.add(url);
    hole(name).then((puffer) => {
      unterwegs.delete(url);
      if (puffer) {
        da.set(url, new Uint8Array(puffer));
      }
    });
  }
  return bytes;
}
