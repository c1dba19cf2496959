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
#include "pexacalc/PexaFields.h"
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
    r.ein.Norm = StoredDesignCode(11), r.ein.Fall = 3, r.ein.BetonID = 5, r.ein.BetontahlID = 1, r.ein.Lage = 2,
    r.ein.IbTyp = 2, r.ein.Bdur = 4, r.ein.Bolbild = 1;
    r.ein.Sauf = 1, r.ein.Verstaerkung = 1, r.ein.voute = 1;
    r.ein.Plattendicke = 30.0, r.ein.Breite = 45.0, r.ein.Dicke = 35.0, r.ein.cx = 4.0, r.ein.cy = 5.5,
    r.ein.Asx = 12.5, r.ein.Asy = 11.0;
    r.ein.Rb = 7.0, r.ein.Rd = 9.0, r.ein.Lx = 6.5, r.ein.Ly = 7.25, r.ein.KopfHoehe = 10.0, r.ein.KopfBreite = 20.0,
    r.ein.KopfDicke = 25.0;
    r.ein.AnzAus = 2;
    r.ein.Typaus[0] = 0, r.ein.Baus[0] = 20.0, r.ein.Daus[0] = 30.0, r.ein.Xaus[0] = 60.0, r.ein.Yaus[0] = -10.0;
    r.ein.Typaus[1] = 1, r.ein.Baus[1] = 15.0, r.ein.Xaus[1] = -70.0, r.ein.Yaus[1] = 40.0;
    r.ein.AnzLf = 2;
    r.ein.Lasttext[0] = "G+Q";
    r.ein.mx[0] = -50.0, r.ein.my[0] = -45.0, r.ein.mxy[0] = 3.0, r.ein.Ved[0] = 800.0, r.ein.fakt[0] = 5.0,
    r.ein.faktdyn[0] = 10.0;
    r.ein.NeubemLf[0] = 1, r.ein.Pressung[0] = 120.0;
    r.ein.Lasttext[1] = "Wind";
    r.ein.Ved[1] = 650.0, r.ein.Pressung[1] = 80.0;
}

}  // namespace

