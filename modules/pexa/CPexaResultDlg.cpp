#include "pexa/CPexaResultDlg.h"

#include <algorithm>

#include "basedata/TabbedDlgLayout.h"
#include "lingora/lingora.h"
#include "pexa/CPexaData.h"
#include "pexa/PexaCalc.h"
#include "system/FormatText.h"

IMPLEMENT_DYNAMIC(CPexaResultDlg, CDialog)

namespace {

constexpr const char* kContext = "CPexaResultDlg";

template <class... Args>
std::string Line(std::string_view german, const Args&... args) {
    return FormatTextV(LINGORA_Translate("QVI Eingabe", "kostra_i_pexa", kContext, german), args...);
}

void registerTemplate() {
    if (win::FindDialogTemplate(CPexaResultDlg::IDD)) return;
    win::DialogTemplate t;
    t.cx = 400;
    t.cy = 230;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.fontFace = "MS Sans Serif";
    t.items = {
        win::EditText(CPexaResultDlg::kTextId, 7, 7, 386, 194,
                      ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP),
        win::PushButton("Ausgabe erzeugen", CPexaResultDlg::kAusgabeId, 7, 208, 90, 14),
    };
    win::RegisterDialogTemplate(AfxGetResourceHandle(), CPexaResultDlg::IDD, std::move(t));
}

// The codes whose shear values are forces [kN] and those whose values are
// stresses [kN/m²]; DIN 1045 has neither line.
bool forceCode(int norm) { return norm == kPexaDin1045_1 || norm == kPexaSia262; }
bool stressCode(int norm) {
    return norm == kPexaEc2 || norm == kPexaEc2De || norm == kPexaEc2F || norm == kPexaEc2Gb;
}

}  // namespace

CPexaResultDlg::CPexaResultDlg(CWnd* parent) : CDialog(IDD, parent) { registerTemplate(); }

BOOL CPexaResultDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LINGORA_HWNDTranslate("QVI Eingabe", "kostra_i_pexa", kContext, m_hWnd);
    return TRUE;
}

void CPexaResultDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kTextId, m_text);
}

