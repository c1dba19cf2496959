/*
 * Runs the dialog in which the actions of a position are defined and their combinations generated
 * and viewed. It edits the caller's CLKData directly: the grid writes into it, and applyFields
 * adds the altitude and the two check boxes. OnOK checks the actions and, unless combinations are
 * made by hand, were already generated here or are locked, generates them before closing. OnCancel
 * copies pSicherung back over the data. The caller sets pLKData and fills pSicherung before
 * DoModal.
 */
#include "dialogs/CLKDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dialogs/CLKResultDlg.h"
#include "frame/CRegSettings.h"
#include "grid/NumberField.h"
#include "lingora/lingora.h"
#include "system/FormatText.h"
#include "win/DialogBuilder.h"
#include "win/msgbox.h"

IMPLEMENT_DYNAMIC(CLKDlg, CDialog)

namespace {

std::string translate(const char* german) { return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "LKDlg", german); }

void registerTemplate() {
    if (win::FindDialogTemplate(CLKDlg::IDD)) return;
    win::DialogBuilder::Modal("Einwirkungen definieren", 476, 164)
        .Controls({
            win::DefPushButton("OK", IDOK, 419, 142, 50, 14),
            win::PushButton("Abbrechen", IDCANCEL, 364, 142, 50, 14),
            win::Control("Einwirkungen", CLKDlg::kGridId, "MFCGridCtrl", WS_TABSTOP, 7, 7, 462, 79),
            win::PushButton("Kombinationsregeln ansehen", CLKDlg::kRegelnAnsehenId, 10, 140, 148, 17),
            win::PushButton("Kombinationsregeln erzeugen", CLKDlg::kRegelnErzeugenId, 165, 140, 120, 17),
            win::AutoCheckBox("Ständige Einwirkungen auch mit gamma_G,inf berechnen", CLKDlg::kGammaInfId, 15, 105, 216,
                              10),
            win::LText("Höhe über NN [m]", CLKDlg::kHoeheTextId, 13, 92, 63, 8),
            win::EditText(CLKDlg::kHoeheId, 83, 90, 40, 14),
            win::AutoCheckBox("Ständige Einwirkungen mit gamma_G,sup=1.5 berechnen (DIN EN 12811)", CLKDlg::kGammaSupId,
                              15, 120, 295, 10),
        })
        .Register(CLKDlg::IDD);
}

void show(CWnd& dlg, int id, bool visible) {
    if (CWnd* c = dlg.GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

}  // namespace

CLKDlg::CLKDlg(CWnd* parent) : CDialog(IDD, parent), pSicherung(std::make_unique<CLKData>()) { registerTemplate(); }

CLKDlg::~CLKDlg() = default;

void CLKDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGridId, grid);
    DDX_Check(dx, kGammaInfId, gammaInf);
    DDX_Text(dx, kHoeheId, hoeheText);
    DDX_Check(dx, kGammaSupId, gammaSup12811);
}

BOOL CLKDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_common", "LKDlg", m_hWnd);
    if (pLKData) {
        gammaInf = pLKData->nachweisMitGammaInf ? 1 : 0;
        // The box has no field of its own in the data and is read back from the factor. 1.5 / 1.35
        // is about 1.111, which is 0.111 away from 1.0 and checks the box; 1.0 leaves it clear.
        // The tolerance absorbs rounding.
        gammaSup12811 = std::fabs(pLKData->GInfFactor - 1.0) > 0.0001 ? 1 : 0;
        hoeheText = FormatTextV("%8.0lf", pLKData->schneeHoehe);
    }
    // Brings the members set above into the controls; the base OnInitDialog ran its exchange
    // before they were filled.
    UpdateData(FALSE);
    show(*this, kGammaInfId, pLKData && pLKData->gammaInfWaehlbar);
    // The grid needs the data before InitGrid, which reads from it which columns to show and which
    // load groups the rows offer.
    grid.pLKData = pLKData;
    grid.InitGrid();
    grid.ExchangeData(FALSE);
    show(*this, kRegelnAnsehenId, pLKData && pLKData->regelnAnsehen);
    show(*this, kRegelnErzeugenId, manuell);
    // The altitude and its label are shown only for the SIA 260 norm, but applyFields reads the
    // field for every norm.
    const bool sia = pLKData && pLKData->lknorm == CLKData::kSia260;
    show(*this, kHoeheTextId, sia);
    show(*this, kHoeheId, sia);
    return TRUE;
}

