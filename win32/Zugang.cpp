#include "win32/Zugang.h"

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
    for (const Angabe& angabe : vorgemerkt_) {
        setze(angabe);
    }
    vorgemerkt_.clear();
}

void Zugang::Benenne(HWND steuerelement, const std::wstring& name) {
    setze({steuerelement, false, name});
}

void Zugang::Beschreibe(HWND steuerelement, const std::wstring& beschreibung) {
    setze({steuerelement, true, beschreibung});
}

void Zugang::setze(const Angabe& angabe) {
    if (!verbunden_) {
        for (Angabe& vorher : vorgemerkt_) {
            if (vorher.steuerelement == angabe.steuerelement &&
                vorher.beschreibung == angabe.beschreibung) {
                vorher.text = angabe.text;
                return;
            }
        }
        vorgemerkt_.push_back(angabe);
        return;
    }
    if (!dienste_) {
        return;
    }
    dienste_->SetHwndPropStr(angabe.steuerelement, DWORD(OBJID_CLIENT), CHILDID_SELF,
                             angabe.beschreibung ? PROPID_ACC_DESCRIPTION : PROPID_ACC_NAME,
                             angabe.text.c_str());
    if (angabe.beschreibung) {
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, angabe.steuerelement, OBJID_CLIENT,
                       CHILDID_SELF);
    }
}

} // namespace wendaro
