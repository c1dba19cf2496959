/*
 * Lays out, fills and reads the search and the replace dialog, and runs the page's search commands
 * from them. A command builds a fresh dialog, copies the document's settings into it, and after OK
 * writes them back before the editor control is called; Cancel leaves the document as it was. The
 * repeat commands skip the dialog and work from those stored settings alone. Both dialogs use the
 * same control numbers and member names for the shared options, which lets the function templates
 * below serve either class.
 */
#include "ui/editor/CuVEXDlgSearch.h"

#include "lingora/lingora.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "win/DialogBuilder.h"

namespace {

// The dialog's values read; the direction buttons answer only while
// "Gesamter Text" is unchecked.
template <class Dlg>
void TakeValuesAndEnableDirection(Dlg& dlg) {
    // wholeText matches the check box only after this transfer, so it has to run before the
    // buttons are switched.
    dlg.UpdateData(TRUE);
    for (int id : {11560, 11561})
        if (CWnd* button = dlg.GetDlgItem(id)) button->EnableWindow(dlg.wholeText == 0);
}

// A click on "Gesamter Text" takes effect at once; TRUE when it was one.
template <class Dlg>
bool WholeTextClicked(Dlg& dlg, WPARAM wParam) {
    if (LOWORD(wParam) != 11562 || HIWORD(wParam) != BN_CLICKED) return false;
    TakeValuesAndEnableDirection(dlg);
    return true;
}

// The search settings of the page into the dialog and, after OK, back; a
// search over the whole text runs downwards from its start.
template <class Dlg>
void ShowSearchSettings(Dlg& dlg, const CuVEXSubData& data) {
    // wholeText is not copied, so a newly built dialog starts with its own default of 1 and with
    // the direction buttons disabled until the user clears the box.
    dlg.matchCase = data.m_bMatchCase;
    dlg.wholeWord = data.m_bWholeWord;
    dlg.direction = data.m_nDirection;
    dlg.searchText = data.m_searchText;
}

template <class Dlg>
void TakeSearchSettings(Dlg& dlg, CuVEXSubData& data, CuVEXRichEditCtrl& edit) {
    if (dlg.wholeText) {
        // The forced direction is stored in the document as well, so a repeated search goes on
        // downwards and the next dialog shows "Abwärts" even if "Aufwärts" was selected here.
        dlg.direction = 1;
        edit.SetSelection(0, 0);
    }
    data.m_bMatchCase = dlg.matchCase;
    data.m_bWholeWord = dlg.wholeWord;
    data.m_nDirection = dlg.direction;
    data.m_searchText = dlg.searchText;
}

// The parameter top places the check boxes and the direction group: 26 puts the boxes at 26, 38
// and 50 in the search dialog, while 44 leaves room for the replacement line above them.
void AddCommonItems(win::DialogTemplate& t, int top) {
    t.items.push_back(win::LText("Suchtext", IDC_STATIC, 7, 9, 50, 10));
    t.items.push_back(win::EditText(11557, 60, 7, 150, 13));
    t.items.push_back(win::AutoCheckBox("Groß/Kleinschreibung", 11558, 7, top, 100, 10));
    t.items.push_back(win::AutoCheckBox("Nur ganze Wörter", 11559, 7, top + 12, 100, 10));
    t.items.push_back(win::AutoCheckBox("Gesamter Text", 11562, 7, top + 24, 100, 10));
    t.items.push_back(win::GroupBox("Richtung", IDC_STATIC, 115, top - 4, 95, 30));
    // WS_GROUP starts the radio group here and 11561 has to follow directly, because DDX_Radio
    // counts the buttons from 11560 on: 0 is "Aufwärts", 1 is "Abwärts".
    t.items.push_back(win::AutoRadioButton("Aufwärts", 11560, 120, top + 6, 45, 10, WS_GROUP | WS_TABSTOP));
    t.items.push_back(win::AutoRadioButton("Abwärts", 11561, 165, top + 6, 42, 10));
    t.items.push_back(win::DefPushButton("Suchen", IDOK, 222, 7, 53, 14));
    t.items.push_back(win::PushButton("Abbrechen", IDCANCEL, 222, 24, 53, 14));
}

}  // namespace

