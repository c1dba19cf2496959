// The calculation entry: it calculates with the record of the data object
// the frame hands over for its calculation, else reads the document itself;
// input it cannot take stops it with one clear message, which the stop
// record keeps, no report and the answer 0; bounded loops end with a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "PexaTestSupport.h"
#include "TempDir.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaCalc.h"
#include "pexa/PexaEntry.h"
#include "win/msgbox.h"
#include "frame/tests/ToldToCaller.h"

using kostra::testing::TempDir;

namespace {

void basis(PexaCalcRecord& r) {
    r.ein.Norm = StoredDesignCode(1), r.ein.Fall = 0, r.ein.BetonID = 4, r.ein.BetontahlID = 0, r.ein.IbTyp = 1,
    r.ein.Sauf = 2;
    r.ein.Plattendicke = 25.0, r.ein.cx = 4.0, r.ein.cy = 5.0, r.ein.Breite = 40.0, r.ein.Dicke = 40.0, r.ein.Lx = 6.0,
    r.ein.Ly = 6.0;
    r.ein.AnzLf = 1, r.ein.Ved[0] = 650.0, r.ein.mx[0] = -200.0, r.ein.my[0] = -200.0;
}

std::vector<std::string> boxes() {
    // What the routine told its caller, then the message boxes shown.
    return kostra::testing::ToldAndShown();
}

struct BadInput {
    const char* name;
    std::function<void(CPexaData&)> edit;
    std::function<void(QVDOMHANDLE system)> editDocument;
    const char* message;
    // The data object calculating the document holds the record: a value
    // that is no number cannot come from a document (it reads as none).
    bool fromCalculatingData = false;
};

const BadInput kBad[] = {
    {"load cases above 20",
     {},
     [](QVDOMHANDLE s) { QVDOM_SetInt(s, "AnzLf", 21); },
     "Die Anzahl der Einwirkungen 21 liegt nicht zwischen 0 und 20."},
    {"openings above 5",
     {},
     [](QVDOMHANDLE s) { QVDOM_SetInt(s, "AnzAus", 6); },
     "Die Anzahl der Aussparungen 6 liegt nicht zwischen 0 und 5."},
    {"negative count",
     {},
     [](QVDOMHANDLE s) { QVDOM_SetInt(s, "AnzLf", -1); },
     "Die Anzahl der Einwirkungen -1 liegt nicht zwischen 0 und 20."},
    {"slab thickness 0",
     [](CPexaData& d) { d.m_record.ein.Plattendicke = 0.0; },
     {},
     "Die Plattendicke 0.00 cm muss größer als 0 sein."},
    // A slab whose bars' axes do not lie inside it has no effective depth
    // for them: named by the dimension and the axis distance that does not
    // fit (a unit slip, 0,25 typed for 25 cm). The axis on the face itself
    // (d = 0) has no room either.
    {"slab thinner than its x bars' axis",
     [](CPexaData& d) { d.m_record.ein.Plattendicke = 0.25; },
     {},
     "Der Querschnitt ist zu klein für seine Bewehrung: Plattendicke = 0.25 cm ist nicht größer als "
     "Schwerachsabstand dx = 4 cm."},
    {"y bars' axis on the slab's other face",
     [](CPexaData& d) { d.m_record.ein.cy = 25.0; },
     {},
     "Der Querschnitt ist zu klein für seine Bewehrung: Plattendicke = 25 cm ist nicht größer als "
     "Schwerachsabstand dy = 25 cm."},
    // SIA 262 takes the depth between both layers, h - dx - dy (10 - 4 - 6).
    {"SIA 262 slab without room between its layers",
     [](CPexaData& d) {
         d.m_record.ein.Norm = StoredDesignCode(3), d.m_record.ein.Plattendicke = 10.0, d.m_record.ein.cy = 6.0;
     },
     {},
     "Der Querschnitt ist zu klein für seine Bewehrung: Plattendicke = 10 cm ist nicht größer als "
     "Schwerachsabstand dx + Schwerachsabstand dy = 10 cm."},
    // A new position's open axis distances are refused by name, not taken
    // as a depth equal to the slab thickness.
    {"axis distance not given",
     [](CPexaData& d) { d.m_record.ein.cy = 0.0; },
     {},
     "Die Schwerachsabstände dx = 4.00 und dy = 0.00 cm müssen größer als 0 sein."},
    {"unknown code",
     [](CPexaData& d) { d.m_record.ein.Norm = StoredDesignCode(7); },
     {},
     "Die Bemessungsnorm 7 ist unbekannt."},
    {"unknown column case", [](CPexaData& d) { d.m_record.ein.Fall = 9; }, {}, "Der Stützentyp 9 ist unbekannt."},
    {"column without size",
     [](CPexaData& d) { d.m_record.ein.Dicke = 0.0; },
     {},
     "Die Abmessungen der Stütze müssen größer als 0 sein."},
    // A circular column's one size is its diameter "Dicke" (whatever "Breite" holds).
    {"circular column without diameter",
     [](CPexaData& d) {
         d.m_record.ein.Norm = StoredDesignCode(2), d.m_record.ein.Fall = 4, d.m_record.ein.Dicke = 0.0,
         d.m_record.ein.Breite = 40.0;
     },
     {},
     "Die Abmessungen der Stütze müssen größer als 0 sein."},
    {"circular opening around the centre",
     [](CPexaData& d) {
         d.m_record.ein.AnzAus = 1, d.m_record.ein.Typaus[0] = 1, d.m_record.ein.Baus[0] = 100.0,
         d.m_record.ein.Xaus[0] = 10.0;
     },
     {},
     "Die kreisförmige Aussparung 1 umschließt den Stützenmittelpunkt."},
    {"negative bars",
     [](CPexaData& d) { d.m_record.ein.Asx = -1.0; },
     {},
     "Die vorhandene Bewehrung as,x = -1.00, as,y = 0.00 cm²/m darf nicht negativ sein."},
    // The index as the position holds it, with the list's range.
    {"concrete outside the list",
     [](CPexaData& d) { d.m_record.ein.BetonID = 40; },
     {},
     "Der Beton \"BetonID\" 40 ist in der Liste der Norm nicht vorhanden (0 bis 14)."},
    // One added to the largest int overflowed (the Release build printed -2147483648).
    {"concrete index of the largest int",
     [](CPexaData& d) { d.m_record.ein.BetonID = 2147483647; },
     {},
     "Der Beton \"BetonID\" 2147483647 ist in der Liste der Norm nicht vorhanden (0 bis 14)."},
    {"stud rails under EC2",
     [](CPexaData& d) { d.m_record.ein.Norm = StoredDesignCode(2), d.m_record.ein.IbTyp = 3; },
     {},
     "Dübelleisten werden nach dieser Norm nicht bemessen: bitte eine andere Bewehrungsart wählen."},
    {"SIA 262 without spans",
     [](CPexaData& d) { d.m_record.ein.Norm = StoredDesignCode(3), d.m_record.ein.Lx = 0.0; },
     {},
     "Die Stützweiten lx = 0.00 und ly = 6.00 m müssen größer als 0 sein."},
    {"a load that is no number",
     [](CPexaData& d) { d.m_record.ein.Ved[0] = std::numeric_limits<double>::infinity(); },
     {},
     "Eine Eingabe der Einwirkung 1 ist keine Zahl.",
     true},
    // Bars that are practically none: raising by 0.5 % would run for ever.
    {"practically no bars",
     [](CPexaData& d) { d.m_record.ein.Asx = d.m_record.ein.Asy = 1e-12, d.m_record.ein.IbTyp = 0; },
     {},
     "Die Längsbewehrung der Einwirkung 1 wurde 2000-mal um 0,5 % erhöht, ohne dass der Nachweis erbracht oder der "
     "Grenzbewehrungsgrad erreicht wurde: die Berechnung wird abgebrochen."},
};

class PexaBadInput : public ::testing::TestWithParam<BadInput> {};

void PrintTo(const BadInput& b, std::ostream* os) { *os << b.name; }

}  // namespace

