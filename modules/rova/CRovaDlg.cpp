#include "rova/CRovaDlg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogs/CDlgImportVal.h"
#include "graphics/CQuorvis2D.h"
#include "lingora/lingora.h"
#include "rova/CRovaPreviewDlg.h"
#include "rova/RovaSectionOutline.h"
#include "rovacalc/RovaStartReinforcement.h"
#include "win/DialogBuilder.h"
#include "win/commctrl.h"
#include "win/msgbox.h"

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_rova", "CRovaDlg", german);
}

void registerTemplate() {
    if (win::FindDialogTemplate(CRovaDlg::kTemplate)) return;
    win::DialogBuilder::Page(688, 167)
        .Controls({
            win::Control("", CRovaDlg::kTabCtrl, "SysTabControl32", WS_TABSTOP, 7, 6, 434, 129),
            win::LText("", CRovaDlg::kPageArea, 7, 20, 482, 130),
            win::PushButton("Lastübernahme", CRovaDlg::kValueTakeover, 601, 4, 80, 12),
        })
        .Register(CRovaDlg::kTemplate);
}

// Edge reinforcement: the bar properties of "Rand".
enum { kBase = 0, kBottom = 1, kTop = 2 };

}  // namespace

IMPLEMENT_DYNCREATE(CRovaDlg, CMainDlgBase)

// An input tab stores the other pages, hands on its tip and redraws the
// preview before its page is loaded; the results tab stores, checks and
// calculates in its own step.
const TabTableEntry CRovaDlg::kTabTable[kTabs] = {
    {nullptr, "\\..\\rtftip\\rova_VortexteDlg.rtf", "Vortexttabellen.htm", TabPage<&CRovaDlg::m_varPage>,
     TabExchange<&CRovaDlg::UpdateVariablePage>, TabStep<&CRovaDlg::EnterInputTab>, TabTableEntry::kStepBeforeLoad},
    {"Steuerwerte", "\\..\\rtftip\\rova_SteuerwerteDlg.rtf", "Steuerwerte.htm", TabPage<&CRovaDlg::m_steuer>,
     TabExchange<&CRovaDlg::ExchangeSteuer>, TabStep<&CRovaDlg::EnterInputTab>, TabTableEntry::kStepBeforeLoad},
    {"System", "\\..\\rtftip\\rova_SystemDlg.rtf", "Systemb1.htm", TabPage<&CRovaDlg::m_system>,
     TabExchange<&CRovaDlg::ExchangeSystem>, TabStep<&CRovaDlg::EnterInputTab>, TabTableEntry::kStepBeforeLoad},
    {"Belastung", "\\..\\rtftip\\rova_LastDlg.rtf", "Belastung.htm", TabPage<&CRovaDlg::m_loads>,
     TabExchange<&CRovaDlg::ExchangeLoads>, TabStep<&CRovaDlg::EnterInputTab>, TabTableEntry::kStepBeforeLoad},
    {"Nachweise", "\\..\\rtftip\\rova_NachweiseDlg.rtf", "Nachweise.htm", TabPage<&CRovaDlg::m_checks>,
     TabExchange<&CRovaDlg::ExchangeChecks>, TabStep<&CRovaDlg::EnterInputTab>, TabTableEntry::kStepBeforeLoad},
    {"Ergebnisse", "\\..\\rtftip\\rova_ErgebnisDlg.rtf", "Ergebnisse.htm", TabPage<&CRovaDlg::m_results>,
     TabExchange<&CRovaDlg::ExchangeResults>, TabStep<&CRovaDlg::EnterResults>,
     TabTableEntry::kStepExchanges | TabTableEntry::kStepShowsTip},
};

CRovaDlg::CRovaDlg() : CModuleMainDlg({kTemplate, kTabCtrl, kPageArea, "kostra_i_rova", "CRovaDlg", kTabTable}) {
    registerTemplate();
    m_system.AttachData(&m_data);
    m_checks.AttachData(&m_data);
    m_loads.AttachData(&m_data);
    m_results.AttachData(&m_data);
    m_steuer.AttachData(&m_data);
    // Emptying the loads on the control values page reloads the loads page.
    m_steuer.m_onLoadsEmptied = [this] { m_loads.UpdatePage(FALSE); };
}

