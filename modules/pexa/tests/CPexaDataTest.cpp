// The module's part of a position document: "system" written and read back,
// one "system" after two writes, stored counts against the children present,
// the template's design code, the compact form, and one record per data
// object bound to that object's parser.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "PexaTestSupport.h"
#include "TempDir.h"

#include "frame/CRegSettings.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaRanges.h"
#include "qvdom/qvdom.h"
#include "win/msgbox.h"

using kostra::testing::TempDir;

namespace {

int countChildren(QVDOMHANDLE parent, const char* name) {
    int n = 0;
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(parent, name); c; c = QVDOM_FindNextChild(c, name)) ++n;
    return n;
}

struct Doc {
    Doc() : handle(QVDOM_CreateDoc("")) {}
    ~Doc() { QVDOM_CloseDoc(handle); }
    QVDOMHANDLE root() const { return QVDOM_GetRootElement(handle); }
    QVDOMHANDLE system() const { return QVDOM_FindFirstChild(QVDOM_FindFirstChild(root(), "input"), "system"); }
    QVDOMHANDLE handle;
};

void fill(CPexaData& d) {
    PexaCalcRecord& r = d.m_record;
    d.len = 3.5;
    d.width = 4.5;
    d.Ausgabe_Eingabe = 0;
    d.Ausgabe_Ergebnis = 1;
    d.m_Typ = 1;
    r.Norm = StoredDesignCode(11), r.Fall = 3, r.BetonID = 5, r.BetontahlID = 1, r.Lage = 2, r.IbTyp = 2, r.Bdur = 4, r.Bolbild = 1;
    r.Sauf = 1, r.Verstaerkung = 1, r.voute = 1;
    r.Plattendicke = 30.0, r.Breite = 45.0, r.Dicke = 35.0, r.cx = 4.0, r.cy = 5.5, r.Asx = 12.5, r.Asy = 11.0;
    r.Rb = 7.0, r.Rd = 9.0, r.Lx = 6.5, r.Ly = 7.25, r.KopfHoehe = 10.0, r.KopfBreite = 20.0, r.KopfDicke = 25.0;
    r.AnzAus = 2;
    r.Typaus[0] = 0, r.Baus[0] = 20.0, r.Daus[0] = 30.0, r.Xaus[0] = 60.0, r.Yaus[0] = -10.0;
    r.Typaus[1] = 1, r.Baus[1] = 15.0, r.Xaus[1] = -70.0, r.Yaus[1] = 40.0;
    r.AnzLf = 2;
    r.Lasttext[0] = "G+Q";
    r.mx[0] = -50.0, r.my[0] = -45.0, r.mxy[0] = 3.0, r.Ved[0] = 800.0, r.fakt[0] = 5.0, r.faktdyn[0] = 10.0;
    r.NeubemLf[0] = 1, r.Pressung[0] = 120.0;
    r.Lasttext[1] = "Wind";
    r.Ved[1] = 650.0, r.Pressung[1] = 80.0;
}

}  // namespace