TEST_P(PexaBadInput, IsRefusedWithOneMessageAndNoReport) {
    const BadInput& bad = GetParam();
    kostra::testing::ForgetToldAndShown();
    TempDir dir;
    CPexaData d;
    basis(d.m_record);
    if (bad.edit) bad.edit(d);
    const std::string path = dir.file("pos.qvx");
    const QVDOMHANDLE doc = pexa_test::MakePosition(d, path);
    ASSERT_NE(doc, 0);
    if (bad.editDocument) bad.editDocument(QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system"));
    // The data object calculating the document is given to the routine.
    CPexaData* calculating = nullptr;
    if (bad.fromCalculatingData) {
        d.m_hDoc = doc;
        calculating = &d;
    }
    // A report of an earlier calculation must go.
    std::filesystem::path report = dir.file("pos.rtf");
    std::FILE* f = std::fopen(report.c_str(), "w");
    std::fputs("{\\rtf1 alt}", f);
    std::fclose(f);
    EXPECT_EQ(PexaCalcPosition(doc, 1, nullptr, calculating), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{bad.message});
    EXPECT_FALSE(std::filesystem::exists(report));
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
    EXPECT_EQ(QVDOM_GetString(result, "message"), bad.message);
    QVDOM_CloseDoc(doc);
}

INSTANTIATE_TEST_SUITE_P(Table, PexaBadInput, ::testing::ValuesIn(kBad), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// The passing side of the refusals of a slab too thin for its bars: a slab
// just thicker than its lower layer's axis (5.5 cm beside 4 and 5 cm, d = 1 cm)
// and, under SIA 262, just thicker than both axes together (9.5 cm) is
// calculated under a load it carries without shear reinforcement.
TEST(PexaEntry, ASlabJustThickerThanItsBarsAxesIsCalculated) {
    const struct {
        int norm;
        double h;
    } cases[] = {{2, 5.5}, {3, 9.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.norm);
        kostra::testing::ForgetToldAndShown();
        TempDir dir;
        CPexaData d;
        basis(d.m_record);
        PexaCalcRecord& r = d.m_record;
        r.ein.Norm = StoredDesignCode(c.norm), r.ein.Plattendicke = c.h, r.ein.Asx = r.ein.Asy = 5.0;
        r.ein.Ved[0] = 1.0, r.ein.mx[0] = r.ein.my[0] = 0.0;
        const QVDOMHANDLE doc = pexa_test::MakePosition(d, dir.file("pos.qvx"));
        d.m_hDoc = doc;
        EXPECT_EQ(PexaCalcPosition(doc, 0, nullptr, &d), 1);
        EXPECT_TRUE(boxes().empty()) << boxes().front();
        EXPECT_NEAR(r.erg.dm, c.h - 4.5, 1e-9);
        QVDOM_CloseDoc(doc);
    }
}

TEST(PexaEntry, ChecksRefuseBarsGivingNoRatio) {
    kostra::testing::ForgetToldAndShown();
    for (int norm : {0, 1, 2, 3, 11, 12, 13}) {
        CPexaData d;
        basis(d.m_record);
        d.m_record.ein.Norm = StoredDesignCode(norm);
        d.m_record.ein.BetonID = norm == 0 ? 1 : 4;
        RechneMaterialwerte(d.m_record);
        d.m_record.erg.asx0 = 0.0;
        d.m_record.erg.asy0 = 5.0;
        int rc = 0;
        switch (norm) {
            case 0: rc = PexaaNachweis(d.m_record.ein, d.m_record.erg, 0); break;
            case 1: rc = PexaaNachweis1045_1(d.m_record, 0); break;
            case 3: rc = PexaaNachweisSIA262(d.m_record, 0); break;
            default: rc = PexaaNachweisEC2(d.m_record.ein, d.m_record.erg, 0); break;
        }
        EXPECT_EQ(rc, kPexaAbbruch) << norm;
    }
    EXPECT_EQ(boxes().size(), 7u);
    EXPECT_EQ(boxes().front(),
              "Die Längsbewehrung as,x = 0.00, as,y = 5.00 cm²/m der Einwirkung 1 ergibt keinen Bewehrungsgrad: der "
              "Durchstanznachweis ist so nicht möglich.");
}

TEST(PexaEntry, TooManyRowsOfShearReinforcementAreRefused) {
    kostra::testing::ForgetToldAndShown();
    CPexaData d;
    basis(d.m_record);
    // A thin slab under a load far beyond its resistance without shear reinforcement.
    d.m_record.ein.Plattendicke = 16.0;
    d.m_record.ein.Breite = d.m_record.ein.Dicke = 100.0;
    d.m_record.ein.Asx = d.m_record.ein.Asy = 20.0;
    d.m_record.ein.Ved[0] = 830.0;
    EXPECT_EQ(RechneDurchstanzen(d.m_record), 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("Reihen werden nicht ausgelegt"), std::string::npos) << boxes()[0];
}

TEST(PexaEntry, UsesTheRecordOfTheDataObjectGiven) {
    kostra::testing::ForgetToldAndShown();
    TempDir dir;
    CPexaData d;
    basis(d.m_record);
    const QVDOMHANDLE doc = pexa_test::MakePosition(d, dir.file("pos.qvx"));
    // The document says 500 kN, the object calculating it 650 kN.
    QVDOM_SetDouble(QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system"),
                                         "Belastung"),
                    "Ved", 500.0);
    d.m_hDoc = doc;
    EXPECT_EQ(PexaCalcPosition(doc, 0, nullptr, &d), 1);
    EXPECT_NEAR(d.m_record.erg.vEd, 650 * 1.05, 1e-9);
    // None given: the routine reads the document into an object of its own.
    d.m_record.erg.vEd = 0.0;
    EXPECT_EQ(PexaCalcPosition(doc, 0), 1);
    EXPECT_EQ(d.m_record.erg.vEd, 0.0);
    // The results stay in the record: the document's result only says the
    // position was calculated; without the flag no report.
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    ASSERT_NE(result, 0);
    EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 0);
    EXPECT_EQ(QVDOM_GetFirstChild(result), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("pos.rtf")));
    EXPECT_TRUE(boxes().empty());
    QVDOM_CloseDoc(doc);
    EXPECT_EQ(PexaCalcPosition(0, 1), 0);
}

// A load that overflows the check (beta V_Ed = 1.05 x 1.75e308 is infinite,
// and so is vEd) gives no result: the calculation failed, the report printing
// "inf" is never put in place and the earlier result and report stand.
TEST(PexaEntry, AResultThatIsNotFiniteFailsTheCalculation) {
    kostra::testing::ForgetToldAndShown();
    TempDir dir;
    CPexaData d;
    basis(d.m_record);
    d.m_record.ein.Ved[0] = 1.75e308;
    const QVDOMHANDLE doc = pexa_test::MakePosition(d, dir.file("pos.qvx"));
    QVDOM_SetString(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result"), "message", "früher");
    const std::string report = dir.write("pos.rtf", "{\\rtf1 alt}");
    EXPECT_EQ(PexaCalcPosition(doc, 1), 0);
    const std::vector<std::string> shown = boxes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Die Berechnung hat kein endliches Ergebnis geliefert (vEd = inf).\n"
                            "Es wird kein Ergebnis gespeichert.");
    EXPECT_EQ(kostra::testing::ReadFileBytes(report), "{\\rtf1 alt}");
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "message"), "früher");
    QVDOM_CloseDoc(doc);
}
