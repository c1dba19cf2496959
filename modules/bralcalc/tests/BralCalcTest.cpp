// The calculation on the position document: the result groups and keys the
// corbel module reads, what is left out, the stops with their one message,
// and the report beside the position.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "BralTestPositions.h"
#include "TempDir.h"
#include "basedata/CBaseData.h"
#include "bralcalc/BralCalc.h"
#include "bralcalc/BralInput.h"
#include "bralcalc/BralReport.h"
#include "frame/CRtfOutput.h"
#include "frame/tests/ToldToCaller.h"
#include "system/CallerMessages.h"
#include "win/msgbox.h"

using bral_testing::MakeDocument;
using bral_testing::Position;
using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

QVDOMHANDLE child(QVDOMHANDLE parent, const char* path) {
    QVDOMHANDLE e = parent;
    std::string rest = path;
    while (!rest.empty()) {
        const std::size_t cut = rest.find('/');
        e = QVDOM_FindFirstChild(e, rest.substr(0, cut));
        rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
    }
    return e;
}

std::vector<std::string> attributes(QVDOMHANDLE e) {
    std::vector<std::string> names;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(e); a; a = QVDOM_GetNextAttrHandle(a))
        names.push_back(QVDOM_GetAttrNameByHandle(a));
    return names;
}

std::vector<std::string> children(QVDOMHANDLE e) {
    std::vector<std::string> names;
    for (QVDOMHANDLE c = QVDOM_GetFirstChild(e); c; c = QVDOM_GetNextChild(c)) names.push_back(QVDOM_GetElementName(c));
    return names;
}

using Names = std::vector<std::string>;