TEST(CPexaData, SystemRoundTrip) {
    Doc doc;
    CPexaData written;
    fill(written);
    written.m_record.Plattendicke.SetText("25+5");
    written.WriteData(doc.handle);
    EXPECT_EQ(QVDOM_GetString(doc.root(), "progname"), "PEXA");
    const QVDOMHANDLE s = doc.system();
    ASSERT_NE(s, 0);
    EXPECT_EQ(QVDOM_GetInt(s, "Norm"), 11);
    EXPECT_EQ(QVDOM_GetInt(s, "AnzLf"), 2);
    EXPECT_EQ(countChildren(s, "Belastung"), 2);
    EXPECT_EQ(countChildren(s, "Aussparung"), 2);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(s, "Plattendicke"), 30.0);
    // The formula is kept beside its value.
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(s, "Plattendicke"), "exp"), "25+5");
    // Fields the document does not hold.
    for (const char* none : {"Ischub", "Slf", "Sal", "Fehlf", "X", "Y", "Neubem"}) EXPECT_FALSE(QVDOM_HasAttr(s, none)) << none;

    CPexaData read;
    read.ReadData(doc.handle);
    const PexaCalcRecord& a = written.m_record;
    const PexaCalcRecord& b = read.m_record;
    EXPECT_DOUBLE_EQ(read.len.GetValue(), 3.5);
    EXPECT_DOUBLE_EQ(read.width.GetValue(), 4.5);
    EXPECT_EQ(read.Ausgabe_Eingabe, 0);
    EXPECT_EQ(read.Ausgabe_Ergebnis, 1);
    EXPECT_EQ(read.m_Typ, 1);
    EXPECT_EQ(b.Typ, 1);
    EXPECT_EQ(a.Norm, b.Norm);
    for (auto [x, y] : {std::pair{a.Fall, b.Fall}, {a.BetonID, b.BetonID},
                        {a.BetontahlID, b.BetontahlID}, {a.Lage, b.Lage}, {a.IbTyp, b.IbTyp}, {a.Bdur, b.Bdur},
                        {a.Bolbild, b.Bolbild}, {a.Sauf, b.Sauf}, {a.Verstaerkung, b.Verstaerkung},
                        {a.voute, b.voute}, {a.AnzAus, b.AnzAus}, {a.AnzLf, b.AnzLf}})
        EXPECT_EQ(x, y);
    EXPECT_STREQ(b.Plattendicke.GetText(), "25+5");
    EXPECT_DOUBLE_EQ(b.Plattendicke.GetValue(), 30.0);
    for (auto [x, y] : {std::pair{&a.Breite, &b.Breite}, {&a.Dicke, &b.Dicke}, {&a.cx, &b.cx}, {&a.cy, &b.cy},
                        {&a.Asx, &b.Asx}, {&a.Asy, &b.Asy}, {&a.Rb, &b.Rb}, {&a.Rd, &b.Rd}, {&a.Lx, &b.Lx},
                        {&a.Ly, &b.Ly}, {&a.KopfHoehe, &b.KopfHoehe}, {&a.KopfBreite, &b.KopfBreite},
                        {&a.KopfDicke, &b.KopfDicke}})
        EXPECT_DOUBLE_EQ(x->GetValue(), y->GetValue());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(b.Typaus[i], a.Typaus[i]);
        for (auto [x, y] : {std::pair{&a.Baus[i], &b.Baus[i]}, {&a.Daus[i], &b.Daus[i]}, {&a.Xaus[i], &b.Xaus[i]},
                            {&a.Yaus[i], &b.Yaus[i]}})
            EXPECT_DOUBLE_EQ(x->GetValue(), y->GetValue());
        EXPECT_EQ(b.Lasttext[i], a.Lasttext[i]);
        EXPECT_EQ(b.NeubemLf[i], a.NeubemLf[i]);
        for (auto [x, y] : {std::pair{&a.mx[i], &b.mx[i]}, {&a.my[i], &b.my[i]}, {&a.mxy[i], &b.mxy[i]},
                            {&a.Ved[i], &b.Ved[i]}, {&a.fakt[i], &b.fakt[i]}, {&a.faktdyn[i], &b.faktdyn[i]},
                            {&a.Pressung[i], &b.Pressung[i]}})
            EXPECT_DOUBLE_EQ(x->GetValue(), y->GetValue());
    }

    // Writing twice replaces the one "system".
    read.WriteData(doc.handle);
    read.WriteData(doc.handle);
    EXPECT_EQ(countChildren(QVDOM_FindFirstChild(doc.root(), "input"), "system"), 1);
}