TEST(CPexaData, SystemRoundTrip) {
    Doc doc;
    CPexaData written;
    fill(written);
    written.m_record.ein.Plattendicke.SetText("25+5");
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
    EXPECT_EQ(b.ein.Typ, 1);
    EXPECT_EQ(a.ein.Norm, b.ein.Norm);
    for (auto [x, y] : {std::pair{a.ein.Fall, b.ein.Fall},
                        {a.ein.BetonID, b.ein.BetonID},
                        {a.ein.BetontahlID, b.ein.BetontahlID},
                        {a.ein.Lage, b.ein.Lage},
                        {a.ein.IbTyp, b.ein.IbTyp},
                        {a.ein.Bdur, b.ein.Bdur},
                        {a.ein.Bolbild, b.ein.Bolbild},
                        {a.ein.Sauf, b.ein.Sauf},
                        {a.ein.Verstaerkung, b.ein.Verstaerkung},
                        {a.ein.voute, b.ein.voute},
                        {a.ein.AnzAus, b.ein.AnzAus},
                        {a.ein.AnzLf, b.ein.AnzLf}})
        EXPECT_EQ(x, y);
    EXPECT_STREQ(b.ein.Plattendicke.GetText(), "25+5");
    EXPECT_DOUBLE_EQ(b.ein.Plattendicke.GetValue(), 30.0);
    for (auto [x, y] : {std::pair{&a.ein.Breite, &b.ein.Breite},
                        {&a.ein.Dicke, &b.ein.Dicke},
                        {&a.ein.cx, &b.ein.cx},
                        {&a.ein.cy, &b.ein.cy},
                        {&a.ein.Asx, &b.ein.Asx},
                        {&a.ein.Asy, &b.ein.Asy},
                        {&a.ein.Rb, &b.ein.Rb},
                        {&a.ein.Rd, &b.ein.Rd},
                        {&a.ein.Lx, &b.ein.Lx},
                        {&a.ein.Ly, &b.ein.Ly},
                        {&a.ein.KopfHoehe, &b.ein.KopfHoehe},
                        {&a.ein.KopfBreite, &b.ein.KopfBreite},
                        {&a.ein.KopfDicke, &b.ein.KopfDicke}})
        EXPECT_DOUBLE_EQ(x->GetValue(), y->GetValue());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(b.ein.Typaus[i], a.ein.Typaus[i]);
        for (auto [x, y] : {std::pair{&a.ein.Baus[i], &b.ein.Baus[i]},
                            {&a.ein.Daus[i], &b.ein.Daus[i]},
                            {&a.ein.Xaus[i], &b.ein.Xaus[i]},
                            {&a.ein.Yaus[i], &b.ein.Yaus[i]}})
            EXPECT_DOUBLE_EQ(x->GetValue(), y->GetValue());
        EXPECT_EQ(b.ein.Lasttext[i], a.ein.Lasttext[i]);
        EXPECT_EQ(b.ein.NeubemLf[i], a.ein.NeubemLf[i]);
        for (auto [x, y] : {std::pair{&a.ein.mx[i], &b.ein.mx[i]},
                            {&a.ein.my[i], &b.ein.my[i]},
                            {&a.ein.mxy[i], &b.ein.mxy[i]},
                            {&a.ein.Ved[i], &b.ein.Ved[i]},
                            {&a.ein.fakt[i], &b.ein.fakt[i]},
                            {&a.ein.faktdyn[i], &b.ein.faktdyn[i]},
                            {&a.ein.Pressung[i], &b.ein.Pressung[i]}})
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
    d.m_record.ein.AnzLf = 3;
    d.m_record.ein.Ved[2] = 123.0;
    d.m_record.ein.Pressung[2] = 55.0;
    d.m_record.ein.Lasttext[2] = "dritte";
    d.WriteData(doc.handle);
    // The document says 3 but holds only two load cases.
    QVDOM_DeleteElement(QVDOM_FindNextChild(QVDOM_FindNextChild(QVDOM_FindFirstChild(doc.system(), "Belastung"), "Belastung"),
                                            "Belastung"));
    EXPECT_EQ(countChildren(doc.system(), "Belastung"), 2);
    d.ReadData(doc.handle);
    EXPECT_EQ(d.m_record.ein.AnzLf, 3);
    // The third keeps what the record held, except the ground pressure the reset cleared.
    EXPECT_DOUBLE_EQ(d.m_record.ein.Ved[2].GetValue(), 123.0);
    EXPECT_EQ(d.m_record.ein.Lasttext[2], "dritte");
    EXPECT_DOUBLE_EQ(d.m_record.ein.Pressung[2].GetValue(), 0.0);
    // A base slab keeps its ground pressures; the reset alone clears them.
    EXPECT_DOUBLE_EQ(d.m_record.ein.Pressung[0].GetValue(), 120.0);
    d.Reset();
    EXPECT_DOUBLE_EQ(d.m_record.ein.Pressung[0].GetValue(), 0.0);
    EXPECT_EQ(KernelCodeOf(d.m_record.ein.Norm), 1);
    EXPECT_EQ(d.m_record.ein.Typ, 0);

    // More children than the record holds: only 20 are read, the count stays as stored.
    const QVDOMHANDLE s = doc.system();
    QVDOM_SetInt(s, "AnzLf", 25);
    for (int i = 0; i < 25; ++i) QVDOM_SetDouble(QVDOM_AddChildElement(s, "Belastung"), "Ved", 1000.0 + i);
    QVDOM_SetInt(s, "AnzAus", 9);
    for (int i = 0; i < 9; ++i) QVDOM_SetDouble(QVDOM_AddChildElement(s, "Aussparung"), "Baus", 10.0 + i);
    CPexaData big;
    big.ReadData(doc.handle);
    EXPECT_EQ(big.m_record.ein.AnzLf, 25);
    EXPECT_EQ(big.m_record.ein.LastfallAnzahl(), 20);
    EXPECT_EQ(big.m_record.ein.AnzAus, 9);
    EXPECT_EQ(big.m_record.ein.AussparungAnzahl(), 5);
    // Missing attribute: what the document library returns (0).
    QVDOM_SetInt(s, "AnzLf", 0);
    CPexaData none;
    none.ReadData(doc.handle);
    EXPECT_EQ(none.m_record.ein.AnzLf, 0);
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
        d.m_record.ein.Norm = StoredDesignCode(13);
        d.WriteData(doc.handle);
        QVDOM_SetInt(QVDOM_FindFirstChild(doc.root(), "info"), "bIsTemplate", 1);
        g_RegSettings.defaultNorm = c.setting;
        CPexaData read;
        read.ReadData(doc.handle);
        EXPECT_EQ(KernelCodeOf(read.m_record.ein.Norm), c.want) << c.setting;
    }
    // Not a template: the stored code stays.
    Doc doc;
    CPexaData d;
    d.m_record.ein.Norm = StoredDesignCode(13);
    d.WriteData(doc.handle);
    g_RegSettings.defaultNorm = "EC";
    CPexaData read;
    read.ReadData(doc.handle);
    EXPECT_EQ(KernelCodeOf(read.m_record.ein.Norm), 13);
    // The template value of older builds reads as the German annex.
    QVDOM_SetInt(doc.system(), "Norm", 4);
    read.ReadData(doc.handle);
    EXPECT_EQ(KernelCodeOf(read.m_record.ein.Norm), 11);
    g_RegSettings.defaultNorm = before;
}

