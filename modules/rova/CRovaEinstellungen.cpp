/*
 * Builds the settings sheet with its three tab pages and redraws the section sketches when
 * settings are applied. Each page registers the shared dialog templates on construction,
 * translates its texts when its window is created and moves its control values with UpdateData.
 * The sheet catches the Apply button itself, lets the created pages transfer their values and then
 * draws 2D and 3D. Sheet and pages share one data pointer, which AttachSettingsData hands to all
 * of them.
 */
#include "rova/CRovaEinstellungen.h"

#include "lingora/lingora.h"
#include "rova/CRovaData.h"
#include "win/CButton.h"
#include "win/DialogBuilder.h"

namespace {

// The pages' templates: "Symbole" with its two buttons, the others empty.
void RegisterTemplates() {
    // Each page's constructor calls this, but the first call registers all three templates. The
    // one ID stands for the whole set, so a further page's template belongs in this same function.
    if (win::FindDialogTemplate(CRovaPageDarstellung::IDD)) return;
    const auto page = [](const char* caption) {
        return win::DialogBuilder::Page(210, 120).Caption(caption).Style(WS_CHILD | WS_CAPTION | DS_SETFONT);
    };
    page("Symbole")
        .Controls({
            win::PushButton("Größe und Zoombereich für 2D-Ausgabegrafiken setzen ", CRovaPageDarstellung::kOutput2D, 7,
                            7, 196, 28, WS_TABSTOP | BS_MULTILINE),
            win::PushButton("Größe, Ansicht und Zoom- bereich für 3D-Ausgabegrafiken setzen ",
                            CRovaPageDarstellung::kOutput3D, 7, 42, 196, 28, WS_TABSTOP | BS_MULTILINE),
        })
        .Register(CRovaPageDarstellung::IDD);
    page("Beschriftung").Register(CRovaPageBeschriftung::IDD);
    page("Ergebnis").Register(CRovaPageErgebnis::IDD);
}

// The context is the page's class name, under which its texts are looked up; the German template
// texts are replaced in the window itself, so it must already exist.
void Translate(CWnd& page, const char* context) {
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_rova", context, page.m_hWnd);
}

}  // namespace

// The "Symbole" page: its two buttons show only where their pointers are set.

IMPLEMENT_DYNCREATE(CRovaPageDarstellung, CPropertyPage)

CRovaPageDarstellung::CRovaPageDarstellung() : CPropertyPage(IDD) { RegisterTemplates(); }
CRovaPageDarstellung::~CRovaPageDarstellung() = default;

BOOL CRovaPageDarstellung::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    Translate(*this, "CRovaPageDarstellung");
    // Both buttons are hidden first and then shown singly. The pointers are read here once, so
    // they have to be set before the page's window is created.
    for (int id : {kOutput2D, kOutput3D})
        if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
    if (m_pShow2DOutput) GetDlgItem(kOutput2D)->ShowWindow(SW_SHOW);
    if (m_pShow3DOutput) GetDlgItem(kOutput3D)->ShowWindow(SW_SHOW);
    UpdateData(FALSE);
    return TRUE;
}

void CRovaPageDarstellung::OnOK() {
    UpdateData(TRUE);
    CPropertyPage::OnOK();
}

// Transfers the controls only and leaves drawing to the sheet's OnApplyNow, so the sketches are
// not redrawn once per page.
BOOL CRovaPageDarstellung::OnApply() {
    UpdateData(TRUE);
    return TRUE;
}

BOOL CRovaPageDarstellung::OnSetActive() {
    // Marks the page as changed on each activation, which enables Apply even if nothing was
    // edited.
    SetModified(TRUE);
    return CPropertyPage::OnSetActive();
}

BOOL CRovaPageDarstellung::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The two buttons for the output pictures do nothing.
    if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == kOutput2D || LOWORD(wParam) == kOutput3D)) return TRUE;
    return CPropertyPage::OnCommand(wParam, lParam);
}

// The "Beschriftung" page.

