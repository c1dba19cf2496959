// The two example positions, read by the module's data object, calculated
// and checked against the test's own evaluator of the codes' rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../pexacalc/tests/PexaEvaluator.h"
#include "PexaTestSupport.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaCalc.h"
#include "qvdom/qvdom.h"

using pexa_eval::Case;
using pexa_eval::PerimeterFn;
using pexa_eval::Result;
using pexa_test::ExpectNear;

// The two examples: the governing load case of each against the evaluator.
TEST(PexaExamplesChecked, AgreeWithTheEvaluator) {
    for (const char* name : {"innenstuetze", "randstuetze"}) {
        SCOPED_TRACE(name);
        const QVDOMHANDLE doc = QVDOM_OpenDoc(std::string(KOSTRA_SOURCE_DIR) + "/examples/pexa/" + name + ".qvx");
        ASSERT_NE(doc, 0);
        CPexaData data;
        data.ReadData(doc);
        QVDOM_CloseDoc(doc);
        PexaCalcRecord& r = data.m_record;
        ASSERT_EQ(RechneDurchstanzen(r), 0);
        const int lf = r.erg.MassgLf;
        Case c;
        c.norm = KernelCodeOf(r.ein.Norm), c.fall = r.ein.Fall, c.ibTyp = r.ein.IbTyp, c.sauf = r.ein.Sauf,
        c.beton = r.ein.BetonID, c.bdur = r.ein.Bdur;
        c.bolbild = 0;
        c.h = r.ein.Plattendicke.GetValue(), c.cx = r.ein.cx.GetValue(), c.cy = r.ein.cy.GetValue();
        c.B = r.ein.Breite.GetValue(), c.D = r.ein.Dicke.GetValue();
        // The bars the check started from: entered, or the bending design's where it ran.
        c.asx = r.erg.Neubem ? std::max(r.ein.Asx.GetValue(), r.erg.asxErf) : r.ein.Asx.GetValue();
        c.asy = r.erg.Neubem ? std::max(r.ein.Asy.GetValue(), r.erg.asyErf) : r.ein.Asy.GetValue();
        c.V = r.ein.Ved[lf].GetValue(), c.fakt = r.ein.fakt[lf].GetValue();
        pexa_eval::Material m = pexa_test::MaterialOf(c.norm);
        PerimeterFn u;
        if (std::string(name) == "innenstuetze") {
            // EC2 NA (DE), C35/45, B500B; inner column 45 x 45.
            m.fck = 35, m.fcd = 0.85 * 35 / 1.5;
            EXPECT_EQ(lf, 1);
            u = pexa_test::InnerRectangle(c);
        } else {
            // DIN 1045-1, C30/37, BSt 500 SA; edge column 40 x 35 with the edge 5 cm away.
            u = pexa_test::EdgeAcrossX(r.ein.Rd.GetValue())(c);
        }
        const Result e = pexa_test::EvaluateByCode(c, u, m);
        ExpectNear("vEd", r.erg.vEd, e.vEd);
        ExpectNear("vRdc", r.erg.vRdc, e.vRdc);
        ExpectNear("vRdmax", r.erg.vRdmax, e.vRdmax);
        ExpectNear("Asw", r.erg.Asw, e.Asw);
        ExpectNear("lw", r.erg.lw, e.lw);
        EXPECT_EQ(r.erg.AnzReihen, e.anzReihen);
        for (int i = 0; i < 10; ++i) ExpectNear("AswReihe", r.erg.AswReihe[i], e.AswReihe[i]);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(r.erg.nic[k], e.nic[k]);
        EXPECT_EQ(r.erg.nLeisten, e.nLeisten);
        EXPECT_GT(r.erg.vEd, r.erg.vRdc);
        EXPECT_GT(r.erg.vRdmax, r.erg.vEd);
    }
}