// A copy of the record holds what the position stores and what only the
// record holds (the calculation's control values, the summary, the list
// numbers of the load cases).
TEST(CPexaData, RecordCopyHoldsEveryField) {
    CPexaData d;
    fill(d);
    PexaCalcRecord& a = d.m_record;
    a.ein.Ischub = 1, a.ein.LastPkt = 4, a.ein.Fund = 2, a.ein.iNode = 7, a.ein.ipktnr = 3,
    a.erg.ResultText = "Zusammenfassung";
    a.erg.Slf = 12.5, a.erg.Sal = 33.0, a.erg.Fehlf = 600.0, a.ein.X = 1.0, a.ein.Y = 2.0, a.ein.ListenID[1] = 9;
    const PexaCalcRecord c(a);
    EXPECT_EQ(KernelCodeOf(c.ein.Norm), 11);
    EXPECT_EQ(c.ein.voute, 1);
    EXPECT_EQ(c.ein.Ischub, 1);
    EXPECT_EQ(c.ein.Fund, 2);
    EXPECT_EQ(c.ein.iNode, 7);
    EXPECT_EQ(c.erg.ResultText, "Zusammenfassung");
    EXPECT_EQ(c.ein.AnzLf, 2);
    EXPECT_EQ(c.ein.AnzAus, 2);
    EXPECT_EQ(c.ein.ListenID[1], 9);
    EXPECT_EQ(c.ein.Lasttext[0], "G+Q");
    EXPECT_DOUBLE_EQ(c.ein.cx.GetValue(), 4.0);
    EXPECT_DOUBLE_EQ(c.ein.cy.GetValue(), 5.5);
    EXPECT_DOUBLE_EQ(c.erg.Fehlf.GetValue(), 600.0);
    EXPECT_DOUBLE_EQ(c.ein.Ved[1].GetValue(), 650.0);
    EXPECT_DOUBLE_EQ(c.ein.Yaus[0].GetValue(), -10.0);
    EXPECT_DOUBLE_EQ(c.ein.Pressung[0].GetValue(), 120.0);
}

// The record's part of "system" is read and written by the calculation's
// own reader and writer, the data object's document goes through them: a
// record written so reads back whole, each key under the one spelling of
// its row ("Plattendicke", never a short form).
TEST(CPexaData, RecordReadsBackThroughTheCalculationsReader) {
    CPexaData d;
    fill(d);
    PexaCalcRecord& a = d.m_record;
    a.ein.Typ = 1;
    Doc doc;
    const QVDOMHANDLE s = QVDOM_AddChildElement(doc.root(), "system");
    PexaWriteSystem(s, a.ein);
    EXPECT_DOUBLE_EQ(QVDOM_GetDouble(s, "Plattendicke"), 30.0);
    EXPECT_FALSE(QVDOM_HasAttr(s, "D"));
    EXPECT_EQ(QVDOM_GetInt(s, "Norm"), 11);
    EXPECT_EQ(QVDOM_GetInt(s, "Typ"), 1);
    EXPECT_EQ(countChildren(s, "Belastung"), 2);
    EXPECT_EQ(countChildren(s, "Aussparung"), 2);
    PexaCalcRecord b;
    PexaReadSystem(s, b.ein);
    EXPECT_EQ(b.ein.Typ, 1);
    EXPECT_EQ(b.ein.Norm, a.ein.Norm);
    EXPECT_EQ(b.ein.voute, 1);
    EXPECT_EQ(b.ein.AnzLf, 2);
    EXPECT_EQ(b.ein.AnzAus, 2);
    EXPECT_EQ(b.ein.Lasttext[0], "G+Q");
    EXPECT_EQ(b.ein.NeubemLf[0], 1);
    EXPECT_DOUBLE_EQ(b.ein.cy.GetValue(), 5.5);
    EXPECT_DOUBLE_EQ(b.ein.Ved[1].GetValue(), 650.0);
    EXPECT_DOUBLE_EQ(b.ein.Yaus[0].GetValue(), -10.0);
    // A new record holds each row's value of a new record (0 for every row
    // of this module), the code DIN 1045-1 and the concrete of index 2.
    PexaCalcRecord fresh;
    for (const FieldRange& f : PexaFieldRanges())
        if (std::string_view(f.element) == "system")
            EXPECT_EQ(PexaStoredValue(fresh.ein, f.element, f.key, 0), f.def) << f.key;
    EXPECT_EQ(fresh.ein.Norm, kPexaDin1045_1);
    EXPECT_EQ(fresh.ein.BetonID, 2);
}