IMPLEMENT_DYNCREATE(CRovaPageBeschriftung, CPropertyPage)

CRovaPageBeschriftung::CRovaPageBeschriftung() : CPropertyPage(IDD) { RegisterTemplates(); }
CRovaPageBeschriftung::~CRovaPageBeschriftung() = default;

BOOL CRovaPageBeschriftung::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    Translate(*this, "CRovaPageBeschriftung");
    UpdateData(FALSE);
    return TRUE;
}

void CRovaPageBeschriftung::OnOK() {
    UpdateData(TRUE);
    CPropertyPage::OnOK();
}

BOOL CRovaPageBeschriftung::OnApply() {
    UpdateData(TRUE);
    return TRUE;
}

BOOL CRovaPageBeschriftung::OnSetActive() {
    SetModified(TRUE);
    return CPropertyPage::OnSetActive();
}

// The "Ergebnis" page, which redraws the 2D sketch when the sheet is cancelled.

IMPLEMENT_DYNCREATE(CRovaPageErgebnis, CPropertyPage)

CRovaPageErgebnis::CRovaPageErgebnis() : CPropertyPage(IDD) { RegisterTemplates(); }
CRovaPageErgebnis::~CRovaPageErgebnis() = default;

BOOL CRovaPageErgebnis::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    Translate(*this, "CRovaPageErgebnis");
    UpdateData(FALSE);
    return TRUE;
}

void CRovaPageErgebnis::OnOK() {
    UpdateData(TRUE);
    CPropertyPage::OnOK();
}

void CRovaPageErgebnis::OnCancel() {
    // The data pointer may be null if none was attached; cancelling then just closes.
    if (m_pData) m_pData->Draw2D(0);
    CPropertyPage::OnCancel();
}

BOOL CRovaPageErgebnis::OnApply() {
    UpdateData(TRUE);
    return TRUE;
}

BOOL CRovaPageErgebnis::OnSetActive() {
    SetModified(TRUE);
    return CPropertyPage::OnSetActive();
}

// The sheet.

IMPLEMENT_DYNAMIC(CRovaEinstellungen, CPropertySheet)

CRovaEinstellungen::CRovaEinstellungen(const std::string& caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage) {
    // The order of adding is the tab order and the meaning of selectPage: 0 is "Symbole", 1
    // "Beschriftung", 2 "Ergebnis". The pages are members, so they live as long as the sheet.
    AddPage(&m_pageDarstellung);
    AddPage(&m_pageBeschriftung);
    AddPage(&m_pageErgebnis);
    m_pageErgebnis.m_pSheet = this;
}

CRovaEinstellungen::~CRovaEinstellungen() = default;

BOOL CRovaEinstellungen::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Taken before the base class, whose own Apply handling is thereby replaced by OnApplyNow.
    if (LOWORD(wParam) == ID_APPLY_NOW && HIWORD(wParam) == BN_CLICKED) {
        OnApplyNow();
        return TRUE;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

void CRovaEinstellungen::OnApplyNow() {
    // A property page gets its window only when first shown. Pages never opened have no controls
    // to read, and UpdateData needs a window, so they are skipped.
    if (m_pageBeschriftung.m_hWnd) m_pageBeschriftung.OnApply();
    if (m_pageDarstellung.m_hWnd) m_pageDarstellung.OnApply();
    if (m_pageErgebnis.m_hWnd) m_pageErgebnis.OnApply();
    // Drawn after all opened pages have transferred their values, so one redraw covers them
    // together.
    if (m_pData) {
        m_pData->Draw2D(0);
        m_pData->Draw3D(0);
    }
}

// Call it before the sheet is opened, since the pointers are set nowhere else in this code. Null
// is allowed: applying and cancelling then skip the redraw.
void AttachSettingsData(CRovaEinstellungen& sheet, CRovaData* data) {
    sheet.m_pData = data;
    sheet.m_pageDarstellung.m_pData = data;
    sheet.m_pageBeschriftung.m_pData = data;
    sheet.m_pageErgebnis.m_pData = data;
}
