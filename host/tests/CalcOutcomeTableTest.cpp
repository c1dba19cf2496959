// What "kostra calc" makes of every module's example position and its
// damaged variants: a changed position is calculated, an unchanged one is up
// to date, a design code nobody knows is refused, input the module cannot
// take and a load that overflows end as the module's frame decides. Every
// outcome reads the same for every module: its line, its exit status, and
// whether the position file and its report changed; results and report
// always belong together, and no number that is not finite is stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "HostRun.h"
#include "TempDir.h"
#include "frame/CalcOutcome.h"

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
    Damage overflow;  // a load of 1.7e308: its design values overflow
    CalcOutcome overflowOutcome;
};

// The outcomes of the variants are the modules' own: the stairs and corbel
// modules check a position before their calculation library runs (refused);
// the others check it in their calculation (stopped). A load of 1.7e308
// overflows the stairs calculation and the punching-shear check (failed: the
// frame and the module find the infinity), the watertight-concrete and the
// corbel calculation stop on it themselves, and the cross-section design
// finds the section's capacity exceeded with finite numbers throughout.
const Example kExamples[] = {
    {"rova/plattenbalken.qvx", {"system", "Norm", "77"}, {"system", "Querschnitt", "4"}, CalcOutcome::Stopped,
     "abgebrochen - Für den Querschnitt \"Doppel-T\" gibt es keine Bemessung. Bitte Rechteck, Plattenbalken, Kreis, "
     "Kreisring oder Platte/Schale wählen.",
     {"RovaLastdaten", "My", "1.7e308"}, CalcOutcome::Calculated},
    {"pexa/innenstuetze.qvx", {"system", "Norm", "77"}, {"system", "Plattendicke", "0"}, CalcOutcome::Stopped,
     "abgebrochen - Die Plattendicke 0.00 cm muss größer als 0 sein.",
     {"Belastung", "Ved", "1.7e308"}, CalcOutcome::Failed},
    {"lito/bodenplatte.qvx", {"system", "Norm", "77"}, {"Rissdaten", "PlattenDicke", "0"}, CalcOutcome::Stopped,
     "abgebrochen - Plattendicke h muss größer als 0 sein. Bitte ändern.",
     {"Rissdaten", "LastG", "1.7e308"}, CalcOutcome::Stopped},
    {"stov/treppenhaus.qvx", {"info", "norm", "77"}, {"podegruppe", "geom_laenge", "2.4"}, CalcOutcome::Refused,
     "Plausibilitätskontrolle\nFehler: PODE Länge < 2*(Treppenbreite+Randabstand) in \"P1\"",
     {"laufgruppe", "last_nutz_lauf", "1.7e308"}, CalcOutcome::Failed},
    {"bral/konsole.qvx", {"info", "norm", "77"}, {"geom", "hoehev_k", "0"}, CalcOutcome::Refused,
     "Plausibilitätskontrolle\nFehler: GEOM Konsole Höhe freies Ende <= 0\n"
     "Fehler: GEOM Konsole stat.Erg-höhe oben > Höhe freies Ende/2",
     {"last", "fvg", "1.7e308"}, CalcOutcome::Stopped},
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
                EXPECT_EQ(r.status, 0);
                EXPECT_EQ(r.file, Change::Changed);
                EXPECT_EQ(r.report, Change::Changed);
                break;
            case CalcOutcome::UpToDate:
                EXPECT_NE(r.output.find(m_pos + ": aktuell, nicht neu gerechnet"), std::string::npos);
                EXPECT_EQ(r.status, 0);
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
    // Why, also where no screen shows the checks' list.
    EXPECT_NE(r.output.find(GetParam().badInputReason), std::string::npos) << r.output;
}

TEST_P(CalcOutcomeTable, AnOverflowingLoadIsNeverCalculatedIntoInfinity) {
    const std::string xml = calculated();
    m_dir.write(fs::path(m_pos).filename().string(), damaged(xml, GetParam().overflow));
    expectOutcome(calc(), GetParam().overflowOutcome);
}

INSTANTIATE_TEST_SUITE_P(Examples, CalcOutcomeTable, ::testing::ValuesIn(kExamples), [](const auto& info) {
    return fs::path(info.param.file).stem().string();
});
