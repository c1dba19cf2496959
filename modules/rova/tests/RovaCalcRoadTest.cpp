// Cross-section positions through "kostra calc", as a person's files reach
// it. Damaged variants of the T-beam example (a byte-stored record cut
// short, counts that disagree with their rows, an edge record whose bar-list
// row, number or edge distance is wrong, bars the kernel would lay other than
// recorded) are refused naming what is wrong, with exit 1, and the file
// stays byte for byte as it was. Hand-worked positions on both sides of each
// bound are calculated or refused as the hand calculation says, and what is
// calculated is stored and reported with the bars the records hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "OfficeReading.h"
#include "TempDir.h"
#include "helpers/DesignCodes.h"
#include "kernel/MaterialWerte.h"
#include "qvdom/qvdom.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/tests/RovaTestPositions.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

constexpr const char* kRefused = " wurde nicht gerechnet: die Eingabe wurde abgelehnt; die Datei bleibt unverändert";

std::string Calc(const std::string& path, int& status) {
    return RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + path + "'", &status);
}

QVDOMHANDLE System(QVDOMHANDLE doc) {
    return QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
}

// The attribute's bytes changed by the function.
void ChangeBytes(QVDOMHANDLE e, const char* name, const std::function<void(std::vector<unsigned char>&)>& change) {
    std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(e, name);
    change(bytes);
    QVDOM_SetBinData(e, name, static_cast<long>(bytes.size()), bytes.data(), 1);
}

// A field of the example's first edge record ("Breite Steg unten", edge 9:
// four 25 mm bars, row 7, c = 3.5 cm, 19.63 cm²) at its offset (the record's
// layout is the file format).
template <class T>
void SetEdgeField(QVDOMHANDLE doc, std::size_t offset, T value) {
    ChangeBytes(System(doc), "Rand", [&](std::vector<unsigned char>& b) { std::memcpy(b.data() + offset, &value, sizeof value); });
}

void CutLastByte(QVDOMHANDLE doc, const char* name) {
    ChangeBytes(System(doc), name, [](std::vector<unsigned char>& b) { b.pop_back(); });
}

// The n-th "MassLiniendaten" of the example's "system".
void SetDimension(QVDOMHANDLE doc, int n, double value) {
    QVDOMHANDLE e = QVDOM_FindFirstChild(System(doc), "MassLiniendaten");
    for (int i = 0; i < n && e; ++i) e = QVDOM_FindNextChild(e, "MassLiniendaten");
    ASSERT_NE(e, 0);
    QVDOM_SetDouble(e, "Wert", value);
}

// The example's web narrowed from 30 to 15 cm (the flange kept at 100 cm:
// 2 x 42.5 + 15), its hollow box inside the narrowed web.
void NarrowTheWeb(QVDOMHANDLE doc) {
    SetDimension(doc, 6, 15.0);
    SetDimension(doc, 3, 42.5);
    SetDimension(doc, 9, 42.5);
    const std::vector<double> py = {-4.5, -4.5, 4.5, 4.5};
    QVDOM_SetBinData(System(doc), "SchubPX", static_cast<long>(py.size() * sizeof(double)), py.data(), 1);
}

struct Damage {
    const char* name;
    void (*change)(QVDOMHANDLE doc);
    const char* message;
};

