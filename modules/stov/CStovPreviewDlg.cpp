/*
 * Describes the stairs preview to the shared preview base as data: a table gives each tab its
 * title, help file and the steps that go with it, and one shape joins that table to the control
 * ids. The constructor passes the shape on and registers the dialog template. Updating the buttons
 * also chooses the 2D views anew.
 */
#include "stov/CStovPreviewDlg.h"

#include "stov/CStovData.h"

namespace {

// Every tab redraws the sketches; the output and the result tab take the
// main dialog's pages into the data first.
constexpr unsigned kOutput = PreviewTab::kStoresMainPages | PreviewTab::kColoursDocument |
                             PreviewTab::kLoadsDocument | PreviewTab::kFocusesDocument | PreviewTab::kRedraws;
constexpr unsigned kResult = PreviewTab::kStoresMainPages | PreviewTab::kMainToResults | PreviewTab::kRedraws;

const PreviewTab kTabs[] = {
    {StovPreviewDialog::kTab3D, "3D - Ansicht", "Stov3DDlg.RTF", PreviewTab::kRedraws},
    {StovPreviewDialog::kTab2D, "2D - Ansicht", "Stov2DDlg.RTF", PreviewTab::kRedraws},
    {StovPreviewDialog::kTabOutput, "Vorschau Ausgabe", "StovRtfDlg.RTF", kOutput},
    {StovPreviewDialog::kTabResult, "Ergebnis Ausgabe", "StovResuDlg.RTF", kResult},
};

using C = CStovPreviewDlg;

const PreviewShape kShape = {C::IDD,        C::kTab, C::kArea, C::kEdit, C::kPrint, "kostra_i_stov", "StovPreview",
                             kTabs,         MainDlgInsets{2, 4, 23}, CStovData::kTabResu, true};

void registerTemplate() {
    RegisterButtonsPreviewTemplate(kShape, 507, {256, 2, 75, 11}, {337, 2, 75, 11}, {7, 7, 493, 202},
                                   {13, 23, 398, 181});
}

}  // namespace

IMPLEMENT_DYNAMIC(CStovPreviewDlg, CDlgBaseStov)

CStovPreviewDlg::CStovPreviewDlg() : CModulePreviewDlg(kShape) { registerTemplate(); }

void CStovPreviewDlg::UpdateButtons(int tab) {
    CModulePreviewDlg::UpdateButtons(tab);
    // The views follow the main dialog's tab, not the tab passed in, so they are chosen again on
    // every call.
    m_page2D.ShowControls();
}
