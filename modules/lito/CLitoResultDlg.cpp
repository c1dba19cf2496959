/*
 * Turns the stored results of a calculation into a read-only summary: a verdict, the checks that
 * failed, then the figures for slab or wall. BuildResultText composes the text from the data
 * object alone, and FillResultText puts it into the edit control and draws the matching
 * reinforcement sketch if a preview is linked. ShowNotCalculated takes its place when there are no
 * results to show. The button deletes the old report before asking the data object for a new one.
 */
#include "lito/CLitoResultDlg.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "dialogkit/TabbedDlgLayout.h"
#include "frame/CalcOutcome.h"
#include "graphics/CQuorvis2D.h"
#include "lingora/lingora.h"
#include "lito/CLitoData.h"
#include "lito/LitoPreviewDialog.h"
#include "system/FormatText.h"
#include "win/DialogBuilder.h"
#include "winsys/paths.h"

IMPLEMENT_DYNAMIC(CLitoResultDlg, CDialog)

namespace {

constexpr const char* kContext = "CLitoResultDlg";

void registerTemplate() {
    // Registered once per IDD; later pages find the template and reuse it.
    if (win::FindDialogTemplate(CLitoResultDlg::IDD)) return;
    win::DialogBuilder::Page(464, 145)
        .Controls({
            win::EditText(CLitoResultDlg::kTextId, 7, 7, 203, 130,
                          ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL | WS_BORDER),
            win::PushButton("Ausgabe erzeugen", CLitoResultDlg::kAusgabeId, 222, 121, 95, 14),
        })
        .Register(CLitoResultDlg::IDD);
}

// The lines of a text ended by CR LF, as the edit control shows them.
std::string WithCrLf(const std::string& text) {
    std::string lines;
    for (char c : text) {
        // The input is expected to have bare line feeds: "a\nb" becomes "a\r\nb", while a carriage
        // return already present would be doubled.
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return lines;
}

}  // namespace

CLitoResultDlg::CLitoResultDlg(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

BOOL CLitoResultDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_lito", kContext, m_hWnd);
    // The text grows with the page, to nearly half its width; the button
    // stays beside the text's foot.
    if (CWnd* text = GetDlgItem(kTextId)) m_resize.AddAsPlaced(m_hWnd, text->m_hWnd, 0, 0, 45, 100);
    // The button uses 45 for both its left and right side, so it moves along with the text's right
    // edge and keeps its own width.
    if (CWnd* output = GetDlgItem(kAusgabeId)) m_resize.AddAsPlaced(m_hWnd, output->m_hWnd, 45, 100, 45, 100);
    // Only the tab stop is set here; the text follows when FillResultText is called with FALSE.
    FillResultText(FALSE);
    return TRUE;
}

void CLitoResultDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    CRect client;
    GetClientRect(&client);
    m_resize.Resize(client);
}

void CLitoResultDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kTextId, m_text);
}

