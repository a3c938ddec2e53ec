#include "win32/U_Wendaro.h"

#include "base/Windows1252.h"
#include "form/Layout.h"
#include "form/Skalierung.h"
#include "pictures/Kursbilddatei.h"
#include "win32/Fehlergrenze.h"
#include "win32/Plattform.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include <commctrl.h>

namespace wendaro {

TForm1* Form1 = nullptr;

namespace {

constexpr wchar_t kFensterklasse[] = L"TForm1";
constexpr wchar_t kBildklasse[] = L"WendaroKursbild";
// The controls' ids: the layout's index plus this, well clear of IDOK and IDCANCEL.
constexpr int kErsteId = 100;

HFONT Schrift(int pixel, bool fett) {
    // A negative height asks for the character height, as the layout gives it.
    return CreateFontW(-pixel, 0, 0, 0, fett ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Breit(form::kSchriftart).c_str());
}

// The height of the digit "0" in the font, which the scaling rule compares.
int NullHoehe(HFONT schrift) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ alt = SelectObject(dc, schrift);
    SIZE groesse{};
    GetTextExtentPoint32W(dc, L"0", 1, &groesse);
    SelectObject(dc, alt);
    ReleaseDC(nullptr, dc);
    return groesse.cy;
}

int Zeilenhoehe(HFONT schrift) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ alt = SelectObject(dc, schrift);
    TEXTMETRICW metrik{};
    GetTextMetricsW(dc, &metrik);
    SelectObject(dc, alt);
    ReleaseDC(nullptr, dc);
    return metrik.tmHeight;
}

unsigned GehalteneUmschaltung() {
    return (GetKeyState(VK_SHIFT) < 0 ? kUmschalt : 0u) |
           (GetKeyState(VK_CONTROL) < 0 ? kStrg : 0u) | (GetKeyState(VK_MENU) < 0 ? kAlt : 0u);
}