TEST(CPexaData, StoredCountsAgainstTheChildrenPresent) {
    Doc doc;
    CPexaData d;
    fill(d);
    d.m_record.AnzLf = 3;
    d.m_record.Ved[2] = 123.0;
    d.m_record.Pressung[2] = 55.0;
    d.m_record.Lasttext[2] = "dritte";
    d.WriteData(doc.handle);
    // The document says 3 but holds only two load cases.
    QVDOM_DeleteElement(QVDOM_FindNextChild(QVDOM_FindNextChild(QVDOM_FindFirstChild(doc.system(), "Belastung"), "Belastung"),
                                            "Belastung"));
    EXPECT_EQ(countChildren(doc.system(), "Belastung"), 2);
    d.ReadData(doc.handle);
    EXPECT_EQ(d.m_record.AnzLf, 3);
    // The third keeps what the record held, except the ground pressure the reset cleared.
    EXPECT_DOUBLE_EQ(d.m_record.Ved[2].GetValue(), 123.0);
    EXPECT_EQ(d.m_record.Lasttext[2], "dritte");
    EXPECT_DOUBLE_EQ(d.m_record.Pressung[2].GetValue(), 0.0);
    // A base slab keeps its ground pressures; the reset alone clears them.
    EXPECT_DOUBLE_EQ(d.m_record.Pressung[0].GetValue(), 120.0);
    d.Reset();
    EXPECT_DOUBLE_EQ(d.m_record.Pressung[0].GetValue(), 0.0);
    EXPECT_EQ(KernelCodeOf(d.m_record.Norm), 1);
    EXPECT_EQ(d.m_record.Typ, 0);

    // More children than the record holds: only 20 are read, the count stays as stored.
    const QVDOMHANDLE s = doc.system();
    QVDOM_SetInt(s, "AnzLf", 25);
    for (int i = 0; i < 25; ++i) QVDOM_SetDouble(QVDOM_AddChildElement(s, "Belastung"), "Ved", 1000.0 + i);
    QVDOM_SetInt(s, "AnzAus", 9);
    for (int i = 0; i < 9; ++i) QVDOM_SetDouble(QVDOM_AddChildElement(s, "Aussparung"), "Baus", 10.0 + i);
    CPexaData big;
    big.ReadData(doc.handle);
    EXPECT_EQ(big.m_record.AnzLf, 25);
    EXPECT_EQ(big.m_record.LastfallAnzahl(), 20);
    EXPECT_EQ(big.m_record.AnzAus, 9);
    EXPECT_EQ(big.m_record.AussparungAnzahl(), 5);
    // Missing attribute: what the document library returns (0).
    QVDOM_SetInt(s, "AnzLf", 0);
    CPexaData none;
    none.ReadData(doc.handle);
    EXPECT_EQ(none.m_record.AnzLf, 0);
}

TEST(CPexaData, TemplateTakesTheDefaultDesignCode) {
    const std::string before = g_RegSettings.defaultNorm;
    const struct {
        const char* setting;
        int want;
    } cases[] = {{"DIN", 1}, {"EC", 2}, {"SIA", 3}, {"ECNA", 11}, {"ec", 13}, {"Din", 13}, {"", 13}};
    for (const auto& c : cases) {
        Doc doc;
        CPexaData d;
        d.m_record.Norm = StoredDesignCode(13);
        d.WriteData(doc.handle);
        QVDOM_SetInt(QVDOM_FindFirstChild(doc.root(), "info"), "bIsTemplate", 1);
        g_RegSettings.defaultNorm = c.setting;
        CPexaData read;
        read.ReadData(doc.handle);
        EXPECT_EQ(KernelCodeOf(read.m_record.Norm), c.want) << c.setting;
    }
    // Not a template: the stored code stays.
    Doc doc;
    CPexaData d;
    d.m_record.Norm = StoredDesignCode(13);
    d.WriteData(doc.handle);
    g_RegSettings.defaultNorm = "EC";
    CPexaData read;
    read.ReadData(doc.handle);
    EXPECT_EQ(KernelCodeOf(read.m_record.Norm), 13);
    // The template value of older builds reads as the German annex.
    QVDOM_SetInt(doc.system(), "Norm", 4);
    read.ReadData(doc.handle);
    EXPECT_EQ(KernelCodeOf(read.m_record.Norm), 11);
    g_RegSettings.defaultNorm = before;
}

