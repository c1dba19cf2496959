// The cross-section part of the position document: what the data object
// writes reads back the same, the two older layouts, damaged binary
// attributes and counts, templates, duplicated elements and the results.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Expectations.h"
#include "rovacalc/tests/RovaTestPositions.h"
#include "frame/CRegSettings.h"
#include "rovacalc/RovaRecord.h"
#include "win/msgbox.h"

namespace {

using Texts = std::vector<std::string>;

Texts Messages() { return kostra::testing::TextsOf(win::test::MessageBoxLog()); }

class CRovaDataDom : public ::testing::Test {
protected:
    void SetUp() override { win::test::ResetMessageBoxes(); }
    void TearDown() override {
        for (QVDOMHANDLE d : m_docs) QVDOM_CloseDoc(d);
        win::test::ResetMessageBoxes();
    }
    QVDOMHANDLE Keep(QVDOMHANDLE doc) {
        m_docs.push_back(doc);
        return doc;
    }
    // A document of the data as the test builders make it.
    QVDOMHANDLE Document(CRovaCalcData& d) { return Keep(rova_test::MakeDocument(d)); }
    // An empty position of the module at a version.
    QVDOMHANDLE Empty(const char* version = "7.10") {
        const QVDOMHANDLE doc = Keep(QVDOM_CreateDoc(""));
        const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
        QVDOM_SetString(root, "progname", "ROVA");
        QVDOM_SetString(root, "modulename", "B1");
        QVDOM_SetString(root, "version", version);
        QVDOM_AddChildElement(root, "info");
        return doc;
    }
    static QVDOMHANDLE System(QVDOMHANDLE doc) {
        const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
        QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
        if (!input) input = QVDOM_AddChildElement(root, "input");
        QVDOMHANDLE system = QVDOM_FindFirstChild(input, "system");
        return system ? system : QVDOM_AddChildElement(input, "system");
    }
    std::vector<QVDOMHANDLE> m_docs;
};

template <class T>
void SetBinary(QVDOMHANDLE e, const char* name, const std::vector<T>& values, long extraBytes = 0) {
    std::vector<unsigned char> bytes(values.size() * sizeof(T) + static_cast<std::size_t>(extraBytes), 0xAB);
    if (!values.empty()) std::memcpy(bytes.data(), values.data(), values.size() * sizeof(T));
    QVDOM_SetBinData(e, name, static_cast<long>(bytes.size()), bytes.data(), 1);
}

// The module's own part of a document: its elements below "input" and the
// root's "result", with the annotations, as XML.
std::string ModulePart(QVDOMHANDLE doc) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    const QVDOMHANDLE part = QVDOM_CreateDoc("");
    const QVDOMHANDLE top = QVDOM_GetRootElement(part);
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Anmerkung_" + std::to_string(i);
        QVDOM_SetString(top, name, QVDOM_GetString(input, name));
    }
    for (const char* name : {"expositionsKlassen", "system", "Belastung", "Ausgabe", "PlatData", "Einwirkungen"})
        QVDOM_CloneElementTree(QVDOM_FindFirstChild(input, name), QVDOM_AddChildElement(top, name));
    QVDOM_CloneElementTree(QVDOM_FindFirstChild(root, "result"), QVDOM_AddChildElement(top, "result"));
    const std::string xml = QVDOM_ToXml(part);
    QVDOM_CloseDoc(part);
    return xml;
}

std::unique_ptr<CRovaCalcData> Read(QVDOMHANDLE doc) {
    auto d = std::make_unique<CRovaCalcData>();
    d->m_hDoc = doc;
    d->ReadData(doc);
    return d;
}

}  // namespace

