// The module's two examples through the host by the cases every module's
// examples tests share (ModuleExamplesCases.h): "kostra calc" calculates
// each, the report is the golden one with the sketch in its input table at
// 6 x 6 cm (the metafile's bytes compared as the drawing they play back to),
// and LibreOffice reads it, its symbols, verdict and sketch shown, its pages
// kept as pictures; a position the module refuses makes the host fail with
// the module's message. Here besides: positions worked by hand report what
// the codes give.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "EmfPlayer.h"
#include "Golden.h"
#include "ModuleExamplesCases.h"
#include "OfficeReading.h"
#include "PictureFolder.h"
#include "TempDir.h"
#include "draw/Pictures.h"

using kostra::testing::BundledExample;
using kostra::testing::EditedExample;
using kostra::testing::MatchesGolden;
using kostra::testing::OfficeReading;
using kostra::testing::PicturePath;
using kostra::testing::ReadFileBytes;
using kostra::testing::ReadWithOffice;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

// The report with the hexadecimal bytes of its one picture replaced by their
// count; the bytes go to picture.
std::string withoutPictureBytes(const std::string& rtf, std::vector<unsigned char>& picture) {
    const std::size_t pict = rtf.find("{\\pict");
    if (pict == std::string::npos) return rtf;
    const std::size_t data = rtf.find('\n', pict);
    const std::size_t end = rtf.find('}', data);
    picture.clear();
    std::string hex;
    for (std::size_t i = data; i < end; ++i)
        if (rtf[i] != '\n') hex += rtf[i];
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        picture.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return rtf.substr(0, data) + "\n[" + std::to_string(picture.size()) + " bytes]" + rtf.substr(end);
}

// The punching-shear module as its examples tests through the host see it:
// both examples calculate with their checks met; each report, its sketch's
// bytes aside, is the golden one, the sketch a metafile in the input
// table's second cell, centred, 6 x 6 cm, drawing what its golden dump
// holds; the pages show symbols that once came out blank, the position and
// the verdict.
struct PexaExamples {
    static constexpr const char* kFolder = "pexa";
    static constexpr const char* kModule = "DlgPexa.so";
    static constexpr const char* kCalculated = ": gerechnet\n";
    static constexpr bool kPicturesInTheReportOnly = true;
    static std::vector<BundledExample> Examples() {
        return {{"innenstuetze", {}, "innenstuetze.golden.rtf", kostra::testing::PictureCount{1, 0},
                 {"β = ", "ρ", "⇒", "‰", "Position: innenstuetze – Innenstütze B3", "EC2 NA (DE)",
                  "Durchstanznachweis erfüllt"}},
                {"randstuetze", {}, "randstuetze.golden.rtf", kostra::testing::PictureCount{1, 0},
                 {"β = ", "/η", "⇒", "Position: randstuetze – Randstütze A2", "1045-1:2008",
                  "Durchstanznachweis erfüllt"}}};
    }
    static void ExpectResults(const BundledExample&, QVDOMHANDLE) {}
    static std::string AsGolden(const std::string& rtf) {
        std::vector<unsigned char> picture;
        return withoutPictureBytes(rtf, picture);
    }
    static void ExpectReport(const BundledExample& e, const std::string& report) {
        const std::string name = e.name;
        std::vector<unsigned char> emf;
        const std::string rtf = withoutPictureBytes(report, emf);
        EXPECT_NE(rtf.find("\\qc {\\pict\\emfblip\\picw"), std::string::npos);
        EXPECT_NE(rtf.find("\\picwgoal3402\\pichgoal3402"), std::string::npos);
        const kostra::testing::EmfPlayback sketch = kostra::testing::PlayEmf(emf);
        ASSERT_TRUE(sketch.ok) << sketch.error;
        EXPECT_TRUE(MatchesGolden(sketch.picture.Dump(), std::string(KOSTRA_TEST_DATA) + "/" + name + ".skizze.txt"));
        draw::Recording shown = sketch.picture;
        shown.SetSize(241, 241);
        EXPECT_TRUE(draw::WritePng(shown, PicturePath(name + "_skizze.png")));
    }
    static void ExpectPages(const BundledExample&, const OfficeReading&) {}
    // A position the calculation cannot take stops: the host says so with
    // the module's reason, saves the stop in place of results and leaves no
    // report.
    static std::vector<EditedExample> Refused() {
        return {{"no slab thickness", "randstuetze", {{"Plattendicke=\"25\"", "Plattendicke=\"0\""}},
                 {"Die Plattendicke 0.00 cm muss größer als 0 sein."}}};
    }
    static std::vector<EditedExample> Failing() { return {}; }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Pexa, ModuleExamplesCases, PexaExamples);

namespace {

// A position of one column and one load case, as the module writes it.
std::string position(int infoNorm, const std::string& system, const std::string& load) {
    return "<root progname=\"PEXA\" modulename=\"B1\" version=\"3.00\">\n"
           "\t<info norm=\"" + std::to_string(infoNorm) + "\" progDesc=\"Durchstanznachweis\" />\n"
           "\t<input nPage=\"1\" freeText=\"\">\n"
           "\t\t<system len=\"0\" width=\"0\" Ausgabe_Eingabe=\"1\" Ausgabe_Ergebnis=\"1\" " + system +
           " Lage=\"0\" Bdur=\"0\" Bolbild=\"0\" Rb=\"0\" Rd=\"0\" Lx=\"6\" Ly=\"6\" Verstaerkung=\"0\" "
           "voute=\"0\" KopfHoehe=\"0\" KopfBreite=\"0\" KopfDicke=\"0\" AnzAus=\"0\" AnzLf=\"1\">\n"
           "\t\t\t<Belastung Lasttext=\"G+Q\" " + load + " fakt=\"0\" faktdyn=\"0\" Neubem=\"0\" />\n"
           "\t\t</system>\n\t</input>\n</root>\n";
}

}  // namespace