// The window or control a message is for, and its TForm1.
TForm1* FormVon(HWND hwnd) {
    return reinterpret_cast<TForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// A window's class, registered once per run.
void Registriere(HINSTANCE instanz, const wchar_t* name, WNDPROC prozedur, HBRUSH hintergrund,
                 bool mitSymbol) {
    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof klasse;
    klasse.lpfnWndProc = prozedur;
    klasse.hInstance = instanz;
    if (mitSymbol) {
        // Both sizes from the icon resource, so neither is scaled from the other.
        klasse.hIcon =
            HICON(LoadImageW(instanz, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                             GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
        klasse.hIconSm =
            HICON(LoadImageW(instanz, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                             GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    }
    klasse.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    klasse.hbrBackground = hintergrund;
    klasse.lpszClassName = name;
    WNDCLASSEXW vorhanden{};
    vorhanden.cbSize = sizeof vorhanden;
    if (!GetClassInfoExW(instanz, name, &vorhanden) && !RegisterClassExW(&klasse)) {
        throw std::runtime_error("RegisterClassExW");
    }
}

} // namespace

TForm1::TForm1(Uebung& uebung, HINSTANCE instanz)
    : instanz_(instanz), ablauf_(uebung, *this), bildhalter_(Bildschirmtiefe()) {
    Registriere(instanz_, kFensterklasse, FensterProzedur, HBRUSH(COLOR_BTNFACE + 1), true);
    Registriere(instanz_, kBildklasse, BildProzedur, nullptr, false);

    // The window font keeps its points on this screen; where its "0" is then not as high as in
    // the design, the layout grows or shrinks by the ratio (form/Skalierung.h). The font is the
    // design's own, so the design's figure holds: measuring the design's size here would not
    // do, as Windows picks a bitmap font's sizes by the screen's resolution.
    HDC bildschirm = GetDC(nullptr);
    const int dpi = GetDeviceCaps(bildschirm, LOGPIXELSY);
    ReleaseDC(nullptr, bildschirm);
    fensterschrift_ = Schrift(form::Fensterschriftpixel(dpi), false);
    skalierung_ = form::Skalierungsfaktor(form::kEntwurfsNullHoehe, NullHoehe(fensterschrift_));
    const int gross = form::Skaliert(form::kGrosseSchriftPixel, skalierung_);
    grosseSchrift_ = Schrift(gross, false);
    grosseSchriftFett_ = Schrift(gross, true);
    clientBreite_ = form::Skaliert(form::kClientBreite, skalierung_);
    clientHoehe_ = form::Skaliert(form::kClientHoehe, skalierung_);

    // A fixed single border with the system menu, minimise and maximise; at its place on the
    // screen, the outer size made from the client area's.
    const DWORD stil = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    RECT aussen{0, 0, clientBreite_, clientHoehe_};
    AdjustWindowRectEx(&aussen, stil, FALSE, 0);
    handle_ = CreateWindowExW(0, kFensterklasse, Breit(form::kCaption).c_str(), stil, form::kLinks,
                              form::kOben, aussen.right - aussen.left, aussen.bottom - aussen.top,
                              nullptr, nullptr, instanz_, this);
    if (!handle_) {
        throw std::runtime_error("CreateWindowExW");
    }
    Form1 = this;
    SetzeFehlerfenster(handle_);
    baueLayout();

    Sicher([this] { FormCreate(handle_); });
}

TForm1::~TForm1() {
    if (handle_) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
    SetzeFehlerfenster(nullptr);
    for (HFONT schrift : {fensterschrift_, grosseSchrift_, grosseSchriftFett_}) {
        DeleteObject(schrift);
    }
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::baueLayout() {
    std::array<HWND*, 10> felder{&Label1,   &AktKursLabel, &Label2,   &AndersKurslabel, &Label3,
                                 &Kursbild, &EndkursEdit,  &GoButton, &NeuButton,       &CheckBox1};
    std::vector<std::pair<int, HWND>> tabFolge;
    for (std::size_t i = 0; i < form::kSteuerelemente.size(); ++i) {
        const form::Steuerelement& s = *form::kSteuerelemente[i];
        const wchar_t* klasse = L"STATIC";
        DWORD stil = WS_CHILD | (s.sichtbar ? WS_VISIBLE : 0);
        DWORD exStil = 0;
        switch (s.art) {
        case form::Art::Label:
            stil |= SS_LEFTNOWORDWRAP;
            break;
        case form::Art::Bild:
            klasse = kBildklasse;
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
        if (s.tabReihenfolge >= 0) {
            stil |= WS_TABSTOP;
        }
        const form::Rechteck ort = form::Skaliert(s.ort, skalierung_);
        HWND w = CreateWindowExW(
            exStil, klasse, Breit(s.text).c_str(), stil, ort.links, ort.oben, ort.breite, ort.hoehe,
            handle_, reinterpret_cast<HMENU>(INT_PTR(kErsteId + int(i))), instanz_, this);
        if (!w) {
            throw std::runtime_error("CreateWindowExW");
        }
        *felder[i] = w;
        HFONT schrift = s.schrift == form::Schrift::Gross       ? grosseSchrift_
                        : s.schrift == form::Schrift::GrossFett ? grosseSchriftFett_
                                                                : fensterschrift_;
        if (s.schrift != form::Schrift::Keine) {
            SendMessageW(w, WM_SETFONT, WPARAM(schrift), FALSE);
        }
        if (s.art == form::Art::Label) {
            passeAn(w);
        }
        if (s.tabReihenfolge >= 0) {
            tabFolge.emplace_back(s.tabReihenfolge, w);
        }
    }

    // Tab and Shift+Tab go by the order of the windows: put the focusable ones in tab order.
    std::sort(tabFolge.begin(), tabFolge.end());
    for (std::size_t i = 1; i < tabFolge.size(); ++i) {
        SetWindowPos(tabFolge[i].second, tabFolge[i - 1].second, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    fokus_ = tabFolge.front().second;

    // No length limit; on another resolution the field fits its font again, as with a 3-D
    // border it does at the design's (13 + 8 = 21).
    SendMessageW(EndkursEdit, EM_SETLIMITTEXT, 0, 0);
    if (skalierung_ != 1.0) {
        RECT r{};
        GetWindowRect(EndkursEdit, &r);
        SetWindowPos(EndkursEdit, nullptr, 0, 0, r.right - r.left,
                     Zeilenhoehe(fensterschrift_) + 8 * GetSystemMetrics(SM_CYBORDER),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Our own procedures in front of the controls' (subclassing by the window procedure itself:
    // the common controls' way looks its data up as a window property at every message, which
    // under Wine is a round trip to the server).
    SetWindowLongPtrW(EndkursEdit, GWLP_USERDATA, LONG_PTR(this));
    feldProzedur_ =
        WNDPROC(SetWindowLongPtrW(EndkursEdit, GWLP_WNDPROC, LONG_PTR(&TForm1::FeldProzedur)));
    for (HWND knopf : {GoButton, NeuButton, CheckBox1}) {
        SetWindowLongPtrW(knopf, GWLP_USERDATA, LONG_PTR(this));
        knopfProzedur_ =
            WNDPROC(SetWindowLongPtrW(knopf, GWLP_WNDPROC, LONG_PTR(&TForm1::KnopfProzedur)));
    }

    zugang_.Benenne(EndkursEdit, L"Endkurs");
    zugang_.Benenne(Kursbild, L"Bild der Kurs\u00e4nderung");
}

void TForm1::Zeige(int anzeigeart) {
    ShowWindow(handle_, anzeigeart);
    UpdateWindow(handle_);
}

void TForm1::NachDemErstenZeichnen() {
    zugang_.Verbinde();
}

void TForm1::passeAn(HWND label) {
    const int laenge = GetWindowTextLengthW(label);
    std::wstring text(std::size_t(laenge) + 1, L'\0');
    GetWindowTextW(label, text.data(), laenge + 1);
    HDC dc = GetDC(label);
    HGDIOBJ alt = SelectObject(dc, HFONT(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), laenge, &r, DT_CALCRECT | DT_LEFT | DT_EXPANDTABS);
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

void TForm1::setzeText(HWND label, const std::string& text) {
    SetWindowTextW(label, Breit(text).c_str());
    passeAn(label);
}

// ---- Window procedures: nothing of ours throws out of them ----------------------------------

LRESULT CALLBACK TForm1::FensterProzedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        const auto* erzeugung = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* form = static_cast<TForm1*>(erzeugung->lpCreateParams);
        form->handle_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(form));
    }
    TForm1* form = FormVon(hwnd);
    if (!form) {
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    try {
        return form->fenster(hwnd, msg, wParam, lParam);
    } catch (...) {
        ZeigeFehler(std::current_exception());
        return 0;
    }
}

LRESULT TForm1::fenster(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_COMMAND: {
        const auto von = reinterpret_cast<HWND>(lParam);
        if (von && HIWORD(wParam) == BN_CLICKED) {
            if (von == GoButton) {
                Sicher([&] { GoButtonClick(von); });
            } else if (von == NeuButton) {
                Sicher([&] { NeuButtonClick(von); });
            } else if (von == CheckBox1) {
                Sicher([&] { CheckBox1Click(von); });
            }
        }
        return 0; // Esc on a button comes as IDCANCEL and does nothing
    }
    case WM_GETDLGCODE:
        // The window takes its own keys, should it ever hold the focus itself.
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN: {
        WORD key = WORD(wParam);
        Sicher([&] { FormKeyDown(handle_, key, GehalteneUmschaltung()); });
        return 0;
    }
    case WM_ACTIVATE:
        // A box takes the focus along when it opens; it comes back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND f = GetFocus();
            if (f && IsChild(handle_, f)) {
                fokus_ = f;
            }
        } else if (!HIWORD(wParam) && fokus_) {
            SetFocus(fokus_);
        }
        return 0;
    case WM_SETFOCUS:
        if (fokus_) {
            SetFocus(fokus_);
        }
        return 0;
    case kFehlerNachDemZeichnen:
        ZeigeNachgereichteFehler();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        handle_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK TForm1::BildProzedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        const auto* erzeugung = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(erzeugung->lpCreateParams));
    }
    TForm1* form = FormVon(hwnd);
    if (msg == WM_PAINT && form) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT flaeche{};
        GetClientRect(hwnd, &flaeche);
        form->zeichneKursbild(dc, flaeche);
        EndPaint(hwnd, &ps);
        return 0;
    }
    if (msg == WM_ERASEBKGND) {
        return 1; // the paint covers the whole area itself
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void TForm1::zeichneKursbild(HDC dc, const RECT& flaeche) {
    // Decodes at the picture's first drawing; an error of it shows after this paint, which
    // then draws nothing but the window colour.
    const Bitmap* bild = nullptr;
    SicherImZeichnen([&] { bild = bildhalter_.ZuZeichnen(); });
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

LRESULT CALLBACK TForm1::FeldProzedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TForm1* form = FormVon(hwnd);
    try {
        return form->feld(msg, wParam, lParam);
    } catch (...) {
        ZeigeFehler(std::current_exception());
        return CallWindowProcW(form->feldProzedur_, hwnd, msg, wParam, lParam);
    }
}

LRESULT TForm1::feld(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_GETDLGCODE: {
        // Enter and Esc are the field's own keys, not the dialog manager's OK and Cancel: their
        // key-down and their characters then reach the handlers below, as every other key's do.
        LRESULT code = CallWindowProcW(feldProzedur_, EndkursEdit, msg, wParam, lParam);
        const auto* m = reinterpret_cast<const MSG*>(lParam);
        if (m && m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE)) {
            code |= DLGC_WANTMESSAGE;
        }
        return code;
    }
    case WM_KEYDOWN: {
        WORD key = WORD(wParam);
        Sicher([&] { EndkursEditKeyDown(EndkursEdit, key, GehalteneUmschaltung()); });
        if (key == 0) {
            return 0;
        }
        return CallWindowProcW(feldProzedur_, EndkursEdit, msg, key, lParam);
    }
    case WM_CHAR: {
        // The typed character as a Windows-1252 byte; one that code page lacks is "?", which
        // the filter refuses like any other.
        const std::wstring zeichen(1, wchar_t(wParam));
        const std::string byte = Schmal(zeichen);
        char key = byte.empty() ? '?' : byte.front();
        const char getippt = key;
        Sicher([&] { EndkursEditKeyPress(EndkursEdit, key); });
        if (key == 0) {
            return 0; // refused: the field never sees it
        }
        if (key != getippt) {
            const std::wstring ersatz = Breit(std::string(1, key));
            wParam = ersatz.empty() ? wParam : WPARAM(ersatz.front());
        }
        return CallWindowProcW(feldProzedur_, EndkursEdit, msg, wParam, lParam);
    }
    default:
        return CallWindowProcW(feldProzedur_, EndkursEdit, msg, wParam, lParam);
    }
}

LRESULT CALLBACK TForm1::KnopfProzedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TForm1* form = FormVon(hwnd);
    try {
        return form->knopf(hwnd, msg, wParam, lParam);
    } catch (...) {
        ZeigeFehler(std::current_exception());
        return CallWindowProcW(form->knopfProzedur_, hwnd, msg, wParam, lParam);
    }
}

LRESULT TForm1::knopf(HWND knopf, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Enter on a focused button presses it, with neither Shift, Ctrl nor Alt held; on the check
    // box it does nothing. The buttons take Enter themselves, so the dialog manager's OK, which
    // would not look at the modifiers, never comes.
    if (msg == WM_GETDLGCODE) {
        LRESULT code = CallWindowProcW(knopfProzedur_, knopf, msg, wParam, lParam);
        const auto* m = reinterpret_cast<const MSG*>(lParam);
        if (m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN) {
            code |= DLGC_WANTMESSAGE;
        }
        return code;
    }
    if (msg == WM_KEYDOWN && wParam == VK_RETURN) {
        if (GehalteneUmschaltung() == 0) {
            if (knopf == GoButton) {
                Sicher([&] { GoButtonClick(knopf); });
            } else if (knopf == NeuButton) {
                Sicher([&] { NeuButtonClick(knopf); });
            }
        }
        return 0;
    }
    return CallWindowProcW(knopfProzedur_, knopf, msg, wParam, lParam);
}

// ---- The handlers -----------------------------------------------------------------------------

void TForm1::FormCreate(HWND) {
    ablauf_.FormCreate();
}

void TForm1::NeueZahlen() {
    ablauf_.NeueZahlen();
}

void TForm1::NeuButtonClick(HWND) {
    ablauf_.NeuButtonClick();
}

void TForm1::GoButtonClick(HWND) {
    ablauf_.GoButtonClick();
}

void TForm1::FormKeyDown(HWND, WORD& Key, unsigned) {
    ablauf_.FormKeyDown(Key);
}

void TForm1::EndkursEditKeyDown(HWND, WORD& Key, unsigned) {
    ablauf_.EndkursEditKeyDown(Key);
}

void TForm1::CheckBox1Click(HWND) {
    ablauf_.CheckBox1Click();
}

void TForm1::EndkursEditKeyPress(HWND, char& Key) {
    ablauf_.EndkursEditKeyPress(Key);
}

// ---- What the engine and the handlers' steps see ------------------------------------------

void TForm1::ZeigeAktKurs(const std::string& text) {
    setzeText(AktKursLabel, text);
}

void TForm1::ZeigeVeraenderung(const std::string& text) {
    setzeText(AndersKurslabel, text);
}

void TForm1::LadeKursbild(std::int32_t grad, const std::string& richtung) {
    const std::string datei = KursbildDatei(grad, richtung);
    if (datei.empty()) {
        return; // no picture for a pair outside the table
    }
    bildhalter_.LadeDatei(datei);
    // Decoded and drawn at the next paint.
    InvalidateRect(Kursbild, nullptr, FALSE);
}

std::string TForm1::LiesEndkurs() {
    const int laenge = GetWindowTextLengthW(EndkursEdit);
    std::wstring text(std::size_t(laenge) + 1, L'\0');
    const int gelesen = GetWindowTextW(EndkursEdit, text.data(), laenge + 1);
    text.resize(std::size_t(gelesen > 0 ? gelesen : 0));
    return Schmal(text);
}

void TForm1::ZeigeUrteil(const std::string& text) {
    ZeigeUrteilsbox(handle_, text);
}

void TForm1::LeereEndkurs() noexcept {
    SetWindowTextW(EndkursEdit, L"");
}

void TForm1::Piep() {
    Piepe();
}

bool TForm1::TextformAngehakt() {
    return SendMessageW(CheckBox1, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm1::ZeigeTextform(bool sichtbar) {
    ShowWindow(AndersKurslabel, sichtbar ? SW_SHOWNA : SW_HIDE);
    ShowWindow(Label2, sichtbar ? SW_SHOWNA : SW_HIDE);
}

void TForm1::BeschreibeAufgabe(const std::string& beschreibung) {
    // The focus stays in the answer field from task to task, so the field itself names the task
    // on show.
    zugang_.Beschreibe(EndkursEdit, Breit(beschreibung));
}

} // namespace wendaro
