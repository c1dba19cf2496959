// What "kostra calc" makes of every module's example position and its
// damaged variants: a changed position is calculated, an unchanged one is up
// to date, a design code nobody knows is refused, input the module cannot
// take and a load that overflows end as the module's frame decides. Every
// outcome reads the same for every module: its line, its exit status, and
// whether the position file and its report changed; results and report
// always belong together, and no number that is not finite is stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "EmfPlayer.h"
#include "HostRun.h"
#include "TempDir.h"
#include "OfficeReading.h"
#include "frame/CalcOutcome.h"
#include "qvdom/qvdom.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::RunCommand;
using kostra::testing::TempDir;

namespace {

namespace fs = std::filesystem;

// One attribute of the first element of that name set to a value.
struct Damage {
    const char* element;
    const char* attribute;
    const char* value;
};

struct Example {
    const char* file;  // below examples/
    Damage unknownCode;
    Damage badInput;
    CalcOutcome badInputOutcome;
    const char* badInputReason;  // the line that says why, without a screen
    Damage overflow;  // a load of 1.7e308, beyond every plausible range
    CalcOutcome overflowOutcome;
    Damage failing;            // a plausible load or dimension under which a check does not hold
    const char* failingCheck;  // part of the module's words for that check
};

// Words a person must never read in a report: the names of the positions'
// fields and of the calculation's variables (where a name is also a symbol
// of the report, as u_min, only the name in quotes).
const char* const kInternalNames[] = {"sdsn", "sap ", "vrd3", "z_aufhaengung", "as_aufhaengung", "nNode", "nElem",
                                      "snameg", "\"u_min\"", "t_crit", "\"expo\"", "vRd3", "auflager:",
                                      "skizze2d_datei", "skizze3d_datei", " aufh ", "\"brand\"", "ausnutzungsgrad\""};

// The texts of the report's headings and of the paragraphs it keeps with the
// next one, as a reader shows them (markup dropped, symbols decoded).
std::vector<std::string> keptTexts(const std::string& rtf) {
    std::vector<std::string> texts;
    const std::regex paragraph(R"(\\pard\\plain(\\keepn)?\\s([0-4])((?:\\[a-z]+-?[0-9]*)*) ((?:[^\n])*?)\\par\n)");
    for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), paragraph); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        std::string body = m[4].str();
        const bool kept = m[1].matched || m[2].str() != "0" || m[3].str().find("\\keepn") != std::string::npos ||
                          body.rfind("\\keepn", 0) == 0;
        if (!kept) continue;
        std::string text;
        for (std::size_t i = 0; i < body.size(); ++i) {
            if (body[i] == '{' || body[i] == '}') continue;
            if (body[i] != '\\') {
                text += body[i];
                continue;
            }
            if (body.compare(i, 2, "\\'") == 0 && i + 3 < body.size()) {
                // Windows-1252 bytes of Latin-1 letters: as UTF-8.
                const int c = std::stoi(body.substr(i + 2, 2), nullptr, 16);
                text += static_cast<char>(0xC0 | (c >> 6));
                text += static_cast<char>(0x80 | (c & 0x3F));
                i += 3;
                continue;
            }
            std::size_t j = i + 1;
            while (j < body.size() && (std::isalpha(static_cast<unsigned char>(body[j])) || body[j] == '-' ||
                                       std::isdigit(static_cast<unsigned char>(body[j]))))
                ++j;
            if (j < body.size() && (body[j] == ' ' || body[j] == '?')) ++j;
            i = j - 1;
        }
        const std::size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
        if (a != std::string::npos) texts.push_back(text.substr(a, b - a + 1));
    }
    return texts;
}

// The last line of each page above its footer ("Seite N"), from the pages'
// text as poppler gives it (pages separated by form feeds).
std::vector<std::string> pageEnds(const std::string& text) {
    std::vector<std::string> ends;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\f', start);
        if (end == std::string::npos) end = text.size();
        std::string last;
        std::istringstream page(text.substr(start, end - start));
        for (std::string line; std::getline(page, line);)
            if (line.find_first_not_of(' ') != std::string::npos && line.rfind("Seite ", 0) != 0) last = line;
        if (!last.empty()) ends.push_back(last);
        start = end + 1;
    }
    return ends;
}

