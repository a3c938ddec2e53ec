// The core's texts are Windows-1252 bytes; the page's are strings. The browser's own decoder
// reads them, and its table, read back once, writes them.

const dekodierer = new TextDecoder('windows-1252');
// The way back, from the decoder's own table; a character the code page lacks becomes "?".
const kodierung = new Map();
for (let b = 0; b < 256; ++b) {
  kodierung.set(dekodierer.decode(Uint8Array.of(b)), b);
}

export const alsText = (bytes) => dekodierer.decode(bytes);

export function alsBytes(text) {
  const bytes = [];
  for (const zeichen of text) {
    bytes.push(kodierung.get(zeichen) ?? 0x3f);
  }
  return Uint8Array.from(bytes);
}
