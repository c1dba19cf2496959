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
        const int lf = r.MassgLf;
        Case c;
        c.norm = r.Norm, c.fall = r.Fall, c.ibTyp = r.IbTyp, c.sauf = r.Sauf, c.beton = r.BetonID, c.bdur = r.Bdur;
        c.bolbild = 0;
        c.h = r.Plattendicke.GetValue(), c.cx = r.cx.GetValue(), c.cy = r.cy.GetValue();
        c.B = r.Breite.GetValue(), c.D = r.Dicke.GetValue();
        // The bars the check started from: entered, or the bending design's where it ran.
        c.asx = r.Neubem ? std::max(r.Asx.GetValue(), r.asxErf) : r.Asx.GetValue();
        c.asy = r.Neubem ? std::max(r.Asy.GetValue(), r.asyErf) : r.Asy.GetValue();
        c.V = r.Ved[lf].GetValue(), c.fakt = r.fakt[lf].GetValue();
        pexa_eval::Material m = pexa_test::MaterialOf(c.norm);
        PerimeterFn u;
        if (std::string(name) == "innenstuetze") {
            // EC2 NA (DE), C35/45, B500B; inner column 45 x 45.
            m.fck = 35, m.fcd = 0.85 * 35 / 1.5;
            EXPECT_EQ(lf, 1);
            u = pexa_test::InnerRectangle(c);
        } else {
            // DIN 1045-1, C30/37, BSt 500 SA; edge column 40 x 35 with the edge 5 cm away.
            u = pexa_test::EdgeAcrossX(r.Rd.GetValue())(c);
        }
        const Result e = pexa_test::EvaluateByCode(c, u, m);
        ExpectNear("vEd", r.vEd, e.vEd);
        ExpectNear("vRdc", r.vRdc, e.vRdc);
        ExpectNear("vRdmax", r.vRdmax, e.vRdmax);
        ExpectNear("Asw", r.Asw, e.Asw);
        ExpectNear("lw", r.lw, e.lw);
        EXPECT_EQ(r.AnzReihen, e.anzReihen);
        for (int i = 0; i < 10; ++i) ExpectNear("AswReihe", r.AswReihe[i], e.AswReihe[i]);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(r.nic[k], e.nic[k]);
        EXPECT_EQ(r.nLeisten, e.nLeisten);
        EXPECT_GT(r.vEd, r.vRdc);
        EXPECT_GT(r.vRdmax, r.vEd);
    }
}