void CRovaDlg::CreatePages() {
    m_varPage.Create(CDlgVarDef::IDD, this);
    m_system.Create(CRovaDlgSystem::IDD, this);
    m_checks.Create(CRovaDlgAuflager::IDD, this);
    m_loads.Create(CRovaDlgLasten::IDD, this);
    m_results.Create(CRovaDlgErgebnisse::IDD, this);
    m_steuer.Create(CRovaDlgSteuer::IDD, this);
    m_nCurTab = kTabVarDef;
}

void CRovaDlg::AfterInitDialog() { m_system.SetFocus(); }

int CRovaDlg::GetCurSel() const { return m_tab.GetSafeHwnd() ? m_tab.GetCurSel() : m_nCurTab; }

int CRovaDlg::SetCurSel(int tab) {
    if (tab < -1 || tab >= kTabs) return -1;
    const int before = GetCurSel();
    m_nCurTab = tab;
    if (m_tab.GetSafeHwnd()) m_tab.SetCurSel(tab);
    return before;
}

void CRovaDlg::SelectTab(int tab) {
    if (tab < -1 || tab >= kTabs) return;
    SetCurSel(tab);
    OnTabChanged();
}

void CRovaDlg::SetData(QVDOMHANDLE doc) {
    m_data.ReadData(doc);
    m_data.m_hDoc = doc;
    // A damaged document is shown as far as it could be read, once said so:
    // what the engineer then sees, checks and keeps is what is calculated.
    // Without the dialog ("kostra calc") it is refused.
    if (const std::string damage = m_data.ReadFaultMessage(); !damage.empty()) {
        AfxMessageBox(damage + "\n" + T("Die Eingabe zeigt, was gelesen werden konnte; bitte prüfen."),
                      MB_OK | MB_ICONWARNING);
        m_data.rec.ein.m_Lesefehler.clear();
    }
    if (GetSafeHwnd())
        for (int tab : {kTabVarDef, kTabSystem, kTabNachweise, kTabLasten, kTabErgebnisse, kTabSteuer})
            ExchangePage(tab, FALSE);
    m_data.Draw2D(0);
    m_data.Draw3D(0);
    SetCurSel(m_data.GetStartPage(kStartTab));
    if (GetSafeHwnd()) OnTabChanged();
}

namespace {

// What laying the default bars and box for a calculation changes in the
// data object, as it was before: put back, the data holds what the person
// typed again.
class TypedReinforcement {
public:
    explicit TypedReinforcement(const CRovaData& d)
        : m_rand(d.rec.ein.m_Rand), m_px(d.rec.ein.m_SchubPX), m_py(d.rec.ein.m_SchubPY),
          m_linien(d.rec.ein.m_Liniendaten), m_punkte(d.rec.ein.m_nSchubPunkte), m_schub(d.rec.ein.m_Schub),
          m_dm(d.rec.ein.m_SchubDm), m_typ(d.rec.ein.m_SchubNachweisTyp), m_teff(d.rec.ein.m_SchubTeff),
          m_theta(d.rec.kept.m_SchubTheta) {}
    void PutBack(CRovaData& d) const {
        d.rec.ein.m_Rand = m_rand;
        d.rec.ein.m_SchubPX = m_px;
        d.rec.ein.m_SchubPY = m_py;
        d.rec.ein.m_Liniendaten = m_linien;
        d.rec.ein.m_nSchubPunkte = m_punkte;
        d.rec.ein.m_Schub = m_schub;
        d.rec.ein.m_SchubDm = m_dm;
        d.rec.ein.m_SchubNachweisTyp = m_typ;
        d.rec.ein.m_SchubTeff = m_teff;
        d.rec.kept.m_SchubTheta = m_theta;
    }

private:
    std::vector<CRovaData::QData::S_Rand> m_rand;
    std::vector<double> m_px, m_py;
    std::vector<CDouble> m_linien;
    int m_punkte, m_schub, m_dm, m_typ;
    double m_teff, m_theta;
};

}  // namespace