// A copy of the record holds what the position stores and what only the
// record holds (the calculation's control values, the summary, the list
// numbers of the load cases).
TEST(CPexaData, RecordCopyHoldsEveryField) {
    CPexaData d;
    fill(d);
    PexaCalcRecord& a = d.m_record;
    a.Ischub = 1, a.LastPkt = 4, a.Fund = 2, a.iNode = 7, a.ipktnr = 3, a.ResultText = "Zusammenfassung";
    a.Slf = 12.5, a.Sal = 33.0, a.Fehlf = 600.0, a.X = 1.0, a.Y = 2.0, a.ListenID[1] = 9;
    const PexaCalcRecord c(a);
    EXPECT_EQ(KernelCodeOf(c.Norm), 11);
    EXPECT_EQ(c.voute, 1);
    EXPECT_EQ(c.Ischub, 1);
    EXPECT_EQ(c.Fund, 2);
    EXPECT_EQ(c.iNode, 7);
    EXPECT_EQ(c.ResultText, "Zusammenfassung");
    EXPECT_EQ(c.AnzLf, 2);
    EXPECT_EQ(c.AnzAus, 2);
    EXPECT_EQ(c.ListenID[1], 9);
    EXPECT_EQ(c.Lasttext[0], "G+Q");
    EXPECT_DOUBLE_EQ(c.cx.GetValue(), 4.0);
    EXPECT_DOUBLE_EQ(c.cy.GetValue(), 5.5);
    EXPECT_DOUBLE_EQ(c.Fehlf.GetValue(), 600.0);
    EXPECT_DOUBLE_EQ(c.Ved[1].GetValue(), 650.0);
    EXPECT_DOUBLE_EQ(c.Yaus[0].GetValue(), -10.0);
    EXPECT_DOUBLE_EQ(c.Pressung[0].GetValue(), 120.0);
}

// The record's part of "system" is read and written by the calculation's
// own reader and writer, the data object's document goes through them: a
// record written so reads back whole, each key under the one spelling of
// its row ("Plattendicke", never a short form).
TEST(CPexaData, RecordReadsBackThroughTheCalculationsReader) {
    CPexaData d;
    fill(d);
    PexaCalcRecord& a = d.m_record;
    a.Typ = 1;
    Doc doc;
    const QVDOMHANDLE s = QVDOM_AddChildElement(doc.root(), "system");
    PexaWriteSystem(s, a);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(s, "Plattendicke"), 30.0);
    EXPECT_FALSE(QVDOM_HasAttr(s, "D"));
    EXPECT_EQ(QVDOM_GetInt(s, "Norm"), 11);
    EXPECT_EQ(QVDOM_GetInt(s, "Typ"), 1);
    EXPECT_EQ(countChildren(s, "Belastung"), 2);
    EXPECT_EQ(countChildren(s, "Aussparung"), 2);
    PexaCalcRecord b;
    PexaReadSystem(s, b);
    EXPECT_EQ(b.Typ, 1);
    EXPECT_EQ(b.Norm, a.Norm);
    EXPECT_EQ(b.voute, 1);
    EXPECT_EQ(b.AnzLf, 2);
    EXPECT_EQ(b.AnzAus, 2);
    EXPECT_EQ(b.Lasttext[0], "G+Q");
    EXPECT_EQ(b.NeubemLf[0], 1);
    EXPECT_DOUBLE_EQ(b.cy.GetValue(), 5.5);
    EXPECT_DOUBLE_EQ(b.Ved[1].GetValue(), 650.0);
    EXPECT_DOUBLE_EQ(b.Yaus[0].GetValue(), -10.0);
    // A new record holds each row's value of a new record (0 for every row
    // of this module), the code DIN 1045-1 and the concrete of index 2.
    PexaCalcRecord fresh;
    for (const FieldRange& f : PexaFieldRanges())
        if (std::string_view(f.element) == "system")
            EXPECT_EQ(PexaStoredValue(fresh, f.element, f.key, 0), f.def) << f.key;
    EXPECT_EQ(fresh.Norm, kPexaDin1045_1);
    EXPECT_EQ(fresh.BetonID, 2);
}