const Damage kDamages[] = {
    // The two edge records are 192 bytes: one byte short dropped the second.
    {"EdgeRecordOneByteShort", [](QVDOMHANDLE doc) { CutLastByte(doc, "Rand"); },
     "Die Querschnittsdaten der Position sind beschädigt: \"Rand\" in \"input\\system\" hat 191 Bytes, kein Vielfaches "
     "der 96 Bytes einer Randbewehrung."},
    // Four z values of the hollow box: one byte short set the last z to 0.
    {"BoxZOneByteShort", [](QVDOMHANDLE doc) { CutLastByte(doc, "SchubPY"); },
     "Die Querschnittsdaten der Position sind beschädigt: \"SchubPY\" in \"input\\system\" hat 31 Bytes, kein "
     "Vielfaches der 8 Bytes einer Koordinate; \"SchubPY\" in \"input\\system\" hat 3 Werte, \"SchubPX\" aber 4."},
    {"OutlineOneByteShort", [](QVDOMHANDLE doc) { CutLastByte(doc, "Punkte"); },
     "Die Querschnittsdaten der Position sind beschädigt: \"Punkte\" in \"input\\system\" hat 159 Bytes, kein "
     "Vielfaches der 16 Bytes eines Umrisspunkts."},
    {"NamesCountedBeyondTheNames", [](QVDOMHANDLE doc) { QVDOM_SetInt(System(doc), "AnzNamen", 13); },
     "Die Querschnittsdaten der Position sind beschädigt: \"AnzNamen\" = 13, es gibt aber nur 12 Namen."},
    // Design values: the second load row's collective gone, its load with it.
    {"LoadRowWithoutItsCollective",
     [](QVDOMHANDLE doc) {
         const QVDOMHANDLE last =
             QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "Belastung");
         QVDOM_DeleteElement(QVDOM_FindNextChild(QVDOM_FindFirstChild(last, "RovaLastdaten"), "RovaLastdaten"));
     },
     "Die Querschnittsdaten der Position sind beschädigt: \"input\\Belastung\" hat 2 Lastzeilen (\"GridLastdaten\"), "
     "aber 1 Lastkollektive (\"RovaLastdaten\"); bei Bemessungsschnittgrößen ist jede Lastzeile ein Kollektiv."},
    // The bar list of DIN 488-2 holds the 11 rows 6 to 40 mm: row 11 printed
    // "vorh. Øs = 0 mm"; row 2 (10 mm) with 25 mm bars designed 25 mm bars and
    // checked cracks with 10 mm.
    {"BarListRowBeyondTheList", [](QVDOMHANDLE doc) { SetEdgeField<std::int32_t>(doc, 72, 11); },
     "Die Randbewehrung der Kante \"Breite Steg unten\" nennt den Eintrag 11 der Stabliste DIN 488; die Liste hat die "
     "Einträge 0 bis 10 (Ø 6 bis 40 mm)."},
    {"BarListRowOfAnotherDiameter", [](QVDOMHANDLE doc) { SetEdgeField<std::int32_t>(doc, 72, 2); },
     "Die Randbewehrung der Kante \"Breite Steg unten\" hat Stäbe Ø 25 mm, ihr Eintrag 2 der Stabliste DIN 488 ist aber "
     "Ø 10 mm."},
    // One added to the largest int overflowed in the message.
    {"LargestEdgeNumber", [](QVDOMHANDLE doc) { SetEdgeField<std::int32_t>(doc, 0, 2147483647); },
     "Die Randbewehrung der Kante Nr. 2147483648 liegt auf keiner Kante des Querschnitts."},
    // The edge distance was cast to an int in the count of bars and refused
    // for another reason.
    {"EdgeDistanceNotANumber", [](QVDOMHANDLE doc) { SetEdgeField<double>(doc, 24, std::nan("")); },
     "Randabstand c der Randbewehrung an Kante \"Breite Steg unten\" = nan cm liegt nicht zwischen 0 und 5000 cm."},
    // The web narrowed from 30 to 15 cm (the flange kept at 100 cm, the box
    // inside the web): room 15 - 2 x (3.5 + 1.25) = 5.5 cm < 6.8 cm holds one
    // bar, where the kernel laid all 19.63 cm² at y = 2.75 cm and the crack
    // check read "erfüllt" with s = 68 mm and 25 mm bars.
    {"WebNarrowedUnderItsBars", NarrowTheWeb,
     "Die 4 Stäbe Ø 25 mm der Kante \"Breite Steg unten\" passen im Abstand 6.80 cm nicht auf die Kante: dort ist "
     "Platz für 1."},
    // The same in a file whose record counted its four bars as one (as the
    // example did): the area laid into one bar.
    {"WebNarrowedUnderBarsCountedAsOne",
     [](QVDOMHANDLE doc) {
         NarrowTheWeb(doc);
         SetEdgeField<std::int32_t>(doc, 80, 1);
     },
     "Die Randbewehrung der Kante \"Breite Steg unten\" hat As = 19.63 cm²; die Bemessung legt sie als 1 × 19.63 cm², "
     "Stäbe Ø 25 mm ergeben aber 1 × 4.91 = 4.91 cm²."},
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedCrossSection : public ::testing::TestWithParam<Damage> {};

}  // namespace