std::size_t countOf(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A 1 x 1 pixel PNG picture.
const unsigned char kPng[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                              0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                              0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78,
                              0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00,
                              0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

}  // namespace

// The corbel writes "konsole" with "typ", the tie group (top tie, no lower
// tie, a suspension only with aufh), strut, bearing and links; the beam end
// "balken" with its chord (lower ties), strut with "im_balken", links and the
// hanger in "aufhaengung", no bearing. Values as the hand calculations give them.
TEST(BralCalc, WritesTheGroupsTheModuleReads) {
    {
        const QVDOMHANDLE doc = MakeDocument(bral_testing::ShortCorbel());
        EXPECT_EQ(bralcalc::Calculate(doc, 0), 1);
        const QVDOMHANDLE result = child(QVDOM_GetRootElement(doc), "result");
        EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 0);
        EXPECT_EQ(QVDOM_GetString(result, "message"), "Berechnung fehlerfrei");
        EXPECT_EQ(children(result), Names{"konsole"});
        const QVDOMHANDLE part = child(result, "konsole");
        EXPECT_EQ(QVDOM_GetString(part, "typ"), "kurze Konsole");
        EXPECT_EQ(children(part), (Names{"zuggurt", "druckstrebe", "auflager", "buegel"}));
        EXPECT_EQ(attributes(child(part, "zuggurt")), (Names{"z_oben", "as_oben", "n_oben", "asv_oben"}));
        EXPECT_NEAR(QVDOM_GetDouble(child(part, "zuggurt"), "z_oben"), 407.03, 0.01);
        EXPECT_EQ(QVDOM_GetInt(child(part, "zuggurt"), "n_oben"), 3);
        EXPECT_EQ(attributes(child(part, "druckstrebe")), (Names{"neigung", "aufzunehmen", "aufnehmbar"}));
        EXPECT_NEAR(QVDOM_GetDouble(child(part, "druckstrebe"), "aufnehmbar"), 942.82, 0.01);
        EXPECT_EQ(attributes(child(part, "auflager")), (Names{"vorh_sigma", "zul_sigma"}));
        EXPECT_EQ(attributes(child(part, "buegel")),
                  (Names{"richtung", "as_horizontal", "n_horizontal", "asv_horizontal"}));
        EXPECT_EQ(QVDOM_GetInt(child(part, "buegel"), "richtung"), 2);
        QVDOM_CloseDoc(doc);
    }
    {
        Position p = bral_testing::ShortCorbel();
        p.geom["aufh"] = 50;
        const QVDOMHANDLE doc = MakeDocument(p);
        EXPECT_EQ(bralcalc::Calculate(doc, 0), 1);
        const QVDOMHANDLE ties = child(QVDOM_GetRootElement(doc), "result/konsole/zuggurt");
        EXPECT_EQ(attributes(ties), (Names{"z_oben", "as_oben", "n_oben", "asv_oben", "z_aufhaengung",
                                           "as_aufhaengung", "n_aufhaengung", "asv_aufhaengung"}));
        // Half the load hung up at 60°: 352.5 / sin 60° = 407.03 kN; the top tie HEd + 0 = 0.
        EXPECT_NEAR(QVDOM_GetDouble(ties, "z_aufhaengung"), 407.03, 0.01);
        EXPECT_NEAR(QVDOM_GetDouble(ties, "z_oben"), 0, 1e-9);
        QVDOM_CloseDoc(doc);
    }
    {
        const QVDOMHANDLE doc = MakeDocument(bral_testing::BeamEnd());
        EXPECT_EQ(bralcalc::Calculate(doc, 0), 1);
        const QVDOMHANDLE part = child(QVDOM_GetRootElement(doc), "result/balken");
        EXPECT_EQ(QVDOM_GetString(part, "typ"), "Ausklinkung mit lotrechter Aufhängung");
        EXPECT_EQ(children(part), (Names{"zuggurt", "druckstrebe", "buegel", "aufhaengung"}));
        EXPECT_EQ(attributes(child(part, "zuggurt")), (Names{"z_unten", "as_unten", "n_unten", "asv_unten",
                                                             "z_unten_balken", "as_unten_balken", "n_unten_balken",
                                                             "asv_unten_balken"}));
        EXPECT_EQ(attributes(child(part, "druckstrebe")), (Names{"neigung", "aufzunehmen", "aufnehmbar", "im_balken"}));
        EXPECT_EQ(attributes(child(part, "aufhaengung")),
                  (Names{"z_aufhaengung", "as_aufhaengung", "n_aufhaengung", "asv_aufhaengung"}));
        EXPECT_NEAR(QVDOM_GetDouble(child(part, "aufhaengung"), "z_aufhaengung"), 352.5, 1e-9);
        EXPECT_EQ(QVDOM_GetInt(child(part, "aufhaengung"), "n_aufhaengung"), 8);  // 8.1075 / 1.131 = 7.17
        QVDOM_CloseDoc(doc);
    }
}

// A chosen diameter of 0 without a chosen area leaves the bar count and the
// provided area out, and the check against the area needed is not made: it
// is named in the message as not proven, as a strut that cannot carry its
// force is named.
TEST(BralCalc, LeavesOutCountsWithoutDiameterAndNamesFailedChecks) {
    Position p = bral_testing::ShortCorbel();
    p.bewe = {{"doz", 0}, {"dh", 0}};
    p.geom["sdsn"] = 1.5;  // 942.82 / 1.5 = 628.55 kN < 814.06 kN
    const QVDOMHANDLE doc = MakeDocument(p);
    EXPECT_EQ(bralcalc::Calculate(doc, 0), 1);
    const QVDOMHANDLE result = child(QVDOM_GetRootElement(doc), "result");
    EXPECT_EQ(attributes(child(result, "konsole/zuggurt")), (Names{"z_oben", "as_oben"}));
    EXPECT_EQ(attributes(child(result, "konsole/buegel")), (Names{"richtung", "as_horizontal"}));
    EXPECT_NEAR(QVDOM_GetDouble(child(result, "konsole/druckstrebe"), "aufnehmbar"), 628.55, 0.01);
    EXPECT_EQ(QVDOM_GetString(result, "message"),
              "Nachweis nicht erfüllt: Druckstrebe, Zugband oben nicht nachgewiesen (weder Stabdurchmesser noch "
              "Fläche gewählt), Bügel horizontal nicht nachgewiesen (weder Stabdurchmesser noch Fläche gewählt)");
    QVDOM_CloseDoc(doc);
}

