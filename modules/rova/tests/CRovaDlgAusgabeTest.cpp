// The output control dialog run modally and clicked as a user would: the
// result switches keep one another consistent, OK hands them over and
// Cancel leaves the data as it was.
#include "rova/CRovaDlgAusgabe.h"

#include <gtest/gtest.h>

#include <array>

#include "rova/CRovaData.h"
#include "win/Input.h"
#include "win/msgbox.h"

namespace {

using Switches = std::array<int, 7>;  // TabEingabe GrafQuer Berechnung TabNachweis GrafSpann GrafDehn Zusammenfassung

Switches Of(const CRovaData& d) {
    return {d.rec.ein.m_TabEingabe, d.rec.ein.m_GrafQuer, d.rec.ein.m_Berechnung,     d.rec.ein.m_TabNachweis,
            d.rec.ein.m_GrafSpann,  d.rec.ein.m_GrafDehn, d.rec.ein.m_Zusammenfassung};
}

void Set(CRovaData& d, const Switches& s) {
    d.rec.ein.m_TabEingabe = s[0];
    d.rec.ein.m_GrafQuer = s[1];
    d.rec.ein.m_Berechnung = s[2];
    d.rec.ein.m_TabNachweis = s[3];
    d.rec.ein.m_GrafSpann = s[4];
    d.rec.ein.m_GrafDehn = s[5];
    d.rec.ein.m_Zusammenfassung = s[6];
}

void ClickBox(CDialog& d, int id) {
    CWnd* box = d.GetDlgItem(id);
    ASSERT_NE(box, nullptr);
    CRect r;
    box->GetClientRect(&r);
    win::test::Click(box->m_hWnd, r.CenterPoint());
}

// Opens the dialog as the control values page does, clicks the boxes in
// turn and answers; the data after the run.
Switches RunDialog(const Switches& before, std::initializer_list<int> clicks, int answer) {
    win::test::Reset();
    CRovaData data;
    Set(data, before);
    win::test::ScriptModal("CRovaDlgAusgabe", [&](CDialog& d) {
        for (int id : clicks) ClickBox(d, id);
        if (answer == IDOK)
            d.OnOK();
        else
            d.OnCancel();
    });
    CRovaDlgAusgabe dlg;
    dlg.m_pData = &data;
    dlg.CopyFrom(data);
    if (dlg.DoModal() == IDOK) dlg.CopyTo(data);
    return Of(data);
}

}  // namespace

TEST(CRovaDlgAusgabe, ResultSwitchesFollowTheirRules) {
    using C = CRovaDlgAusgabe;
    struct Case {
        const char* what;
        Switches before;
        std::initializer_list<int> clicks;
        int answer;
        Switches after;
    };
    const Case cases[] = {
        {"summary set with both graphics on: both off, results table on",
         {1, 1, 0, 0, 1, 1, 0}, {C::kZusammenfassung}, IDOK, {1, 1, 0, 1, 0, 0, 1}},
        // The two graphics are switched each on its own: a click changes its box only.
        {"stress graphic on while the summary is set: summary off, strain graphic stays off",
         {0, 0, 0, 1, 0, 0, 1}, {C::kGrafSpann}, IDOK, {0, 0, 0, 1, 1, 0, 0}},
        {"strain graphic on while the summary is set: summary off, stress graphic stays off",
         {0, 0, 0, 1, 0, 0, 1}, {C::kGrafDehn}, IDOK, {0, 0, 0, 1, 0, 1, 0}},
        {"strain graphic off: the stress graphic stays on",
         {0, 0, 1, 1, 1, 1, 0}, {C::kGrafDehn}, IDOK, {0, 0, 1, 1, 1, 0, 0}},
        {"stress graphic off and on again: the strain graphic is untouched",
         {0, 0, 0, 1, 1, 0, 0}, {C::kGrafSpann, C::kGrafSpann}, IDOK, {0, 0, 0, 1, 1, 0, 0}},
        {"a graphic switched off leaves the summary off",
         {0, 0, 0, 1, 1, 1, 0}, {C::kGrafSpann}, IDOK, {0, 0, 0, 1, 0, 1, 0}},
        {"results table cleared clears the summary; set again, the summary stays off",
         {0, 0, 0, 1, 0, 0, 1}, {C::kTabNachweis, C::kTabNachweis}, IDOK, {0, 0, 0, 1, 0, 0, 0}},
        {"input and calculation switches have no rule",
         {0, 0, 0, 1, 0, 0, 1}, {C::kTabEingabe, C::kGrafQuer, C::kBerechnung}, IDOK, {1, 1, 1, 1, 0, 0, 1}},
        {"Cancel keeps all seven",
         {1, 0, 1, 1, 1, 1, 0}, {C::kZusammenfassung, C::kTabEingabe, C::kBerechnung}, IDCANCEL,
         {1, 0, 1, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunDialog(c.before, c.clicks, c.answer), c.after);
    }
    win::test::Reset();
}