// No page of the report ends with one of its headings: each stands on the
// page of what it heads.
void expectNoHeadingAtAPagesFoot(const std::string& report, const std::string& pages) {
    const std::vector<std::string> headings = keptTexts(kostra::testing::ReadFileBytes(report));
    const std::vector<std::string> ends = pageEnds(pages);
    for (std::size_t p = 0; p + 1 < ends.size(); ++p)
        EXPECT_EQ(std::find(headings.begin(), headings.end(), ends[p]), headings.end())
            << "page " << p + 1 << " ends with the heading \"" << ends[p] << "\"";
}

// The outcomes of the variants are the modules' own: the stairs and corbel
// modules check a position before their calculation library runs (refused);
// the others check it in their calculation (stopped). A load of 1.7e308 lies
// beyond every module's plausible range of loads: each module's input check
// refuses it before anything is calculated.
const Example kExamples[] = {
    {"rova/plattenbalken.qvx", {"system", "Norm", "77"}, {"system", "Querschnitt", "4"}, CalcOutcome::Stopped,
     "abgebrochen - Für den Querschnitt \"Doppel-T\" gibt es keine Bemessung: bemessen werden Rechteck, "
     "Plattenbalken, Kreis, Kreisring und Platte/Schale, jeweils als neue Position ihres Programms (ROVA B1, B2, B4).",
     {"RovaLastdaten", "My", "1.7e308"}, CalcOutcome::Refused,
     // 1500 kNm on the T-beam: its ultimate moment is 537.89 kNm.
     {"RovaLastdaten", "My", "1500"}, "Nachweis Bruchsicherheit für LastKollektiv 1"},
    {"pexa/innenstuetze.qvx", {"system", "Norm", "77"}, {"system", "Plattendicke", "0"}, CalcOutcome::Stopped,
     "abgebrochen - Die Plattendicke 0.00 cm muss größer als 0 sein.",
     {"Belastung", "Ved", "1.7e308"}, CalcOutcome::Refused,
     // 2500 kN on a 45 cm column in a 26 cm slab: v_Ed = 2894.89 kN/m² beyond v_Rd,max = 1348.23 kN/m².
     {"Belastung", "Ved", "2500"}, "Durchstanzwiderstand im kritischen Rundschnitt"},
    {"lito/bodenplatte.qvx", {"system", "Norm", "77"}, {"Rissdaten", "PlattenDicke", "0"}, CalcOutcome::Stopped,
     "abgebrochen - Plattendicke h muss größer als 0 sein. Bitte ändern.",
     {"Rissdaten", "LastG", "1.7e308"}, CalcOutcome::Refused,
     // A crack width limit of 0.1 mm where the slab reaches 0.18 mm.
     {"Rissdaten", "zulwk", "0.1"}, "Rissbreite"},
    {"stov/treppenhaus.qvx", {"info", "norm", "77"}, {"podegruppe", "geom_laenge", "2.4"}, CalcOutcome::Refused,
     "Plausibilitätskontrolle\nFehler: PODE Länge < 2*(Treppenbreite+Randabstand) in \"P1\"",
     {"laufgruppe", "last_nutz_lauf", "1.7e308"}, CalcOutcome::Refused,
     // The first flight (3.2 m, 18 cm thick, d = 15 cm) under 50 kN/m² imposed
     // load: g = 25 0.18 / 0.848 + 25 0.175 / 2 + 1.5 = 9.0 kN/m², M_Ed about
     // (1.35 9.0 + 1.5 50) 3.2² / 8 = 112 kNm/m (its lighter landing part of
     // 0.4 m takes a little off), μ_Ed about 0.112 / (0.15² 14.17) = 0.35 beyond
     // μ_Ed,lim = 0.296 (x/d = 0.45, DIN EN 1992-1-1/NA 5.5 (4)). (An effective
     // depth of 5 cm leaves the strut no lever arm, NA 6.2.3 (1), and is refused.)
     {"laufgruppe", "last_nutz_lauf", "50"}, "Druckzone überlastet"},
    {"bral/konsole.qvx", {"info", "norm", "77"}, {"geom", "hoehev_k", "0"}, CalcOutcome::Refused,
     "Plausibilitätskontrolle\nFehler: GEOM Konsole Höhe freies Ende <= 0\nkostra:",
     {"last", "fvg", "1.7e308"}, CalcOutcome::Refused,
     // 900 kN permanent load on the corbel: its strut carries less.
     {"last", "fvg", "900"}, "Druckstrebe"},
};