void CRovaDlg::GetData(QVDOMHANDLE doc) {
    if (doc != m_data.m_hDoc) return;
    if (GetSafeHwnd()) {
        ExchangePage(kTabVarDef, TRUE);
        // The page shown holds what was typed since the last tab change.
        const int shown = GetCurSel();
        if (shown > kTabVarDef && shown != kTabErgebnisse) ExchangePage(shown, TRUE);
    }
    // The document gets the default bars and box as entering the results
    // lays them; the dialog keeps what was typed, so that a calculation the
    // module refuses leaves nothing behind that nobody entered.
    const TypedReinforcement typed(m_data);
    // A section with its dimensions but no hollow box for shear and torsion
    // gets the default box, as entering the results gives it, so that the
    // frame's Berechnen calculates what the results tab would.
    if (m_data.rec.ein.m_SchubPX.empty()) SetDefaultShearSection();
    // Loads on a section with the lengths of its edges but without any edge
    // reinforcement: the default bars, as entering the results gives them,
    // so that Berechnen designs what the results tab would.
    if (m_data.rec.ein.m_Rand.empty() && !m_data.rec.ein.m_RovaLastdaten.empty()) {
        // The edges measured as picking them measures them: a circle's edge
        // lengths are known only once its outline is built.
        StoreEdgeLengths(m_data);
        const DefaultBars bars = DefaultBarsOfKind();
        const int shift = m_data.rec.ein.m_Querschnitt == CRovaData::kKreis       ? 1
                          : m_data.rec.ein.m_Querschnitt == CRovaData::kKreisring ? 2
                                                                                  : 0;
        const bool lengths = std::all_of(bars.edges.begin(), bars.edges.end(), [&](int e) {
            const std::size_t i = static_cast<std::size_t>(e + shift);
            return i < m_data.rec.ein.m_Liniendaten.size() && m_data.rec.ein.m_Liniendaten[i].GetValue() > 0.0;
        });
        if (lengths) AddDefaultEdgeBarsOfKind();
    }
    m_data.WriteData(doc);
    typed.PutBack(m_data);
    m_data.SetStartPage(GetCurSel());
}

void CRovaDlg::ExchangeSteuer(BOOL save) {
    if (!m_steuer.GetSafeHwnd()) return;
    if (save) {
        m_steuer.UpdateData(TRUE);
        m_steuer.UpdateControls(TRUE);
    } else {
        m_steuer.UpdateControls(FALSE);
        m_steuer.UpdateData(FALSE);
    }
}

void CRovaDlg::ExchangeSystem(BOOL save) {
    if (m_system.GetSafeHwnd()) m_system.UpdatePage(save);
}

void CRovaDlg::ExchangeLoads(BOOL save) {
    if (m_loads.GetSafeHwnd()) m_loads.UpdatePage(save);
}

void CRovaDlg::ExchangeChecks(BOOL save) {
    if (m_checks.GetSafeHwnd()) m_checks.UpdatePage(save);
}

void CRovaDlg::ExchangeResults(BOOL save) {
    if (m_results.GetSafeHwnd()) m_results.UpdatePage(save);
}

void CRovaDlg::RedrawPreview() {
    if (RovaPreviewDialogLink* preview = m_data.m_pPreviewDlg) {
        preview->SetSketchEditState(CRovaPreviewDlg2D::kNone);
        m_data.Draw2D(0);
        m_data.Draw3D(0);
    }
}

void CRovaDlg::HoverInfo(BOOL on) {
    if (m_data.m_pGraph2D) m_data.m_pGraph2D->SetHoverInfo(on, 500);
}

