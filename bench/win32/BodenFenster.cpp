// The floor of the Windows window, for the measurements from outside under Wine
// (script/bench-windows): a bare Win32 window that shows to the user what the program shows, with
// none of the program's window code. Its controls are the layout's (form/Layout.h, through
// bench/Fensterdaten.h): the same ten as Windows controls at the same places with the same texts
// and fonts, the same caption, the same icon and manifest, and a task's picture read with
// CreateFileW and one ReadFile, decoded by libjpeg with the program's settings (pictures/Jpeg.h)
// into a top-down 32-bit DIB kept from task to task, and drawn with SetDIBitsToDevice. Return in
// the field shows a verdict of the same length in a plain MessageBoxW and then a new task; "Neue
// Aufgabe" shows a new task: a new heading and a new picture. Tab goes round the controls
// (IsDialogMessageW).
//
// Run it from the project root: it reads img/ below the working directory.

#include "bench/Fensterdaten.h"

#include "base/Windows1252.h"
#include "pictures/Jpeg.h"
#include "pictures/Kursbilddatei.h"

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

namespace bench = wendaro::bench;
namespace form = wendaro::form;

constexpr bench::Text<wchar_t> kSchriftart = bench::Utf16<wchar_t>(form::kSchriftart);
constexpr bench::Text<wchar_t> kUrteil = bench::Urteil<wchar_t>();

// The controls' ids: the first, then one each in the layout's order.
constexpr int kErsteId = 100;

// The program's file names of the fourteen pictures, made once at the start.
std::array<std::wstring, bench::kWendebilder.size()> dateien;

// The picture: the file's bytes and the decoded rows, both kept from task to task.
struct Bild {
    std::vector<unsigned char> daten;
    std::vector<unsigned char> pixel;
    struct {
        BITMAPINFOHEADER kopf;
        RGBQUAD farben[256];
    } info{};

