// The module's part of a position document: round trip, one "system",
// "Rissdaten" and "result", missing elements, reset, and the parser every
// formula number evaluates with.
#include <gtest/gtest.h>

#include <string>

#include "lito/CLitoData.h"
#include "qvdom/qvdom.h"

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
    QVDOMHANDLE handle;
};

void fill(CLitoData& d) {
    d.m_nNorm = StoredDesignCode(2);
    d.m_nBetonID = 5;
    d.m_nBiegeStahlID = 1;
    d.m_expositionsKlassen.XC = 2;
    d.m_expositionsKlassen.XF = 1;
    d.m_anmerkungen = {"Vortext", "System", "", "Lasten", "Ergebnis"};
    d.m_rissBem.ein.PlattenDicke = 0.45;
    d.m_rissBem.ein.wk = 0.15;
    d.m_rissBem.ein.LagerungID = 4;
    d.m_rissBem.erg.erfAs = 7.5;
    d.m_rissBem.erg.SMinBewe = "Satz";
}

}  // namespace

TEST(CLitoData, DocumentRoundTripKeepsTheModuleInput) {
    Doc doc;
    CLitoData written;
    fill(written);
    written.WriteData(doc.handle);
    EXPECT_EQ(QVDOM_GetString(doc.root(), "progname"), "LITO");
    EXPECT_EQ(QVDOM_GetString(doc.root(), "modulename"), "B1");
    const QVDOMHANDLE input = QVDOM_FindFirstChild(doc.root(), "input");
    EXPECT_EQ(QVDOM_GetString(input, "Anmerkung_3"), "Lasten");
    const QVDOMHANDLE riss = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "system"), "Rissdaten");
    // The record carries the system's code and materials.
    EXPECT_EQ(QVDOM_GetInt(riss, "Norm"), 2);
    EXPECT_EQ(QVDOM_GetInt(riss, "BetonID"), 5);
    EXPECT_EQ(QVDOM_GetInt(riss, "StahlID"), 1);

    CLitoData read;
    read.ReadData(doc.handle);
    EXPECT_EQ(KernelCodeOf(read.m_nNorm), 2);
    EXPECT_EQ(read.m_nBetonID, 5);
    EXPECT_EQ(read.m_nBiegeStahlID, 1);
    EXPECT_EQ(read.m_expositionsKlassen.XC, 2);
    EXPECT_EQ(read.m_expositionsKlassen.XF, 1);
    EXPECT_EQ(read.m_anmerkungen, written.m_anmerkungen);
    EXPECT_DOUBLE_EQ(read.m_rissBem.ein.PlattenDicke.GetValue(), 0.45);
    EXPECT_EQ(read.m_rissBem.ein.LagerungID, 4);
    EXPECT_DOUBLE_EQ(read.m_rissBem.erg.erfAs, 7.5);
    EXPECT_EQ(read.m_rissBem.erg.SMinBewe, "Satz");

    // The frame adds the load-combination block of the position it has read;
    // the module's own input comes back as it was written.
    Doc again;
    read.WriteData(again.handle);
    const QVDOMHANDLE againInput = QVDOM_FindFirstChild(again.root(), "input");
    ASSERT_TRUE(QVDOM_FindFirstChild(againInput, "lastUeberlagerung"));
    QVDOM_DeleteAllElements(againInput, "lastUeberlagerung");
    EXPECT_EQ(QVDOM_ToXml(again.handle), QVDOM_ToXml(doc.handle));
}

TEST(CLitoData, WritingTwiceLeavesOneOfEachElement) {
    Doc doc;
    CLitoData d;
    d.WriteData(doc.handle);
    d.WriteData(doc.handle);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(doc.root(), "input");
    EXPECT_EQ(countChildren(doc.root(), "input"), 1);
    EXPECT_EQ(countChildren(input, "system"), 1);
    EXPECT_EQ(countChildren(QVDOM_FindFirstChild(input, "system"), "Rissdaten"), 1);
    EXPECT_EQ(countChildren(doc.root(), "result"), 1);
    // Nothing calculated: the result holds zeros.
    EXPECT_EQ(QVDOM_GetDouble(QVDOM_FindFirstChild(doc.root(), "result"), "erfAs"), 0.0);
}