// Each fixture, with a check result, written, read into a new data object and
// written again gives the same document.
TEST_F(CRovaDataDom, FixturesWriteBackEqualAfterReading) {
    const std::pair<const char*, std::function<void(CRovaCalcData&)>> fixtures[] = {
        {"Rechteck", [](CRovaCalcData& d) { rova_test::Rectangle(d); }},
        {"Plattenbalken", [](CRovaCalcData& d) { rova_test::TBeam(d); }},
        {"Kreisring", [](CRovaCalcData& d) { rova_test::Ring(d, 60, 30); }},
        {"Platte", [](CRovaCalcData& d) { rova_test::Plate(d); }},
    };
    for (const auto& [name, build] : fixtures) {
        SCOPED_TRACE(name);
        CRovaCalcData a;
        build(a);
        a.rec.ein.m_Anmerkungen[3] = "Lasten aus Pos. 12";
        a.rec.ein.m_Formel = {"1.35*(1)", "1.0*(1+2)"};
        a.rec.ein.m_Name = {"Ed", "Ed,frequ"};
        a.rec.ein.m_Typ = {1, 4};
        a.rec.ein.m_Aktiv = {1, 0};
        a.rec.kept.m_expositionsKlassen.XC = 3;
        a.rec.ein.m_Liniendaten.back().SetText("5*4");
        CRovaCalcData::RovaErg erg;
        erg.m_Nummer = 203;
        erg.m_G1erfAs = 12.5;
        erg.m_Schub_asyq = 0.25;
        erg.m_Flae_M_v = -3.75;
        a.rec.erg.m_Nachweis = {erg};
        const QVDOMHANDLE first = Document(a);

        auto b = Read(first);
        EXPECT_EQ(b->rec.erg.m_Nachweis.size(), 1u);
        EXPECT_EQ(b->rec.ein.m_nKollektive, static_cast<int>(a.rec.ein.m_RovaLastdaten.size()));
        EXPECT_EQ(b->rec.view.m_nAktKollektiv, -1);
        const QVDOMHANDLE second = Empty();
        b->WriteData(second);
        EXPECT_EQ(ModulePart(second), ModulePart(first));
        EXPECT_NE(ModulePart(first).find("Formel=\"1.0*(1+2)\""), std::string::npos);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CRovaDataDom, FormulaInWertSurvives) {
    CRovaCalcData a;
    rova_test::Rectangle(a);
    a.rec.ein.m_Liniendaten[0].SetText("b*2");
    a.rec.ein.m_deck_oben_u.SetText("3+0.5");
    const QVDOMHANDLE doc = Document(a);
    const auto b = Read(doc);
    EXPECT_FALSE(b->rec.ein.m_Liniendaten[0].m_plain);
    EXPECT_STREQ(b->rec.ein.m_Liniendaten[0].GetText(), "b*2");
    EXPECT_FALSE(b->rec.ein.m_deck_oben_u.m_plain);
    EXPECT_EQ(b->rec.ein.m_deck_oben_u.GetValue(), 3.5);
}

// Version 7.0 stores outline points as two 32-bit integers; from 7.01 on
// the same attribute holds two doubles per point.
TEST_F(CRovaDataDom, OldVersionsReadTheirPointLayouts) {
    const std::vector<std::int32_t> ints = {3, -4, 5, 6};
    const QVDOMHANDLE v700 = Empty("7.00");
    SetBinary(System(v700), "Punkte", ints);
    const auto a = Read(v700);
    ASSERT_EQ(a->rec.ein.m_Punkte.size(), 2u);
    EXPECT_EQ(a->rec.ein.m_Punkte[1].y, 5.0);
    EXPECT_EQ(a->rec.ein.m_Punkte[1].z, 6.0);
    EXPECT_EQ(a->rec.ein.m_Punkte[0].z, -4.0);

    const QVDOMHANDLE v701 = Empty("7.01");
    SetBinary(System(v701), "Punkte", ints);
    EXPECT_EQ(Read(v701)->rec.ein.m_Punkte.size(), 1u);
}

// Up to 7.03 the edge values and dimensions are binary arrays; the children
// are not looked at.
TEST_F(CRovaDataDom, OldVersionsReadBinaryEdgeValues) {
    for (const char* version : {"7.02", "7.04"}) {
        SCOPED_TRACE(version);
        const QVDOMHANDLE doc = Empty(version);
        const QVDOMHANDLE system = System(doc);
        SetBinary(system, "Linie", std::vector<double>{50, 30, 50, 30});
        SetBinary(system, "MassLinie", std::vector<double>{50, 30});
        QVDOM_SetDouble(QVDOM_AddChildElement(system, "Liniendaten"), "Wert", 99);
        const auto p = Read(doc);
        const CRovaCalcData& d = *p;
        if (std::string(version) == "7.02") {
            ASSERT_EQ(d.rec.ein.m_Liniendaten.size(), 4u);
            EXPECT_EQ(d.rec.ein.m_Liniendaten[1].GetValue(), 30.0);
            EXPECT_TRUE(d.rec.ein.m_Liniendaten[1].m_plain);
            ASSERT_EQ(d.rec.ein.m_MassLiniendaten.size(), 2u);
        } else {
            ASSERT_EQ(d.rec.ein.m_Liniendaten.size(), 1u);
            EXPECT_EQ(d.rec.ein.m_Liniendaten[0].GetValue(), 99.0);
            EXPECT_TRUE(d.rec.ein.m_MassLiniendaten.empty());
        }
    }
}

// Binary attributes are read in whole records only, and one that is no
// whole number of records is named as damaged, as are hollow-box z values
// that are not as many as its y values (their room is kept, missing ones 0):
// the calculation refuses such a position. An edge record one byte short
// dropped the second record in silence; a z list one byte short set the
// box's last z to 0.
TEST_F(CRovaDataDom, BinaryAttributesReadWholeRecordsOnly) {
    const QVDOMHANDLE doc = Empty();
    const QVDOMHANDLE system = System(doc);
    SetBinary(system, "Punkte", std::vector<double>{1, 2}, 4);
    std::vector<unsigned char> rand(96 + 50, 0);
    CRovaCalcData::QData::S_Rand r;
    r.kante = 3;
    r.as = 9.42;
    r.modus = 1;
    r.ToBytes(rand.data());
    QVDOM_SetBinData(system, "Rand", static_cast<long>(rand.size()), rand.data(), 1);
    SetBinary(system, "SchubPX", std::vector<double>{1, 2, 3}, 4);
    SetBinary(system, "SchubPY", std::vector<double>{-1, -2});
    auto p = Read(doc);
    const CRovaCalcData& d = *p;
    EXPECT_EQ(d.rec.ein.m_Punkte.size(), 1u);
    ASSERT_EQ(d.rec.ein.m_Rand.size(), 1u);
    EXPECT_EQ(d.rec.ein.m_Rand[0].kante, 3);
    EXPECT_EQ(d.rec.ein.m_Rand[0].as, 9.42);
    EXPECT_EQ(d.rec.ein.m_Rand[0].modus, 1);
    EXPECT_EQ(d.rec.ein.m_nSchubPunkte, 3);
    EXPECT_EQ(d.rec.ein.m_SchubPY, (std::vector<double>{-1, -2, 0}));
    EXPECT_EQ(
        d.rec.ein.m_Lesefehler,
        "\"Punkte\" in \"input\\system\" hat 20 Bytes, kein Vielfaches der 16 Bytes eines Umrisspunkts; \"Rand\" in "
        "\"input\\system\" hat 146 Bytes, kein Vielfaches der 96 Bytes einer Randbewehrung; \"SchubPX\" in "
        "\"input\\system\" hat 28 Bytes, kein Vielfaches der 8 Bytes einer Koordinate; \"SchubPY\" in "
        "\"input\\system\" hat 2 Werte, \"SchubPX\" aber 3");
    EXPECT_TRUE(Messages().empty());  // reading never shows a message
}

// One damage each, on a position written whole: what the reader names.
TEST_F(CRovaDataDom, DamagedRecordsAndCountsAreNamed) {
    using Change = std::function<void(QVDOMHANDLE doc, QVDOMHANDLE system)>;
    // The attribute's bytes less the last one.
    auto cut = [](QVDOMHANDLE e, const char* name) {
        std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(e, name);
        bytes.pop_back();
        QVDOM_SetBinData(e, name, static_cast<long>(bytes.size()), bytes.data(), 1);
    };
    const struct {
        const char* what;
        Change change;
        const char* fault;
    } cases[] = {
        // The T-beam's two edge records, 192 bytes.
        {"edge record one byte short", [&](QVDOMHANDLE, QVDOMHANDLE s) { cut(s, "Rand"); },
         "\"Rand\" in \"input\\system\" hat 191 Bytes, kein Vielfaches der 96 Bytes einer Randbewehrung"},
        // Four z values of the box, 32 bytes.
        {"box z values one byte short", [&](QVDOMHANDLE, QVDOMHANDLE s) { cut(s, "SchubPY"); },
         "\"SchubPY\" in \"input\\system\" hat 31 Bytes, kein Vielfaches der 8 Bytes einer Koordinate; \"SchubPY\" "
         "in \"input\\system\" hat 3 Werte, \"SchubPX\" aber 4"},
        {"outline one byte short", [&](QVDOMHANDLE, QVDOMHANDLE s) { cut(s, "Punkte"); },
         "\"Punkte\" in \"input\\system\" hat 159 Bytes, kein Vielfaches der 16 Bytes eines Umrisspunkts"},
        {"box z value missing", [](QVDOMHANDLE, QVDOMHANDLE s) { SetBinary(s, "SchubPY", std::vector<double>{1, 2, 3}); },
         "\"SchubPY\" in \"input\\system\" hat 3 Werte, \"SchubPX\" aber 4"},
        {"box z value too many",
         [](QVDOMHANDLE, QVDOMHANDLE s) { SetBinary(s, "SchubPY", std::vector<double>{1, 2, 3, 4, 5}); },
         "\"SchubPY\" in \"input\\system\" hat 5 Werte, \"SchubPX\" aber 4"},
        // Design values: each of the two load rows is a collective.
        {"load row without its collective",
         [](QVDOMHANDLE doc, QVDOMHANDLE) {
             const QVDOMHANDLE last = QVDOM_FindFirstChild(
                 QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "Belastung");
             QVDOM_DeleteElement(QVDOM_FindFirstChild(last, "RovaLastdaten"));
         },
         "\"input\\Belastung\" hat 2 Lastzeilen (\"GridLastdaten\"), aber 1 Lastkollektive (\"RovaLastdaten\"); bei "
         "Bemessungsschnittgrößen ist jede Lastzeile ein Kollektiv"},
        {"whole", [](QVDOMHANDLE, QVDOMHANDLE) {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRovaCalcData a;
        rova_test::TBeam(a);
        a.rec.ein.m_Punkte.resize(10);
        const QVDOMHANDLE doc = Document(a);
        c.change(doc, System(doc));
        const auto d = Read(doc);
        EXPECT_EQ(d->rec.ein.m_Lesefehler, c.fault);
        std::vector<std::string> messages;
        EXPECT_EQ(d->CheckInput(messages, 0), std::string(c.fault).empty());
        if (*c.fault)
            EXPECT_EQ(messages.front(), "Die Querschnittsdaten der Position sind beschädigt: " + std::string(c.fault) + ".");
    }
}

// The edge record is 96 bytes at fixed offsets: a file format.
TEST_F(CRovaDataDom, EdgeRecordLayout) {
    const CRovaCalcData::QData::S_Rand r = rova_test::Edge(9, 2, 4, 7, 25, 19.63, 3.5, 6.8, 1);
    unsigned char bytes[96];
    r.ToBytes(bytes);
    double as = 0, c = 0;
    std::int32_t kante = 0, dm = 0, eigenschaft = 0, modus = 0;
    std::memcpy(&kante, bytes + 0, 4);
    std::memcpy(&as, bytes + 16, 8);
    std::memcpy(&c, bytes + 24, 8);
    std::memcpy(&dm, bytes + 76, 4);
    std::memcpy(&eigenschaft, bytes + 84, 4);
    std::memcpy(&modus, bytes + 92, 4);
    EXPECT_EQ(kante, 9);
    EXPECT_EQ(as, 19.63);
    EXPECT_EQ(c, 3.5);
    EXPECT_EQ(dm, 25);
    EXPECT_EQ(eigenschaft, 2);
    EXPECT_EQ(modus, 1);
    const CRovaCalcData::QData::S_Rand back = CRovaCalcData::QData::S_Rand::FromBytes(bytes);
    EXPECT_EQ(back.verteilung, 4);
    EXPECT_EQ(back.durchmesserIndex, 7);
    EXPECT_EQ(back.abstand, 6.8);
}

// Only the "Name%d" attributes that exist are read; a count naming more
// marks the document as damaged.
TEST_F(CRovaDataDom, OpenDimensionNamesThatExist) {
    const struct {
        long anz;
        int present;
        std::size_t names;
        const char* damage;
    } cases[] = {
        {3, 3, 3, ""},
        {0, 2, 0, ""},
        {100000000, 2, 2, "\"AnzNamen\" = 100000000, es gibt aber nur 2 Namen"},
        {-5, 2, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anz);
        const QVDOMHANDLE doc = Empty();
        const QVDOMHANDLE system = System(doc);
        QVDOM_SetInt(system, "AnzNamen", c.anz);
        for (int i = 0; i < c.present; ++i)
            QVDOM_SetString(system, "Name" + std::to_string(i), i == 1 ? "bs" : "");
        const auto d = Read(doc);
        EXPECT_EQ(d->rec.ein.m_Namen.size(), c.names);
        EXPECT_EQ(d->rec.ein.m_Lesefehler, c.damage);
    }
}

// A template takes the default code of the settings; "ECNA" is EC2 with
// the German annex (10), as the control-values page would write it.
TEST_F(CRovaDataDom, TemplateTakesTheDefaultCode) {
    const struct {
        const char* setting;
        int norm;
        int lknorm;
    } cases[] = {{"DIN", 0, 0}, {"EC", 1, 3}, {"sia", 2, 2}, {"ECNA", 10, 0}, {"XYZ", 12, 3}};
    const std::string before = g_RegSettings.defaultNorm;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        g_RegSettings.defaultNorm = c.setting;
        CRovaCalcData a;
        rova_test::Rectangle(a);
        a.rec.ein.m_Norm = RovaCodeOf(12);
        const QVDOMHANDLE doc = Document(a);
        QVDOM_SetInt(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "info"), "bIsTemplate", 1);
        const auto d = Read(doc);
        EXPECT_EQ(RovaNumberOf(d->rec.ein.m_Norm), c.norm);
        EXPECT_EQ(d->m_lkData.lknorm, c.lknorm);
    }
    g_RegSettings.defaultNorm = before;
}

// The load-combination code follows "Norm"; another code keeps the one the
// document stores ("lknorm").
TEST_F(CRovaDataDom, LoadCombinationCodeFollowsTheCode) {
    const struct {
        int norm, lknorm;
    } cases[] = {{0, 0}, {10, 0}, {1, 3}, {11, 3}, {12, 3}, {2, 2}, {13, 5}, {3, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.norm);
        CRovaCalcData a;
        rova_test::Rectangle(a);
        a.rec.ein.m_Norm = RovaCodeOf(c.norm);
        a.m_lkNorm = 5;
        EXPECT_EQ(Read(Document(a))->m_lkData.lknorm, c.lknorm);
    }
}

TEST_F(CRovaDataDom, PositionWithoutLoadRowsWritesNoCollectives) {
    CRovaCalcData a;
    rova_test::TBeam(a);
    a.rec.ein.m_GridLastdaten.clear();
    a.rec.ein.m_Typ = {1};
    const QVDOMHANDLE doc = Document(a);
    const QVDOMHANDLE belastung =
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "Belastung");
    ASSERT_NE(belastung, 0);
    EXPECT_EQ(QVDOM_GetFirstChild(belastung), 0);
}

