/*
 * Describes the four-tab preview to the shared preview dialog. A table gives each tab its title, a
 * file name and a set of flags, and one shape record joins that table with the control ids. The
 * constructor hands the shape to the base and then registers the template, which has to be known
 * before the window is created.
 */
#include "bral/CBralPreviewDlg.h"

namespace {

// Every tab redraws the sketches; the output and the result tab take the
// main dialog's pages into the data first.
constexpr unsigned kOutput = PreviewTab::kStoresMainPages | PreviewTab::kColoursDocument |
                             PreviewTab::kLoadsDocument | PreviewTab::kFocusesDocument | PreviewTab::kRedraws;
// Unlike the output tab, this one sets kMainToResults and none of the document flags.
constexpr unsigned kResult = PreviewTab::kStoresMainPages | PreviewTab::kMainToResults | PreviewTab::kRedraws;

const PreviewTab kTabs[] = {
    {BralPreviewWindow::kTab3D, "3D - Ansicht", "BralPreview3DDlg.rtf", PreviewTab::kRedraws},
    {BralPreviewWindow::kTab2D, "2D - Ansicht", "BralPreview2DDlg.rtf", PreviewTab::kRedraws},
    {BralPreviewWindow::kTabOutput, "Vorschau Ausgabe", "BralPreviewRTFDlg.rtf", kOutput},
    {BralPreviewWindow::kTabResult, "Ergebnis Ausgabe", "BralPreviewRESUDlg.rtf", kResult},
};

using C = CBralPreviewDlg;

const PreviewShape kShape = {C::IDD,        C::kTab, C::kArea, C::kEdit, C::kPrint, "kostra_i_bral", "BralPreview",
                             kTabs,         MainDlgInsets{2, 4, 23}, CBralData::kTabResu, true};

void registerTemplate() {
    RegisterButtonsPreviewTemplate(kShape, 481, {256, 3, 75, 14}, {337, 3, 75, 14}, {7, 7, 467, 202},
                                   {13, 23, 398, 181});
}

}  // namespace

IMPLEMENT_DYNAMIC(CBralPreviewDlg, CDlgBaseBral)

CBralPreviewDlg::CBralPreviewDlg() : CModulePreviewDlg(kShape) { registerTemplate(); }