    bool Lade(const wchar_t* name) {
        const HANDLE datei = CreateFileW(name, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (datei == INVALID_HANDLE_VALUE) {
            return false;
        }
        LARGE_INTEGER groesse{};
        DWORD gelesen = 0;
        bool gut = GetFileSizeEx(datei, &groesse) != 0;
        if (gut) {
            daten.resize(std::size_t(groesse.QuadPart));
            gut = ReadFile(datei, daten.data(), DWORD(daten.size()), &gelesen, nullptr) &&
                  gelesen == daten.size();
        }
        CloseHandle(datei);
        if (!gut || daten.empty()) {
            return false;
        }
        wendaro::jpeg::Leser leser;
        const jpeg_decompress_struct& cinfo = leser.Info();
        if (!leser.LiesKopf(daten.data(), daten.size()) ||
            !leser.StelleEin(wendaro::jpeg::Ausgabe::Bildschirm) || !leser.Starte()) {
            return false;
        }
        const int bytes = cinfo.output_components == 1 ? 1 : 4;
        const int schritt = (int(cinfo.output_width) * bytes + 3) & ~3;
        pixel.resize(std::size_t(schritt) * cinfo.output_height);
        info.kopf.biSize = sizeof info.kopf;
        info.kopf.biWidth = LONG(cinfo.output_width);
        info.kopf.biHeight = -LONG(cinfo.output_height); // top-down, as libjpeg writes the rows
        info.kopf.biPlanes = 1;
        info.kopf.biBitCount = WORD(8 * bytes);
        info.kopf.biCompression = BI_RGB;
        info.kopf.biClrUsed = 0;
        if (cinfo.quantize_colors) {
            info.kopf.biClrUsed = DWORD(cinfo.actual_number_of_colors);
            for (int i = 0; i < cinfo.actual_number_of_colors; ++i) {
                const BYTE grau = cinfo.colormap[0][i];
                info.farben[i] = RGBQUAD{grau, grau, grau, 0};
            }
        }
        return leser.LiesZeilen(pixel.data(), schritt);
    }
};

Bild bild;
HWND fenster, kurs, wendung, flaeche, feld;
HFONT schrift, gross, grossFett;
std::array<HWND, form::kSteuerelemente.size()> steuerelemente;

void passe(HWND label) {
    wchar_t text[64];
    const int laenge = GetWindowTextW(label, text, 64);
    HDC dc = GetDC(label);
    SelectObject(dc, HFONT(SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE s{};
    GetTextExtentPoint32W(dc, text, laenge, &s);
    ReleaseDC(label, dc);
    SetWindowPos(label, nullptr, 0, 0, s.cx, s.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void neueAufgabe() {
    wchar_t text[8];
    std::swprintf(text, 8, L"%03d", std::rand() % 360);
    SetWindowTextW(kurs, text);
    passe(kurs);
    const std::size_t nummer = std::size_t(std::rand()) % bench::kWendebilder.size();
    SetWindowTextW(wendung, bench::kWendungstexte<wchar_t>[nummer].Daten());
    passe(wendung);
    bild.Lade(dateien[nummer].c_str());
    InvalidateRect(flaeche, nullptr, FALSE);
}

void urteil() {
    MessageBoxW(fenster, kUrteil.Daten(), bench::kTitelText<wchar_t>.Daten(), MB_OK);
    neueAufgabe();
    SetWindowTextW(feld, L"");
    SetFocus(feld);
}

LRESULT CALLBACK FlaecheProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (!bild.pixel.empty()) {
            SetDIBitsToDevice(dc, 0, 0, DWORD(bild.info.kopf.biWidth),
                              DWORD(-bild.info.kopf.biHeight), 0, 0, 0,
                              UINT(-bild.info.kopf.biHeight), bild.pixel.data(),
                              reinterpret_cast<const BITMAPINFO*>(&bild.info), DIB_RGB_COLORS);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK FensterProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_COMMAND: {
        const auto i = std::size_t(LOWORD(wParam) - kErsteId);
        if (i < form::kSteuerelemente.size() && HIWORD(wParam) == BN_CLICKED &&
            form::kSteuerelemente[i].ereignis == form::Ereignis::NeuButtonClick) {
            neueAufgabe();
        }
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

HFONT font(int pixel, int gewicht) {
    return CreateFontW(-pixel, 0, 0, 0, gewicht, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, kSchriftart.Daten());
}

// The layout's controls, in its order.
void baueSteuerelemente(HINSTANCE instanz) {
    for (std::size_t i = 0; i < form::kSteuerelemente.size(); ++i) {
        const form::Steuerelement& s = form::kSteuerelemente[i];
        const wchar_t* klasse = L"STATIC";
        DWORD stil = WS_CHILD | (s.sichtbar ? WS_VISIBLE : 0);
        DWORD exStil = 0;
        switch (s.art) {
        case form::Art::Label:
            stil |= SS_LEFT;
            break;
        case form::Art::Bild:
            klasse = L"BodenBild";
            break;
        case form::Art::Edit:
            klasse = L"EDIT";
            stil |= ES_AUTOHSCROLL;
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
        HWND w =
            CreateWindowExW(exStil, klasse, bench::kSteuertexte<wchar_t>[i].Daten(), stil,
                            s.ort.links, s.ort.oben, s.ort.breite, s.ort.hoehe, fenster,
                            reinterpret_cast<HMENU>(INT_PTR(kErsteId + int(i))), instanz, nullptr);
        if (s.schrift != form::Schrift::Keine) {
            HFONT f = s.schrift == form::Schrift::Gross       ? gross
                      : s.schrift == form::Schrift::GrossFett ? grossFett
                                                              : schrift;
            SendMessageW(w, WM_SETFONT, WPARAM(f), FALSE);
        }
        // The task's two labels are fitted by the first task, right after.
        if (s.art == form::Art::Label && i != form::id::AktKursLabel &&
            i != form::id::AndersKurslabel) {
            passe(w);
        }
        steuerelemente[i] = w;
    }
    kurs = steuerelemente[form::id::AktKursLabel];
    wendung = steuerelemente[form::id::AndersKurslabel];
    flaeche = steuerelemente[form::id::Kursbild];
    for (std::size_t i = 0; i < form::kSteuerelemente.size(); ++i) {
        if (form::kSteuerelemente[i].ereignis == form::Ereignis::Endkurs) {
            feld = steuerelemente[i];
        }
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int zeigen) {
    INITCOMMONCONTROLSEX cc{sizeof cc, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&cc);
    std::srand(GetTickCount());
    for (std::size_t i = 0; i < bench::kWendebilder.size(); ++i) {
        dateien[i] = wendaro::Breit(
            wendaro::KursbildDatei(bench::kWendebilder[i].grad, bench::kWendebilder[i].richtung));
        if (dateien[i].empty()) {
            return 1; // a turn of the table without a picture file
        }
    }

    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof klasse;
    klasse.lpfnWndProc = FensterProc;
    klasse.hInstance = instanz;
    klasse.hIcon = LoadIconW(instanz, L"MAINICON");
    klasse.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    klasse.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    klasse.lpszClassName = L"BodenFenster";
    RegisterClassExW(&klasse);
    klasse.lpfnWndProc = FlaecheProc;
    klasse.hIcon = nullptr;
    klasse.hbrBackground = nullptr;
    klasse.lpszClassName = L"BodenBild";
    RegisterClassExW(&klasse);

    const DWORD stil = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    RECT r{0, 0, form::kClientBreite, form::kClientHoehe};
    AdjustWindowRectEx(&r, stil, FALSE, 0);
    fenster = CreateWindowExW(0, L"BodenFenster", bench::kCaptionText<wchar_t>.Daten(), stil,
                              form::kLinks, form::kOben, r.right - r.left, r.bottom - r.top,
                              nullptr, nullptr, instanz, nullptr);
    schrift = font(form::kFensterschriftPixel, FW_NORMAL);
    gross = font(form::kGrosseSchriftPixel, FW_NORMAL);
    grossFett = font(form::kGrosseSchriftPixel, FW_BOLD);
    baueSteuerelemente(instanz);
    neueAufgabe();

    ShowWindow(fenster, zeigen);
    SetFocus(feld);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && msg.hwnd == feld) {
            urteil();
            continue;
        }
        if (!IsDialogMessageW(fenster, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return int(msg.wParam);
}