BOOL CLitoResultDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAusgabeId) {
        OnCreateOutput();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

std::string CLitoResultDlg::BuildResultText(CLitoData& data) {
    CRissBem& r = data.m_rissBem;
    // The permitted crack width is an input and may be a formula, so it is evaluated here; the
    // other figures are plain results from erg.
    const double wk = r.ein.wk.GetValue();
    // Both variants hold the same eleven placeholders in the same order and differ only in their
    // heading. They share one argument list below, so a line added to one must be added to the
    // other and to that list.
    const char* format = r.ein.Bauteil == 0
                             ? "Zwangsbeanspruchung in Sohlplatte\n"
                               "Direkte Berechnung der Rissbreite\n"
                               "------------------------------------------------------------------------------\n"
                               "erf As \t\t\t= %.2lf cm²/m\n"
                               "s gew \t\t\t= %.1lf cm\n"
                               "vorh. As \t\t= %.2lf cm²/m\n"
                               "vorh. SigmaS \t= %.0lf N/mm²\n"
                               "Grenzdurchm. \t= %.0lf mm\n"
                               "eps grenz \t\t= %.6lf \n"
                               "eps vorh. \t\t= %.6lf\n"
                               "max. Rissabst.\t= %.0lf mm\n"
                               "vorh. Rissabst.\t= %.0lf mm\n"
                               "rechn. wk \t\t= %.2lfmm\n"
                               "gew. wk\t\t\t= %.2lfmm"
                             : "Zwangsbeanspruchung in Wand auf Sohlplatte\n"
                               "Direkte Berechnung der Rissbreite\n"
                               "------------------------------------------------------------------------------\n"
                               "erf As \t\t\t= %.2lf cm²/m\n"
                               "s gew \t\t\t= %.1lf cm\n"
                               "vorh. As \t\t= %.2lf cm²/m\n"
                               "vorh. SigmaS \t= %.0lf N/mm²\n"
                               "Grenzdurchm. \t= %.0lf mm\n"
                               "eps grenz \t\t= %.6lf \n"
                               "eps vorh. \t\t= %.6lf\n"
                               "max. Rissabst.\t= %.0lf mm\n"
                               "vorh. Rissabst.\t= %.0lf mm\n"
                               "rechn. wk \t\t= %.2lfmm\n"
                               "gew. wk\t\t\t= %.2lfmm";
    // The verdict first, where the box shows it without scrolling: the one
    // stored with the results, which the frame's line and the host's exit
    // status read too (a check that does not hold with its reason), then the
    // numbers. Without stored results nothing is said to hold.
    const QVDOMHANDLE root = data.m_hDoc ? QVDOM_GetRootElement(data.m_hDoc) : 0;
    // Without a document or root element the handle stays 0, which the verdict below treats as not
    // calculated.
    const QVDOMHANDLE stored = root ? QVDOM_FindFirstChild(root, "result") : 0;
    const std::vector<std::string> unsatisfied = UnsatisfiedChecks(root);
    // The order of the tests matters: missing or aborted results are ruled out first, as an empty
    // list of failed checks would otherwise read as "Nachweis erfüllt".
    const char* head = !stored || QVDOM_GetInt(stored, "abbruch") != 0 ? "Die Position wurde nicht gerechnet."
                       : unsatisfied.empty()                             ? "Nachweis erfüllt"
                                                                         : "Nachweis nicht erfüllt:";
    std::string text = LINGORA_Translate("QVI Eingabe", "kostra_i_lito", kContext, head);
    // Each failed check gets its own line, so two of them give the heading and two lines below it.
    for (const std::string& check : unsatisfied) text += "\n" + check;
    // The values follow the placeholders by position: erfAs fills the first, wk the last.
    text += "\n\n" +
            FormatText(LINGORA_Translate("QVI Eingabe", "kostra_i_lito", kContext, format),
                       {r.erg.erfAs, r.erg.AsAbst, r.erg.vorhAs, r.erg.vorhSigmaS, r.erg.dsStern, r.erg.zulDeltaEps,
                        r.erg.vorhDeltaEps, r.erg.zulRissAbst, r.erg.vorhRissAbst, r.erg.vorhRiss, wk});
    // Everything above is joined with bare line feeds and converted once, at the end.
    return WithCrLf(text);
}

void CLitoResultDlg::FillResultText(BOOL layoutOnly) {
    // The tab stop is set before the text, whose columns are aligned with tabs.
    if (CWnd* text = GetDlgItem(kTextId)) SetResultTextTabStop(*this, *text);
    if (layoutOnly || !m_pData) return;
    m_text = BuildResultText(*m_pData);
    // The text goes to the control directly; m_text keeps the same content, so a later data
    // exchange does not bring back an older one.
    if (CWnd* text = GetDlgItem(kTextId)) text->SetWindowText(m_text.c_str());
    // The sketch is optional: there may be no preview linked, or its 2D control may not have been
    // created yet, in which case Sketch2D returns null.
    if (CQuorvis2D* sketch = m_pData->m_pPreviewDlg ? m_pData->m_pPreviewDlg->Sketch2D() : nullptr) {
        if (m_pData->m_rissBem.ein.Bauteil == 0)
            m_pData->DrawSlabReinforcement(sketch);
        else
            m_pData->DrawWallReinforcement(sketch);
    }
}

void CLitoResultDlg::ShowNotCalculated(const std::string& reason) {
    if (CWnd* text = GetDlgItem(kTextId)) SetResultTextTabStop(*this, *text);
    std::string text = LINGORA_Translate("QVI Eingabe", "kostra_i_lito", kContext, "Die Position wurde nicht gerechnet.");
    // An empty reason leaves just the one sentence, without a blank line after it.
    if (!reason.empty()) text += "\n" + reason;
    m_text = WithCrLf(text);
    if (CWnd* box = GetDlgItem(kTextId)) box->SetWindowText(m_text.c_str());
    // The plain system sketch replaces a reinforcement drawing left from an earlier calculation.
    if (m_pData) m_pData->Draw2D(FALSE);
}

void CLitoResultDlg::OnCreateOutput() {
    if (!m_pData) return;
    std::error_code ec;
    // The error code overload keeps a missing or locked file from throwing; the result is not
    // examined and the output is started either way.
    std::filesystem::remove(win::ToNativePath(m_pData->GetOutputFileName()), ec);
    m_pData->OpenOutput();
}
