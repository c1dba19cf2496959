/*
 * Thin wrappers around the run-time class information, the short information box and the platform
 * message box.
 */
#include "windowhelpers/WindowHelpers.h"

#include <cassert>

#include "win/msgbox.h"
#include "windowhelpers/CShortInfoDlg.h"

bool IsRuntimeClassName(const CWnd* object, std::string className) {
    // Checked only in builds with assertions; callers must pass an object.
    assert(object);
    return className == object->GetRuntimeClass()->m_lpszClassName;
}

void ShowShortInfo(const std::string& text, UINT milliseconds) {
    CShortInfoDlg dlg(nullptr);
    dlg.SetInfo(text, milliseconds);
    dlg.DoModal();
}

int ShowMessageBox(const std::string& caption, const std::string& text, UINT type) {
    return MessageBox(nullptr, text, caption, type);
}