TEST_P(DamagedCrossSection, IsRefusedNamingWhatIsWrongAndTheFileStaysAsItWas) {
    const Damage& damage = GetParam();
    TempDir dir;
    const std::string path = dir.file("plattenbalken.qvx");
    fs::copy_file(std::string(KOSTRA_SOURCE_DIR) + "/examples/rova/plattenbalken.qvx", path);
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    ASSERT_NE(doc, 0);
    damage.change(doc);
    ASSERT_TRUE(QVDOM_SaveDoc(doc));
    QVDOM_CloseDoc(doc);
    const std::string before = ReadFileBytes(path);
    int status = -1;
    const std::string out = Calc(path, status);
    SCOPED_TRACE(out);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find(path + kRefused), std::string::npos);
    EXPECT_NE(out.find(damage.message), std::string::npos);
    EXPECT_EQ(out.find("runtime error"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_FALSE(fs::exists(dir.file("plattenbalken.rtf")));
}

INSTANTIATE_TEST_SUITE_P(Examples, DamagedCrossSection, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

namespace {

// The bars the report's point table lists for the group ("BSt(1)" the
// bottom), each as its y, z and area as printed.
struct PrintedBar {
    std::string y, z, a;
};
std::vector<PrintedBar> PrintedBars(const std::string& rtf, const std::string& group) {
    std::vector<PrintedBar> bars;
    auto cell = [&](std::size_t& at) {
        const std::size_t end = rtf.find("\\cell", at);
        const std::size_t start = rtf.rfind(' ', end) + 1;
        at = end + 5;
        return rtf.substr(start, end - start);
    };
    for (std::size_t at = rtf.find(group + "\\cell"); at != std::string::npos; at = rtf.find(group + "\\cell", at)) {
        at += group.size() + 5;
        PrintedBar b;
        b.y = cell(at);
        b.z = cell(at);
        cell(at);  // the material
        b.a = cell(at);
        bars.push_back(b);
    }
    return bars;
}

struct Road {
    const char* name;
    void (*fill)(CRovaCalcData& d);
    const char* refusal;  // empty: calculated
    // Calculated: the bottom bars the report lists (y; all at z, of area a)
    // and texts of the report, as RTF writes them.
    std::vector<std::string> bottomY;
    const char* z;
    const char* a;
    std::vector<std::string> texts;
    double torsionLinks;  // the stored a_sw,T of the first check (cm²/m), when above 0
    int status = 0;       // kostra calc's exit status: 3 where a check is not met
};

// 20 mm bars at the bottom of a rectangle b x 50 cm, spread at the spacing s
// with the edge distance c; one collective of frequent loads (My = 100 kNm)
// with the crack check.
void Bottom(CRovaCalcData& d, double b, double as, double c, double s) {
    rova_test::Rectangle(d, b, 50.0);
    d.rec.ein.m_Rand[0] = rova_test::Edge(3, 1, 4, 6, 20, as, c, s);
    rova_test::SetCollectives(d, {rova_test::Collective(1, 3, "häufig", {0, 0, 0, 0, 100, 0, 0, 0}, {0, 0, 0, 0, 0, 1})});
}

// By hand, with the axis distance a = c + ds/2 from the edge and from both
// its ends:
// - 25 cm web, c = 3 cm, 20 mm bars: a = 4 cm, room 25 - 8 = 17 cm. Four
//   bars at 5.67 cm (17/3 to two decimals): 3 x 5.67 = 17.01 cm, within the
//   spacing's rounding (3 x 0.005 cm) of 17.00: bars at y = +-8.5 and
//   +-17/6 = +-2.83 cm, 4 cm above the bottom, 3.14 cm² each; the crack check
//   takes s = 56.7 mm. At 5.68 cm: 17.04 cm, three fit.
// - 29 cm web, c = 3.5 cm: a = 4.5 cm, room 20 cm. Eleven 20 mm bars at 2.00
//   cm touch (clear spacing 0, the least the placement allows): y = -10 to 10
//   in steps of 2. Twelve at 1.80 cm: 11 intervals of 20 / 11 = 1.82 cm <
//   2.0 cm, they would lie on one another.
// - 30 cm web, c = 3 cm, four 20 mm bars typed at 7.00 cm: a = 4 cm, room
//   30 - 2 x 3 - 2.0 = 22 cm, 22 / 7 = 3.1 intervals, so the four bars
//   lie at 22 / 3 = 7.33 cm: y = +-11 and +-11/3 = +-3.67 cm; the crack
//   check takes s = 73 mm (it took the 70 mm typed).
// - SIA 262 4.3.5, rectangle 30 x 60 storing the hollow box of the wall
//   d_m / 6 = 5 cm: designed with d_m / 8 = 3.75 cm, A_k = 26.25 x 56.25 =
//   0.1477 m², T_d = 52 kNm: a_sw,T = 0.052 / (2 x 0.1477 x 434.78 x 1.0)
//   = 4.05 cm²/m (with the stored box 25 x 55: 4.35). Its three 20 mm bars
//   at 10 cm on the 30 cm bottom, a = 4.5 cm: y = 0 and +-(15 - 4.5).
// EC2, 40 x 70, C55/67, four 25 mm bars at the bottom (c = 3.5 cm, d =
// 65.25 cm), two 12 mm bars at the top corners, N = +200 kN, My = 380, Mz =
// 60 kNm, Vz = 250, Vy = 40 kN, the shear check alone.
void TwoShearComponents(CRovaCalcData& d) {
    rova_test::Rectangle(d, 40.0, 70.0);
    d.rec.ein.m_BetonID = HoleBetonIndex(kBemEc2, "C55/67");
    d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 4, 7, 25, 19.63, 3.5, 10.16),
                        rova_test::Edge(1, 2, 3, 3, 12, 2.26, 3.9, 0.0)};
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "V", {200, 40, 250, 0, 380, 60, 0, 0}, {0, 1, 0, 0, 0, 0})});
}

