// The stairs data and its position document: fixtures written key by key are
// read, written back and read again; older positions are converted; codes
// and materials follow the design code.
#include "stov/CStovData.h"

#include <gtest/gtest.h>

#include <cmath>

#include <memory>

#include "basedata/tests/ForeignInput.h"
#include "StovTestPositions.h"
#include "frame/CRegSettings.h"
#include "materials/CMateHandler.h"
#include "ui/CPlauCtrlV2.h"
#include "win/msgbox.h"

using namespace stov_test;

namespace {

// The migration test compares this with the logged message box as a whole, so wording, umlauts and
// the line break must all match what the conversion shows.
const char* const kMigrationText =
    "Achtung: Seit Version 9.20 erfolgt die Eingabe der Lauflasten der Läufe unabhängig von der übrigen "
    "Geometrie.\nDie in dieser Position angegebenen Werte wurden automatisch angepasst.";

// A document, closed with the object.
struct Doc {
    explicit Doc(QVDOMHANDLE h) : handle(h) {}
    ~Doc() { QVDOM_CloseDoc(handle); }
    // Two copies would each close the same handle in their destructors, so a document has exactly
    // one owner.
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;
    QVDOMHANDLE handle;
};

// The returned data keeps the bare handle in m_hDoc, while the caller's Doc goes on owning the
// document. A test that declares its Doc first has the data destroyed before the document is
// closed.
std::unique_ptr<CStovData> readPosition(QVDOMHANDLE doc) {
    auto data = std::make_unique<CStovData>();
    data->m_hDoc = doc;
    data->ReadData(doc);
    return data;
}

class CStovDataDoc : public ::testing::Test {
protected:
    // The log of shown boxes outlives a single test, and some tests expect it to be empty or to
    // hold exactly one entry, so each test starts with a cleared one.
    void SetUp() override { win::test::ResetMessageBoxes(); }
    void TearDown() override { g_RegSettings.defaultNorm = m_defaultNorm; }
    // GoogleTest builds a new fixture object for each test, so this initializer captures the
    // setting before the test body can change it, and TearDown puts that value back for the tests
    // that follow.
    std::string m_defaultNorm = g_RegSettings.defaultNorm;
};

// Each attribute and formula of the fixture's element comes back in the
// written one, and nothing else.
void expectSameElement(QVDOMHANDLE fixture, QVDOMHANDLE written, const std::vector<std::string>& formulaKeys) {
    // The attribute sets are compared as a whole, so an attribute that is missing and one that was
    // added both fail. Formula children are compared only for the keys passed in.
    EXPECT_EQ(Attributes(written), Attributes(fixture));
    for (const std::string& key : formulaKeys) {
        SCOPED_TRACE(key);
        const QVDOMHANDLE f = QVDOM_FindFirstChild(fixture, key);
        const QVDOMHANDLE w = QVDOM_FindFirstChild(written, key);
        // Both sides must have the formula or both must lack it. A failed ASSERT returns from this
        // helper only: the element's remaining keys are skipped, but the calling test goes on with
        // its next element. It also keeps the text comparison below from running on a formula that
        // is present on one side only.
        ASSERT_EQ(f != 0, w != 0);
        if (f) {
            EXPECT_EQ(QVDOM_GetString(w, "exp"), QVDOM_GetString(f, "exp"));
        }
    }
}

// One list serves flights, landings and crack records alike. A key that a kind does not have is
// absent in both the fixture and the written element, and expectSameElement accepts that.
std::vector<std::string> allKeys() {
    std::vector<std::string> keys = FlightNumberKeys();
    keys.insert(keys.end(), LandingNumberKeys().begin(), LandingNumberKeys().end());
    keys.push_back("fcteff");
    keys.push_back("stabdurchmessergeschaetzt");
    return keys;
}

}  // namespace