void PrintTo(const Example& e, std::ostream* os) { *os << e.file; }

std::string damaged(const std::string& xml, const Damage& d) {
    const std::regex attribute(std::string("(<") + d.element + "\\b[^>]*?\\s" + d.attribute + "=\")[^\"]*(\")");
    std::smatch m;
    EXPECT_TRUE(std::regex_search(xml, m, attribute)) << d.element << " " << d.attribute;
    return m.prefix().str() + m[1].str() + d.value + m[2].str() + m.suffix().str();
}

// How a position and its report stand after a run, compared with before.
enum class Change { Same, Changed, Gone };

class CalcOutcomeTable : public ::testing::TestWithParam<Example> {
protected:
    void SetUp() override {
        m_pos = m_dir.file(fs::path(GetParam().file).filename().string());
        m_report = m_pos.substr(0, m_pos.size() - 4) + ".rtf";
        m_dir.write(fs::path(m_pos).filename().string(),
                    ReadFileBytes(std::string(KOSTRA_SOURCE_DIR) + "/examples/" + GetParam().file));
    }

    struct Run {
        std::string output;
        int status = -1;
        Change file = Change::Same;
        Change report = Change::Same;
    };
    Run calc() {
        const std::string fileBefore = ReadFileBytes(m_pos);
        const bool reportBefore = fs::exists(m_report);
        const std::string reportBytes = ReadFileBytes(m_report);
        Run r;
        r.output = RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + m_pos + "'", &r.status);
        r.file = ReadFileBytes(m_pos) == fileBefore ? Change::Same : Change::Changed;
        r.report = !fs::exists(m_report) ? (reportBefore ? Change::Gone : Change::Same)
                   : ReadFileBytes(m_report) == reportBytes && reportBefore ? Change::Same
                                                                           : Change::Changed;
        return r;
    }

    // The line, exit status and changes every module's run of this outcome shows.
    void expectOutcome(const Run& r, CalcOutcome outcome) {
        SCOPED_TRACE(r.output);
        switch (outcome) {
            case CalcOutcome::Calculated:
                EXPECT_NE(r.output.find(m_pos + ": gerechnet"), std::string::npos);
                expectVerdict(r, m_pos + ": gerechnet - nicht erfüllt:");
                EXPECT_EQ(r.file, Change::Changed);
                EXPECT_EQ(r.report, Change::Changed);
                break;
            case CalcOutcome::UpToDate:
                EXPECT_NE(r.output.find(m_pos + ": aktuell, nicht neu gerechnet"), std::string::npos);
                expectVerdict(r, m_pos + ": aktuell, nicht neu gerechnet (--force rechnet neu) - nicht erfüllt:");
                EXPECT_EQ(r.file, Change::Same);
                EXPECT_EQ(r.report, Change::Same);
                break;
            case CalcOutcome::Refused:
                EXPECT_NE(r.output.find(m_pos + " wurde nicht gerechnet: die Eingabe wurde abgelehnt; die Datei bleibt "
                                                "unverändert"),
                          std::string::npos);
                EXPECT_EQ(r.status, 1);
                EXPECT_EQ(r.file, Change::Same);
                EXPECT_EQ(r.report, Change::Same);
                break;
            case CalcOutcome::Stopped:
                EXPECT_NE(r.output.find(m_pos + ": abgebrochen - "), std::string::npos);
                EXPECT_EQ(r.status, 1);
                EXPECT_EQ(r.file, Change::Changed);
                EXPECT_NE(ReadFileBytes(m_pos).find("abbruch=\"1\""), std::string::npos);
                EXPECT_EQ(r.report, Change::Gone);
                break;
            case CalcOutcome::Failed:
                EXPECT_NE(r.output.find(m_pos + " wurde nicht gerechnet; die Datei bleibt unverändert"),
                          std::string::npos);
                EXPECT_EQ(r.status, 1);
                EXPECT_EQ(r.file, Change::Same);
                EXPECT_EQ(r.report, Change::Same);
                break;
        }
        if (outcome != CalcOutcome::Calculated) {
            EXPECT_EQ(r.output.find(": gerechnet"), std::string::npos);
        }
        // No number that is not finite in what is stored.
        EXPECT_FALSE(std::regex_search(ReadFileBytes(m_pos), std::regex("=\"-?(inf|nan)\"")));
    }

    // The checks the saved position says do not hold.
    std::vector<std::string> storedVerdict() const {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(m_pos);
        std::vector<std::string> checks = UnsatisfiedChecks(QVDOM_GetRootElement(doc));
        QVDOM_CloseDoc(doc);
        return checks;
    }

    // A run whose results belong to the input says the verdict they hold:
    // exit 0 when every check holds, else 3 after the line that begins the
    // list and one line per check, in the stored order.
    void expectVerdict(const Run& r, const std::string& head) {
        const std::vector<std::string> checks = storedVerdict();
        if (checks.empty()) {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.output.find("nicht erfüllt:"), std::string::npos);
            return;
        }
        EXPECT_EQ(r.status, 3);
        std::string list = head;
        for (const std::string& c : checks) list += "\n  " + c;
        EXPECT_NE(r.output.find(list + "\n"), std::string::npos) << list;
    }

    // Every metafile picture of the report reads back, and none of its
    // labels lies on another or reaches beyond the picture.
    void expectLegiblePictures() {
        const std::vector<kostra::testing::EmfPlayback> pictures = kostra::testing::MetafilesOfRtf(ReadFileBytes(m_report));
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            SCOPED_TRACE("picture " + std::to_string(i + 1));
            ASSERT_TRUE(pictures[i].ok) << pictures[i].error;
            const RECT b = pictures[i].bounds;
            const draw::Box area{double(b.left), double(b.top), double(b.right + 1), double(b.bottom + 1)};
            const auto clashes = kostra::testing::LabelClashes(pictures[i].picture, area);
            EXPECT_TRUE(clashes.empty()) << kostra::testing::Describe(clashes);
        }
    }

    // The pictures embedded in the report.
    std::size_t pictureCount() const {
        const std::string rtf = ReadFileBytes(m_report);
        std::size_t n = 0;
        for (std::size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1)) ++n;
        return n;
    }

    // The example calculated once, with its report beside it.
    std::string calculated() {
        expectOutcome(calc(), CalcOutcome::Calculated);
        return ReadFileBytes(m_pos);
    }

    TempDir m_dir;
    std::string m_pos;
    std::string m_report;
};

}  // namespace

