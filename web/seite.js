// The core's imports: what it asks of the page, each beside its C prototype (web/Seite.h) and
// each calling the page's module that does it (Module.seite, made by start.js). Texts come as
// Windows-1252 bytes and go back as UTF-8; numbers as they are. A failure of the page's code
// answers with the length of its message plus one, never as a JavaScript error unwinding through
// the core's frames; the core asks for the message (seite_fehlertext) and throws its own error.
// Handed to the linker with --js-library.

mergeInto(LibraryManager.library, {
  $wendaro: {
    dekodierer: null,
    // The message of the call that failed last, UTF-8.
    fehler: null,
    // The bytes of the picture on offer (seite_nimm_datei).
    datei: null,
    text: function (zeiger, laenge) {
      if (!wendaro.dekodierer) {
        wendaro.dekodierer = new TextDecoder('windows-1252');
      }
      return wendaro.dekodierer.decode(HEAPU8.subarray(zeiger, zeiger + laenge));
    },
    rufe: function (aufruf) {
      try {
        aufruf(Module['seite']);
        return 0;
      } catch (fehler) {
        console.error(fehler);
        const meldung = fehler instanceof Error ? fehler.name + ': ' + fehler.message : String(fehler);
        wendaro.fehler = new TextEncoder().encode(meldung);
        return wendaro.fehler.length + 1;
      }
    },
  },

  // void seite_fehlertext(char* ziel);
  seite_fehlertext__deps: ['$wendaro'],
  seite_fehlertext: function (ziel) {
    HEAPU8.set(wendaro.fehler, ziel);
  },

  // int seite_setze_text(int steuerelement, const char* text, int laenge);
  seite_setze_text__deps: ['$wendaro'],
  seite_setze_text: function (steuerelement, text, laenge) {
    return wendaro.rufe((seite) => seite.setzeText(steuerelement, wendaro.text(text, laenge)));
  },

  // int seite_lies_text(int steuerelement, char* ziel, int platz, int* laenge);
  seite_lies_text__deps: ['$wendaro'],
  seite_lies_text: function (steuerelement, ziel, platz, laenge) {
    return wendaro.rufe((seite) => {
      const bytes = new TextEncoder().encode(seite.liesText(steuerelement));
      HEAPU8.set(bytes.subarray(0, platz), ziel);
      HEAP32[laenge >> 2] = bytes.length;
    });
  },

  // int seite_leere_text(int steuerelement);
  seite_leere_text__deps: ['$wendaro'],
  seite_leere_text: function (steuerelement) {
    return wendaro.rufe((seite) => seite.leereText(steuerelement));
  },

  // int seite_zeige(int steuerelement, int sichtbar);
  seite_zeige__deps: ['$wendaro'],
  seite_zeige: function (steuerelement, sichtbar) {
    return wendaro.rufe((seite) => seite.zeige(steuerelement, sichtbar !== 0));
  },

  // int seite_angehakt(int steuerelement, int* angehakt);
  seite_angehakt__deps: ['$wendaro'],
  seite_angehakt: function (steuerelement, angehakt) {
    return wendaro.rufe((seite) => {
      HEAP32[angehakt >> 2] = seite.angehakt(steuerelement) ? 1 : 0;
    });
  },

  // int seite_setze_zugang(int steuerelement, const char* name, int nameLaenge,
  //                        const char* beschreibung, int beschreibungLaenge);
  seite_setze_zugang__deps: ['$wendaro'],
  seite_setze_zugang: function (steuerelement, name, nameLaenge, beschreibung, beschreibungLaenge) {
    return wendaro.rufe((seite) =>
      seite.setzeZugang(steuerelement, wendaro.text(name, nameLaenge), wendaro.text(beschreibung, beschreibungLaenge)),
    );
  },

  // int seite_kuendige_an(const char* text, int laenge, int zurueckhalten, int nachKasten);
  seite_kuendige_an__deps: ['$wendaro'],
  seite_kuendige_an: function (text, laenge, zurueckhalten, nachKasten) {
    return wendaro.rufe((seite) => seite.kuendigeAn(wendaro.text(text, laenge), zurueckhalten, nachKasten !== 0));
  },

  // int seite_piep();
  seite_piep__deps: ['$wendaro'],
  seite_piep: function () {
    return wendaro.rufe((seite) => seite.piep());
  },

  // int seite_bild_geaendert();
  seite_bild_geaendert__deps: ['$wendaro'],
  seite_bild_geaendert: function () {
    return wendaro.rufe((seite) => seite.bildGeaendert());
  },

  // int seite_zeichne_bild(int breite, int hoehe, const unsigned char* rgba);
  // The pixels as a view without a copy: the page copies them into its canvas before it returns.
  seite_zeichne_bild__deps: ['$wendaro'],
  seite_zeichne_bild: function (breite, hoehe, rgba) {
    return wendaro.rufe((seite) =>
      seite.zeichneBild(breite, hoehe, HEAPU8.subarray(rgba, rgba + breite * hoehe * 4)),
    );
  },

  // int seite_oeffne_kasten(int nummer, int fehler, const char* text, const std::uint32_t* grenzen,
  //                         int zeilen);
  seite_oeffne_kasten__deps: ['$wendaro'],
  seite_oeffne_kasten: function (nummer, fehler, text, grenzen, zeilen) {
    const liste = [];
    for (let i = 0; i < zeilen; i++) {
      const von = HEAPU32[(grenzen >> 2) + 2 * i];
      const bis = HEAPU32[(grenzen >> 2) + 2 * i + 1];
      liste.push(wendaro.text(text + von, bis - von));
    }
    return wendaro.rufe((seite) => seite.oeffneKasten(nummer, fehler !== 0, liste));
  },

  // int seite_bildschirm_tiefe(int* tiefe);
  seite_bildschirm_tiefe__deps: ['$wendaro'],
  seite_bildschirm_tiefe: function (tiefe) {
    return wendaro.rufe(() => {
      HEAP32[tiefe >> 2] = screen.colorDepth;
    });
  },

  // int seite_gestartet();
  seite_gestartet__deps: ['$wendaro'],
  seite_gestartet: function () {
    return wendaro.rufe((seite) => seite.gestartet());
  },

  // double seite_nimm_datei(const char* name, int laenge);
  seite_nimm_datei__deps: ['$wendaro'],
  seite_nimm_datei: function (name, laenge) {
    wendaro.datei = null;
    try {
      const bytes = Module['seite'].bild(wendaro.text(name, laenge));
      if (!bytes) {
        return -1;
      }
      wendaro.datei = bytes;
      return bytes.length;
    } catch (fehler) {
      console.error(fehler);
      return -1;
    }
  },

  // void seite_kopiere_datei(unsigned char* ziel, double von, double anzahl);
  seite_kopiere_datei__deps: ['$wendaro'],
  seite_kopiere_datei: function (ziel, von, anzahl) {
    HEAPU8.set(wendaro.datei.subarray(von, von + anzahl), ziel);
  },
});