TEST_F(CStovDataDoc, FullPositionWritesBackEqualAfterReading) {
    Doc fixture(MakePosition(FullPosition()));
    auto data = readPosition(fixture.handle);
    ASSERT_EQ(data->m_lauf.size(), 2u);
    ASSERT_EQ(data->m_pode.size(), 2u);
    EXPECT_EQ(data->m_lauf[0].bezeichnung, "L1");
    EXPECT_DOUBLE_EQ(data->m_lauf[0].geom_laenge.GetValue(), 3.0);
    // GetText gives the formula as it was typed, not its result, so the sum must come through
    // reading unevaluated.
    EXPECT_STREQ(data->m_lauf[0].quer_h.GetText(), "12+4");
    EXPECT_EQ(data->m_lauf[0].brand.kind, 0);
    EXPECT_EQ(data->m_lauf[0].brand.fwk, 2);
    EXPECT_EQ(data->m_pode[1].brand.kind, 1);
    EXPECT_EQ(data->m_pode[1].brand.fwk, 4);
    EXPECT_EQ(data->m_pode[0].lagerungsart, 1);
    EXPECT_DOUBLE_EQ(data->m_risseLauf.fcteff.GetValue(), 3.0);
    EXPECT_EQ(data->m_rissePode.kc, 1);
    EXPECT_EQ(data->m_mate.beton_lauf, "C25/30");
    EXPECT_EQ(data->m_mate.beton_pode_gruppe, "Normalbeton");
    EXPECT_EQ(data->m_mate.betonstahl_pode, "BSt 500 SB");
    // The document holds this value as a ratio and the data holds it times 1000: 0.0025 is read as
    // 2.5, and the save further down must divide it back to 0.0025. Both checks allow a tiny
    // tolerance for the scaling.
    EXPECT_NEAR(data->m_mate.epsL.GetValue(), 2.5, 1e-12);  // per mille
    EXPECT_EQ(data->m_steu.berart, 1);
    EXPECT_EQ(data->m_steu.bemassung2d, 0);
    EXPECT_EQ(data->m_nActiveLauf, 1);

    // The save goes into an empty document, so whatever is found there was put there by WriteData
    // and cannot be left over from the fixture.
    Doc written(QVDOM_CreateDoc(""));
    data->WriteData(written.handle);
    const QVDOMHANDLE in = Input(fixture.handle);
    const QVDOMHANDLE out = Input(written.handle);
    const std::vector<std::string> keys = allKeys();
    for (const char* kind : {"lauf", "pode"}) {
        SCOPED_TRACE(kind);
        // The list element is named after the kind and its records add "gruppe" to that name:
        // "lauf" holds "laufgruppe" and "pode" holds "podegruppe".
        const std::string group = std::string(kind) + "gruppe";
        const auto f = Children(QVDOM_FindFirstChild(in, kind), group);
        const auto w = Children(QVDOM_FindFirstChild(out, kind), group);
        // The sizes must agree before the loop, because it indexes the written records by the
        // fixture's count.
        ASSERT_EQ(w.size(), f.size());
        for (std::size_t i = 0; i < f.size(); ++i) expectSameElement(f[i], w[i], keys);
        EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(out, kind), "active"), 1);
    }
    const QVDOMHANDLE risseIn = QVDOM_FindFirstChild(in, "rissenachweis");
    const QVDOMHANDLE risseOut = QVDOM_FindFirstChild(out, "rissenachweis");
    for (const char* kind : {"lauf", "pode"})
        expectSameElement(QVDOM_FindFirstChild(risseIn, kind), QVDOM_FindFirstChild(risseOut, kind), keys);
    const QVDOMHANDLE mateIn = QVDOM_FindFirstChild(in, "mate");
    const QVDOMHANDLE mateOut = QVDOM_FindFirstChild(out, "mate");
    for (const char* ref : {"beton_lauf", "beton_pode", "betonstahl_lauf", "betonstahl_pode"}) {
        SCOPED_TRACE(ref);
        for (const char* key : {"kategorie", "gruppe", "spez", "din"})
            EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(mateOut, ref), key),
                      QVDOM_GetString(QVDOM_FindFirstChild(mateIn, ref), key));
        // Only the presence of the nested element is required here; its content is not compared.
        EXPECT_NE(QVDOM_FindFirstChild(QVDOM_FindFirstChild(mateOut, ref), "objekt"), 0);
    }
    EXPECT_NEAR(QVDOM_GetDouble(QVDOM_FindFirstChild(mateOut, "beton_lauf"), "epsL"), 0.0025, 1e-15);
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(out, "steu"), "bemassung2d"), 0);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(QVDOM_FindFirstChild(out, "steu"), "schriftgrad3d"), 1.2);
    EXPECT_TRUE(win::test::MessageBoxLog().empty());

    // Read again, the data is the same.
    auto again = readPosition(written.handle);
    ASSERT_EQ(again->m_lauf.size(), 2u);
    EXPECT_STREQ(again->m_lauf[1].alu.GetText(), "0.5/2");
    EXPECT_DOUBLE_EQ(again->m_lauf[1].alu.GetValue(), 0.25);
    EXPECT_EQ(again->m_pode[1].bezeichnung, "P2");
}