TEST_P(CalcOutcomeTable, AChangedPositionIsCalculatedAndThenUpToDate) {
    calculated();
    expectOutcome(calc(), CalcOutcome::UpToDate);
}

TEST_P(CalcOutcomeTable, AnUnknownDesignCodeIsRefused) {
    const std::string xml = calculated();
    m_dir.write(fs::path(m_pos).filename().string(), damaged(xml, GetParam().unknownCode));
    const Run r = calc();
    expectOutcome(r, CalcOutcome::Refused);
    EXPECT_NE(r.output.find("Die Position nennt die Norm '77', die das Programm nicht kennt."), std::string::npos)
        << r.output;
}

TEST_P(CalcOutcomeTable, InputTheModuleCannotTakeIsNeverCalculated) {
    const std::string xml = calculated();
    m_dir.write(fs::path(m_pos).filename().string(), damaged(xml, GetParam().badInput));
    const Run r = calc();
    expectOutcome(r, GetParam().badInputOutcome);
    // Why, also where no screen shows the checks' list, in the report's words.
    EXPECT_NE(r.output.find(GetParam().badInputReason), std::string::npos) << r.output;
    for (const char* name : kInternalNames) EXPECT_EQ(r.output.find(name), std::string::npos) << name;
}

namespace {

// What a position holds as input, as the document layer reads it: the
// digest of "input", the header's design codes and the version.
std::string inputOf(const std::string& path) {
    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    unsigned char digest[16] = {};
    QVDOM_GetFingerPrint(QVDOM_FindFirstChild(root, "input"), digest);
    const QVDOMHANDLE info = QVDOM_FindFirstChild(root, "info");
    std::string held(reinterpret_cast<const char*>(digest), sizeof digest);
    held += " version=" + QVDOM_GetString(root, "version");
    for (const char* name : {"norm", "laendercode", "lknorm"}) held += std::string(" ") + name + "=" + QVDOM_GetString(info, name);
    QVDOM_CloseDoc(doc);
    return held;
}

}  // namespace

