#include "win32/U_Wendaro.h"

#include "base/Windows1252.h"
#include "form/Skalierung.h"
#include "win32/Dialoge.h"
#include "win32/Fehlergrenze.h"
#include "win32/Steuerelemente.h"

#include <cstdint>
#include <stdexcept>

namespace wendaro {

namespace {

constexpr wchar_t kFensterklasse[] = L"TForm1";

void RegistriereFensterklasse(HINSTANCE instanz, WNDPROC prozedur) {
    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof klasse;
    if (GetClassInfoExW(instanz, kFensterklasse, &klasse)) {
        return;
    }
    klasse.lpfnWndProc = prozedur;
    klasse.hInstance = instanz;
    // Both sizes from the icon resource, so neither is scaled from the other.
    klasse.hIcon = HICON(LoadImageW(instanz, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                    GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    klasse.hIconSm =
        HICON(LoadImageW(instanz, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                         GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    klasse.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    klasse.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    klasse.lpszClassName = kFensterklasse;
    if (!RegisterClassExW(&klasse)) {
        throw std::runtime_error("RegisterClassExW");
    }
}

} // namespace

TForm1::TForm1(Uebung& uebung, HINSTANCE instanz)
    : instanz_(instanz), ablauf_(uebung, *this, Bildschirmtiefe()) {
    RegistriereFensterklasse(instanz_, FensterProzedur);

    // A fixed single border with the system menu, minimise and maximise; at its place on the
    // screen, the outer size made from the client area's, which scales with the layout.
    const DWORD stil = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    RECT aussen{0, 0, form::Skaliert(form::kClientBreite, Skalierung()),
                form::Skaliert(form::kClientHoehe, Skalierung())};
    AdjustWindowRectEx(&aussen, stil, FALSE, 0);
    handle_ = CreateWindowExW(0, kFensterklasse, Breit(form::kCaption).c_str(), stil, form::kLinks,
                              form::kOben, aussen.right - aussen.left, aussen.bottom - aussen.top,
                              nullptr, nullptr, instanz_, this);
    if (!handle_) {
        throw std::runtime_error("CreateWindowExW");
    }
    SetzeFehlerfenster(handle_);
    baueLayout();

    Sicher([this] { ablauf_.FormCreate(); });
}

TForm1::~TForm1() {
    if (handle_) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
    SetzeFehlerfenster(nullptr);
}

void TForm1::baueLayout() {
    for (std::size_t i = 0; i < form::kSteuerelemente.size(); ++i) {
        HWND w = ErzeugeSteuerelement(handle_, i, schriften_, ablauf_.Kursbildhalter());
        steuerelemente_[i] = w;
        BindeEreignis(w, i, ablauf_);
    }
    fokus_ = steuerelemente_[form::ErsteKontrolle()];
}

void TForm1::Zeige(int anzeigeart) {
    ShowWindow(handle_, anzeigeart);
    UpdateWindow(handle_);
}

void TForm1::NachDemErstenZeichnen() {
    zugang_.Verbinde();
}

// ---- The window procedure: nothing of ours throws out of it -----------------------------------

LRESULT CALLBACK TForm1::FensterProzedur(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        const auto* erzeugung = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* form = static_cast<TForm1*>(erzeugung->lpCreateParams);
        form->handle_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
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
    case WM_COMMAND:
        if (lParam && HIWORD(wParam) == BN_CLICKED) {
            Sicher([&] { return Geklickt(reinterpret_cast<HWND>(lParam)); });
        }
        return 0; // Esc on a button comes as IDCANCEL and does nothing
    case WM_GETDLGCODE:
        // The window takes its own keys, should it ever hold the focus itself.
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN: {
        std::uint16_t key = std::uint16_t(wParam);
        Sicher([&] { return ablauf_.FormKeyDown(key); });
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

// ---- What the handlers' steps see -------------------------------------------------------------

void TForm1::SetzeText(std::size_t steuerelement, const std::string& text) {
    wendaro::SetzeText(steuerelemente_.at(steuerelement), text);
}

void TForm1::LeereText(std::size_t steuerelement) noexcept {
    SetWindowTextW(steuerelemente_[steuerelement], L"");
}

std::string TForm1::LiesText(std::size_t steuerelement) {
    return Text(steuerelemente_.at(steuerelement));
}

void TForm1::Zeige(std::size_t steuerelement, bool sichtbar) {
    ShowWindow(steuerelemente_.at(steuerelement), sichtbar ? SW_SHOWNA : SW_HIDE);
}

bool TForm1::Angehakt(std::size_t steuerelement) {
    return SendMessageW(steuerelemente_.at(steuerelement), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm1::Neuzeichnen(std::size_t steuerelement) {
    // Decoded and drawn at the next paint.
    InvalidateRect(steuerelemente_.at(steuerelement), nullptr, FALSE);
}

form::Kasten TForm1::ZeigeKasten(const std::string& text) {
    Urteil(handle_, text);
    return form::Kasten{}; // closed: the handler goes on at once
}

void TForm1::Piep() {
    wendaro::Piep();
}

void TForm1::SetzeZugang(std::size_t steuerelement, const form::Zugangstexte& texte) {
    HWND w = steuerelemente_.at(steuerelement);
    zugang_.Benenne(w, Breit(texte.name));
    zugang_.Beschreibe(w, Breit(texte.beschreibung));
}

void TForm1::KuendigeAn(std::size_t steuerelement, const std::string&) {
    // The control carries the task as its description, which SetzeZugang has just given it; a
    // screen reader hears of the change.
    zugang_.KuendigeAn(steuerelemente_.at(steuerelement));
}

} // namespace wendaro