// Through the host, slabs worked by hand. EC2 (EN 1992-1-1 6.4.5 (3)): a 20 x 20
// column in a 35 cm slab (d = 30 cm), C20/25, as = 60 cm²/m, 870 kN: v_Ed,0 =
// 1.15 870 / (0.80 0.30) = 4168.75 > v_Rd,max = 0.4 nu f_cd = 2944 kN/m², so the slab fails at the
// face though the control perimeter needs no shear reinforcement (729.77 < 745.48).
// DIN 1045-1 base slab, circular column 40 cm, d = 26 cm, C30/37, as = 20 cm²/m,
// 200 kN/m², 830 kN: the pressure inside u at 1.0 d counted once gives v_Sd =
// 253.23 kN/m > v_R,ct = 249.50 kN/m (DIN 1045-1 10.5.3, Heft 525).
TEST(PexaHost, ReportsWhatTheHandCalculationGives) {
    const struct {
        const char* name;
        std::string xml;
        std::vector<std::string> present, absent;
        const char* message;
        int status;  // of kostra calc: 3 where a check is not satisfied
    } cases[] = {
        {"stuetzenanschnitt",
         position(0,
                  "Typ=\"0\" Norm=\"2\" Fall=\"0\" BetonID=\"2\" BetontahlID=\"0\" IbTyp=\"1\" Sauf=\"2\" "
                  "Plattendicke=\"35\" Breite=\"20\" Dicke=\"20\" cx=\"5\" cy=\"5\" Asx=\"60\" Asy=\"60\"",
                  "mx=\"0\" my=\"0\" mxy=\"0\" Ved=\"870\" Pressung=\"0\""),
         {"v{\\sub Ed,0} = 4168.75 kN/m\\'b2 > v{\\sub Rd,max} = 2944.00 kN/m\\'b2 - nicht erf\\'fcllt",
          "Grenztragf\\'e4higkeit am St\\'fctzenanschnitt \\'fcberschritten"},
         {"keine Schubbewehrung", "Schubbewehrung erforderlich"},
         "vEd,0 = 4168.75 kN/m² > vRdmax = 2944.00 kN/m²", 3},
        // The same by the column: 20 x 20 cm, h 25 cm with the axes 3.5 and 4 cm
        // (d = 21.25 cm), C35/45, 780 kN: v_Ed,0 = 1.15 780 / (0.80 0.2125) = 5276.47 >
        // 0.4 0.516 23.333 = 4816.00 kN/m² (0.5 nu f_cd = 6020.00 kN/m² would let it pass).
        {"stuetzenanschnitt_c35",
         position(0,
                  "Typ=\"0\" Norm=\"2\" Fall=\"0\" BetonID=\"5\" BetontahlID=\"0\" IbTyp=\"1\" Sauf=\"2\" "
                  "Plattendicke=\"25\" Breite=\"20\" Dicke=\"20\" cx=\"3.5\" cy=\"4\" Asx=\"20\" Asy=\"20\"",
                  "mx=\"0\" my=\"0\" mxy=\"0\" Ved=\"780\" Pressung=\"0\""),
         {"v{\\sub Ed,0} = 5276.47 kN/m\\'b2 > v{\\sub Rd,max} = 4816.00 kN/m\\'b2 - nicht erf\\'fcllt",
          "Grenztragf\\'e4higkeit am St\\'fctzenanschnitt \\'fcberschritten"},
         {"keine Schubbewehrung", "Schubbewehrung erforderlich"},
         "vEd,0 = 5276.47 kN/m² > vRdmax = 4816.00 kN/m²", 3},
        {"bodenplatte",
         position(1,
                  "Typ=\"1\" Norm=\"1\" Fall=\"4\" BetonID=\"4\" BetontahlID=\"0\" IbTyp=\"1\" Sauf=\"2\" "
                  "Plattendicke=\"30\" Breite=\"40\" Dicke=\"40\" cx=\"4\" cy=\"4\" Asx=\"20\" Asy=\"20\"",
                  "mx=\"-8300\" my=\"-8300\" mxy=\"0\" Ved=\"830\" Pressung=\"200\""),
         {"v{\\sub Sd} = 253.23 kN/m", "V{\\sub R,ct} = 721.11 kN", "Schubbewehrung erforderlich"},
         {"keine Schubbewehrung"},
         nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string pos = dir.write(std::string(c.name) + ".qvx", c.xml);
        int status = -1;
        const std::string out = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + pos + "'", &status);
        ASSERT_EQ(status, c.status) << out;
        EXPECT_NE(out.find(pos + (c.status == 3 ? ": gerechnet - nicht erfüllt:\n  Durchstanzwiderstand am Stützenanschnitt"
                                                : ": gerechnet\n")),
                  std::string::npos)
            << out;
        if (c.message) {
            EXPECT_NE(out.find(c.message), std::string::npos) << out;
        } else {
            EXPECT_EQ(out.find("kostra: ["), std::string::npos) << out;
        }
        const std::string report = ReadFileBytes(dir.file(std::string(c.name) + ".rtf"));
        for (const std::string& part : c.present) EXPECT_NE(report.find(part), std::string::npos) << part;
        for (const std::string& part : c.absent) EXPECT_EQ(report.find(part), std::string::npos) << part;
    }
}
