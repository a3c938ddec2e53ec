// For the Wine tests: what Windows itself knows of a program's windows, read from another process
// as any accessibility or automation tool reads it, so the program needs no path of its own for
// tests.
//
//   fensterliste TITLE   (a top-level window whose title is TITLE or starts with "TITLE ")
//
// Prints, in UTF-8, one line for each such window, visible or not, and one for each of its
// child windows:
//   fenster HWND sichtbar=0|1 aktiv=0|1 bedienbar=0|1 zustand=normal|max|min stil=HEX
//           besitzer=HWND rahmen=X,Y,B,H innen=X,Y,B,H fokus=HWND titel=TEXT
//   kind HWND klasse=CLASS id=N sichtbar=0|1 ort=X,Y,B,H haken=0|1 text=TEXT
// "rahmen" is the window rectangle on the screen, "innen" the client area's origin on the screen
// and its size; "ort" a child's rectangle in its parent's client area; "fokus" the window that
// has the keyboard focus in the window's thread (0 when none); "bedienbar" whether it takes input
// (a modal box disables its owner), "besitzer" its owner window. Texts come by WM_GETTEXT, which
// Windows carries across processes; line breaks are written as \r and \n.
// Exit status 1 when no window matches.

#include <windows.h>

#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    std::string aus;
    for (wchar_t z : text) {
        if (z == L'\r') {
            aus += "\\r";
        } else if (z == L'\n') {
            aus += "\\n";
        } else {
            char puffer[8];
            const int n =
                WideCharToMultiByte(CP_UTF8, 0, &z, 1, puffer, sizeof puffer, nullptr, nullptr);
            aus.append(puffer, std::size_t(n > 0 ? n : 0));
        }
    }
    return aus;
}

std::wstring text(HWND w) {
    wchar_t puffer[1024] = {};
    DWORD_PTR laenge = 0;
    if (!SendMessageTimeoutW(w, WM_GETTEXT, 1024, LPARAM(puffer), SMTO_ABORTIFHUNG, 2000,
                             &laenge)) {
        return L"";
    }
    return std::wstring(puffer, std::size_t(laenge));
}

std::string zahl(long long n) {
    return std::to_string(n);
}

std::string griff(HWND w) {
    char puffer[32];
    wsprintfA(puffer, "%lx", static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(w)));
    return puffer;
}

std::string rechteck(const RECT& r) {
    return zahl(r.left) + "," + zahl(r.top) + "," + zahl(r.right - r.left) + "," +
           zahl(r.bottom - r.top);
}

void schreibe(const std::string& zeile) {
    DWORD geschrieben = 0;
    const std::string mitEnde = zeile + "\n";
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), mitEnde.data(), DWORD(mitEnde.size()), &geschrieben,
              nullptr);
}

struct Suche {
    std::wstring titel;
    int gefunden = 0;
};

BOOL CALLBACK Kind(HWND w, LPARAM) {
    wchar_t klasse[256] = {};
    GetClassNameW(w, klasse, 256);
    RECT r{};
    GetWindowRect(w, &r);
    MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    DWORD_PTR haken = 0;
    SendMessageTimeoutW(w, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &haken);
    schreibe("kind " + griff(w) + " klasse=" + utf8(klasse) + " id=" + zahl(GetDlgCtrlID(w)) +
             " sichtbar=" + zahl(IsWindowVisible(w) ? 1 : 0) + " ort=" + rechteck(r) +
             " haken=" + zahl(haken == BST_CHECKED ? 1 : 0) + " text=" + utf8(text(w)));
    return TRUE;
}

BOOL CALLBACK Oben(HWND w, LPARAM daten) {
    auto& suche = *reinterpret_cast<Suche*>(daten);
    const std::wstring titel = text(w);
    if (titel != suche.titel && titel.rfind(suche.titel + L" ", 0) != 0) {
        return TRUE;
    }
    ++suche.gefunden;
    RECT rahmen{}, innen{};
    GetWindowRect(w, &rahmen);
    GetClientRect(w, &innen);
    MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&innen), 2);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(w, nullptr), &info);
    const char* zustand = IsZoomed(w) ? "max" : IsIconic(w) ? "min" : "normal";
    char stil[16];
    wsprintfA(stil, "%lx", static_cast<unsigned long>(GetWindowLongW(w, GWL_STYLE)));
    schreibe("fenster " + griff(w) + " sichtbar=" + zahl(IsWindowVisible(w) ? 1 : 0) +
             " aktiv=" + zahl(info.hwndActive == w ? 1 : 0) +
             " bedienbar=" + zahl(IsWindowEnabled(w) ? 1 : 0) + " zustand=" + zustand +
             " stil=" + stil + " besitzer=" + griff(GetWindow(w, GW_OWNER)) +
             " rahmen=" + rechteck(rahmen) + " innen=" + rechteck(innen) +
             " fokus=" + griff(info.hwndFocus) + " titel=" + utf8(titel));
    EnumChildWindows(w, Kind, 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        schreibe("usage: fensterliste TITLE");
        return 2;
    }
    Suche suche;
    suche.titel = argv[1];
    EnumWindows(Oben, reinterpret_cast<LPARAM>(&suche));
    return suche.gefunden ? 0 : 1;
}