// SIA 262, 30 x 50, C25/30, the wall d_m / 8, My = 120 kNm, Vz = 110 kN,
// T_d = 25 kNm, the shear check alone.
void SiaSmallTorque(CRovaCalcData& d) {
    rova_test::SiaTorsionRectangle(d, 8, 3.75);
    d.rec.ein.m_MassLiniendaten[0] = 50.0;
    d.rec.ein.m_Liniendaten = {50, 30, 50, 30};
    d.rec.ein.m_Punkte = {{-15, 0}, {-15, -50}, {15, -50}, {15, 0}};
    d.rec.ein.m_SchubPY = {-1.875, 1.875 - 50.0, 1.875 - 50.0, -1.875};
    d.rec.ein.m_BetonID = HoleBetonIndex(kBemSia262, "C25/30");
    d.rec.kept.m_SchubTheta = 0.0;
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "T", {0, 0, 110, 25, 120, 0, 0, 0}, {0, 1, 0, 0, 0, 0})});
}

// EC2, b x 30 with two 40 mm bars at the bottom corners (c = 3 cm) and two
// 12 mm bars at the top corners (c = 2 cm), the design for My = 30 kNm.
void HeavyBarsSmallMoment(CRovaCalcData& d, double b) {
    rova_test::Rectangle(d, b, 30.0);
    d.rec.ein.m_Rand = {rova_test::Edge(3, 1, 3, 10, 40, 25.13, 3.0, 0.0),
                        rova_test::Edge(1, 2, 3, 3, 12, 2.26, 2.0, 0.0)};
    rova_test::SetCollectives(d, {rova_test::Collective(1, 0, "M", {0, 0, 0, 0, 30, 0, 0, 0}, {0, 0, 1, 0, 0, 0})});
}

// - Shear with two components (EC2 6.2.1 (3), 6.2.2 (1)): across Vz the
//   40 x 70 section is 40 cm wide, across Vy 70: b_w = 40 cm (it read
//   40.95 cm, measured along the skew zero line, and V_Rd,c 143.7 kN);
//   A_sl is the four bottom bars as laid, 19.63 cm², not the top bar Mz
//   pulls: V_Rd,c = (0.12 x 1.55364 x (0.75211 x 55)^(1/3) - 0.15 x
//   0.71429) x 0.40 x 0.6525 = 140.3 kN.
// - SIA 262 4.3.5: T_d = 25 kNm needs per wall a_sw,T = 0.025 / (2 x
//   0.121406 x 434.78 x 2.1445) = 1.10 cm²/m and A_sl,T = 0.025 x 1.45 x
//   2.1445 / (2 x 0.121406 x 434.78) = 7.36 cm², although V_d,T = 42.2 kN
//   lies below the web's V_Rdt = 68.2 kN (it read 0.00).
// - A_s,max on the bars laid (EN 1992-1-1 9.2.1.1 (3)): 20 x 30, A_s,max =
//   0.04 x 600 = 24.00 cm² < 2 x 12.57 = 25.13 cm² laid, though the design
//   needs about 3 cm²: not met, exit 3; 21 x 30: 25.20 cm², met.
const Road kRoads[] = {
    {"FourBarsAtSeventeenThirds", [](CRovaCalcData& d) { Bottom(d, 25.0, 12.56, 3.0, 5.67); }, "",
     {"8.5", "2.8", "-2.8", "-8.5"}, "-4.0", "3.1", {"vorh. s = 57 mm", "\\b Rissnachweis erf\\'fcllt\\par"}, 0.0},
    {"FourBarsAtFiveSixtyEight", [](CRovaCalcData& d) { Bottom(d, 25.0, 12.56, 3.0, 5.68); },
     "Die 4 Stäbe Ø 20 mm der Kante \"Breite unten\" passen im Abstand 5.68 cm nicht auf die Kante: dort ist Platz "
     "für 3.",
     {}, "", "", {}, 0.0},
    {"FourBarsTypedAtSevenOnThirty", [](CRovaCalcData& d) { Bottom(d, 30.0, 12.56, 3.0, 7.0); }, "",
     {"11.0", "3.7", "-3.7", "-11.0"}, "-4.0", "3.1", {"vorh. s = 73 mm"}, 0.0},
    {"ElevenBarsTouching", [](CRovaCalcData& d) { Bottom(d, 29.0, 34.54, 3.5, 2.0); }, "",
     {"10.0", "8.0", "6.0", "4.0", "2.0", "0.0", "-2.0", "-4.0", "-6.0", "-8.0", "-10.0"}, "-4.5", "3.1",
     {"vorh. s = 20 mm"}, 0.0},
    {"TwelveBarsAtOneEighty", [](CRovaCalcData& d) { Bottom(d, 29.0, 37.68, 3.5, 1.8); },
     "Die Stäbe Ø 20 mm der Kante \"Breite unten\" lägen aufeinander: ihr Achsabstand ist kleiner als der "
     "Stabdurchmesser.",
     {}, "", "", {}, 0.0},
    {"SiaStoredThickWall", [](CRovaCalcData& d) { rova_test::SiaTorsionRectangle(d, 6, 5.0); },
     "",
     {"10.5", "0.0", "-10.5"},
     "-4.5",
     "3.1",
     {"t{\\sub eff}   = d{\\sub m}/8 = 3.75 cm, d{\\sub m} = 30.00 cm",
      "eingegeben t{\\sub eff} = 5.00 cm (d{\\sub m}/6), gerechnet mit d{\\sub m}/8 = 3.75 cm"},
     4.05},
    {"TwoShearComponents", TwoShearComponents, "",
     {"15.2", "5.1", "-5.1", "-15.2"},
     "-4.8",
     "4.9",
     {"b{\\sub w}  = 40.00 cm (kleinste Breite der Zugzone)", "V{\\sub Rd,c}  = 140.3 kN"},
     0.0},
    {"SiaSmallTorque", SiaSmallTorque, "",
     {"10.5", "0.0", "-10.5"},
     "-4.5",
     "3.1",
     {"a{\\sub sw,T} = T{\\sub d}/(2 A{\\sub k} f{\\sub sd} cot \\u945?) = 1.10 cm\\'b2/m je Wand (SIA 262 4.3.5)",
      "A{\\sub sl,T} = T{\\sub d} u{\\sub k} cot \\u945?/(2 A{\\sub k} f{\\sub sd}) = 7.36 cm\\'b2 (SIA 262 4.3.5)",
      "V{\\sub Rdt}   = 68.2 kN (ohne B\\'fcgel, wie V{\\sub Rd}) \\tab Scheibenquerkraft \\tab V{\\sub di}    = 42.2 kN"},
     1.10},
    {"AsMaxExceededByTheBarsLaid", [](CRovaCalcData& d) { HeavyBarsSmallMoment(d, 20.0); }, "",
     {"5.0", "-5.0"},
     "-5.0",
     "12.6",
     {"A{\\sub s,vorh} (Zug) = 25.13 cm\\'b2 > A{\\sub s,max} = 0.04 A{\\sub c} = 24.00 cm\\'b2 (EN 1992-1-1 9.2.1.1 "
      "(3)): \\cf6 nicht erf\\'fcllt"},
     0.0,
     3},
    {"AsMaxHeldByTheBarsLaid", [](CRovaCalcData& d) { HeavyBarsSmallMoment(d, 21.0); }, "",
     {"5.5", "-5.5"},
     "-5.0",
     "12.6",
     {"A{\\sub s,vorh} (Zug) = 25.13 cm\\'b2 \\u8804? A{\\sub s,max} = 0.04 A{\\sub c} = 25.20 cm\\'b2 (EN 1992-1-1 9.2.1.1 "
      "(3)): erf\\'fcllt"},
     0.0},
};