TEST_F(CStovDataDoc, SavingTwiceKeepsOneOfEachAndNumbersTheRecords) {
    Position p = FullPosition();
    // A third flight makes the numbering check run over 0, 1 and 2, while the landings stay at
    // two.
    p.flights.push_back(Flight("L3"));
    Doc doc(MakePosition(p));
    auto data = readPosition(doc.handle);
    // Both saves go into the document the data was read from. A save that appended its elements
    // instead of replacing them would leave two or three of each, where the counts below demand
    // one.
    data->WriteData(doc.handle);
    data->WriteData(doc.handle);
    const QVDOMHANDLE input = Input(doc.handle);
    EXPECT_EQ(Children(QVDOM_GetRootElement(doc.handle), "input").size(), 1u);
    EXPECT_EQ(Children(input, "rissenachweis").size(), 1u);
    EXPECT_EQ(Children(input, "steu").size(), 1u);
    EXPECT_EQ(Children(input, "lauf").size(), 1u);
    const auto flights = Children(QVDOM_FindFirstChild(input, "lauf"), "laufgruppe");
    ASSERT_EQ(flights.size(), 3u);
    for (std::size_t i = 0; i < flights.size(); ++i) EXPECT_EQ(QVDOM_GetInt(flights[i], "nr"), static_cast<long>(i));
    const auto landings = Children(QVDOM_FindFirstChild(input, "pode"), "podegruppe");
    ASSERT_EQ(landings.size(), 2u);
    EXPECT_EQ(QVDOM_GetInt(landings[1], "nr"), 1);
}

// What "input" holds that neither the frame nor the module writes (an
// attribute and an element of another program, with what lies inside it)
// is saved as it was read, twice over; a key inside the module's own
// elements that it no longer writes is not.
TEST_F(CStovDataDoc, ASaveKeepsWhatInputHoldsBesideTheModule) {
    Doc doc(MakePosition(FullPosition()));
    const QVDOMHANDLE input = Input(doc.handle);
    kostra::testing::AddForeignInput(input);
    // This attribute sits inside an element that the module writes itself, so it must be gone
    // after the save, in contrast to the foreign content placed directly under "input".
    QVDOM_SetString(QVDOM_FindFirstChild(input, "lauf"), "alt", "7");
    auto data = readPosition(doc.handle);
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        data->WriteData(doc.handle);
        // The element is looked up afresh after each save, so the check does not depend on whether
        // saving keeps the old "input" element or builds a new one.
        const QVDOMHANDLE written = Input(doc.handle);
        kostra::testing::ExpectForeignInputKept(written);
        EXPECT_FALSE(QVDOM_HasAttr(QVDOM_FindFirstChild(written, "lauf"), "alt"));
        for (const char* name : {"steu", "mate", "lauf", "pode", "rissenachweis"}) EXPECT_EQ(Children(written, name).size(), 1u);
    }
}

// A creep coefficient stored as the ratio 1e308 is beyond a double in per
// mille: the save writes back the text it was read from.
TEST_F(CStovDataDoc, ACreepRatioBeyondADoubleInPerMilleIsSavedAsRead) {
    Doc doc(MakePosition(FullPosition()));
    const QVDOMHANDLE beton = QVDOM_FindFirstChild(QVDOM_FindFirstChild(Input(doc.handle), "mate"), "beton_lauf");
    QVDOM_SetString(beton, "epsL", "1e308");
    auto data = readPosition(doc.handle);
    // Scaling 1e308 by 1000 gives 1e311, above the largest double of about 1.8e308, so the value
    // becomes infinite. Dividing infinity by 1000 cannot restore the ratio, which is why the save
    // has to fall back on the text that was read.
    EXPECT_FALSE(std::isfinite(data->m_mate.epsL.GetValue()));
    data->WriteData(doc.handle);
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_FindFirstChild(Input(doc.handle), "mate"), "beton_lauf"), "epsL"),
              "1e308");
}

// Reading takes the records in document order and ignores "nr".
TEST_F(CStovDataDoc, ReadingIgnoresTheStoredNumbers) {
    Doc doc(MakePosition(FullPosition()));
    const auto flights = Children(QVDOM_FindFirstChild(Input(doc.handle), "lauf"), "laufgruppe");
    // The numbers run against the document order: sorting by "nr" would put L2 (0) before L1 (7),
    // and the names checked below would be swapped.
    QVDOM_SetInt(flights[0], "nr", 7);
    QVDOM_SetInt(flights[1], "nr", 0);
    auto data = readPosition(doc.handle);
    EXPECT_EQ(data->m_lauf[0].bezeichnung, "L1");
    EXPECT_EQ(data->m_lauf[1].bezeichnung, "L2");
}