TEST(CPexaData, EveryDataObjectOwnsItsRecordBoundToItsParser) {
    Doc first, second;
    CPexaData a;
    fill(a);
    a.WriteData(first.handle);
    CPexaData b;
    fill(b);
    b.m_record.Plattendicke = 60.0;
    b.m_record.Norm = StoredDesignCode(3);
    b.WriteData(second.handle);

    CPexaData open;
    open.ReadData(first.handle);
    {
        // A silent calculation of another position reads into its own record.
        CPexaData silent;
        silent.ReadData(second.handle);
        EXPECT_DOUBLE_EQ(silent.m_record.Plattendicke.GetValue(), 60.0);
    }
    EXPECT_DOUBLE_EQ(open.m_record.Plattendicke.GetValue(), 30.0);
    EXPECT_EQ(KernelCodeOf(open.m_record.Norm), 11);
    EXPECT_EQ(open.m_pRecord, &open.m_record);

    // Formulas evaluate with the position's variables.
    open.m_parser.SetVariable("hPlatte", "", "", 32.0);
    open.m_record.Plattendicke.SetText("hPlatte");
    EXPECT_EQ(open.m_record.Plattendicke.m_parser, &open.m_parser);
    EXPECT_DOUBLE_EQ(open.m_record.Plattendicke.GetValue(), 32.0);
    EXPECT_EQ(open.m_record.Ved[19].m_parser, &open.m_parser);
    EXPECT_EQ(open.m_record.Yaus[4].m_parser, &open.m_parser);
    EXPECT_EQ(open.m_record.Ly.m_parser, &open.m_parser);
}

// Through the frame: the program record binds "calcFunc" of DlgPexa.dll; the
// module writes no "result", so the frame's answer says the calculation
// finished; afterwards the record evaluates with this object's parser.
TEST(CPexaData, CalculatesThroughTheFrame) {
    TempDir dir;
    CPexaData d;
    PexaCalcRecord& r = d.m_record;
    r.Norm = StoredDesignCode(1), r.Fall = 0, r.BetonID = 4, r.IbTyp = 1, r.Sauf = 2;
    r.Plattendicke = 25.0, r.cx = 4.0, r.cy = 5.0, r.Breite = 40.0, r.Dicke = 40.0;
    r.AnzLf = 1, r.Ved[0] = 650.0, r.mx[0] = -200.0, r.my[0] = -200.0;
    d.m_hDoc = pexa_test::MakePosition(d, dir.file("pos.qvx"));
    const CBaseData::CalcResult result = d.Calculate(TRUE, FALSE);
    EXPECT_EQ(result.calcFinished, 1);
    EXPECT_EQ(result.checksPassed, 1);
    EXPECT_EQ(result.noResultElement, 0);
    EXPECT_EQ(result.cancelled, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("pos.rtf")));
    EXPECT_EQ(r.Plattendicke.m_parser, &d.m_parser);
    EXPECT_EQ(r.Ved[0].m_parser, &d.m_parser);
    // A position the calculation refuses is not finished, and has no report.
    r.Plattendicke = 0.0;
    win::test::ResetMessageBoxes();
    EXPECT_EQ(d.Calculate(TRUE, FALSE).calcFinished, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("pos.rtf")));
    QVDOM_CloseDoc(d.m_hDoc);
}