TEST(CLitoData, MissingElementsLeaveTheResetValues) {
    // "system" without "Rissdaten": code 1, record defaults, but "result" is read.
    Doc doc;
    const QVDOMHANDLE input = QVDOM_AddChildElement(doc.root(), "input");
    const QVDOMHANDLE system = QVDOM_AddChildElement(input, "system");
    QVDOM_SetInt(system, "Norm", 3);
    QVDOM_SetString(input, "Anmerkung_0", "nicht gelesen");
    QVDOM_SetDouble(QVDOM_AddChildElement(doc.root(), "result"), "erfAs", 4.5);
    CLitoData d;
    fill(d);
    d.ReadData(doc.handle);
    EXPECT_EQ(KernelCodeOf(d.m_nNorm), 1);
    EXPECT_EQ(d.m_nBetonID, 3);
    EXPECT_EQ(d.m_nBiegeStahlID, 0);
    EXPECT_EQ(d.m_expositionsKlassen.XC, 0);
    EXPECT_DOUBLE_EQ(d.m_rissBem.ein.PlattenDicke.GetValue(), 0.25);
    EXPECT_DOUBLE_EQ(d.m_rissBem.erg.erfAs, 4.5);
    EXPECT_EQ(d.m_anmerkungen, std::vector<std::string>(5));
}

TEST(CLitoData, SecondInputElementLeavesTheRemarksAlone) {
    Doc doc;
    CLitoData source;
    fill(source);
    source.WriteData(doc.handle);
    QVDOM_AddChildElement(doc.root(), "input");
    CLitoData d;
    d.m_anmerkungen = {"alt", "alt", "alt", "alt", "alt"};
    d.ReadData(doc.handle);
    EXPECT_EQ(d.m_nBetonID, 5);                                // the module input of the first "input"
    EXPECT_EQ(d.m_anmerkungen, std::vector<std::string>(5));  // the remark lines after the reset
}

// Reset gives a new position the module's defaults: nothing of the position
// shown before stays.
TEST(CLitoData, ResetForgetsThePreviousPosition) {
    CLitoData d;
    fill(d);
    d.Reset();
    EXPECT_EQ(KernelCodeOf(d.m_nNorm), 1);
    EXPECT_EQ(d.m_nBetonID, 3);
    EXPECT_EQ(d.m_nBiegeStahlID, 0);
    EXPECT_EQ(d.m_expositionsKlassen.XC, 0);
    EXPECT_EQ(d.m_expositionsKlassen.XF, 0);
    EXPECT_EQ(d.m_anmerkungen, std::vector<std::string>(5));
    EXPECT_DOUBLE_EQ(d.m_rissBem.ein.PlattenDicke.GetValue(), 0.25);
    EXPECT_EQ(d.m_rissBem.erg.erfAs, 0.0);
    EXPECT_TRUE(d.m_rissBem.erg.SMinBewe.empty());
}

// Every formula number of the record evaluates with the position's parser,
// those that once kept the global one ("Reibung", "kzt", "PlattenBreite", ...) too.
TEST(CLitoData, EveryFormulaNumberUsesThePositionsParser) {
    Doc doc;
    CLitoData source;
    for (CDouble* number : source.m_rissBem.FormulaNumbers()) number->SetText("posVar*2");
    source.WriteData(doc.handle);
    CLitoData d;
    d.ReadData(doc.handle);
    d.m_parser.SetVariable("posVar", "", "", 0.125);
    const std::vector<CDouble*> numbers = d.m_rissBem.FormulaNumbers();
    EXPECT_EQ(numbers.size(), 24u);  // the 23 of "Rissdaten" and the effective tension area
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(numbers[i]->m_parser, &d.m_parser);
        if (numbers[i] != &d.m_rissBem.erg.Acteff) {  // a result: stored as its number
            EXPECT_DOUBLE_EQ(numbers[i]->GetValue(), 0.25);
        }
    }
}

// The input check is the record's ranges (a crack width of 0 is none the
// tables hold); the rest the calculation checks.
TEST(CLitoData, ChecksTheRangesAndDrawsNothingWithoutPreview) {
    CLitoData d;
    std::vector<std::string> messages;
    d.m_rissBem.ein.wk = 0.2;
    EXPECT_TRUE(d.CheckInput(messages, 0));
    EXPECT_TRUE(messages.empty());
    d.m_rissBem.ein.wk = 0.0;  // the record's default: no crack width chosen yet
    EXPECT_FALSE(d.CheckInput(messages, 0));
    EXPECT_EQ(messages, std::vector<std::string>{"Rechenwert der Rissbreite wk = 0 mm liegt nicht zwischen 0.1 und 0.4 mm."});
    d.Redraw(0);
    d.Draw2D(0);
    d.Draw3D(0);
    EXPECT_EQ(d.m_pPreviewDlg, nullptr);
}