// An area typed as chosen ("gewählt: As") is the provided area of its check,
// with or without a diameter; the design counts no bars for it. The short
// corbel by hand (EN 1992-1-1 J.3, Bild J.5): FEd = 705 kN, θ = 60°, top tie
// 705 / tan 60° = 407.03 kN, fyd = 500 / 1.15 = 434.78 MN/m², As = 9.3617 cm²;
// ac = 20 <= 0.5 hc = 30: horizontal links k1 As = 0.25 · 9.3617 = 2.3404 cm²
// (EN 1992-1-1 J.3 (3)). Chosen areas are checked to the hundredth printed:
// 9.36 holds, 9.35 does not.
TEST(BralCalc, TheChosenAreaIsTheProvidedArea) {
    const struct {
        const char* what;
        std::map<std::string, double> bewe;
        const char* message;
        double asvOben, asvHorizontal;  // stored provided areas
        bool countOben;                 // "n_oben" stored: the design counted bars
    } cases[] = {
        {"no area typed: bars of 20 mm, 3 x 3.14 = 9.42", {}, "Berechnung fehlerfrei", 9.4248, 2.3562, true},
        {"top tie 5.00 of 9.36", {{"asoz", 5.0}}, "Nachweis nicht erfüllt: Zugband oben", 5.0, 2.3562, false},
        {"top tie 9.35 of 9.36", {{"asoz", 9.35}}, "Nachweis nicht erfüllt: Zugband oben", 9.35, 2.3562, false},
        {"top tie 9.36 of 9.36", {{"asoz", 9.36}}, "Berechnung fehlerfrei", 9.36, 2.3562, false},
        {"top tie 9.36 without a diameter", {{"asoz", 9.36}, {"doz", 0}}, "Berechnung fehlerfrei", 9.36, 2.3562, false},
        {"links 1.00 of 2.34", {{"ash", 1.0}}, "Nachweis nicht erfüllt: Bügel horizontal", 9.4248, 1.0, true},
        {"links 2.34 of 2.34", {{"ash", 2.34}}, "Berechnung fehlerfrei", 9.4248, 2.34, true},
        {"both short", {{"asoz", 5.0}, {"ash", 1.0}}, "Nachweis nicht erfüllt: Zugband oben, Bügel horizontal", 5.0,
         1.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Position p = bral_testing::ShortCorbel();
        for (const auto& [key, value] : c.bewe) p.bewe[key] = value;
        const QVDOMHANDLE doc = MakeDocument(p);
        EXPECT_EQ(bralcalc::Calculate(doc, 0), 1);
        const QVDOMHANDLE result = child(QVDOM_GetRootElement(doc), "result");
        EXPECT_EQ(QVDOM_GetString(result, "message"), c.message);
        const QVDOMHANDLE ties = child(result, "konsole/zuggurt");
        EXPECT_NEAR(QVDOM_GetDouble(ties, "as_oben"), 9.3617, 1e-4);
        EXPECT_NEAR(QVDOM_GetDouble(ties, "asv_oben"), c.asvOben, 1e-4);
        EXPECT_EQ(QVDOM_HasAttr(ties, "n_oben") != 0, c.countOben);
        const QVDOMHANDLE links = child(result, "konsole/buegel");
        EXPECT_NEAR(QVDOM_GetDouble(links, "as_horizontal"), 2.3404, 1e-4);
        EXPECT_NEAR(QVDOM_GetDouble(links, "asv_horizontal"), c.asvHorizontal, 1e-4);
        QVDOM_CloseDoc(doc);
    }
}

// A member whose bars do not lie inside it is refused before it is
// designed, naming the dimension and the static depth that do not fit: the
// short corbel (d1 = d2 = d3 = 5 cm) and the beam end (d1 = 5 cm) with one
// dimension typed too small, a unit slip among them (hc "0,6" meant in m).
// A column, corbel end or beam exactly twice as wide or high as its depth
// addition still holds its bars (they meet at the centre line), the nib not:
// it needs room for its strut between tie and chord.
TEST(BralCalc, RefusesAMemberTooSmallForItsBars) {
    const char* const kFits = "";
    const struct {
        const char* module;
        const char* key;
        double value;
        const char* message;  // kFits: the bars' room passes
    } cases[] = {
        {"B1", "breite_s", 9.9,
         "Der Querschnitt ist zu klein für seine Bewehrung: Stütze Breite in X bxS = 9.9 cm ist nicht größer als 2 × "
         "Stütze stat. Ergänzungshöhe d1 = 2 × 5 cm = 10 cm."},
        {"B1", "dicke_s", 9.9,
         "Der Querschnitt ist zu klein für seine Bewehrung: Stütze Breite in Y byS = 9.9 cm ist nicht größer als 2 × "
         "Stütze stat. Ergänzungshöhe d1 = 2 × 5 cm = 10 cm."},
        {"B1", "dicke_s", 10, kFits},
        {"B1", "hoehev_k", 9.9,
         "Der Querschnitt ist zu klein für seine Bewehrung: Konsole Höhe freies Ende hv = 9.9 cm ist nicht größer "
         "als 2 × Konsole stat. Erg.-höhe oben d2 = 2 × 5 cm = 10 cm."},
        {"B1", "hoehea_k", 0.6,
         "Der Querschnitt ist zu klein für seine Bewehrung: Konsole Höhe Anschnitt hc = 0.6 cm ist nicht größer als "
         "Konsole stat. Erg.-höhe oben d2 = 5 cm."},
        {"B1", "hoehea_k", 5,
         "Der Querschnitt ist zu klein für seine Bewehrung: Konsole Höhe Anschnitt hc = 5 cm ist nicht größer als "
         "Konsole stat. Erg.-höhe oben d2 = 5 cm."},
        {"B1", "hoehea_k", 5.1, kFits},
        {"B1", "dicke_k", 9.9,
         "Der Querschnitt ist zu klein für seine Bewehrung: Konsole Breite in Y byK = 9.9 cm ist nicht größer als 2 × "
         "Konsole stat. Erg.-höhe seitlich d3 = 2 × 5 cm = 10 cm."},
        {"B2", "hoehe_t", 9.9,
         "Der Querschnitt ist zu klein für seine Bewehrung: Balken Höhe hB = 9.9 cm ist nicht größer als 2 × Balken "
         "stat. Ergänzungshöhe d1 = 2 × 5 cm = 10 cm."},
        {"B2", "breite_b", 9.9,
         "Der Querschnitt ist zu klein für seine Bewehrung: Balken Breite in Y byB = 9.9 cm ist nicht größer als 2 × "
         "Balken stat. Ergänzungshöhe d1 = 2 × 5 cm = 10 cm."},
        {"B2", "breite_b", 10, kFits},
        {"B2", "hoehe_b", 10,
         "Der Querschnitt ist zu klein für seine Bewehrung: Ausklinkung Höhe hA = 10 cm ist nicht größer als 2 × "
         "Balken stat. Ergänzungshöhe d1 = 2 × 5 cm = 10 cm."},
        {"B2", "hoehe_b", 10.1, kFits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " " + c.key + " " + std::to_string(c.value));
        Position p = std::string(c.module) == "B1" ? bral_testing::ShortCorbel() : bral_testing::BeamEnd();
        p.geom[c.key] = c.value;
        const QVDOMHANDLE doc = MakeDocument(p);
        const bralcalc::BralInput in = bralcalc::ReadInput(doc);
        const std::string fault = bralcalc::FirstInputFault(in);
        if (*c.message) {
            EXPECT_EQ(fault, c.message);
            EXPECT_EQ(bralcalc::Calculate(doc, 0), 0);
            EXPECT_EQ(QVDOM_GetString(child(QVDOM_GetRootElement(doc), "result"), "message"), c.message);
        } else {
            EXPECT_EQ(fault.find("zu klein für seine Bewehrung"), std::string::npos) << fault;
        }
        QVDOM_CloseDoc(doc);
    }
}

// Each stop: "abbruch" 1, its one message, no result items, and the rest of
// the document as it was.
TEST(BralCalc, StopsWithOneMessageAndLeavesTheRestUnchanged) {
    const auto corbel = [](auto change) {
        Position p = bral_testing::ShortCorbel();
        change(p);
        return p;
    };
    const auto beam = [](auto change) {
        Position p = bral_testing::BeamEnd();
        change(p);
        return p;
    };
    const struct {
        const char* what;
        Position position;
        const char* message;
    } cases[] = {
        {"corbel without its geometry", corbel([](Position& p) { p.geom["hoehea_k"] = 0; }),
         "Geometrie der Konsole fehlt: Konsole Höhe Anschnitt (hoehea_k) = 0.00 cm <= 0."},
        {"beam end without its geometry", beam([](Position& p) { p.geom.erase("hoehe_t"); }),
         "Geometrie des Trägerendes fehlt: Balken Höhe (hoehe_t) = 0.00 cm <= 0."},
        {"beam geometry under a corbel's module name", beam([](Position& p) { p.module = "B1"; }),
         "Geometrie der Konsole fehlt: Stütze Breite in X (breite_s) = 0.00 cm <= 0."},
        {"unknown variant", corbel([](Position& p) { p.module = "b1"; }),
         "Unbekannte Variante \"b1\": erwartet B1 (Konsole) oder B2 (Ausklinkung)."},
        {"unknown code", corbel([](Position& p) { p.norm = 6; }),
         "Die Bemessungsnorm \"DIN 1045\" (Nr. 6) wird nicht unterstützt (EC2, EC2 NA (DE), DIN 1045-1, SIA 262)."},
        // 29 is named "DIN 1045-1" only as every number without an entry of its own is.
        {"code 29", corbel([](Position& p) { p.norm = 29; }),
         "Die Bemessungsnorm \"DIN 1045-1\" (Nr. 29) wird nicht unterstützt (EC2, EC2 NA (DE), DIN 1045-1, SIA 262)."},
        {"missing concrete", corbel([](Position& p) { p.concrete = false; }),
         "Material fehlt: Beton der Konsole (beton_konsole)."},
        {"missing steel", beam([](Position& p) { p.steel = false; }),
         "Material fehlt: Betonstahl des Balkens (betonstahl_balken)."},
        {"strut too flat", corbel([](Position& p) { p.geom["dsn_k"] = 44.9; }),
         "Druckstrebenneigung 44.90° liegt außerhalb der Grenzen 45.00° bis 68.20° (EC2 J.3 (2))."},
        {"strut too steep", beam([](Position& p) { p.geom["dsn_b"] = 68.3; }),
         "Druckstrebenneigung 68.30° liegt außerhalb der Grenzen 45.00° bis 68.20° (EC2 J.3 (2))."},
        {"corbel node below the corbel", corbel([](Position& p) { p.geom["hoehea_k"] = 45; }),
         "Knotengeometrie: mit 60.00° liegt der Druckknoten am Stützenanschnitt unterhalb der Konsole "
         "(d2 + z0 = 48.30 cm > hc = 45.00 cm)."},
        {"beam strut steeper than the nib allows", beam([](Position& p) { p.geom["dsn_b"] = 60; }),
         "Knotengeometrie: die Druckstrebe mit 60.00° erreicht den Obergurt vor der einspringenden Ecke; für die "
         "Aufhängung bleibt kein Platz (Neigung höchstens 55.78°)."},
        {"nib too low for a strut", beam([](Position& p) { p.geom["hoehe_b"] = 10; }),
         "Der Querschnitt ist zu klein für seine Bewehrung: Ausklinkung Höhe hA = 10 cm ist nicht größer als 2 × "
         "Balken stat. Ergänzungshöhe d1 = 2 × 5 cm = 10 cm."},
        {"suspension above 100 %", corbel([](Position& p) { p.geom["aufh"] = 120; }),
         "Anteil der Schrägaufhängung 120.00 % liegt nicht zwischen 0 und 100 %."},
        {"suspension below 0 %", corbel([](Position& p) { p.geom["aufh"] = -5; }),
         "Anteil der Schrägaufhängung -5.00 % liegt nicht zwischen 0 und 100 %."},
        {"beam load distance 0", beam([](Position& p) { p.geom["a_b"] = 0; }),
         "Lastabstand der Ausklinkung aA = 0.00 cm <= 0."},
        {"corbel strut factor 0", corbel([](Position& p) { p.geom["sdsn"] = 0; }),
         "Sicherheitsbeiwert für den Druckstrebennachweis <= 0."},
        {"corbel bearing factor negative", corbel([](Position& p) { p.geom["sap"] = -1; }),
         "Sicherheitsbeiwert für die Auflagerpressung <= 0."},
        {"beam strut factor 0", beam([](Position& p) { p.geom["sdsn"] = 0; }),
         "Sicherheitsbeiwert für den Druckstrebennachweis <= 0."},
        {"beam bearing factor 0", beam([](Position& p) { p.geom["sap"] = 0; }),
         "Sicherheitsbeiwert für die Auflagerpressung <= 0."},
        {"no load", corbel([](Position& p) { p.last["fvq"] = -200; p.last["fvg"] = 200; }),
         "Keine Belastung: FEd = gamma_g Fv,g + gamma_q Fv,q = -30.00 kN <= 0."},
        {"a new position", Position{}, "Geometrie der Konsole fehlt: Stütze Breite in X (breite_s) = 0.00 cm <= 0."},
        // 1e300 kN needs more bars than any count holds.
        {"a load no bar count carries", corbel([](Position& p) { p.last["fvg"] = 1e300; }),
         "Das Zugband lässt sich mit keiner Stabzahl ausführen (Zugband oben)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("pos.qvx");
        const QVDOMHANDLE doc = MakeDocument(c.position, path);
        const std::string before = QVDOM_ToXml(doc);
        dir.write("pos.rtf", "{\\rtf1 alt}");  // a report of an earlier run
        EXPECT_EQ(bralcalc::Calculate(doc, 1), 0);
        const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
        ASSERT_NE(result, 0);
        EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
        EXPECT_EQ(QVDOM_GetString(result, "message"), c.message);
        EXPECT_EQ(attributes(result), (Names{"abbruch", "message"}));
        EXPECT_EQ(children(result), Names{});
        QVDOM_DeleteElement(result);
        EXPECT_EQ(QVDOM_ToXml(doc), before);
        EXPECT_FALSE(std::filesystem::exists(dir.file("pos.rtf")));
        QVDOM_CloseDoc(doc);
    }
}

// A second run replaces the first result; a document without root is refused.
TEST(BralCalc, ReplacesAnEarlierResult) {
    const QVDOMHANDLE doc = MakeDocument(bral_testing::ShortCorbel());
    QVDOM_SetInt(QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "results"), "abbruch", 1);
    EXPECT_EQ(bralcalc::Calculate(doc, 0), 1);
    const std::string first = QVDOM_ToXml(doc);
    EXPECT_EQ(bralcalc::Calculate(doc, 0), 1);
    EXPECT_EQ(QVDOM_ToXml(doc), first);
    EXPECT_EQ(children(QVDOM_GetRootElement(doc)), (Names{"info", "input", "result"}));
    QVDOM_CloseDoc(doc);
    EXPECT_EQ(bralcalc::Calculate(0, 1), 0);
}

// The report under the frame's output name: the stored variable table, the
// model's nodes, the clauses of the checks, what was not computed, and the
// two sketches drawn for the report (the 2D sketch a metafile, the 3D sketch
// a bitmap, embedded as PNG); a picture file beside the position, even one
// the sketch settings name, is not taken.
TEST(BralCalc, ReportHoldsModelChecksAndPictures) {
    TempDir dir;
    dir.write("konsole2D.png", std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
    Position p = bral_testing::ShortCorbel();
    p.skizze2d = "konsole2D.png";
    p.skizze3d = "konsole3D.bmp";
    const QVDOMHANDLE doc = MakeDocument(p, dir.file("Konsole.QVX"));
    dir.write("vardef.rtf", "{\\rtf1\\ansi Variablentabelle b = 30\\par}");
    const QVDOMHANDLE files = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "rtfFiles");
    ASSERT_TRUE(QVDOM_StoreFileInAttr(files, "vardef", dir.file("vardef.rtf")));
    EXPECT_EQ(bralcalc::Calculate(doc, 1), 1);
    EXPECT_EQ(bralcalc::OutputDocumentName(dir.file("Konsole.QVX")), GetOutputDocumentName(dir.file("Konsole.QVX")));
    const std::string rtf = ReadFileBytes(dir.file("Konsole.rtf"));
    ASSERT_FALSE(rtf.empty());
    for (const char* expected :
         {"Variablentabelle b = 30", "{\\b QV-BRAL}", "K1", "K2", "K3", "EC2 J.3 (2)", "EC2 J.3 (3), k1 = 0,25",
          "EC2 6.5.2 (2), (6.56)", "EC2 6.5.4 (4) b), (6.61), k2 = 0,85", "407.03", "942.82", "11.75",
          "Knoten- und Elementanzahl: kein Elementmodell", "Zugband unten (Zugkraft, Bewehrung, Stabzahl)", "Skizzen"})
        EXPECT_NE(rtf.find(expected), std::string::npos) << expected;
    EXPECT_EQ(countOf(rtf, "\\emfblip"), 1u);
    EXPECT_EQ(countOf(rtf, "\\pngblip"), 1u);
    // The PNG embedded is the 800 x 600 picture drawn, not the 1 x 1 one
    // beside the position (their headers: "IHDR", width, height, depth 8).
    EXPECT_NE(rtf.find("49484452000003200000025808"), std::string::npos);
    EXPECT_EQ(rtf.find("49484452000000010000000108"), std::string::npos);
    EXPECT_EQ(rtf.find("nicht gefunden"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("Konsole.rtf.vardef.rtf")));
    for (const char* picture : {"Konsole2D.emf", "Konsole3D.bmp", "konsole3D.bmp"})
        EXPECT_FALSE(std::filesystem::exists(dir.file(picture))) << picture;
    QVDOM_CloseDoc(doc);
}

// The sketch switches of the control values choose the report's pictures:
// each switch its picture, none of them no "Skizzen" at all.
TEST(BralCalc, ReportDrawsTheSketchesTheSwitchesAskFor) {
    const struct {
        int skizze2d, skizze3d;
        std::size_t emf, png;
    } cases[] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.skizze2d) + " " + std::to_string(c.skizze3d));
        TempDir dir;
        const QVDOMHANDLE doc = MakeDocument(bral_testing::ShortCorbel(), dir.file("Konsole.QVX"));
        const QVDOMHANDLE steu = QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "steu");
        QVDOM_SetInt(steu, "skizze2d", c.skizze2d);
        QVDOM_SetInt(steu, "skizze3d", c.skizze3d);
        EXPECT_EQ(bralcalc::Calculate(doc, 1), 1);
        const std::string rtf = ReadFileBytes(dir.file("Konsole.rtf"));
        ASSERT_FALSE(rtf.empty());
        EXPECT_EQ(countOf(rtf, "\\emfblip"), c.emf);
        EXPECT_EQ(countOf(rtf, "\\pngblip"), c.png);
        EXPECT_EQ(rtf.find("Skizzen") != std::string::npos, c.skizze2d || c.skizze3d);
        QVDOM_CloseDoc(doc);
    }
}