void RegisterSearchDialogResources() {
    // Both dialog constructors come here, so the flag keeps the two templates from being built and
    // registered again.
    static bool done = false;
    if (done) return;
    done = true;
    win::DialogTemplate s = win::DialogBuilder("Suchen", 282, 70).Build();
    AddCommonItems(s, 26);
    s.items.push_back(win::LText("Hinweis: 'Weitersuchen' mit der Taste F3.", IDC_STATIC, 115, 58, 160, 10));
    win::RegisterDialogTemplate(nullptr, CuVEXDlgSearch::IDD, s);

    win::DialogTemplate r = win::DialogBuilder("Ersetzen", 282, 105).Build();
    r.items.push_back(win::LText("Ersetzen mit:", IDC_STATIC, 7, 26, 50, 10));
    r.items.push_back(win::EditText(11563, 60, 24, 150, 13));
    AddCommonItems(r, 44);
    r.items.push_back(win::AutoCheckBox("Alle ersetzen", 11565, 7, 80, 100, 10));
    r.items.push_back(win::AutoCheckBox("Nachfragen", 11564, 115, 80, 100, 10));
    r.items.push_back(win::LText("Hinweis: 'Nochmal Ersetzen' mit der Taste Alt-F3.", IDC_STATIC, 7, 93, 200, 10));
    win::RegisterDialogTemplate(nullptr, CuVEXDlgReplace::IDD, r);
}

IMPLEMENT_DYNAMIC(CuVEXDlgSearch, CDialog)

CuVEXDlgSearch::CuVEXDlgSearch(CWnd* parent) : CDialog(IDD, parent) { RegisterSearchDialogResources(); }

void CuVEXDlgSearch::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, 11558, matchCase);
    DDX_Radio(dx, 11560, direction);
    DDX_Text(dx, 11557, searchText);
    DDX_Check(dx, 11559, wholeWord);
    DDX_Check(dx, 11562, wholeText);
}

BOOL CuVEXDlgSearch::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_uVEX", "DlgSearch", m_hWnd);
    // The base call has to fill the controls first, since this reads them back into the members.
    TakeValuesAndEnableDirection(*this);
    return TRUE;
}

BOOL CuVEXDlgSearch::OnCommand(WPARAM wParam, LPARAM lParam) {
    return WholeTextClicked(*this, wParam) ? TRUE : CDialog::OnCommand(wParam, lParam);
}

IMPLEMENT_DYNAMIC(CuVEXDlgReplace, CDialog)

CuVEXDlgReplace::CuVEXDlgReplace(CWnd* parent) : CDialog(IDD, parent) { RegisterSearchDialogResources(); }

void CuVEXDlgReplace::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, 11565, replaceAll);
    DDX_Check(dx, 11562, wholeText);
    DDX_Check(dx, 11558, matchCase);
    DDX_Check(dx, 11564, ask);
    DDX_Radio(dx, 11560, direction);
    DDX_Text(dx, 11557, searchText);
    DDX_Text(dx, 11563, replaceText);
    DDX_Check(dx, 11559, wholeWord);
}

BOOL CuVEXDlgReplace::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_uVEX", "DlgReplace", m_hWnd);
    TakeValuesAndEnableDirection(*this);
    return TRUE;
}

BOOL CuVEXDlgReplace::OnCommand(WPARAM wParam, LPARAM lParam) {
    return WholeTextClicked(*this, wParam) ? TRUE : CDialog::OnCommand(wParam, lParam);
}

// --- the page's commands --------------------------------------------------------------------------------

void CuVEXSubDlg::Search() {
    if (!data) return;
    CuVEXDlgSearch dlg(this);
    ShowSearchSettings(dlg, *data);
    if (dlg.DoModal() != IDOK) return;
    TakeSearchSettings(dlg, *data, edit);
    edit.Find(data->m_searchText, FALSE, data->m_bMatchCase, data->m_bWholeWord, data->m_nDirection == 1);
}

void CuVEXSubDlg::Replace() {
    if (!data) return;
    CuVEXDlgReplace dlg(this);
    ShowSearchSettings(dlg, *data);
    // Only this dialog has a replacement text, so it is carried outside the shared helpers. The
    // ask and replaceAll options are not kept in the document and start at 0 each time.
    dlg.replaceText = data->m_replaceText;
    if (dlg.DoModal() != IDOK) return;
    TakeSearchSettings(dlg, *data, edit);
    data->m_replaceText = dlg.replaceText;
    edit.Replace(data->m_searchText, data->m_replaceText, dlg.ask, dlg.replaceAll, data->m_bMatchCase,
                 data->m_bWholeWord, data->m_nDirection == 1);
}

void CuVEXSubDlg::SearchAgain() {
    if (!data) return;
    // The selection is left alone here, whereas a whole-text search from the dialog first moves it
    // to 0.
    edit.Find(data->m_searchText, FALSE, data->m_bMatchCase, data->m_bWholeWord, data->m_nDirection == 1);
}

void CuVEXSubDlg::ReplaceAgain() {
    if (!data) return;
    // The 1 and 0 stand where Replace passes ask and replaceAll, so a repeat does not depend on
    // what was ticked in the dialog.
    edit.Replace(data->m_searchText, data->m_replaceText, 1, 0, data->m_bMatchCase, data->m_bWholeWord,
                 data->m_nDirection == 1);
}