// Before version 9.2 the loaded length stood at a flight's ends; the
// landing portion and the distance of the flight load follow from it.
TEST_F(CStovDataDoc, OlderFlightsGetTheirLoadsConvertedOnce) {
    Position p;
    p.version = "9.10";
    Record l = Flight("L1");
    l.values["geom_u_c_unbe"] = 0.5;
    l.formulas["geom_u_c_unbe"] = "0.25*2";
    l.values["geom_u_cl"] = 0.3;
    l.values["geom_u_c_be"] = 0.7;
    // This length is given as a formula on purpose: after the conversion the field holds a sum and
    // must be a plain number, even though a formula stood there before.
    l.formulas["geom_u_c_be"] = "0.7";
    l.values["geom_o_c_unbe"] = 0.2;
    l.values["geom_o_cl"] = 0.4;
    l.values["geom_o_c_be"] = 0.1;
    p.flights = {l, Flight("L2")};
    Doc doc(MakePosition(p));
    auto data = readPosition(doc.handle);

    // At the lower end the loaded length is the sum of all three old lengths, 0.5 + 0.3 + 0.7 =
    // 1.5. The distance takes over the first length, 0.5, together with its formula text, and the
    // landing portion becomes 0.3 + 0.7 = 1.0.
    const CStovData::StovLauf& f = data->m_lauf[0];
    EXPECT_NEAR(f.lpu.GetValue(), 1.5, 1e-12);
    EXPECT_TRUE(f.lpu.m_plain);
    EXPECT_NEAR(f.alu.GetValue(), 0.5, 1e-12);
    EXPECT_FALSE(f.alu.m_plain);
    EXPECT_STREQ(f.alu.GetText(), "0.25*2");
    EXPECT_NEAR(f.geom_u_c_be.GetValue(), 1.0, 1e-12);
    EXPECT_TRUE(f.geom_u_c_be.m_plain);
    // The upper end follows the same rule with its own lengths: 0.2 + 0.4 + 0.1 = 0.7 for the
    // load, 0.2 for the distance and 0.4 + 0.1 = 0.5 for the landing portion.
    EXPECT_NEAR(f.lpo.GetValue(), 0.7, 1e-12);
    EXPECT_NEAR(f.alo.GetValue(), 0.2, 1e-12);
    EXPECT_NEAR(f.geom_o_c_be.GetValue(), 0.5, 1e-12);
    // L2: 0.4 + (0.1 + 0.3) at both ends.
    EXPECT_NEAR(data->m_lauf[1].lpu.GetValue(), 0.8, 1e-12);

    // Two flights were converted, yet the user is told once per position and not once per flight.
    ASSERT_EQ(win::test::MessageBoxLog().size(), 1u);
    const ShownMessageBox& box = win::test::MessageBoxLog().front();
    EXPECT_EQ(box.text, kMigrationText);
    EXPECT_EQ(box.caption, "QV-STOV");
    EXPECT_EQ(box.owner, nullptr);
    // The mask picks out the icon bits, so the buttons and other flags of the box are left open by
    // this check.
    EXPECT_EQ(box.type & MB_ICONINFORMATION, static_cast<UINT>(MB_ICONINFORMATION));
}

