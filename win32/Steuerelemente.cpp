#include "win32/Steuerelemente.h"

#include "base/Windows1252.h"
#include "form/Regeln.h"
#include "form/Skalierung.h"
#include "win32/Fehlergrenze.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace wendaro {

namespace {

constexpr wchar_t kBildklasse[] = L"WendaroKursbild";
// The controls' ids: the layout's index plus this, well clear of IDOK and IDCANCEL.
constexpr int kErsteId = 100;

std::wstring BreiterText(HWND steuerelement) {
    const int laenge = GetWindowTextLengthW(steuerelement);
    std::wstring text(std::size_t(laenge) + 1, L'\0');
    const int gelesen = GetWindowTextW(steuerelement, text.data(), laenge + 1);
    text.resize(std::size_t(gelesen > 0 ? gelesen : 0));
    return text;
}

void PasseAn(HWND label) {
    const std::wstring text = BreiterText(label);
    HDC dc = GetDC(label);
    HGDIOBJ alt = SelectObject(dc, HFONT(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), int(text.size()), &r, DT_CALCRECT | DT_LEFT | DT_EXPANDTABS);
    SelectObject(dc, alt);
    ReleaseDC(label, dc);
    // Resizing a window is dear (under Wine a tenth of a millisecond and more); the heading's
    // three digits, for one, always take the same room.
    RECT jetzt{};
    GetClientRect(label, &jetzt);
    if (jetzt.right != r.right - r.left || jetzt.bottom != r.bottom - r.top) {
        SetWindowPos(label, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// ---- The picture area -------------------------------------------------------------------------

void ZeichneBild(HDC dc, const RECT& flaeche, Bildhalter& bildhalter) {
    // Decodes at the picture's first drawing; an error of it shows after this paint, which
    // then draws nothing but the window colour.
    const Bitmap* bild = nullptr;
    SicherImZeichnen([&] { bild = bildhalter.ZuZeichnen(); });
    if (bild && !bild->Leer()) {
        // The rows as they are: a top-down DIB (negative height), 32 bits or palette indices.
        struct {
            BITMAPINFOHEADER kopf;
            RGBQUAD farben[256];
        } info{};
        info.kopf.biSize = sizeof info.kopf;
        info.kopf.biWidth = bild->Breite();
        info.kopf.biHeight = -bild->Hoehe();
        info.kopf.biPlanes = 1;
        info.kopf.biCompression = BI_RGB;
        if (bild->Art() == Bitmap::Format::Farbe32) {
            info.kopf.biBitCount = 32;
        } else {
            info.kopf.biBitCount = 8;
            const std::vector<std::uint32_t>& palette = bild->Palette();
            const std::size_t anzahl = std::min<std::size_t>(palette.size(), 256);
            info.kopf.biClrUsed = DWORD(anzahl);
            for (std::size_t i = 0; i < anzahl; ++i) {
                info.farben[i] =
                    RGBQUAD{BYTE(palette[i]), BYTE(palette[i] >> 8), BYTE(palette[i] >> 16), 0};
            }
        }
        // Unscaled from the area's top-left corner; the area clips what is larger.
        SetDIBitsToDevice(dc, 0, 0, DWORD(bild->Breite()), DWORD(bild->Hoehe()), 0, 0, 0,
                          UINT(bild->Hoehe()), bild->Daten(),
                          reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS);
        ExcludeClipRect(dc, 0, 0, bild->Breite(), bild->Hoehe());
    }
    // The window colour where no picture covers the area.
    FillRect(dc, &flaeche, GetSysColorBrush(COLOR_BTNFACE));
}

// Nothing of ours throws out of it: the paint has its own boundary.
LRESULT CALLBACK Bildprozedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        const auto* erzeugung = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(erzeugung->lpCreateParams));
    }
    auto* bildhalter = reinterpret_cast<Bildhalter*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (msg == WM_PAINT && bildhalter) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT flaeche{};
        GetClientRect(hwnd, &flaeche);
        ZeichneBild(dc, flaeche, *bildhalter);
        EndPaint(hwnd, &ps);
        return 0;
    }
    if (msg == WM_ERASEBKGND) {
        return 1; // the paint covers the whole area itself
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void RegistriereBildklasse(HINSTANCE instanz) {
    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof klasse;
    if (GetClassInfoExW(instanz, kBildklasse, &klasse)) {
        return;
    }
    klasse.lpfnWndProc = Bildprozedur;
    klasse.hInstance = instanz;
    klasse.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    klasse.lpszClassName = kBildklasse;
    if (!RegisterClassExW(&klasse)) {
        throw std::runtime_error("RegisterClassExW");
    }
}

// ---- The events -------------------------------------------------------------------------------

// A bound control's step, and the control's own window procedure, which ours hands its messages
// on to. Ours stands in front of it by the window procedure itself: the common controls' way
// (SetWindowSubclass) looks its data up as a window property at every message, which under Wine
// is a round trip to the server.
struct Bindung {
    form::Ablauf& ablauf;
    std::size_t index;
    const form::Steuerelement& element;
    WNDPROC eigene;

    LRESULT weiter(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) const {
        return CallWindowProcW(eigene, w, msg, wParam, lParam);
    }
    LRESULT nachricht(HWND w, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT feld(HWND w, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT knopf(HWND w, UINT msg, WPARAM wParam, LPARAM lParam);
};

bool Gedrueckt(int taste) {
    return GetKeyState(taste) < 0;
}

// Whether a dialog manager's key message is the key-down of one of these keys.
bool TasteUnter(LPARAM nachricht, std::initializer_list<WPARAM> tasten) {
    const auto* m = reinterpret_cast<const MSG*>(nachricht);
    return m && m->message == WM_KEYDOWN &&
           std::find(tasten.begin(), tasten.end(), m->wParam) != tasten.end();
}

LRESULT Bindung::nachricht(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Every bound control but the field is clicked; which step a click runs is Ablauf::Klick's.
    if (element.ereignis == form::Ereignis::Endkurs) {
        return feld(w, msg, wParam, lParam);
    }
    return knopf(w, msg, wParam, lParam);
}

LRESULT Bindung::feld(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_GETDLGCODE:
        // Enter and Esc are the field's own keys, not the dialog manager's OK and Cancel: their
        // key-down and their characters then reach the steps below, as every other key's do.
        return weiter(w, msg, wParam, lParam) |
               (TasteUnter(lParam, {VK_RETURN, VK_ESCAPE}) ? DLGC_WANTMESSAGE : 0);
    case WM_KEYDOWN: {
        std::uint16_t key = std::uint16_t(wParam);
        Sicher([&] { return ablauf.EndkursEditKeyDown(key); });
        return key == 0 ? 0 : weiter(w, msg, key, lParam);
    }
    case WM_CHAR: {
        // The typed character as a Windows-1252 byte; one that code page lacks is "?", which
        // the filter refuses like any other.
        const std::string byte = Schmal(std::wstring(1, wchar_t(wParam)));
        char key = byte.empty() ? '?' : byte.front();
        const char getippt = key;
        Sicher([&] { ablauf.EndkursEditKeyPress(key); });
        if (key == 0) {
            return 0; // refused: the field never sees it
        }
        if (key != getippt) {
            const std::wstring ersatz = Breit(std::string(1, key));
            wParam = ersatz.empty() ? wParam : WPARAM(ersatz.front());
        }
        return weiter(w, msg, wParam, lParam);
    }
    default:
        return weiter(w, msg, wParam, lParam);
    }
}

LRESULT Bindung::knopf(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The buttons and the check box take Enter themselves, so the dialog manager's OK, which
    // would not look at the modifiers, never comes.
    if (msg == WM_GETDLGCODE) {
        return weiter(w, msg, wParam, lParam) |
               (TasteUnter(lParam, {VK_RETURN}) ? DLGC_WANTMESSAGE : 0);
    }
    if (msg == WM_KEYDOWN && wParam == VK_RETURN) {
        if (form::EnterKlickt(element.art, Gedrueckt(VK_SHIFT), Gedrueckt(VK_CONTROL),
                              Gedrueckt(VK_MENU))) {
            Sicher([&] { return ablauf.Klick(index); });
        }
        return 0;
    }
    return weiter(w, msg, wParam, lParam);
}

LRESULT CALLBACK Gebunden(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* bindung = reinterpret_cast<Bindung*>(GetWindowLongPtrW(w, GWLP_USERDATA));
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(w, GWLP_WNDPROC, LONG_PTR(bindung->eigene));
        SetWindowLongPtrW(w, GWLP_USERDATA, 0);
        const LRESULT ergebnis = bindung->weiter(w, msg, wParam, lParam);
        delete bindung;
        return ergebnis;
    }
    // Nothing of ours throws out of a window procedure.
    try {
        return bindung->nachricht(w, msg, wParam, lParam);
    } catch (...) {
        ZeigeFehler(std::current_exception());
        return bindung->weiter(w, msg, wParam, lParam);
    }
}

// The binding of a control of ours; none for another window.
Bindung* BindungVon(HWND w) {
    if (WNDPROC(GetWindowLongPtrW(w, GWLP_WNDPROC)) != &Gebunden) {
        return nullptr;
    }
    return reinterpret_cast<Bindung*>(GetWindowLongPtrW(w, GWLP_USERDATA));
}

} // namespace

HWND ErzeugeSteuerelement(HWND fenster, std::size_t index, const Schriften& schriften,
                          Bildhalter& bildhalter) {
    const form::Steuerelement& s = form::kSteuerelemente.at(index);
    const auto instanz = HINSTANCE(GetWindowLongPtrW(fenster, GWLP_HINSTANCE));
    const wchar_t* klasse = L"STATIC";
    DWORD stil =
        WS_CHILD | (s.sichtbar ? WS_VISIBLE : 0) | (s.tabReihenfolge >= 0 ? WS_TABSTOP : 0);
    DWORD exStil = 0;
    void* daten = nullptr;
    switch (s.art) {
    case form::Art::Label:
        stil |= SS_LEFTNOWORDWRAP;
        break;
    case form::Art::Bild:
        RegistriereBildklasse(instanz);
        klasse = kBildklasse;
        daten = &bildhalter;
        break;
    case form::Art::Edit:
        klasse = L"EDIT";
        stil |= ES_AUTOHSCROLL | ES_LEFT;
        exStil = WS_EX_CLIENTEDGE;
        break;
    case form::Art::Button:
        klasse = L"BUTTON";
        stil |= BS_PUSHBUTTON;
        break;
    case form::Art::CheckBox:
        klasse = L"BUTTON";
        stil |= BS_AUTOCHECKBOX;
        break;
    }
    // Created in the layout's order, which is the tab order: Tab and Shift+Tab go by the order
    // of the windows.
    const form::Rechteck ort = form::Skaliert(s.ort, schriften.Skalierung());
    HWND w = CreateWindowExW(
        exStil, klasse, Breit(s.text).c_str(), stil, ort.links, ort.oben, ort.breite, ort.hoehe,
        fenster, reinterpret_cast<HMENU>(INT_PTR(kErsteId + int(index))), instanz, daten);
    if (!w) {
        throw std::runtime_error("CreateWindowExW");
    }
    if (HFONT schrift = schriften.Zu(s.schrift)) {
        SendMessageW(w, WM_SETFONT, WPARAM(schrift), FALSE);
    }
    if (s.art == form::Art::Label) {
        PasseAn(w);
    }
    if (s.art == form::Art::Edit) {
        // No length limit; on another resolution the field fits its font again, as with a 3-D
        // border it does at the design's (13 + 8 = 21).
        SendMessageW(w, EM_SETLIMITTEXT, 0, 0);
        if (schriften.Skalierung() != 1.0) {
            SetWindowPos(w, nullptr, 0, 0, ort.breite,
                         schriften.Zeilenhoehe() + 8 * GetSystemMetrics(SM_CYBORDER),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return w;
}

void BindeEreignis(HWND steuerelement, std::size_t index, form::Ablauf& ablauf) {
    const form::Steuerelement& s = form::kSteuerelemente.at(index);
    if (s.ereignis == form::Ereignis::Keines) {
        return;
    }
    auto* bindung =
        new Bindung{ablauf, index, s, WNDPROC(GetWindowLongPtrW(steuerelement, GWLP_WNDPROC))};
    SetWindowLongPtrW(steuerelement, GWLP_USERDATA, LONG_PTR(bindung));
    SetWindowLongPtrW(steuerelement, GWLP_WNDPROC, LONG_PTR(&Gebunden));
}

form::Handlung Geklickt(HWND steuerelement) {
    if (Bindung* bindung = BindungVon(steuerelement)) {
        return bindung->ablauf.Klick(bindung->index);
    }
    return {};
}

void SetzeText(HWND steuerelement, const std::string& text) {
    SetWindowTextW(steuerelement, Breit(text).c_str());
    const auto index = std::size_t(GetDlgCtrlID(steuerelement) - kErsteId);
    if (index < form::kSteuerelemente.size() &&
        form::kSteuerelemente[index].art == form::Art::Label) {
        PasseAn(steuerelement);
    }
}

std::string Text(HWND steuerelement) {
    return Schmal(BreiterText(steuerelement));
}

int Bildschirmtiefe() {
    HDC bildschirm = GetDC(nullptr);
    const int tiefe = GetDeviceCaps(bildschirm, BITSPIXEL) * GetDeviceCaps(bildschirm, PLANES);
    ReleaseDC(nullptr, bildschirm);
    return tiefe;
}

} // namespace wendaro
