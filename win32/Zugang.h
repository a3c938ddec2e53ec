#pragma once

// What assistive technology hears of a control beyond its own text: names and descriptions
// annotated on the control through the system's accessibility services (Microsoft Active
// Accessibility), which screen readers read. The services come with COM, whose loading would cost
// the start-up a few milliseconds (under Wine about a twentieth of it): they are connected once
// the window has drawn itself, and what was annotated before is annotated then. Where the
// services are missing, nothing is said and nothing fails.

#include <string>
#include <vector>

#include <windows.h>

struct IAccPropServices;

namespace wendaro {

class Zugang {
public:
    Zugang() = default;
    ~Zugang();
    Zugang(const Zugang&) = delete;
    Zugang& operator=(const Zugang&) = delete;

    // Loads COM and the services, once, and hands them what has been annotated so far; an
    // announcement made before is made again, as the screen reader met the control without its
    // texts.
    void Verbinde();

    // The control's name and description; an empty one takes the annotation away.
    void Benenne(HWND steuerelement, const std::wstring& name);
    void Beschreibe(HWND steuerelement, const std::wstring& beschreibung);
    // Tells listening screen readers that the control's description changed, so that the one
    // holding the focus says it.
    void KuendigeAn(HWND steuerelement);

private:
    struct Angabe {
        HWND steuerelement;
        bool beschreibung; // or the name
        std::wstring text;
    };
    void setze(HWND steuerelement, bool beschreibung, const std::wstring& text);
    void annotiere(const Angabe& angabe);

    bool verbunden_ = false;
    HMODULE ole32_ = nullptr;
    bool comEigenes_ = false;
    IAccPropServices* dienste_ = nullptr;
    // The latest name and description of each control that has had one; until connected, the
    // control last announced.
    std::vector<Angabe> angaben_;
    HWND angekuendigt_ = nullptr;
};

} // namespace wendaro