TEST_F(CStovDataDoc, NoConversionWithoutFlightsOrFromVersion92) {
    struct Case {
        const char* version;
        bool flights;
    };
    // The first case is old enough to be converted but has only a landing, so nothing may be
    // shown. The second sits exactly on the limit: 9.20 itself already counts as the new layout.
    const Case cases[] = {{"9.10", false}, {"9.20", true}, {"9.30", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        win::test::ResetMessageBoxes();
        Position p;
        p.version = c.version;
        if (c.flights) p.flights = {Flight("L1")};
        p.landings = {Landing("P1")};
        Doc doc(MakePosition(p));
        auto data = readPosition(doc.handle);
        EXPECT_TRUE(win::test::MessageBoxLog().empty());
        if (c.flights) {
            // The stored load length stays at 0.5. A conversion would overwrite it with the sum of
            // the old lengths, as the test above shows with 0.8 for its unaltered flight.
            EXPECT_NEAR(data->m_lauf[0].lpu.GetValue(), 0.5, 1e-12);
        }
    }
}

// The old lengths may be formulas of the position's variables: the
// conversion evaluates them with those variables, not as unknown names.
TEST_F(CStovDataDoc, ConversionEvaluatesFormulasWithThePositionsVariables) {
    // The position is built as data and saved by the module, so that the variable "u" gets into
    // the document in the form ReadData expects.
    CStovData source;
    auto u = std::make_unique<CVarDef::CVarDefVariable>();
    u->varName = "u";
    u->val = 0.5;
    source.m_varDef.Append(std::move(u));
    source.m_varDef.Recalculate();
    source.UpdateVariables();
    CStovData::StovLauf l;
    l.bezeichnung = "L1";
    l.geom_u_c_unbe.SetText("u");
    l.geom_u_cl = 0.3;
    l.geom_u_c_be = 0.7;
    source.m_lauf.push_back(l);
    // The flight joined the list after the first call, so the variables are passed on again now
    // that its formula is part of the position.
    source.UpdateVariables();
    Doc doc(QVDOM_CreateDoc(""));
    source.WriteData(doc.handle);
    // The version is set only after the save, because a version written by WriteData would
    // otherwise replace it and the reading would not convert.
    QVDOM_SetString(QVDOM_GetRootElement(doc.handle), "version", "9.10");

    auto data = readPosition(doc.handle);
    // With u = 0.5 the sum is 0.5 + 0.3 + 0.7 = 1.5. If "u" were unknown and counted as zero, the
    // result would be 1.0. The distance must still carry the text "u" and not the number it stood
    // for.
    EXPECT_NEAR(data->m_lauf[0].lpu.GetValue(), 1.5, 1e-12);
    EXPECT_NEAR(data->m_lauf[0].alu.GetValue(), 0.5, 1e-12);
    EXPECT_STREQ(data->m_lauf[0].alu.GetText(), "u");
}

TEST_F(CStovDataDoc, SketchSwitchesDefaultToSkizze) {
    struct Case {
        int skizze;
        int skizze2d;  // -1: missing
        int expected2d;
    };
    // A missing switch takes the value of "skizze", while a stored one wins even when it is 0: {1,
    // 0, 0} would fail if 0 were treated as missing. The 3D switch and the landing's switch are
    // removed in all four cases, so they must always follow "skizze".
    const Case cases[] = {{1, -1, 1}, {1, 0, 0}, {0, -1, 0}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skizze << " " << c.skizze2d);
        Position p;
        Record l = Flight("L1");
        l.values["skizze"] = c.skizze;
        l.values.erase("skizze2d");
        l.values.erase("skizze3d");
        if (c.skizze2d >= 0) l.values["skizze2d"] = c.skizze2d;
        Record pd = Landing("P1");
        pd.values["skizze"] = c.skizze;
        pd.values.erase("skizzeemf");
        p.flights = {l};
        p.landings = {pd};
        Doc doc(MakePosition(p));
        auto data = readPosition(doc.handle);
        EXPECT_EQ(data->m_lauf[0].skizze2d, c.expected2d);
        EXPECT_EQ(data->m_lauf[0].skizze3d, c.skizze);
        EXPECT_EQ(data->m_pode[0].skizzeemf, c.skizze);
    }
}

// The active flight and landing are brought into their lists.
TEST_F(CStovDataDoc, ActiveRecordsAreClampedToTheirLists) {
    struct Case {
        long active;
        int records;
        int expected;
    };
    // Too large an index goes to the last record (5 of 2 gives 1) and a negative one to the first.
    // With an empty list the last index would be -1, but the result must be 0.
    const Case cases[] = {{5, 2, 1}, {1, 2, 1}, {-3, 2, 0}, {4, 0, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << " of " << c.records);
        Position p;
        for (int i = 0; i < c.records; ++i) {
            p.flights.push_back(Flight("L" + std::to_string(i)));
            p.landings.push_back(Landing("P" + std::to_string(i)));
        }
        p.activeLauf = c.active;
        p.activePode = c.active;
        Doc doc(MakePosition(p));
        auto data = readPosition(doc.handle);
        EXPECT_EQ(data->m_nActiveLauf, c.expected);
        EXPECT_EQ(data->m_nActivePode, c.expected);
    }
}