// A run that stops saves its stop record and nothing else: the module's
// reading of the example (the load-combination block it adds, values it
// sets) never replaces the input of the file.
TEST_P(CalcOutcomeTable, AStopKeepsTheInputOfTheFile) {
    if (GetParam().badInputOutcome != CalcOutcome::Stopped) return;
    const std::string xml = damaged(ReadFileBytes(m_pos), GetParam().badInput);
    const std::string before = m_dir.write("before.qvx", xml);
    m_dir.write(fs::path(m_pos).filename().string(), xml);
    const Run r = calc();
    SCOPED_TRACE(r.output);
    EXPECT_NE(r.output.find(m_pos + ": abgebrochen - "), std::string::npos);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.file, Change::Changed);
    EXPECT_NE(ReadFileBytes(m_pos).find("abbruch=\"1\""), std::string::npos);
    EXPECT_EQ(inputOf(m_pos), inputOf(before));
    // Its input fingerprint is not the stored input's: the next run calculates again.
    int status = -1;
    EXPECT_NE(RunCommand(std::string(KOSTRA_BIN_DIR) + "/kostra calc '" + m_pos + "'", &status)
                  .find(m_pos + ": abgebrochen - "),
              std::string::npos);
}

TEST_P(CalcOutcomeTable, AnOverflowingLoadIsNeverCalculatedIntoInfinity) {
    const std::string xml = calculated();
    m_dir.write(fs::path(m_pos).filename().string(), damaged(xml, GetParam().overflow));
    expectOutcome(calc(), GetParam().overflowOutcome);
}

INSTANTIATE_TEST_SUITE_P(Examples, CalcOutcomeTable, ::testing::ValuesIn(kExamples), [](const auto& info) {
    return fs::path(info.param.file).stem().string();
});

// A plausible position whose checks do not all hold is calculated, saved
// and reported: "kostra calc" names the checks that do not hold as the
// position stores them and exits with 3; the report, read as a person's
// viewer shows it, says so and shows none of the fields' internal names,
// and neither does the example's report.
TEST_P(CalcOutcomeTable, AFailingCheckIsNamedAndEndsWithItsOwnStatus) {
    const std::string xml = calculated();
    expectLegiblePictures();
    // The example's pictures, drawn without a screen; the failing variant has
    // the same ones: a check that does not hold takes no picture away.
    const std::size_t pictures = pictureCount();
    EXPECT_GT(pictures, 0u);
    kostra::testing::TempDir pdf;
    const kostra::testing::OfficeReading example = kostra::testing::ReadWithOffice(
        m_report, pdf, "verdict_" + fs::path(GetParam().file).stem().string());
    for (const char* name : kInternalNames) EXPECT_EQ(example.text.find(name), std::string::npos) << name;
    expectNoHeadingAtAPagesFoot(m_report, example.text);
    m_dir.write(fs::path(m_pos).filename().string(), damaged(xml, GetParam().failing));
    const Run r = calc();
    expectOutcome(r, CalcOutcome::Calculated);
    const std::vector<std::string> checks = storedVerdict();
    ASSERT_FALSE(checks.empty()) << r.output;
    EXPECT_EQ(r.status, 3);
    std::string all;
    for (const std::string& c : checks) all += c + "\n";
    EXPECT_NE(all.find(GetParam().failingCheck), std::string::npos) << all;
    for (const char* name : kInternalNames) EXPECT_EQ(r.output.find(name), std::string::npos) << name;
    // Up to date, the verdict still stands.
    expectOutcome(calc(), CalcOutcome::UpToDate);

    expectLegiblePictures();
    EXPECT_EQ(pictureCount(), pictures);
    const kostra::testing::OfficeReading failing = kostra::testing::ReadWithOffice(
        m_report, pdf, "verdict_" + fs::path(GetParam().file).stem().string() + "_failing");
    if (!failing.skip.empty()) GTEST_SKIP() << failing.skip;
    // "nicht erfüllt" in a verdict line, "Nicht erfüllte Nachweise" as the stairs report's heading.
    EXPECT_TRUE(failing.text.find("nicht erfüllt") != std::string::npos ||
                failing.text.find("Nicht erfüllt") != std::string::npos)
        << failing.text;
    for (const char* name : kInternalNames) EXPECT_EQ(failing.text.find(name), std::string::npos) << name;
    expectNoHeadingAtAPagesFoot(m_report, failing.text);
}
