#pragma once

// What assistive technology hears of a control beyond its own text: names and descriptions
// annotated on the control through the system's accessibility services (Microsoft Active
// Accessibility), which screen readers read. Where the services are missing, nothing is said
// and nothing fails.

#include <string>

#include <windows.h>

struct IAccPropServices;

namespace wendaro {

class Zugang {
public:
    Zugang();
    ~Zugang();
    Zugang(const Zugang&) = delete;
    Zugang& operator=(const Zugang&) = delete;

    void Benenne(HWND steuerelement, const std::wstring& name);
    // Sets the description and tells listening screen readers that it changed.
    void Beschreibe(HWND steuerelement, const std::wstring& beschreibung);

private:
    IAccPropServices* dienste_ = nullptr;
};

} // namespace wendaro