TEST_F(CStovDataDoc, CreepValueDefaultsAndIsStoredAsARatio) {
    Position p;
    // Only the attribute is missing here, not the materials element. Reading then supplies 0.5 per
    // mille, and the save writes that default out as the ratio 0.0005.
    p.mate->epsL.reset();
    Doc doc(MakePosition(p));
    auto data = readPosition(doc.handle);
    EXPECT_DOUBLE_EQ(data->m_mate.epsL.GetValue(), 0.5);
    data->WriteData(doc.handle);
    const QVDOMHANDLE beton = QVDOM_FindFirstChild(QVDOM_FindFirstChild(Input(doc.handle), "mate"), "beton_lauf");
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(beton, "epsL"), 0.0005);

    Position none;
    // Without the whole materials element the default is not applied either: the value stays at
    // the 0.0 that a reset leaves, not 0.5.
    none.mate.reset();
    Doc bare(MakePosition(none));
    EXPECT_DOUBLE_EQ(readPosition(bare.handle)->m_mate.epsL.GetValue(), 0.0);
}

// A grade the material database lacks for the position's code stays as
// the position names it, through reading and writing, and the
// plausibility check refuses it by name and entry; a grade it holds passes.
// (It was replaced by the first grade of the code, C12/15, and calculated.)
TEST_F(CStovDataDoc, UnknownGradesStayAsNamedAndAreRefusedByName) {
    Position p = FullPosition();
    // Under this number the grades are looked up in the SIA 262:2003 part of the database, as the
    // expected messages show. Two of the four grades are unknown there and two are present, so the
    // check must tell them apart.
    p.norm = 12;
    p.mate->betonLauf = "C99/99";
    p.mate->stahlPode = "S 123";
    p.mate->betonPode = "C30/37";
    p.mate->stahlLauf = "B500A";
    Doc doc(MakePosition(p));
    auto data = readPosition(doc.handle);
    EXPECT_EQ(data->m_mate.beton_lauf, "C99/99");
    EXPECT_EQ(data->m_mate.betonstahl_pode, "S 123");
    EXPECT_EQ(data->m_mate.beton_pode, "C30/37");
    EXPECT_EQ(data->m_mate.betonstahl_lauf, "B500A");

    CPlauCtrlV2 list;
    EXPECT_FALSE(data->CheckPlausibility(list, 0));
    std::vector<std::string> materials;
    // The list may also hold findings about other input, so only the messages about materials are
    // collected. Their order counts as well: the flights' concrete comes before the landings'
    // steel.
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetMessage(i).text.starts_with("Das Material")) materials.push_back(list.GetMessage(i).text);
    const std::vector<std::string> expected = {
        "Das Material \"C99/99\" von \"input\\mate\\beton_lauf\" ist in der Materialdatenbank unter Beton / "
        "Normalbeton / SIA 262:2003 nicht vorhanden.",
        "Das Material \"S 123\" von \"input\\mate\\betonstahl_pode\" ist in der Materialdatenbank unter Stahl / "
        "Betonstahl / SIA 262:2003 nicht vorhanden.",
    };
    EXPECT_EQ(materials, expected);

    // The target already holds a default position with a materials element of its own, so the save
    // must replace what is there for the unknown names to be read back.
    Doc written(MakePosition(Position{}));
    data->WriteData(written.handle);
    auto back = readPosition(written.handle);
    EXPECT_EQ(back->m_mate.beton_lauf, "C99/99");
    EXPECT_EQ(back->m_mate.betonstahl_pode, "S 123");
}

// A template takes the default code of the settings; the load-combination
// code follows the design code, and the position's combinations are not
// generated by the module.
TEST_F(CStovDataDoc, CodesFollowTheDefaultAndMapToLoadCombinationCodes) {
    struct Case {
        const char* defaultNorm;
        int isTemplate;
        int storedNorm;
        int storedLkNorm;
        int norm;
        int lkNorm;
    };
    // For a template the default code decides and the stored one is ignored: "SIA" gives 12
    // although 0 is stored. Otherwise the stored code stays and the default has no say. The
    // load-combination code is derived from the result, so the stored 5 is replaced; only code 7
    // has no mapping here and keeps its stored 4.
    const Case cases[] = {
        {"DIN", 1, 0, 5, 1, CLKData::kDin1055}, {"EC", 1, 1, 5, 0, CLKData::kEc},
        {"SIA", 1, 0, 5, 12, CLKData::kSia260}, {"ECNA", 1, 1, 5, 30, CLKData::kEc},
        {"SIA", 0, 1, 5, 1, CLKData::kDin1055}, {"DIN", 0, 7, 4, 7, 4},
        {"DIN", 0, 30, 0, 30, CLKData::kEc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.defaultNorm << " template " << c.isTemplate << " norm " << c.storedNorm);
        g_RegSettings.defaultNorm = c.defaultNorm;
        Position p;
        p.isTemplate = c.isTemplate;
        p.norm = c.storedNorm;
        p.lknorm = c.storedLkNorm;
        p.mate.reset();
        Doc doc(MakePosition(p));
        auto data = readPosition(doc.handle);
        EXPECT_EQ(data->m_norm.Number(), c.norm);
        EXPECT_EQ(data->m_lkNorm, c.lkNorm);
        EXPECT_EQ(data->m_lkData.lknorm, c.lkNorm);
        EXPECT_TRUE(data->m_lkData.generierenGesperrt);
        EXPECT_FALSE(data->m_lkData.protokollKombRegeln);
        EXPECT_EQ(data->m_lkData.modus, CLKData::kModusVoll);
    }
}