// Writing stops at a duplicated element with its message; what came before
// is written, nothing after. Unknown elements stay.
TEST_F(CRovaDataDom, DuplicatedElementsStopTheWriting) {
    CRovaCalcData a;
    rova_test::Rectangle(a);
    const QVDOMHANDLE doc = Empty();
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
    QVDOM_AddChildElement(input, "system");
    QVDOM_AddChildElement(input, "system");
    QVDOM_AddChildElement(input, "fremd");
    a.WriteData(doc);
    EXPECT_EQ(a.TakeMessages(), Texts{"Kein eindeutiger 'system' - Knoten!"});
    EXPECT_TRUE(Messages().empty());  // the caller shows it
    for (const char* name : {"Belastung", "Ausgabe", "PlatData", "Einwirkungen"})
        EXPECT_EQ(QVDOM_FindFirstChild(input, name), 0) << name;
    EXPECT_EQ(QVDOM_FindFirstChild(root, "result"), 0);
    EXPECT_NE(QVDOM_FindFirstChild(input, "fremd"), 0);
    EXPECT_EQ(QVDOM_GetString(input, "Anmerkung_5"), "");
    EXPECT_TRUE(QVDOM_HasAttr(input, "Anmerkung_5"));

    // Two "result": writing names it (translated); reading keeps the results in memory.
    win::test::ResetMessageBoxes();
    CRovaCalcData b;
    rova_test::Rectangle(b);
    CRovaCalcData::RovaErg erg;
    erg.m_Nummer = 101;
    b.rec.erg.m_Nachweis = {erg};
    const QVDOMHANDLE two = Document(b);
    QVDOM_AddChildElement(QVDOM_GetRootElement(two), "result");
    b.rec.erg.m_Nachweis[0].m_Nummer = 999;
    b.WriteData(two);
    EXPECT_EQ(b.TakeMessages(), Texts{"Kein eindeutiger 'result' - Knoten!"});
    EXPECT_TRUE(Messages().empty());
    b.ReadResults(two);
    ASSERT_EQ(b.rec.erg.m_Nachweis.size(), 1u);
    EXPECT_EQ(b.rec.erg.m_Nachweis[0].m_Nummer, 999);
}