// An output that cannot open the report (a locked or unwritable output
// document): the calculation fails, the results stay as they were, and the
// message naming the output document comes back to the routine's caller
// once; neither the calculation nor its shell shows a message box.
TEST(BralCalc, ReportThatCannotBeWrittenIsToldToTheCaller) {
    struct RefusingOutput : CRtfOutput {
        int Open(std::string_view, int, int, int, std::string_view) override { return 0; }
    } refusing;
    TempDir dir;
    const QVDOMHANDLE doc = MakeDocument(bral_testing::ShortCorbel(), dir.file("Konsole.QVX"));
    const QVDOMHANDLE earlier = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "result");
    QVDOM_SetString(earlier, "message", "vorher");
    kostra::testing::ForgetToldAndShown();
    CallerMessages caller;
    EXPECT_EQ(bralcalc::Calculate(doc, 1, &refusing), 0);
    EXPECT_TRUE(kostra::testing::ToldAndShown().empty());
    const std::vector<std::string> told = caller.Take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Das Ausgabedokument ", 0), 0u) << told[0];
    EXPECT_NE(told[0].find("Konsole.rtf kann nicht geschrieben werden."), std::string::npos) << told[0];
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result"), "message"), "vorher");
    EXPECT_FALSE(std::filesystem::exists(dir.file("Konsole.rtf")));
    QVDOM_CloseDoc(doc);
}