// A section too small for its bars, refused by the dimension before any
// bar is placed (by hand: the room of a record is its edge distance plus its
// bar): the T-beam's flange 3.5 cm thick under its seven Ø 10 at c = 3.0
// (4.0 cm); its web and flange 10 cm high in all under the Ø 25 at c = 3.5
// (6.0 cm) and the Ø 10 (4.0 cm); a ring 40 / 30 cm, its wall 5 cm, under
// Ø 16 at c = 4.2 (5.8 cm).
const Road kTooSmall[] = {
    {"TBeamFlangeThinnerThanItsTopBars",
     [](CRovaCalcData& d) {
         rova_test::TBeam(d);
         d.rec.ein.m_MassLiniendaten[0] = d.rec.ein.m_MassLiniendaten[11] = 3.5;
     },
     "Der Querschnitt ist zu klein für seine Bewehrung: hpl = 3.5 cm ist nicht größer als Randabstand c + Ø der Kante "
     "\"Breite Platte oben\" = 4 cm.",
     {}, "", "", {}, 0.0},
    {"TBeamLowerThanItsBars",
     [](CRovaCalcData& d) {
         rova_test::TBeam(d);
         d.rec.ein.m_MassLiniendaten[0] = d.rec.ein.m_MassLiniendaten[11] = 10.0;
         d.rec.ein.m_MassLiniendaten[2] = 0.0;
     },
     "Der Querschnitt ist zu klein für seine Bewehrung: hpl + hvl + hs = 10 cm ist nicht größer als Randabstand c + Ø "
     "der Kante \"Breite Steg unten\" + Randabstand c + Ø der Kante \"Breite Platte oben\" = 10 cm.",
     {}, "", "", {}, 0.0},
    {"RingWallThinnerThanItsBars", [](CRovaCalcData& d) { rova_test::Ring(d, 40.0, 30.0); },
     "Der Querschnitt ist zu klein für seine Bewehrung: Wanddicke (Außendurchmesser − Innendurchmesser)/2 = 5 cm ist "
     "nicht größer als Randabstand c + Ø der Kante \"Unten rechts\", Segment 1 = 5.8 cm.",
     {}, "", "", {}, 0.0},
};

void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class CrossSectionRoad : public ::testing::TestWithParam<Road> {};

}  // namespace

