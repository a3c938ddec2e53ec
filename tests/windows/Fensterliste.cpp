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
// After each child's line, what a screen reader reads of it through Microsoft Active
// Accessibility, the name and the description of its client object:
//   zugang HWND name=TEXT
//   zugang HWND beschreibung=TEXT
// (or "zugang HWND fehler=HRESULT" when there is no such object). Exit status 1 when no window
// matches.
//
//   fensterliste --ansagen N MS
//
// Listens to what screen readers are told of any other program's controls, until N controls'
// descriptions have changed or MS milliseconds have passed: prints "bereit" once listening, then
// a line "ansage HWND" for each control whose description changed
// (EVENT_OBJECT_DESCRIPTIONCHANGE).

#include <windows.h>

#include <initguid.h>

#include <oleacc.h>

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

// What a screen reader reads of a control: the name and description of its client object, as
// Microsoft Active Accessibility hands them to another process.
void zugang(HWND w) {
    IAccessible* objekt = nullptr;
    const HRESULT geholt = AccessibleObjectFromWindow(w, DWORD(OBJID_CLIENT), IID_IAccessible,
                                                      reinterpret_cast<void**>(&objekt));
    if (FAILED(geholt) || !objekt) {
        char puffer[16];
        wsprintfA(puffer, "%lx", static_cast<unsigned long>(geholt));
        schreibe("zugang " + griff(w) + " fehler=" + puffer);
        return;
    }
    VARIANT selbst;
    VariantInit(&selbst);
    selbst.vt = VT_I4;
    selbst.lVal = CHILDID_SELF;
    const auto lies = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*frage)(VARIANT, BSTR*)) {
        BSTR wert = nullptr;
        std::wstring text;
        if (SUCCEEDED((objekt->*frage)(selbst, &wert)) && wert) {
            text.assign(wert, SysStringLen(wert));
        }
        SysFreeString(wert);
        return utf8(text);
    };
    schreibe("zugang " + griff(w) + " name=" + lies(&IAccessible::get_accName));
    schreibe("zugang " + griff(w) + " beschreibung=" + lies(&IAccessible::get_accDescription));
    objekt->Release();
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
    zugang(w);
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

int ansagen = 0;

void CALLBACK Ansage(HWINEVENTHOOK, DWORD, HWND w, LONG objekt, LONG kind, DWORD, DWORD) {
    if (objekt == OBJID_CLIENT && kind == CHILDID_SELF) {
        schreibe("ansage " + griff(w));
        ++ansagen;
    }
}

int Lausche(int anzahl, DWORD millisekunden) {
    HWINEVENTHOOK haken =
        SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                        Ansage, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (!haken) {
        return 1;
    }
    schreibe("bereit");
    // Events to a hook out of context come as messages to this thread.
    const ULONGLONG ende = GetTickCount64() + millisekunden;
    for (ULONGLONG jetzt = GetTickCount64(); jetzt < ende && ansagen < anzahl;
         jetzt = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(ende - jetzt), QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&msg);
        }
    }
    UnhookWinEvent(haken);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 4 && std::wstring(argv[1]) == L"--ansagen") {
        return Lausche(_wtoi(argv[2]), DWORD(_wtoi(argv[3])));
    }
    if (argc != 2) {
        schreibe("usage: fensterliste TITLE | fensterliste --ansagen N MS");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Suche suche;
    suche.titel = argv[1];
    EnumWindows(Oben, reinterpret_cast<LPARAM>(&suche));
    CoUninitialize();
    return suche.gefunden ? 0 : 1;
}