// The control-values page hands its code over this way: the position's
// load-combination code goes to the combinations, which are then neither
// generated nor protocolled and take the user's assignment of load cases.
TEST(CStovData, LoadCombinationSettingsFollowThePositionsCode) {
    CStovData data;
    // Each setting starts out different from what is expected afterwards, so a call that left one
    // of them untouched would be noticed.
    data.m_lkNorm = CLKData::kSia260;
    data.m_lkData.modus = CLKData::kModusVereinfacht;
    data.m_lkData.generierenGesperrt = false;
    data.m_lkData.protokollKombRegeln = true;
    data.ApplyLoadCombinationSettings();
    EXPECT_EQ(data.m_lkData.lknorm, CLKData::kSia260);
    EXPECT_EQ(data.m_lkData.modus, CLKData::kModusVoll);
    EXPECT_TRUE(data.m_lkData.generierenGesperrt);
    EXPECT_FALSE(data.m_lkData.protokollKombRegeln);
}

TEST_F(CStovDataDoc, WithoutInputEverythingStaysAsReset) {
    Doc doc(MakePosition(FullPosition()));
    // Only "input" is removed. The design code lies outside it in the header, so it is still read
    // as 1, while the records, materials and control values keep their reset state.
    QVDOM_DeleteElement(Input(doc.handle));
    auto data = readPosition(doc.handle);
    EXPECT_TRUE(data->m_lauf.empty());
    EXPECT_TRUE(data->m_pode.empty());
    EXPECT_TRUE(data->m_mate.beton_lauf.empty());
    EXPECT_EQ(data->m_steu.koecherloch2d, 1);
    EXPECT_EQ(data->m_norm.Number(), 1);  // the header is read
}

// Missing elements leave the reset values; a crack record without its
// element is unchanged.
TEST_F(CStovDataDoc, MissingElementsLeaveTheResetValues) {
    Position p;
    p.withLauf = false;
    p.withSteu = false;
    p.landings = {Landing("P1")};
    // Only the landings' crack record is supplied, so one run covers both outcomes: the landings'
    // "last" is read as 1 and the flights' stays at the reset 0.
    p.rissePode = Risse();
    Doc doc(MakePosition(p));
    auto data = readPosition(doc.handle);
    EXPECT_TRUE(data->m_lauf.empty());
    EXPECT_EQ(data->m_pode.size(), 1u);
    EXPECT_EQ(data->m_steu.koecherloch2d, 1);
    EXPECT_EQ(data->m_risseLauf.last, 0);
    EXPECT_EQ(data->m_rissePode.last, 1);
    CStovData::StovRisse r;
    // The value 4 differs from the reset value 0, so the check would also catch a ReadData that
    // cleared the record before finding that its element is missing.
    r.last = 4;
    EXPECT_FALSE(r.ReadData(0));
    EXPECT_EQ(r.last, 4);
}

TEST_F(CStovDataDoc, ResetEmptiesThePosition) {
    Doc doc(MakePosition(FullPosition()));
    auto data = readPosition(doc.handle);
    // These members are moved off their reset values first. Otherwise the checks on them after
    // Reset could pass without Reset having done anything.
    data->m_comment = "Treppenhaus";
    data->m_nCurResult = 3;
    data->m_steu.skizzeresult_geom = 0;
    data->Reset();
    EXPECT_TRUE(data->m_lauf.empty());
    EXPECT_TRUE(data->m_pode.empty());
    EXPECT_EQ(data->m_nActiveLauf, 0);
    EXPECT_TRUE(data->m_mate.betonstahl_lauf.empty());
    EXPECT_DOUBLE_EQ(data->m_mate.epsL.GetValue(), 0.0);
    EXPECT_EQ(data->m_risseLauf.hydratation, 0);
    EXPECT_TRUE(data->m_risseLauf.fcteff.m_plain);
    EXPECT_DOUBLE_EQ(data->m_risseLauf.fcteff.GetValue(), 0.0);
    EXPECT_EQ(data->m_steu.skizzeresult_geom, 1);
    EXPECT_TRUE(data->m_comment.empty());
    EXPECT_EQ(data->m_norm.Number(), 0);
    EXPECT_EQ(data->m_nCurResult, -1);
    EXPECT_EQ(data->m_progName, "STOV");
}

