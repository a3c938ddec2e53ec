// The browser tests' driver for WebKit: Debian's WebKitGTK MiniBrowser through WebKitWebDriver
// (webkit2gtk-driver) and selenium-webdriver. MiniBrowser has no headless mode: DISPLAY must name
// an X server (the test runs under Xvfb). One window serves every page in turn.

import { execFileSync, spawn } from 'node:child_process';
import net from 'node:net';
import selenium from 'selenium-webdriver';
import http from 'selenium-webdriver/http/index.js';
import { zerlegt } from '../tasten.mjs';
import { tastenAktionen } from './w3c.mjs';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebKitWebDriver's key events pass by GTK's key bindings, which cut, copy and paste with these
// keys in a text field (with them it would type 0x7F or nothing); they come from the X server, as
// a user's do, in xdotool's names.
const UEBER_X = new Map([
  ['Shift+Delete', 'shift+Delete'],
  ['Shift+Insert', 'shift+Insert'],
  ['Control+Insert', 'ctrl+Insert'],
]);

function freierPort() {
  return new Promise((fertig, fehlschlag) => {
    const s = net.createServer();
    s.on('error', fehlschlag);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => fertig(port));
    });
  });
}

async function bereit(adresse) {
  for (let versuch = 0; versuch < 100; ++versuch) {
    try {
      if ((await fetch(`${adresse}/status`)).ok) {
        return;
      }
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('WebKitWebDriver did not answer');
}

// MiniBrowser's window, once it shows.
async function minibrowserFenster() {
  for (let versuch = 0; versuch < 100; ++versuch) {
    try {
      return execFileSync('xdotool', ['search', '--onlyvisible', '--class', 'MiniBrowser'], {
        encoding: 'utf8',
        stdio: ['ignore', 'pipe', 'ignore'],
      }).split('\n')[0];
    } catch {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  throw new Error('WebKit: no MiniBrowser window showed');
}

export async function starte() {
  if (!process.env.DISPLAY) {
    throw new Error('WebKit: MiniBrowser has no headless mode; DISPLAY names no X server');
  }
  const port = await freierPort();
  const treiber = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: ['ignore', 'ignore', 'inherit'] });
  const adresse = `http://127.0.0.1:${port}`;
  let fahrer;
  try {
    await bereit(adresse);
    fahrer = await selenium.WebDriver.createSession(
      new http.Executor(new http.HttpClient(adresse)),
      new selenium.Capabilities({
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
      }),
    );
  } catch (fehler) {
    treiber.kill();
    throw fehler;
  }
  const faehigkeiten = await fahrer.getCapabilities();
  const fenster = await minibrowserFenster();

  const werte = async (quelle, argumente) => {
    const { wert, fehler } = await fahrer.executeAsyncScript(
      `const [quelle, argumente, fertig] = arguments;
       Promise.resolve()
         .then(() => (0, eval)('(' + quelle + ')')(...argumente))
         .then((wert) => fertig({ wert: wert === undefined ? null : wert }),
               (f) => fertig({ fehler: String((f && f.stack) || f) }));`,
      quelle,
      argumente,
    );
    if (fehler !== undefined) {
      throw new Error(fehler);
    }
    return wert;
  };

  const hinweise = [];
  // Sizes the window so that the page's viewport comes out at breite x hoehe CSS pixels, as far as
  // the window may be that small.
  const passeFenster = async (breite, hoehe) => {
    for (let versuch = 0; versuch < 3; ++versuch) {
      const [b, h, aussenB, aussenH, zoom] = await werte(
        '() => [innerWidth, innerHeight, outerWidth, outerHeight, outerWidth / innerWidth]',
        [],
      );
      if (b === breite && h === hoehe) {
        return;
      }
      await fahrer.manage().window().setRect({
        width: Math.round(aussenB + (breite - b) * zoom),
        height: Math.round(aussenH + (hoehe - h) * zoom),
      });
    }
  };
  // Zooms with MiniBrowser's key; a step takes effect a moment after it.
  const zoome = async (taste) => {
    const vorher = await werte('() => innerWidth', []);
    execFileSync('xdotool', ['windowactivate', '--sync', fenster, 'key', taste]);
    for (let versuch = 0; versuch < 100; ++versuch) {
      if ((await werte('() => innerWidth', [])) !== vorher) {
        return;
      }
      await new Promise((r) => setTimeout(r, 20));
    }
    throw new Error(`WebKit: ${taste} changed nothing`);
  };

  // A key from the X server; done once the page has seen each of its keys come up again.
  const ueberX = async (taste) => {
    const vorher = await werte(
      `() => {
        if (!window.wendaroLosgelassen) {
          window.wendaroLosgelassen = { n: 0 };
          addEventListener('keyup', () => ++window.wendaroLosgelassen.n, true);
        }
        return window.wendaroLosgelassen.n;
      }`,
      [],
    );
    execFileSync('xdotool', ['windowactivate', '--sync', fenster, 'key', '--clearmodifiers', UEBER_X.get(taste)]);
    const tasten = zerlegt(taste).modifikatoren.length + 1;
    for (let versuch = 0; versuch < 100; ++versuch) {
      if ((await werte('() => window.wendaroLosgelassen.n', [])) >= vorher + tasten) {
        return;
      }
      await new Promise((r) => setTimeout(r, 20));
    }
    throw new Error(`WebKit: ${taste} from the X server did not reach the page`);
  };

  return {
    name: 'WebKitGTK',
    version: faehigkeiten.get('browserVersion'),
    grenzen: [
      'WebKitWebDriver passes on no console messages: only what the page itself logs ' +
        '(console.error and console.warn) and its uncaught errors are heard, from inside the page',
      `WebKitWebDriver's keys pass by GTK's key bindings: ${[...UEBER_X.keys()].join(', ')} ` +
        'come from the X server instead (xdotool), as a user types them',
    ],
    hinweise,
    async neueSeite({ breite = 800, hoehe = 600 } = {}) {
      // The window is as large as the page's viewport should be, plus MiniBrowser's own bars.
      await fahrer.get('about:blank');
      await passeFenster(breite, hoehe);
      // It is never narrower than its bar: a narrower viewport comes from zooming in, which
      // leaves fewer CSS pixels in the window.
      let gezoomt = false;
      while ((await werte('() => innerWidth', [])) > breite) {
        await zoome('ctrl+plus');
        gezoomt = true;
      }
      if (gezoomt) {
        const [b] = await werte('() => [innerWidth]', []);
        await passeFenster(b, hoehe);
        hinweise.push(
          `MiniBrowser's window is never narrower than its bar: the page's ${breite} CSS pixels ` +
            `are made by zooming in, to ${await werte('() => innerWidth', [])} x ${await werte('() => innerHeight', [])}`,
        );
      }
      return {
        geheZu: (url) => fahrer.get(url),
        werte,
        taste: async (taste) => {
          if (UEBER_X.has(taste)) {
            await ueberX(taste);
            return;
          }
          const aktionen = fahrer.actions();
          for (const { type, value } of tastenAktionen(taste)) {
            if (type === 'keyDown') {
              aktionen.keyDown(value);
            } else {
              aktionen.keyUp(value);
            }
          }
          await aktionen.perform();
        },
        klickeBei: (x, y) =>
          fahrer
            .actions()
            .move({ x: Math.round(x), y: Math.round(y), origin: selenium.Origin.VIEWPORT })
            .click()
            .perform(),
        meldungen: () => [],
        async schliesse() {
          await fahrer.get('about:blank');
          if (gezoomt) {
            await zoome('ctrl+0');
          }
        },
      };
    },
    async schliesse() {
      try {
        await fahrer.quit();
      } finally {
        treiber.kill();
      }
    },
  };
}