// "m_Nummer", then the values 1 to 27, 33 to 38, 28 to 32 and 39 to 62.
TEST_F(CRovaDataDom, ResultAttributesInTheirWritingOrder) {
    CRovaCalcData a;
    rova_test::Rectangle(a);
    a.rec.erg.m_Nachweis.resize(2);
    a.rec.erg.m_Nachweis[1].m_Nummer = 106;
    a.rec.erg.m_Nachweis[1].m_Riss_Asmin = 4.5;
    const QVDOMHANDLE doc = Document(a);
    const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
    Texts names;
    for (QVDOMHANDLE h = QVDOM_GetFirstAttrHandle(QVDOM_FindFirstChild(result, "Nachweis")); h;
         h = QVDOM_GetNextAttrHandle(h))
        names.push_back(QVDOM_GetAttrNameByHandle(h));
    ASSERT_EQ(names.size(), 63u);
    EXPECT_EQ(names[0], "m_Nummer");
    EXPECT_EQ(names[27], "m_Schub_Vrdmax");
    EXPECT_EQ(names[28], "m_Schub_Aswb");
    EXPECT_EQ(names[33], "m_Schub_AsMinTorsionL");
    EXPECT_EQ(names[34], "m_Schub_asxl");
    EXPECT_EQ(names[38], "m_Schub_qr");
    EXPECT_EQ(names[39], "m_Riss_MaxSigS");
    EXPECT_EQ(names[62], "m_Flae_M_v");

    const auto b = Read(doc);
    ASSERT_EQ(b->rec.erg.m_Nachweis.size(), 2u);
    EXPECT_EQ(b->rec.erg.m_Nachweis[1].m_Nummer, 106);
    EXPECT_EQ(b->rec.erg.m_Nachweis[1].m_Riss_Asmin, 4.5);
}