TEST_P(CrossSectionRoad, CalculatesOrRefusesAsTheHandCalculationSays) {
    const Road& road = GetParam();
    TempDir dir;
    const std::string path = dir.file("pos.qvx");
    CRovaCalcData d;
    road.fill(d);
    QVDOM_CloseDoc(rova_test::MakeDocument(d, path));
    const std::string before = ReadFileBytes(path);
    int status = -1;
    const std::string out = Calc(path, status);
    SCOPED_TRACE(out);
    EXPECT_EQ(out.find("runtime error"), std::string::npos);
    if (*road.refusal) {
        EXPECT_EQ(status, 1);
        EXPECT_NE(out.find(path + kRefused), std::string::npos);
        EXPECT_NE(out.find(road.refusal), std::string::npos);
        EXPECT_EQ(ReadFileBytes(path), before);
        EXPECT_FALSE(fs::exists(dir.file("pos.rtf")));
        return;
    }
    EXPECT_EQ(status, road.status);
    EXPECT_NE(out.find(path + ": gerechnet"), std::string::npos);
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    ASSERT_NE(doc, 0);
    CRovaCalcData back;
    back.ReadResults(doc);
    QVDOM_CloseDoc(doc);
    ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
    if (road.torsionLinks > 0.0) EXPECT_NEAR(back.rec.erg.m_Nachweis[0].m_Schub_Aswb, road.torsionLinks, 0.005);
    const std::string rtf = ReadFileBytes(dir.file("pos.rtf"));
    const std::vector<PrintedBar> bars = PrintedBars(rtf, "BSt(1)");
    std::vector<std::string> ys;
    for (const PrintedBar& b : bars) {
        ys.push_back(b.y);
        EXPECT_EQ(b.z, road.z);
        EXPECT_EQ(b.a, road.a);
    }
    EXPECT_EQ(ys, road.bottomY);
    for (const std::string& text : road.texts) EXPECT_NE(rtf.find(text), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Positions, CrossSectionRoad, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(TooSmall, CrossSectionRoad, ::testing::ValuesIn(kTooSmall),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

namespace {

// A new position as "kostra new" writes it, then filled in as a batch user
// edits its file: the first value of each named list set (the open
// dimension holds -1, its name is left standing), and one load row with its
// collective of design values, in plate mode the plate forces.
std::string NewPosition(const TempDir& dir, const char* module, const std::string& name) {
    const std::string path = dir.file(name);
    int status = -1;
    const std::string out =
        RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra new ROVA " + module + " '" + path + "'", &status);
    EXPECT_EQ(status, 0) << out;
    return path;
}

void SetFirst(QVDOMHANDLE doc, const char* list, double value) {
    const QVDOMHANDLE e = QVDOM_FindFirstChild(System(doc), list);
    ASSERT_NE(e, 0) << list;
    EXPECT_EQ(QVDOM_GetDouble(e, "Wert"), -1.0) << list << ": an open dimension holds -1";
    QVDOM_SetDouble(e, "Wert", value);
}

void AddDesignLoad(QVDOMHANDLE doc, const rova_test::Werte& w, const rova_test::Schalter& s) {
    const QVDOMHANDLE belastung =
        QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "Belastung");
    ASSERT_NE(belastung, 0);
    const char* const keys[8] = {"N", "Vy", "Vz", "Mt", "My", "Mz", "myy", "mxy"};
    const char* const checks[6] = {"Nach_MN", "Nach_QT", "Nach_BEM", "Nach_ZI", "Nach_ZII", "Nach_RISS"};
    const QVDOMHANDLE row = QVDOM_AddChildElement(belastung, "GridLastdaten");
    const QVDOMHANDLE kollektiv = QVDOM_AddChildElement(belastung, "RovaLastdaten");
    for (QVDOMHANDLE e : {row, kollektiv}) {
        QVDOM_SetInt(e, "Nummer", 1);
        QVDOM_SetInt(e, "Gruppe", 0);
        QVDOM_SetString(e, "Lasttext", "Ed");
        for (int i = 0; i < 8; ++i) QVDOM_SetDouble(e, keys[i], w[static_cast<std::size_t>(i)]);
    }
    QVDOM_SetInt(row, "Lastkollektiv", 1);
    QVDOM_SetInt(row, "Lastfall", 1);
    for (int i = 0; i < 6; ++i) QVDOM_SetInt(kollektiv, checks[i], s[static_cast<std::size_t>(i)]);
}

// The plate's stored results of the first check and its covers.
struct PlateOutcome {
    double asUntenV = 0.0, deckUntenV = 0.0, deckObenV = 0.0;
};
PlateOutcome PlateOf(const std::string& path) {
    PlateOutcome o;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    EXPECT_NE(doc, 0);
    CRovaCalcData back;
    back.ReadData(doc);
    back.ReadResults(doc);
    QVDOM_CloseDoc(doc);
    EXPECT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
    if (!back.rec.erg.m_Nachweis.empty()) o.asUntenV = back.rec.erg.m_Nachweis[0].m_Flae_asunten_v;
    o.deckUntenV = back.rec.ein.m_deck_unten_v.GetValue();
    o.deckObenV = back.rec.ein.m_deck_oben_v.GetValue();
    return o;
}

}  // namespace

// A new plate ("kostra new ROVA B4") lays the v layer of each face on its u
// layer: cover 3.0 cm + Ø 10 mm = 4.0 cm, so the v layer of a plate 25 cm
// thick has d_v = 25 - 4.0 - 0.5 = 20.5 cm where the u layer has 25 - 3.0 -
// 0.5 = 21.5 cm (both layers at cover 3.0 designed the v layer with 21.5).
// Its thickness and myy = 30 kNm/m typed into the file: the v layer needs
// about 21.5 / 20.5 = 1.049 times what it needs at the cover 3.0 the
// positions had (the lever arm z = ζ d with ζ nearly the same, 0.97),
// which is the plate with its v covers typed back to 3.0.
TEST(NewCrossSectionByHand, PlateLaysItsVLayersOnItsULayers) {
    TempDir dir;
    auto fill = [&](const std::string& name, double deckV) {
        const std::string path = NewPosition(dir, "B4", name);
        const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
        SetFirst(doc, "Liniendaten", 25.0);
        AddDesignLoad(doc, {0, 0, 0, 0, 0, 0, 30, 0}, {0, 0, 1, 0, 0, 0});
        if (deckV > 0.0) {
            const QVDOMHANDLE platte = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "PlatData");
            QVDOM_SetDouble(platte, "deck_unten_v", deckV);
            QVDOM_SetDouble(platte, "deck_oben_v", deckV);
        }
        EXPECT_TRUE(QVDOM_SaveDoc(doc));
        QVDOM_CloseDoc(doc);
        int status = -1;
        const std::string out = Calc(path, status);
        EXPECT_EQ(status, 0) << out;
        return path;
    };
    const std::string neu = fill("neu.qvx", 0.0), alt = fill("alt.qvx", 3.0);
    const PlateOutcome n = PlateOf(neu), a = PlateOf(alt);
    EXPECT_EQ(n.deckUntenV, 4.0);
    EXPECT_EQ(n.deckObenV, 4.0);
    EXPECT_EQ(a.deckUntenV, 3.0);
    ASSERT_GT(a.asUntenV, 0.0);
    EXPECT_NEAR(n.asUntenV / a.asUntenV, 21.5 / 20.5, 0.005);
    // The report's layer table gives the cover the design took.
    const std::string rtf = ReadFileBytes(dir.file("neu.rtf"));
    const std::size_t row = rtf.find("as unten v\\cell");
    ASSERT_NE(row, std::string::npos);
    const std::string line = rtf.substr(row, rtf.find("\\row", row) - row);
    EXPECT_NE(line.find(" 4.00\\cell"), std::string::npos) << line;
}

// A new plate ("kostra new ROVA B4", covers 3.0 cm for u and 4.0 cm for v
// on it, Ø 10 mesh) with m_xx = 40 kNm/m: 0.2 cm thick (the 20 cm meant,
// typed as 0,2 in the cm field) is refused before it is designed, naming
// the thickness beside the deepest layers of both faces, 4.0 + 1.0 + 4.0 +
// 1.0 = 10 cm (it was designed: "h = 0.00 m", "erf. = 0.00 cm²/m:
// erfüllt"), the file as it was; 20 cm is designed. By hand (DIN 1045-1,
// C25/30: f_cd = 0.85 x 25 / 1.5 = 14.17 MN/m²; d = 20 - 3.0 - 0.5 = 16.5
// cm): mu = 0.040 / (0.165² x 14.17) = 0.104, zeta = 0.935 from the design
// table, a_s = 0.040 / (0.935 x 0.165 x 434.78) = 5.96 cm²/m; the strip
// design lands within 2 % of it (6.02).
TEST(NewCrossSectionByHand, APlateThinnerThanItsMeshIsRefused) {
    TempDir dir;
    for (const double h : {0.2, 20.0}) {
        SCOPED_TRACE(h);
        const std::string path = NewPosition(dir, "B4", h < 1.0 ? "duenn.qvx" : "platte.qvx");
        const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
        SetFirst(doc, "Liniendaten", h);
        AddDesignLoad(doc, {0, 0, 0, 0, 0, 40, 0, 0}, {0, 0, 1, 0, 0, 0});
        ASSERT_TRUE(QVDOM_SaveDoc(doc));
        QVDOM_CloseDoc(doc);
        const std::string before = ReadFileBytes(path);
        int status = -1;
        const std::string out = Calc(path, status);
        SCOPED_TRACE(out);
        if (h < 1.0) {
            EXPECT_EQ(status, 1);
            EXPECT_NE(out.find("Der Querschnitt ist zu klein für seine Bewehrung: Höhe = 0.2 cm ist nicht größer als "
                               "Betondeckung unten v + Ø unten v + Betondeckung oben v + Ø oben v = 10 cm."),
                      std::string::npos);
            EXPECT_EQ(ReadFileBytes(path), before);
            EXPECT_FALSE(fs::exists(dir.file("duenn.rtf")));
            continue;
        }
        EXPECT_EQ(status, 0);
        const QVDOMHANDLE saved = QVDOM_OpenDoc(path);
        ASSERT_NE(saved, 0);
        CRovaCalcData back;
        back.ReadResults(saved);
        QVDOM_CloseDoc(saved);
        ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
        EXPECT_NEAR(back.rec.erg.m_Nachweis[0].m_Flae_asunten_u, 5.96, 0.02 * 5.96);
    }
}

// A new circle ("kostra new ROVA B2") given its diameter and a load in the
// file, its name "Durchmesser" left standing as "new" wrote it: the
// diameter typed counts as entered; the calculation lays the bars and the
// hollow box the dialog lays, says so, designs, and the file keeps them.
// By hand, D = 50 cm: the outline's 20 edges are chords 2 x 25 sin 9° =
// 7.822 cm, each default bar (1 Ø 6, 0.28 cm², c = 3 cm, raised by the
// design) on the edges 0, 3, 7, 10, 13 and 17 laid along its chord 0.6 cm
// short of it (7.222 cm); the box has the wall d_m / 6 = 8.333 cm, its
// centre line on the radius 25 - 4.167 = 20.833 cm, point 0 at (0, 20.833).
TEST(NewCrossSectionByHand, CircleDesignsWithTheBarsAndBoxItsDialogLays) {
    TempDir dir;
    const std::string path = NewPosition(dir, "B2", "kreis.qvx");
    QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    SetFirst(doc, "Liniendaten", 50.0);
    AddDesignLoad(doc, {-1200, 0, 0, 0, 150, 80, 0, 0}, {0, 0, 1, 0, 0, 0});
    ASSERT_TRUE(QVDOM_SaveDoc(doc));
    QVDOM_CloseDoc(doc);
    int status = -1;
    const std::string out = Calc(path, status);
    SCOPED_TRACE(out);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("Der Querschnitt hat keine Kantenbewehrung: die Bemessung beginnt mit 6 Ø 6 am Rand und "
                       "erhöht sie."),
              std::string::npos);
    EXPECT_NE(out.find("Der Querschnitt hat keinen Ersatzhohlkasten für Schub und Torsion: gerechnet wird mit der "
                       "Vorgabe t_eff = d_m/6 = 8.33 cm."),
              std::string::npos);

    doc = QVDOM_OpenDoc(path);
    ASSERT_NE(doc, 0);
    CRovaCalcData back;
    back.ReadData(doc);
    back.ReadResults(doc);
    QVDOM_CloseDoc(doc);
    EXPECT_EQ(back.rec.ein.m_Namen, std::vector<std::string>{""});
    ASSERT_EQ(back.rec.ein.m_MassLiniendaten.size(), 1u);
    EXPECT_EQ(back.rec.ein.m_MassLiniendaten[0].GetValue(), 50.0);
    std::vector<int> edges;
    for (const CRovaCalcData::QData::S_Rand& r : back.rec.ein.m_Rand) {
        edges.push_back(r.kante);
        EXPECT_EQ(r.eigenschaft, 1);
        EXPECT_EQ(r.anzahl, 1);
        EXPECT_EQ(r.as, 0.28);
        EXPECT_EQ(r.c, 3.0);
        EXPECT_EQ(r.durchmesser, 6);
        EXPECT_NEAR(r.laenge, 7.822, 0.001);
        EXPECT_NEAR(r.abstand, 7.222, 0.001);
    }
    EXPECT_EQ(edges, (std::vector<int>{0, 3, 7, 10, 13, 17}));
    ASSERT_EQ(back.rec.ein.m_SchubPX.size(), 20u);
    EXPECT_NEAR(back.rec.ein.m_SchubTeff, 8.333, 0.001);
    EXPECT_NEAR(back.rec.ein.m_SchubPX[0], 0.0, 1e-9);
    EXPECT_NEAR(back.rec.ein.m_SchubPY[0], 20.833, 0.001);
    ASSERT_EQ(back.rec.erg.m_Nachweis.size(), 1u);
    // Designed: the bars raised to a positive area, the report with its strains.
    EXPECT_GT(back.rec.erg.m_Nachweis[0].m_G1erfAs, 0.28);
    const std::string rtf = ReadFileBytes(dir.file("kreis.rtf"));
    EXPECT_NE(rtf.find("ma\\'dfgebende Dehnungen:"), std::string::npos);
    EXPECT_EQ(rtf.find("nicht bestimmt"), std::string::npos);
    // Designed as the inscribed 20-gon, and said so: 10 x 25² x sin 18° =
    // 1931.4 cm² beside the circle's pi x 25² = 1963.5 cm².
    EXPECT_NE(rtf.find("A = 1931.4 cm\\'b2 statt 1963.5 cm\\'b2 der Kreisfl\\'e4che"), std::string::npos);
}