TEST(CPexaData, EveryDataObjectOwnsItsRecordBoundToItsParser) {
    Doc first, second;
    CPexaData a;
    fill(a);
    a.WriteData(first.handle);
    CPexaData b;
    fill(b);
    b.m_record.ein.Plattendicke = 60.0;
    b.m_record.ein.Norm = StoredDesignCode(3);
    b.WriteData(second.handle);

    CPexaData open;
    open.ReadData(first.handle);
    {
        // A silent calculation of another position reads into its own record.
        CPexaData silent;
        silent.ReadData(second.handle);
        EXPECT_DOUBLE_EQ(silent.m_record.ein.Plattendicke.GetValue(), 60.0);
    }
    EXPECT_DOUBLE_EQ(open.m_record.ein.Plattendicke.GetValue(), 30.0);
    EXPECT_EQ(KernelCodeOf(open.m_record.ein.Norm), 11);
    EXPECT_EQ(open.m_pRecord, &open.m_record);

    // Formulas evaluate with the position's variables.
    open.m_parser.SetVariable("hPlatte", "", "", 32.0);
    open.m_record.ein.Plattendicke.SetText("hPlatte");
    EXPECT_EQ(open.m_record.ein.Plattendicke.m_parser, &open.m_parser);
    EXPECT_DOUBLE_EQ(open.m_record.ein.Plattendicke.GetValue(), 32.0);
    EXPECT_EQ(open.m_record.ein.Ved[19].m_parser, &open.m_parser);
    EXPECT_EQ(open.m_record.ein.Yaus[4].m_parser, &open.m_parser);
    EXPECT_EQ(open.m_record.ein.Ly.m_parser, &open.m_parser);
}

// Through the frame: the program record binds "calcFunc" of DlgPexa.dll; the
// module writes no "result", so the frame's answer says the calculation
// finished; afterwards the record evaluates with this object's parser.
TEST(CPexaData, CalculatesThroughTheFrame) {
    TempDir dir;
    CPexaData d;
    PexaCalcRecord& r = d.m_record;
    r.ein.Norm = StoredDesignCode(1), r.ein.Fall = 0, r.ein.BetonID = 4, r.ein.IbTyp = 1, r.ein.Sauf = 2;
    r.ein.Plattendicke = 25.0, r.ein.cx = 4.0, r.ein.cy = 5.0, r.ein.Breite = 40.0, r.ein.Dicke = 40.0;
    r.ein.AnzLf = 1, r.ein.Ved[0] = 650.0, r.ein.mx[0] = -200.0, r.ein.my[0] = -200.0;
    d.m_hDoc = pexa_test::MakePosition(d, dir.file("pos.qvx"));
    const CBaseData::CalcResult result = d.Calculate(TRUE, FALSE);
    EXPECT_EQ(result.calcFinished, 1);
    EXPECT_EQ(result.checksPassed, 1);
    EXPECT_EQ(result.noResultElement, 0);
    EXPECT_EQ(result.cancelled, 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file("pos.rtf")));
    EXPECT_EQ(r.ein.Plattendicke.m_parser, &d.m_parser);
    EXPECT_EQ(r.ein.Ved[0].m_parser, &d.m_parser);
    // A position the calculation refuses is not finished, and has no report.
    r.ein.Plattendicke = 0.0;
    win::test::ResetMessageBoxes();
    EXPECT_EQ(d.Calculate(TRUE, FALSE).calcFinished, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("pos.rtf")));
    QVDOM_CloseDoc(d.m_hDoc);
}