// A new position filled in by editing its file: "new" wrote each open
// dimension with its name and -1. A value typed beside the name left
// standing is read as entered (its name cleared, its other places given
// the value); one still at -1 or 0 stays open; an entered dimension keeps
// what was typed, its formula too.
TEST_F(CRovaDataDom, DimensionTypedBesideItsOpenNameIsEntered) {
    CRovaCalcData a;
    rova_test::Ring(a, 60, 40);
    a.rec.ein.m_Namen = {"Außendurchmesser", "Innendurchmesser"};
    a.rec.ein.m_MassLiniendaten = {CDouble(-1.0), CDouble(-1.0)};
    a.rec.ein.m_Liniendaten[0] = 60.0;  // typed into the edge values
    a.rec.ein.m_Liniendaten[1] = -1.0;  // still open
    const auto b = Read(Document(a));
    EXPECT_EQ(b->rec.ein.m_Namen, (std::vector<std::string>{"", "Innendurchmesser"}));
    EXPECT_EQ(b->rec.ein.m_MassLiniendaten[0].GetValue(), 60.0);
    EXPECT_EQ(b->rec.ein.m_Liniendaten[0].GetValue(), 60.0);
    EXPECT_EQ(b->rec.ein.m_MassLiniendaten[1].GetValue(), -1.0);
    EXPECT_EQ(b->rec.ein.m_Liniendaten[1].GetValue(), -1.0);

    // A rectangle's height typed into its dimension value only: its two
    // edge values (edges 0 and 2) take it.
    CRovaCalcData r;
    rova_test::Rectangle(r, 30, 50);
    r.rec.ein.m_Namen = {"Höhe", ""};
    r.rec.ein.m_Liniendaten[0] = -1.0;
    r.rec.ein.m_Liniendaten[2] = 0.0;
    r.rec.ein.m_MassLiniendaten[0] = 55.0;
    const auto c = Read(Document(r));
    EXPECT_EQ(c->rec.ein.m_Namen, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(c->rec.ein.m_Liniendaten[0].GetValue(), 55.0);
    EXPECT_EQ(c->rec.ein.m_Liniendaten[2].GetValue(), 55.0);
    EXPECT_EQ(c->rec.ein.m_Liniendaten[1].GetValue(), 30.0);
}