bool CLKDlg::applyFields() {
    // Without data there is nothing to write, which counts as success, so OnOK can still close the
    // dialog.
    if (!pLKData) return true;
    // The altitude is read as every number field reads it ("5abc" is none,
    // it was 5) and refused by its name.
    double altitude = pLKData->schneeHoehe;
    // The altitude is read into a local before anything is stored, so a refused entry leaves the
    // check box settings unwritten as well.
    if (!ReadNumberField(*this, kHoeheId, translate("Höhe über NN"), altitude)) return false;
    pLKData->nachweisMitGammaInf = gammaInf != 0;
    pLKData->GInfFactor = gammaSup12811 ? 1.5 / 1.35 : 1.0;
    pLKData->schneeHoehe = altitude;
    return true;
}

void CLKDlg::OnOK() {
    UpdateData(TRUE);
    grid.ExchangeData(TRUE);
    if (!applyFields()) return;
    if (!pLKData) {
        EndDialog(IDOK);
        return;
    }
    if (!pLKData->CheckEinwirkungen()) return;
    // Combinations made by hand or already generated from this dialog are kept as they are; a lock
    // in the data also skips the generation.
    if (!manuell && !generiert && !pLKData->generierenGesperrt) {
        // A refused generation keeps the dialog: OK would take the
        // combinations of before as formed from what it shows.
        const bool anyAssigned = pLKData->modus != CLKData::kModusVoll ||
                                 std::any_of(pLKData->lastfaelle.begin(), pLKData->lastfaelle.end(),
                                             [](const CLKData::LK_LastfallType& l) { return l.einw != 0; });
        if (!anyAssigned) {
            AfxMessageBox(translate("Keinem Lastfall ist eine Einwirkung zugeordnet: es lassen sich keine "
                                    "Lastkombinationen bilden."),
                          MB_OK | MB_ICONINFORMATION);
            return;
        }
        // Closing happens only after a successful generation. On failure the dialog stays with the
        // entries as they are.
        if (!pLKData->Generate()) return;  // it said why
    }
    EndDialog(IDOK);
}

void CLKDlg::OnCancel() {
    // Copies the contents and leaves the pointer alone, so the grid and the caller go on using the
    // same object. A pSicherung the caller never filled would overwrite the data with a newly
    // constructed CLKData.
    if (pLKData && pSicherung) *pLKData = *pSicherung;
    EndDialog(IDCANCEL);
}

void CLKDlg::OnRegelnAnsehen() {
    UpdateData(TRUE);
    if (!applyFields() || !pLKData) return;
    // In manual mode the existing combinations are shown without generating; otherwise the result
    // dialog opens only if the generation succeeds.
    if (manuell || pLKData->Generate()) {
        // From here on OnOK does not generate again.
        generiert = true;
        CLKResultDlg result(this);
        result.grid.pLKData = pLKData;
        result.DoModal();
    }
}

void CLKDlg::OnRegelnErzeugen() {
    UpdateData(TRUE);
    if (!applyFields()) return;
    // The button is visible only in manual mode, where OnRegelnAnsehen does not generate, so the
    // generation has to happen here before the result is shown.
    if (pLKData) pLKData->Generate();
    OnRegelnAnsehen();
}

BOOL CLKDlg::OnHelpInfo() {
    OpenFileInProgramRoot(kHelpFile);
    return TRUE;
}

BOOL CLKDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == kRegelnAnsehenId) {
            OnRegelnAnsehen();
            return TRUE;
        }
        if (LOWORD(wParam) == kRegelnErzeugenId) {
            OnRegelnErzeugen();
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CLKDlg::PreTranslateMessage(MSG* msg) {
    // F1 is caught before the message reaches the focused control, so help opens from any field
    // and the key goes no further.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) return OnHelpInfo();
    return CDialog::PreTranslateMessage(msg);
}
