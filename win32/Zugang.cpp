#include "win32/Zugang.h"

#include <algorithm>

#include <initguid.h>

#include <oleacc.h>

namespace wendaro {

namespace {

using CoInitializeExT = HRESULT(WINAPI*)(void*, DWORD);
using CoCreateInstanceT = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
using CoUninitializeT = void(WINAPI*)();

template <class T> T Funktion(HMODULE modul, const char* name) {
    return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(modul, name)));
}

} // namespace

Zugang::~Zugang() {
    if (dienste_) {
        dienste_->Release();
    }
    if (comEigenes_) {
        if (auto ende = Funktion<CoUninitializeT>(ole32_, "CoUninitialize")) {
            ende();
        }
    }
    if (ole32_) {
        FreeLibrary(ole32_);
    }
}

void Zugang::Verbinde() {
    if (verbunden_) {
        return;
    }
    verbunden_ = true;
    ole32_ = LoadLibraryW(L"ole32.dll");
    auto beginne = Funktion<CoInitializeExT>(ole32_, "CoInitializeEx");
    auto erzeuge = Funktion<CoCreateInstanceT>(ole32_, "CoCreateInstance");
    if (beginne && erzeuge) {
        comEigenes_ = SUCCEEDED(beginne(nullptr, COINIT_APARTMENTTHREADED));
        void* dienste = nullptr;
        if (SUCCEEDED(erzeuge(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, &dienste))) {
            dienste_ = static_cast<IAccPropServices*>(dienste);
        }
    }
    for (const Angabe& angabe : angaben_) {
        if (!angabe.text.empty()) {
            annotiere(angabe);
        }
    }
    if (angekuendigt_) {
        KuendigeAn(angekuendigt_);
        angekuendigt_ = nullptr;
    }
}

void Zugang::Benenne(HWND steuerelement, const std::wstring& name) {
    setze(steuerelement, false, name);
}

void Zugang::Beschreibe(HWND steuerelement, const std::wstring& beschreibung) {
    setze(steuerelement, true, beschreibung);
}

void Zugang::KuendigeAn(HWND steuerelement) {
    if (!verbunden_) {
        angekuendigt_ = steuerelement;
        return;
    }
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, steuerelement, OBJID_CLIENT, CHILDID_SELF);
}

void Zugang::setze(HWND steuerelement, bool beschreibung, const std::wstring& text) {
    auto angabe = std::find_if(angaben_.begin(), angaben_.end(), [&](const Angabe& a) {
        return a.steuerelement == steuerelement && a.beschreibung == beschreibung;
    });
    if (angabe == angaben_.end()) {
        if (text.empty()) {
            return; // nothing to take away
        }
        angabe = angaben_.insert(angaben_.end(), {steuerelement, beschreibung, text});
    } else if (angabe->text == text) {
        return;
    } else {
        angabe->text = text;
    }
    if (verbunden_) {
        annotiere(*angabe);
    }
}

void Zugang::annotiere(const Angabe& angabe) {
    if (!dienste_) {
        return;
    }
    const MSAAPROPID eigenschaft = angabe.beschreibung ? PROPID_ACC_DESCRIPTION : PROPID_ACC_NAME;
    if (angabe.text.empty()) {
        // The control's own text again, or none.
        dienste_->ClearHwndProps(angabe.steuerelement, DWORD(OBJID_CLIENT), CHILDID_SELF,
                                 &eigenschaft, 1);
    } else {
        dienste_->SetHwndPropStr(angabe.steuerelement, DWORD(OBJID_CLIENT), CHILDID_SELF,
                                 eigenschaft, angabe.text.c_str());
    }
}

} // namespace wendaro