// A damaged file that never passed the module's input check: a number
// outside its declared range stops the calculation with the check's own
// words, where before it was designed with (the column load of 2·10^5 kN,
// bars of 60 mm no code lists, a plate 60 m thick). A beam's number in a
// corbel's file is not read and stops nothing; the bounds themselves are taken.
TEST(BralCalc, RefusesADamagedFileOutsideTheDeclaredRanges) {
    const auto corbel = [](auto change) {
        Position p = bral_testing::ShortCorbel();
        change(p);
        return p;
    };
    const struct {
        const char* what;
        Position position;
        const char* message;  // null: calculated
    } cases[] = {
        {"load beyond 10^5 kN", corbel([](Position& p) { p.last["fvg"] = 2e5; }),
         "Konsole ständige Last vertikal = 200000 kN liegt nicht zwischen -100000 und 100000 kN."},
        {"tie bars of 60 mm", corbel([](Position& p) { p.bewe["doz"] = 60; }),
         "oberes Zugband / unteres Zugband in der Ausklinkung Durchmesser = 60 mm ist weder 0 noch zwischen 6 und 50 "
         "mm."},
        {"bearing plate 60 m thick", corbel([](Position& p) { p.geom["hoehe_l"] = 6000; }),
         "Lagerplatte Dicke = 6000 cm liegt nicht zwischen 0.1 und 5000 cm."},
        {"load at its bound", corbel([](Position& p) { p.last["fhq"] = -1e5; }), nullptr},
        {"bars at their bound", corbel([](Position& p) { p.bewe["doz"] = 50; }), nullptr},
        {"a beam's height in a corbel's file", corbel([](Position& p) { p.geom["hoehe_t"] = 1e9; }), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QVDOMHANDLE doc = MakeDocument(c.position);
        const int calculated = bralcalc::Calculate(doc, 0);
        const QVDOMHANDLE result = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "result");
        ASSERT_NE(result, 0);
        if (c.message) {
            EXPECT_EQ(calculated, 0);
            EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 1);
            EXPECT_EQ(QVDOM_GetString(result, "message"), c.message);
            EXPECT_EQ(children(result), Names{});
        } else {
            EXPECT_EQ(calculated, 1);
            EXPECT_EQ(QVDOM_GetInt(result, "abbruch"), 0);
        }
        QVDOM_CloseDoc(doc);
    }
}