void CRovaDlg::OnTabChanged() {
    const int t = GetCurSel();
    m_nCurTab = t;
    if (t < 0 || t >= kTabs)
        for (int other = 0; other < kTabs; ++other)
            if (CWnd* page = PageOf(other); page && page->GetSafeHwnd()) page->ShowWindow(SW_HIDE);
    if (CWnd* takeover = GetDlgItem(kValueTakeover)) {
        takeover->ShowWindow(t == kTabLasten ? SW_SHOW : SW_HIDE);
        // The tab control, stretched over the whole dialog, lies where the
        // button is: the button is kept above it, where it can be seen and clicked.
        if (t == kTabLasten) ::SetWindowPos(takeover->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    if (m_data.m_pPreviewDlg) m_data.m_pPreviewDlg->RestoreLastViewPage();
    m_data.rec.view.m_nAktKollektiv = t == kTabLasten ? 0 : -1;
    CTabTableDlg::OnTabChanged();
}

void CRovaDlg::EnterInputTab() {
    if (GetCurSel() == kTabSystem && m_data.m_pPreviewDlg) {
        m_data.m_pPreviewDlg->ShowPlan();
    }
    RedrawPreview();
    HoverInfo(FALSE);
}

void CRovaDlg::EnterResults() {
    if (RovaPreviewDialogLink* preview = m_data.m_pPreviewDlg) preview->SetSketchEditState(CRovaPreviewDlg2D::kResults);
    HoverInfo(TRUE);
    ShowTip(kTabErgebnisse);
    for (int tab : {kTabVarDef, kTabSystem, kTabNachweise, kTabLasten, kTabSteuer}) ExchangePage(tab, TRUE);
    if (m_data.rec.ein.m_RovaLastdaten.empty()) {
        AfxMessageBox(T("Für die Bemessung muss mindestens eine Belastung eingegeben werden!"), MB_OK);
        ExchangePage(kTabErgebnisse, FALSE);
        return;
    }
    const TypedReinforcement typed(m_data);
    if (!CheckReinforcement()) {
        m_data.rec.erg.m_Nachweis.clear();
        return;
    }
    if (m_data.rec.ein.m_SchubPX.empty()) SetDefaultShearSection();
    {
        // Looking at the results writes nothing beside the position.
        const LookingAtPosition looking(m_data);
        const CBaseData::CalcResult result = m_data.Calculate(TRUE, TRUE);
        // A refused calculation leaves the input as typed: the bars and box
        // laid for it go again.
        if (result.outcome != CalcOutcome::Calculated && result.outcome != CalcOutcome::UpToDate) {
            typed.PutBack(m_data);
            m_data.Draw2D(0);
            m_data.Draw3D(0);
        }
    }
    ExchangePage(kTabErgebnisse, FALSE);
}

BOOL CRovaDlg::CheckReinforcement() {
    CRovaData& d = m_data;
    d.rec.view.m_nInteraktion = 2;
    d.Draw2D(0);
    bool base = false, bottom = false, top = false;
    int bottomRecords = 0, topRecords = 0;
    for (const CRovaData::QData::S_Rand& r : d.rec.ein.m_Rand) {
        base = base || r.eigenschaft == kBase;
        bottom = bottom || r.eigenschaft == kBottom;
        top = top || r.eigenschaft == kTop;
        bottomRecords += r.eigenschaft == kBottom;
        topRecords += r.eigenschaft == kTop;
    }
    const bool needsShear = std::any_of(d.rec.ein.m_RovaLastdaten.begin(), d.rec.ein.m_RovaLastdaten.end(),
                                        [](const CRovaData::RovaLasten& k) { return k.Nach_QT || k.Nach_BEM; });
    auto report = [&](const char* text) {
        AfxMessageBox(T(text), MB_OK);
        d.rec.view.m_nInteraktion = 0;
        d.Draw2D(0);
        return FALSE;
    };
    const char* const textA =
        "Es müssen beim Kreis bzw. Kreisring min. 6 Eisen\nüber dem Rand verteilt sein!. Bitte Randbewehrung erhöhen.";
    const char* const textB =
        "Achtung! Es muss für eine Bemessung min.\neine veränderliche untere Kantenbewehrung angegeben werden.";
    const char* const textC =
        "Achtung! Es muss für eine Bemessung min.\neine veränderliche obere Kantenbewehrung angegeben werden.";
    const int kind = d.rec.ein.m_Querschnitt;
    const bool rectangle = kind == CRovaData::kRechteck, tBeam = kind == CRovaData::kPlattenbalken;
    const bool round = kind == CRovaData::kKreis || kind == CRovaData::kKreisring;
    const int records = static_cast<int>(d.rec.ein.m_Rand.size());
    if (!base && !bottom && !top) {
        AddDefaultEdgeBarsOfKind();
    } else if (top && !base && !bottom) {
        if (rectangle) AddDefaultEdgeBars(-1, {3});
        if (tBeam) AddDefaultEdgeBars(-1, {9});
        if (round && records < 6) return report(textA);
    } else if (top && base && !bottom) {
        if ((rectangle || tBeam) && needsShear) return report(textB);
    } else if (bottom && !base && !top) {
        if (rectangle) AddDefaultEdgeBars(1, {1});
        if (tBeam) AddDefaultEdgeBars(1, {4});
        if (round && records < 6) return report(textA);
    } else if (bottom && base && !top) {
        if ((rectangle || tBeam) && needsShear) return report(textC);
    }
    (void)bottomRecords;
    (void)topRecords;
    d.rec.view.m_nInteraktion = 0;
    d.Draw2D(0);
    d.Draw3D(0);
    return TRUE;
}

CRovaDlg::DefaultBars CRovaDlg::DefaultBarsOfKind() const {
    return RovaDefaultBarsOfKind(m_data.rec.ein.m_Querschnitt);
}

void CRovaDlg::AddDefaultEdgeBarsOfKind() {
    const DefaultBars bars = DefaultBarsOfKind();
    if (!bars.edges.empty()) AddDefaultEdgeBars(bars.count, bars.edges);
}

void CRovaDlg::AddDefaultEdgeBars(int count, const std::vector<int>& edges) {
    CRovaData& d = m_data;
    // The outline as drawn; a position never drawn takes the outline its
    // dimensions give.
    std::vector<CRovaData::CRovaPoint> points = d.rec.ein.m_Punkte;
    const int needed = edges.empty() ? 0 : *std::max_element(edges.begin(), edges.end()) + 1;
    if (static_cast<int>(points.size()) < needed) {
        RovaSectionOutline outline;
        if (BuildSectionOutline(d, outline, false)) {
            points.clear();
            for (std::size_t i = 0; i < outline.y.size(); ++i) points.push_back({outline.y[i], outline.z[i]});
        }
    }
    RovaAddDefaultEdgeBars(d.rec.ein, count, edges, points);
}

void CRovaDlg::SetDefaultShearSection() { RovaSetDefaultShearSection(m_data.rec.ein, m_data.rec.kept); }

void CRovaDlg::OnValueTakeover() {
    UpdateData(TRUE);
    CDlgImportVal dlg;
    dlg.data = &m_data;
    if (dlg.DoModal() != IDOK) return;
    m_varPage.UpdatePage(FALSE);
    m_varPage.UpdatePage(TRUE);
    for (int tab : {kTabSystem, kTabNachweise, kTabLasten, kTabErgebnisse}) ExchangePage(tab, FALSE);
    m_data.Draw2D(0);
    m_data.Draw3D(0);
}

CTabTableDlg::HelpPlace CRovaDlg::HelpOf(int tab) const {
    HelpPlace help;
    const int kind = m_data.rec.ein.m_Querschnitt;
    switch (kind) {
        case CRovaData::kRechteck:
        case CRovaData::kPlattenbalken:
        case CRovaData::kKreis:
        case CRovaData::kKreisring: help.file = "rova.chm"; break;
        case CRovaData::kPlatte: help.file = "rova_b4.chm"; break;
        default: break;
    }
    const bool beam = kind == CRovaData::kRechteck || kind == CRovaData::kPlattenbalken;
    if (tab == kTabSystem)
        help.topic = beam ? "Systemb1.htm" : "Systemb2.htm";
    else
        help.topic = tab >= 0 && tab < kTabs ? CTabTableDlg::HelpTopic(tab) : "Inhalt.htm";
    return help;
}

BOOL CRovaDlg::DestroyWindow() {
    if (m_checks.GetSafeHwnd()) m_checks.DestroyWindow();
    return CTabTableDlg::DestroyWindow();
}

BOOL CRovaDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kValueTakeover && HIWORD(wParam) == BN_CLICKED) {
        OnValueTakeover();
        return TRUE;
    }
    return CTabTableDlg::OnCommand(wParam, lParam);
}