BOOL CPexaResultDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAusgabeId) {
        if (m_pData) {
            m_pData->InvalidateOutputFingerprint();
            m_pData->OpenOutput();
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPexaResultDlg::UpdateResultText(BOOL blank) {
    if (CWnd* text = GetDlgItem(kTextId)) SetResultTextTabStop(*this, *text);
    if (blank || !m_pData)
        m_text = " ";
    else
        m_text = BuildResultText(*m_pData);
    if (CWnd* text = GetDlgItem(kTextId)) text->SetWindowText(m_text.c_str());
}

std::string CPexaResultDlg::BuildResultText(const CPexaData& data) {
    const PexaCalcRecord& r = *data.m_pRecord;
    const int norm = r.Norm;
    const bool kraft = forceCode(norm), spannung = stressCode(norm);
    const int lf = std::clamp(r.MassgLf, 0, kPexaMaxLastfaelle - 1);
    const double ved = r.Ved[lf].GetValue();
    const double vsd = ved * r.beta;
    const char* unten = "unten: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n";
    const char* oben = "oben: as,x\t = %.2f [cm²/m]\tas,y\t\t = %.2f [cm²/m]\n";
    const char* seite = r.Typ == 1 ? unten : oben;
    const char* andereSeite = r.Typ == 1 ? oben : unten;

    std::string t;
    t += Line(data.m_Typ == 1 ? "Durchstanznachweis Bodenplatte für maßgebende Einwirkung %d mit:\n"
                              : "Durchstanznachweis Deckenplatte für maßgebende Einwirkung %d mit:\n",
              r.MassgLf + 1);
    t += Line("Ved\t\t\t = %.2lf[kN]\tVsd\t\t = %.2lf[kN]\n", ved, vsd);
    if (data.m_Typ == 1)
        t += Line("Sigma\t\t = %.2lf[kN/m²]\tAcrit\t = %.2lf m²\n", r.Pressung[lf].GetValue(), r.Acrit * 0.0001);
    if (r.Neubem) {
        t += Line("Neubemessung für vorhandene Momente:\n");
        t += Line(seite, r.asxErf, r.asyErf);
        if (r.asxErf2 + r.asyErf2 > 0.00001) t += Line(andereSeite, r.asxErf2, r.asyErf2);
    } else {
        t += Line("vorhandene Bewehrung ohne Neubemessung für vorhandene Momente:\n");
        t += Line(seite, r.Asx.GetValue(), r.Asy.GetValue());
    }
    t += Line("Kritischer Rundschnitt:\n");
    const double um = r.ucrit / 100.0;
    if (kraft)
        t += Line("ui\t\t\t = %.2f m\t\tvsd\t\t = %.2lf kN/m\n", um, um > 0.0 ? r.vEd / um : 0.0);
    else if (spannung)
        t += Line("ui\t\t\t = %.2f m\t\tvsd\t\t = %.2lf kN/m²\n", um, r.vEd);
    if (r.AsErh && (r.IbTyp == 0 || r.IbTyp == 2)) {
        t += Line("Erhöhte Bewehrung:\n");
        t += Line(seite, r.asx0, r.asy0);
    }
    t += Line("mit fck\t\t = %.2f MN/m²\tk\t\t = %.2f\n", r.fck, r.kappa);
    if (kraft)
        t += Line("VR,ct\t\t = %.2f kN\t\tVRdmax\t = %.2f kN\n", r.vRdc, r.vRdmax);
    else if (spannung)
        t += Line("vRd,c\t\t = %.2f kN/m²\t\tvRdmax\t = %.2f kN/m²\n", r.vRdc, r.vRdmax);
    if (r.vEd < r.vRdc) {
        if (kraft)
            t += Line("**** keine Schubbewehrung nötig, da VSd = %.2lf [kN] < VR,ct = %.2lf [kN] ****\n", r.vEd, r.vRdc);
        else if (spannung)
            t += Line("**** keine Schubbewehrung nötig, da vSd = %.2lf [kN/m²] < vRd,c = %.2lf [kN/m²] ****\n", r.vEd,
                      r.vRdc);
    }
    const bool zwischen = r.vRdc < r.vEd && r.vEd < r.vRdmax;
    if (r.IbTyp < 3 && zwischen && r.AnzReihen >= 0) {
        if (kraft)
            t += Line("**** Schubbewehrung erforderlich, da VSd = %.2lf [kN] > VRd,ct = %.2lf [kN] ****\n", r.vEd,
                      r.vRdc);
        else if (spannung)
            t += Line("**** Schubbewehrung erforderlich, da vSd = %.2lf [kN/m²] > vRd,c = %.2lf [kN/m²] ****\n", r.vEd,
                      r.vRdc);
        static const char* const kAsw[3] = {
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (Aufbiegungen unter 45°)\n",
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (Aufbiegungen unter 60°)\n",
            "erf. Schubbewehrung im kritischen Rundschnitt ASw = %.2lf cm² (senkrechte Bügel)\n"};
        if (r.Sauf >= 0 && r.Sauf <= 2) t += Line(kAsw[r.Sauf], r.Asw);
    }
    if (r.IbTyp == 3 && zwischen) {
        const int bd = std::clamp(r.Bdur, 0, kPexaDuebel - 1);
        t += Line("gewählte Ausführung mit Ankerdurchmesser %d mm Einbaulänge = %.1f cm\n", kDuebelDurchmesser[bd],
                  r.lEinbau);
        t += Line("%d Dübelleisten mit je %d Ankern im Bereich C und je %d Ankern im Bereich D\n", r.nLeisten, r.nC,
                  r.nD);
        const double vrdsy = r.nLeisten * r.nC * 0.001 * kDuebelFlaeche[bd] * kDuebelFyd / DuebelEta(r.dm);
        if (vrdsy > vsd)
            t += Line("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN > %.2lf kN = VSd\n", vrdsy, vsd);
        else
            t += Line("VRd,sy = m*n*Aa*fyd/eta = %.2lf kN < %.2lf kN = VSd\nNachweis nicht erbracht!", vrdsy, vsd);
    }
    if (r.Verstaerkung && r.dri == 0.0)
        t += Line("**** Nachweis im Bereich der Stützenkopfverstärkung nicht erforderlich ****\n");
    if (r.vEd > r.vRdmax) {
        if (kraft)
            t += Line("**** Grenztragfähigkeit überschritten, da VSd = %.2lf [kN] > VRdmax = %.2lf [kN] ****\n", r.vEd,
                      r.vRdmax);
        else if (spannung)
            t += Line("**** Grenztragfähigkeit überschritten, da vSd = %.2lf [kN/m²] > vRdmax = %.2lf [kN/m²] ****\n",
                      r.vEd, r.vRdmax);
    }
    std::string crlf;
    crlf.reserve(t.size() + 64);
    for (char c : t) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}
