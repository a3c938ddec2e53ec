// What the page says on its console and the errors it does not catch, for the drivers that hear
// them: Playwright's page and puppeteer's report both alike.

// Gathers the page's messages as they come: { art, text } each, art the console's level or
// 'uncaught'. Gives the list they go to.
export function sammleMeldungen(seite) {
  const meldungen = [];
  seite.on('console', (m) => meldungen.push({ art: m.type(), text: m.text() }));
  seite.on('pageerror', (e) => meldungen.push({ art: 'uncaught', text: String(e) }));
  return meldungen;
}
