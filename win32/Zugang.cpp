#include "win32/Zugang.h"

#include <initguid.h>

#include <oleacc.h>

namespace wendaro {

Zugang::Zugang() {
    void* dienste = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, &dienste))) {
        dienste_ = static_cast<IAccPropServices*>(dienste);
    }
}

Zugang::~Zugang() {
    if (dienste_) {
        dienste_->Release();
    }
}

void Zugang::Benenne(HWND steuerelement, const std::wstring& name) {
    if (dienste_) {
        dienste_->SetHwndPropStr(steuerelement, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                 name.c_str());
    }
}

void Zugang::Beschreibe(HWND steuerelement, const std::wstring& beschreibung) {
    if (!dienste_) {
        return;
    }
    dienste_->SetHwndPropStr(steuerelement, DWORD(OBJID_CLIENT), CHILDID_SELF,
                             PROPID_ACC_DESCRIPTION, beschreibung.c_str());
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, steuerelement, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace wendaro