// Every formula of the records evaluates with the position's variables.
TEST_F(CStovDataDoc, FormulasEvaluateWithThePositionsParser) {
    Position p = FullPosition();
    p.flights[0].formulas["quer_d"] = "dl";
    p.landings[1].formulas["bewe_gew_as_min"] = "2*dl";
    p.risseLauf->formulas["stabdurchmessergeschaetzt"] = "dl";
    Doc doc(MakePosition(p));
    auto data = readPosition(doc.handle);
    // The variable is defined only after the position was read, so the formulas must be evaluated
    // when the value is asked for: "dl" then gives 14 and "2*dl" gives 28.
    data->m_parser.SetVariable("dl", "", "", 14.0);
    EXPECT_DOUBLE_EQ(data->m_lauf[0].quer_d.GetValue(), 14.0);
    EXPECT_DOUBLE_EQ(data->m_pode[1].bewe_gew_as_min.GetValue(), 28.0);
    EXPECT_DOUBLE_EQ(data->m_risseLauf.stabdurchmessergeschaetzt.GetValue(), 14.0);
    for (CDouble* n : data->m_lauf[1].Numbers()) EXPECT_EQ(n->m_parser, &data->m_parser);
    // The loop above sees only what Numbers() returns, so a number left out of that list would
    // escape it. The fixed counts close this gap and have to be raised together with the list when
    // a field is added.
    EXPECT_EQ(data->m_lauf[1].Numbers().size(), 40u);  // 4 end loads and 36 values
    EXPECT_EQ(data->m_pode[0].Numbers().size(), 34u);  // 4 edge loads and 30 values
}

// A copy evaluates with its own parser and outlives the original.
TEST_F(CStovDataDoc, CopyStandsOnItsOwn) {
    // The copy is declared outside the block, so the original data and its document are both gone
    // before it is examined.
    CStovData copy;
    {
        Position p = FullPosition();
        p.flights[0].formulas["quer_d"] = "dl";
        Doc doc(MakePosition(p));
        auto data = readPosition(doc.handle);
        data->m_parser.SetVariable("dl", "", "", 12.0);
        data->m_comment = "Kommentar";
        copy = *data;
    }
    EXPECT_EQ(copy.m_comment, "Kommentar");
    EXPECT_EQ(copy.m_norm.Number(), 1);
    ASSERT_EQ(copy.m_lauf.size(), 2u);
    // Each number points to the parser of the object it belongs to. A plain member-by-member copy
    // would still point into the destroyed original, so copying has to redirect these pointers and
    // bring the variable "dl" along.
    EXPECT_EQ(copy.m_lauf[0].quer_d.m_parser, &copy.m_parser);
    EXPECT_DOUBLE_EQ(copy.m_lauf[0].quer_d.GetValue(), 12.0);
    EXPECT_EQ(copy.m_nActivePode, 1);
    EXPECT_EQ(copy.m_mate.beton_pode, "C30/37");
    EXPECT_EQ(copy.m_steu.berart, 1);
    EXPECT_EQ(copy.m_pMainDlg, nullptr);
}

TEST(CStovData, ConstructionDefinesThePageAnnotations) {
    CStovData data;
    EXPECT_TRUE(data.m_bPlausibilityV2);
    ASSERT_EQ(data.m_annotations.size(), 5u);
    const char* names[] = {"var", "steu", "lauf", "pode", "resu"};
    for (int i = 0; i < 5; ++i) {
        // The id of a page annotation equals its position in the list, so the order of the names
        // is part of what is checked.
        EXPECT_EQ(data.m_annotations[static_cast<std::size_t>(i)].id, i);
        EXPECT_EQ(data.m_annotations[static_cast<std::size_t>(i)].attribute, names[i]);
    }
    EXPECT_EQ(data.m_p3DGraph, nullptr);
    EXPECT_EQ(data.m_p2DGraphs[5], nullptr);
    std::vector<std::string> messages;
    // Untouched, newly built data must pass the input check without adding a message.
    EXPECT_TRUE(data.CheckInput(messages, 0));
    EXPECT_TRUE(messages.empty());
}
