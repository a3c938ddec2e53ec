// The floor of the Windows window, for the measurements from outside under Wine
// (script/bench-windows): a bare Win32 window that shows to the user what the program shows, with
// nothing of the program's own code. The same ten controls as Windows controls at the same
// places, the same fonts ("MS Sans Serif", 11 px for the window, 19 px regular and bold for the
// labels), a title of the same length, the same icon and manifest, and a task's picture read
// with CreateFileW and one ReadFile, decoded by libjpeg with the program's settings
// (pictures/Jpeg.h) into a top-down 32-bit DIB kept from task to task, and drawn with
// SetDIBitsToDevice. Return in the field shows a verdict of the same length in a plain
// MessageBoxW and then a new task; "Neue Aufgabe" shows a new task: a new heading and a new
// picture. Tab goes round the controls (IsDialogMessageW).
//
// Run it from the project root: it reads img/ below the working directory.

#include "pictures/Jpeg.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {

const wchar_t* const kBilder[] = {
    L"img/60-rechts.jpg",  L"img/60-links.jpg",  L"img/90-rechts.jpg",  L"img/90-links.jpg",
    L"img/120-rechts.jpg", L"img/120-links.jpg", L"img/150-rechts.jpg", L"img/150-links.jpg",
    L"img/180-rechts.jpg", L"img/180-links.jpg", L"img/270-rechts.jpg", L"img/270-links.jpg",
    L"img/450-rechts.jpg", L"img/450-links.jpg"};

const wchar_t* const kWendungen[] = {
    L"60 \u00b0 rechts",  L"60 \u00b0 links",  L"90 \u00b0 rechts",  L"90 \u00b0 links",
    L"120 \u00b0 rechts", L"120 \u00b0 links", L"150 \u00b0 rechts", L"150 \u00b0 links",
    L"180 \u00b0 rechts", L"180 \u00b0 links", L"270 \u00b0 rechts", L"270 \u00b0 links",
    L"450 \u00b0 rechts", L"450 \u00b0 links"};

constexpr int kNeuId = 102;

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
    const int nummer = std::rand() % 14;
    SetWindowTextW(wendung, kWendungen[nummer]);
    passe(wendung);
    bild.Lade(kBilder[nummer]);
    InvalidateRect(flaeche, nullptr, FALSE);
}

void urteil() {
    MessageBoxW(fenster, L"Falsch! Richtig ist 123!\r\nBen\u00f6tigte Zeit: 1,234 Sekunden",
                L"Wendaro", MB_OK);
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
    case WM_COMMAND:
        if (LOWORD(wParam) == kNeuId && HIWORD(wParam) == BN_CLICKED) {
            neueAufgabe();
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

HWND kind(const wchar_t* klasse, const wchar_t* text, DWORD stil, int x, int y, int b, int h,
          HFONT font, int id = 0, DWORD exStil = 0) {
    HWND w = CreateWindowExW(exStil, klasse, text, WS_CHILD | WS_VISIBLE | stil, x, y, b, h,
                             fenster, reinterpret_cast<HMENU>(INT_PTR(id)), nullptr, nullptr);
    SendMessageW(w, WM_SETFONT, WPARAM(font), FALSE);
    return w;
}

HFONT font(int pixel, int gewicht) {
    return CreateFontW(-pixel, 0, 0, 0, gewicht, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

} // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int zeigen) {
    INITCOMMONCONTROLSEX cc{sizeof cc, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&cc);
    std::srand(GetTickCount());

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
    RECT r{0, 0, 370, 332};
    AdjustWindowRectEx(&r, stil, FALSE, 0);
    fenster = CreateWindowExW(
        0, L"BodenFenster", L"Wendaro \u2013 Kurstraining f\u00fcr Piloten, vom Boden-Team", stil,
        297, 107, r.right - r.left, r.bottom - r.top, nullptr, nullptr, instanz, nullptr);
    schrift = font(11, FW_NORMAL);
    gross = font(19, FW_NORMAL);
    grossFett = font(19, FW_BOLD);

    passe(kind(L"STATIC", L"Aktueller Kurs:", SS_LEFT, 80, 8, 121, 24, gross));
    kurs = kind(L"STATIC", L"030", SS_LEFT, 208, 8, 34, 24, grossFett);
    HWND veraenderung = kind(L"STATIC", L"Ver\u00e4nderung:", SS_LEFT, 248, 72, 117, 24, gross);
    passe(veraenderung);
    ShowWindow(veraenderung, SW_HIDE);
    wendung = kind(L"STATIC", L"90 \u00b0 rechts", SS_LEFT, 256, 104, 99, 24, grossFett);
    ShowWindow(wendung, SW_HIDE);
    passe(kind(L"STATIC", L"Endkurs:", SS_LEFT, 48, 200, 75, 24, gross));
    flaeche = CreateWindowExW(0, L"BodenBild", L"", WS_CHILD | WS_VISIBLE, 88, 40, 150, 150,
                              fenster, nullptr, instanz, nullptr);
    feld = kind(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, 136, 200, 121, 21, schrift, 100,
                WS_EX_CLIENTEDGE);
    kind(L"BUTTON", L"OK", WS_TABSTOP | BS_PUSHBUTTON, 136, 232, 75, 25, schrift, 101);
    kind(L"BUTTON", L"Neue Aufgabe", WS_TABSTOP | BS_PUSHBUTTON, 136, 264, 75, 25, schrift, kNeuId);
    kind(L"BUTTON", L"Ver\u00e4nderung auch in Textform anzeigen", WS_TABSTOP | BS_AUTOCHECKBOX, 88,
         296, 217, 17, schrift, 103);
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
