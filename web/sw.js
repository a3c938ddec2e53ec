// The service worker: keeps the site for visits without a network. The first visit stores every
// file the page needs, and nothing else, in one cache named by the build (the version and a hash
// of the files, both written in below as the site is put together); from then on they come from
// there. A new build has another name: the next visit stores it anew, and once it is in place the
// caches of earlier builds go.

const BAU = '@WENDARO_BAU@';
// Relative to this script, which lies beside index.html.
const DATEIEN = [@WENDARO_DATEIEN@];

// One site may lie beside another under the same host: the cache names carry the folder.
const ORDNER = new URL('./', self.location).href;
const VORRAT = `Wendaro ${BAU} ${ORDNER}`;
const SEITE = new URL('index.html', ORDNER).href;
const ADRESSEN = new Set(DATEIEN.map((datei) => new URL(datei, ORDNER).href));

self.addEventListener('install', (ereignis) => {
  ereignis.waitUntil(
    (async () => {
      const vorrat = await caches.open(VORRAT);
      // From the server, past the browser's HTTP cache, so that the cache holds this build's
      // files; unchanged ones cost a revalidation only.
      await vorrat.addAll(DATEIEN.map((datei) => new Request(datei, { cache: 'no-cache' })));
      // The page shown now was served whole from the old cache (or from the network); the new
      // build takes over at once and serves the next load.
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (ereignis) => {
  ereignis.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name !== VORRAT && name.startsWith('Wendaro ') && name.endsWith(` ${ORDNER}`)) {
          await caches.delete(name);
        }
      }
      await self.clients.claim();
    })(),
  );
});

self.addEventListener('fetch', (ereignis) => {
  const anfrage = ereignis.request;
  if (anfrage.method !== 'GET') {
    return;
  }
  const url = new URL(anfrage.url);
  const adresse = url.origin + url.pathname;
  // The page under its folder's name, or with a query, is still the page.
  if (anfrage.mode === 'navigate' && (adresse === ORDNER || adresse === SEITE)) {
    ereignis.respondWith(ausVorrat(SEITE, anfrage));
  } else if (url.search === '' && ADRESSEN.has(adresse)) {
    ereignis.respondWith(ausVorrat(adresse, anfrage));
  }
  // Everything else goes to the network as if there were no service worker.
});

// The page reads the pictures synchronously, as the core needs them, and Chromium hands no
// synchronous request to a service worker: the page asks once for the pictures of this cache,
// the files in img/, and reads them from its own copy (pictures/Datei_web.cpp). The answer maps
// each picture's address to its bytes.
self.addEventListener('message', (ereignis) => {
  const antwort = ereignis.ports[0];
  if (ereignis.data !== 'bilder' || !antwort) {
    return;
  }
  ereignis.waitUntil(
    (async () => {
      const vorrat = await caches.open(VORRAT);
      const bilder = new Map();
      for (const datei of DATEIEN.filter((d) => d.startsWith('img/'))) {
        const adresse = new URL(datei, ORDNER).href;
        const gespeichert = await vorrat.match(adresse, { ignoreVary: true });
        if (gespeichert?.ok) {
          bilder.set(adresse, new Uint8Array(await gespeichert.arrayBuffer()));
        }
      }
      antwort.postMessage(bilder);
    })(),
  );
});

// The build's file from its cache, or, should the browser have dropped the cache, from the server.
async function ausVorrat(adresse, anfrage) {
  const vorrat = await caches.open(VORRAT);
  const antwort = await vorrat.match(adresse, { ignoreVary: true });
  return antwort ?? fetch(anfrage);
}
