#include "litocalc/LitoReport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "frame/ReportDraft.h"
#include "graphscene/Canvas2D.h"
#include "helpers/DesignCodes.h"
#include "helpers/MaterialValues.h"
#include "system/CLogFile.h"
#include "system/Folders.h"
#include "litocalc/LitoText.h"
#include "materials/CMateHandler.h"
#include "winsys/paths.h"

namespace {

using R = RissEingabe;

constexpr const char* kBeddings[8] = {"Gleitlager",
                                      "Kies",
                                      "Sandbett",
                                      "PE-Folie auf Sandbett",
                                      "PE-Folie auf Unterbeton",
                                      "2x PE-Folie auf Unterbeton",
                                      "PTFE-beschichtete Folie auf Unterbeton",
                                      "Benutzervorgabe"};
constexpr const char* kSoils[17] = {"Torf",
                                    "Schlick; Klei, org. fett",
                                    "Ton, breiig",
                                    "Ton, leicht knetbar,weich",
                                    "Schlick; Klei, org. mager",
                                    "Ton, leicht knetbar, steif",
                                    "Schluff",
                                    "Lehm, weich; Lößlehm",
                                    "Ton, halbfest",
                                    "Lehm, Geschiebemergel, fest",
                                    "Ton, hart",
                                    "Sand, locker, rund",
                                    "Sand, locker, eckig",
                                    "Sand, mitteldicht, rund",
                                    "Sand, mitteldicht, eckig",
                                    "Kies, ohne Sand, hart",
                                    "Naturschotter, scharfkantig"};
constexpr const char* kClasses[5] = {"Kein wasserundurchlässiges Bauteil",
                                     "WU-Bauteil bei Bodenfeuchte, Feuchtstellen zulässig (2B)",
                                     "WU-Bauteil bei Bodenfeuchte, Feuchtstellen nicht zulässig (2A)",
                                     "WU-Bauteil, Feuchtstellen zulässig (1B)",
                                     "WU-Bauteil, Feuchtstellen nicht zulässig (1A)"};

template <std::size_t N>
const char* textAt(const char* const (&texts)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? texts[index] : "";
}

const char* cementName(int id) {
    switch (id) {
        case 1: return "CEM III/A 42,5 N";
        case 2: return "CEM III/A 32,5 N";
        case 3: return "CEM III/B 32,5 N";
        default: return "CEM I 32,5 R";
    }
}

// The ground pressure the friction acts on, as the calculation forms it: the
// symbols and, beside them, the numbers of its terms joined by "+".
struct GroundPressureTerms {
    std::string terms;
    std::string numbers;
};

// Reads the slab's load kind, ground pressure, self weight and loads (the
// self weight with the concrete's unit weight and the thickness h in m,
// unfactored, as the loads table and the sketch show it); writes nothing and
// returns the terms.
GroundPressureTerms GroundPressureOf(const CRissBem& r, double h) {
    GroundPressureTerms out;
    auto term = [&](const std::string& symbol, const std::string& number) {
        out.terms += (out.terms.empty() ? "" : "+") + symbol;
        out.numbers += (out.numbers.empty() ? "" : "+") + number;
    };
    if (r.ein.LastTyp != 0) {
        term("σ", FormatTextV("%.2lf", r.ein.Press.GetValue()));
    } else {
        if (r.ein.Eigengewicht) term("γ*h", FormatTextV("%.1lf*%.2lf", r.ConcreteUnitWeight_kNm3(), h));
        if (r.ein.LastG.GetValue() != 0) term("G", FormatTextV("%.2lf", r.ein.LastG.GetValue()));
        if (r.ein.LastP.GetValue() != 0) term("P", FormatTextV("%.2lf", r.ein.LastP.GetValue()));
    }
    return out;
}

}  // namespace

DesignCode LitoReportData::HeaderNorm() const {
    return LitoMaterialNorm(m_nNorm).empty() ? DesignCode::Unknown : m_nNorm;
}

CRtf_Lito_Ausgabe::CRtf_Lito_Ausgabe() : m_pOutput(&m_library) {}

CRtf_Lito_Ausgabe::~CRtf_Lito_Ausgabe() = default;

std::string CRtf_Lito_Ausgabe::T(std::string_view german) const { return LitoReportText(german); }

std::string CRtf_Lito_Ausgabe::F(std::string_view german, const std::vector<FormatArg>& args) const {
    return FormatText(T(german), args);
}

void CRtf_Lito_Ausgabe::Paragraph(int level, std::string_view text) { m_pOutput->Paragraph(level, text); }

void CRtf_Lito_Ausgabe::EmptyParagraph() { m_pOutput->Paragraph(0, ""); }

void CRtf_Lito_Ausgabe::KeptParagraph(std::string_view text) {
    m_pOutput->Paragraph(0, "\\keepn " + std::string(text));
}

std::string CRtf_Lito_Ausgabe::Clause(const char* din, const char* ec2) const {
    return IsEc2(m_pData->m_nNorm) ? ec2 : din;
}

void CRtf_Lito_Ausgabe::Table(const std::vector<double>& widths) {
    m_pOutput->BeginTable(static_cast<int>(widths.size()), widths.data());
}

void CRtf_Lito_Ausgabe::HeadingRows(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    m_pOutput->HeaderRows(1);
    for (const std::string& t : first) Text(t);
    for (const std::string& t : second) Text(t);
    m_pOutput->HeaderRows(0);
}

void CRtf_Lito_Ausgabe::Text(std::string_view text) { m_pOutput->TextCell(text); }

void CRtf_Lito_Ausgabe::Number(const char* format, double value) {
    m_pOutput->NumberCell(format, value);
}

void CRtf_Lito_Ausgabe::EndTable() {
    if (!m_pOutput->EndTable()) m_failed = true;
}

void CRtf_Lito_Ausgabe::Remark(std::size_t line) {
    const std::vector<std::string>& remarks = m_pData->m_anmerkungen;
    if (line >= remarks.size() || remarks[line].empty()) return;
    EmptyParagraph();
    Paragraph(0, ReportTypedText(remarks[line]));
}

bool CRtf_Lito_Ausgabe::InsertPicture(const ReportDraft& draft, LitoPicture picture, const char* switchName,
                                      std::string_view caption) {
    auto leaveOut = [&](const char* why) {
        StartupLog().AppendLine(("CRtf_Lito_Ausgabe: Bild \"" + std::string(caption) + "\" (" + switchName +
                                 ") ausgelassen: " + why)
                                    .c_str());
        return false;
    };
    const std::string file = draft.WorkFile(m_pictureName);
    std::error_code ec;
    std::filesystem::remove(win::ToNativePath(file), ec);  // never a picture of before
    if (!m_canvas) m_canvas = std::make_unique<graph2d::SceneCanvas>(kLitoPictureWidth, kLitoPictureHeight);
    LitoDrawReportPicture(*m_canvas, picture, m_pData->m_rissBem.ein, m_pData->m_rissBem.erg);
    m_canvas->SaveMetafile(file);
    if (!std::filesystem::is_regular_file(win::ToNativePath(file), ec) ||
        std::filesystem::file_size(win::ToNativePath(file), ec) == 0) {
        std::filesystem::remove(win::ToNativePath(file), ec);
        return leaveOut("die Bilddatei wurde nicht geschrieben");
    }
    Paragraph(-3, T(caption));
    m_pOutput->Picture(file, 0, m_pData->m_rissBem.aus.BildBreite.GetValue(), 0.0);
    std::filesystem::remove(win::ToNativePath(file), ec);
    return true;
}

double CRtf_Lito_Ausgabe::ConcreteValue(const char* key) const {
    const std::string name = MaterialName("Beton", "Normalbeton", m_pData->m_nBetonID);
    return MaterialNumber(mateHandler.GetObject("Beton", "Normalbeton", m_normText, name).GetValue(key));
}

std::string CRtf_Lito_Ausgabe::MaterialName(const char* category, const char* subcategory, int index) const {
    std::vector<std::string> names;
    const std::string norm = std::string(category) == "Bewehrung" ? std::string("DIN 488") : m_normText;
    mateHandler.GetObjectNames(category, subcategory, norm, names);
    return index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)]
                                                                         : std::string();
}

bool CRtf_Lito_Ausgabe::Write(QVDOMHANDLE doc, const ReportDraft& draft, int startPage, int flag, int mode) {
    const CRissBem& r = m_pData->m_rissBem;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    m_failed = false;
    m_normText = LitoMaterialNorm(m_pData->m_nNorm);
    if (m_normText.empty()) m_normText = "DIN 1045-I";

    m_failure.clear();
    auto fail = [&] {
        // A full disk names itself, as it does for the position's save.
        m_failure = ReportNoRoomMessage(win::ToNativePath(draft.Target()));
        if (m_failure.empty())
            m_failure = F("Das Ausgabedokument %s konnte nicht geschrieben werden.", {win::ToNativePath(draft.Target())});
        return false;
    };
    if (!root || !draft.IsValid()) return fail();

    // Header block: name, title, version and, with exactly one "input", its free text and page.
    ReportHeader header = PositionReportHeader(
        doc, T(r.ein.Bauteil == 0 ? "Weisse Wanne (Bodenplatte)" : "Weisse Wanne (Wand auf Sohlplatte)"));
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    if (!input || QVDOM_FindNextChild(input, "input")) header.startPage = startPage;

    m_pOutput->SetOutputFile(draft.Path());
    if (!m_pOutput->Open("", flag, mode, header.startPage, header.block)) return fail();

    // The variable table the frame stored for this output goes in first.
    if (!InsertStoredVariableTable(*m_pOutput, doc, draft, "vardef.rtf")) m_failed = true;

    const bool slab = r.ein.Bauteil == 0;

    if (r.aus.graf_System || r.aus.graf_Lasten || r.aus.num_System || r.aus.num_Anforderung || r.aus.num_Last ||
        r.aus.num_Mate) {
        Remark(1);
        Remark(2);
        // The first heading names the design code the position is checked
        // by; SIA 262 gives no crack-width calculation, so its positions are
        // checked by DIN 1045-1 with SIA 262's materials, and say so.
        const DesignCode design = m_pData->m_nNorm;
        if (IsSia262(design))
            Paragraph(-2, T("Systembeschreibung") + F(" (Nachweise nach %s, Baustoffe nach %s)",
                                                      {std::string("DIN 1045-1:2008"), std::string("SIA 262")}));
        else
            Paragraph(-2, T("Systembeschreibung") +
                              F(" (Nachweise nach %s)",
                                {std::string(IsEc2Recommended(design) ? "EC2:2005" : "DIN 1045-1:2008")}));
    }
    if (r.aus.graf_System) InsertPicture(draft, LitoPicture::System, "graf_System", "Systemansicht XZ-Ebene");
    if (r.aus.num_System) WriteSystem();
    if (r.aus.num_Anforderung) WriteRequirementClass();
    if (r.aus.num_Mate) WriteMaterials();
    if (r.aus.num_Last || r.aus.graf_Lasten) {
        Remark(3);
        Paragraph(-2, T("Belastungen"));
        if (r.aus.graf_Lasten && slab)
            InsertPicture(draft, LitoPicture::Loads, "graf_Lasten", "Belastung Ansicht XZ-Ebene");
        if (r.aus.num_Last) WriteLoads();
    }
    if (r.aus.graf_ErgSkizze || r.aus.num_As || r.aus.num_GrenzD || r.aus.num_Rissabstand || r.aus.num_wk) {
        Remark(4);
        Paragraph(-2, T("Ergebnisdaten"));
        WriteResults();
    }
    if (r.aus.num_As || r.aus.num_GrenzD || r.aus.num_Rissabstand || r.aus.num_wk) WriteDesign();
    if (r.aus.graf_ErgSkizze) InsertPicture(draft, LitoPicture::Reinforcement, "graf_ErgSkizze", "Ansicht Bemessung");

    if (!m_pOutput->Close(0) || m_failed) return fail();
    return true;
}

void CRtf_Lito_Ausgabe::WriteSystem() {
    const CRissBem& r = m_pData->m_rissBem;
    Paragraph(-3, T("Systemparameter"));
    const int diameter = r.BarDiameter_mm();
    if (r.ein.Bauteil != 0) {
        Table({4.0, 2.0, 2.0, 2.0, 2.0});
        HeadingRows({T("Bauteil"), T("Dicke"), T("Länge"), T("Höhe"), T("Durchm.")},
                    {"[-]", LitoUnitOf(&R::WandDicke), LitoUnitOf(&R::WandLaenge), LitoUnitOf(&R::WandHoehe), "[mm]"});
        Text(T("Wand auf Sohlplatte"));
        Number("@2", r.ein.WandDicke.GetValue());
        Number("@2", r.ein.WandLaenge.GetValue());
        Number("@2", r.ein.WandHoehe.GetValue());
        Number("@0", diameter);
        EndTable();
    } else {
        Table({2.0, 1.5, 1.5, 2.0, 2.0, 4.5, 2.5});
        HeadingRows({T("Bauteil"), T("Dicke"), T("Länge"), T("Durchm."), T("Festpunkt"), T("Auflagerung"),
                     T("Reibungs-")},
                    {"[-]", LitoUnitOf(&R::PlattenDicke), LitoUnitOf(&R::PlattenLaenge), "[mm]", "[-]", "[-]",
                     T("beiwert")});
        Text(T("Bodenplatte"));
        Number("@2", r.ein.PlattenDicke.GetValue());
        Number("@2", r.ein.PlattenLaenge.GetValue());
        Number("@0", diameter);
        Text(T(r.ein.FestPunktID == 0 ? "ohne" : "einseitig"));
        Text(T(textAt(kBeddings, r.ein.LagerungID)));
        Number("@2", r.ein.Reibung.GetValue());
        EndTable();
        if (r.ein.bUnterBoden) {
            Paragraph(-4, T("Nachgiebigkeit Boden"));
            const bool blinding = r.ein.LagerungID >= 4 && r.ein.LagerungID <= 6;
            std::vector<std::string> first = {T("Plattenbreite"), T("Hydrat. Wärme"), T("Boden"), T("Steifeziffer")};
            std::vector<std::string> second = {LitoUnitOf(&R::PlattenBreite), LitoUnitOf(&R::UnterDeltaT), "[-]",
                                               LitoUnitOf(&R::UnterBodenEs)};
            if (blinding) {
                Table({2.5, 3.0, 3.5, 2.0, 2.0, 3.0});
                first.insert(first.end(), {T("Unterbeton"), T("Höhe Unterbeton")});
                second.insert(second.end(), {"[-]", LitoUnitOf(&R::UnterBetonHoehe)});
            } else {
                Table({4.0, 4.0, 4.0, 4.0});
            }
            HeadingRows(first, second);
            Number("@2", r.ein.PlattenBreite.GetValue());
            Number("@1", r.ein.UnterDeltaT.GetValue());
            Text(T(textAt(kSoils, r.ein.UnterBodenID)));
            Number("@1", r.ein.UnterBodenEs.GetValue());
            if (blinding) {
                Text(MaterialName("Beton", "Normalbeton", r.ein.UnterBetonID));
                Number("@2", r.ein.UnterBetonHoehe.GetValue());
            }
            EndTable();
        }
    }
    EmptyParagraph();
}

void CRtf_Lito_Ausgabe::WriteRequirementClass() {
    const CRissBem& r = m_pData->m_rissBem;
    // The exposure classes go by the document's numbering of the code.
    m_pOutput->ExposureClasses(m_pData->m_expositionsKlassen, m_pData->HeaderNorm(), -3, r.BarDiameter_mm(),
                               "Normalbeton");
    Paragraph(-3, T("Anforderungsklasse"));
    Table({9.0, 2.75, 2.75, 1.5});
    HeadingRows({T("\\ql Anforderungsklasse"), T("BWS OK Platte"), T("min. Betongüte"), T("zul. w{\\sub k}")},
                {" ", LitoUnitOf(&R::HoeheWasser), "[-]", LitoUnitOf(&R::zulwk)});
    Text("\\ql " + T(textAt(kClasses, r.ein.AnfKlasse)));
    if (r.ein.Bauteil != 0 || r.ein.AnfKlasse == 3 || r.ein.AnfKlasse == 4)
        Number("@2", r.ein.HoeheWasser.GetValue());
    else
        Text(" ");
    Text(MaterialName("Beton", "Normalbeton", r.ein.AnfBetonID));
    Number("@2", r.ein.zulwk.GetValue());
    EndTable();
    EmptyParagraph();
}

void CRtf_Lito_Ausgabe::WriteMaterials() {
    const CRissBem& r = m_pData->m_rissBem;
    const DesignCode norm = m_pData->m_nNorm;
    Paragraph(-3, T("Materialien"));
    if (!LitoMaterialNorm(norm).empty())
        Paragraph(-4, T(IsDin1045_1(norm)             ? "Normalbeton DIN 1045-1:2008"
                        : IsEc2Recommended(norm) ? "Normalbeton EC2:2005"
                                                 : "Normalbeton SIA 262"));
    const std::string concreteName = MaterialName("Beton", "Normalbeton", m_pData->m_nBetonID);
    const CMateObj concrete = mateHandler.GetObject("Beton", "Normalbeton", m_normText, concreteName);
    std::vector<std::string> first = {T("Name"), "f{\\sub ck}", T("E-Modul"), T("Schubmodul"), T("spez. Gewicht"),
                                      "d\\sub{1}"};
    std::vector<std::string> second = {"-", "[MN/m²]", "[MN/m²]", "[MN/m²]", "[kN/m³]", LitoUnitOf(&R::deckung)};
    if (r.ein.Bauteil != 0) {
        Table({1.4, 1.5, 1.7, 2.3, 2.5, 2.0, 2.9, 1.7});
        first.insert(first.end(), {T("Zementtyp"), T("Zement")});
        second.insert(second.end(), {"[-]", LitoUnitOf(&R::Zement)});
    } else {
        Table({2.0, 2.0, 2.0, 2.5, 2.5, 2.5});
    }
    HeadingRows(first, second);
    Text(concreteName);
    // Every value through the reader the calculation takes its materials
    // with: "28300,5" is 28300.5 here as there.
    for (const char* value : {"fck", "Ecm", "G"}) Number("@2", MaterialNumber(concrete.GetValue(value)));
    // The unit weight the self weight is calculated with.
    Text(FormatTextV("%.2lf", r.ConcreteUnitWeight_kNm3()));
    Number("@0", r.ein.deckung.GetValue());
    if (r.ein.Bauteil != 0) {
        Text(T(cementName(r.ein.ZementID)));
        Number("@0", r.ein.Zement.GetValue());
    }
    EndTable();

    if (!LitoMaterialNorm(norm).empty())
        Paragraph(-4, T(IsDin1045_1(norm)             ? "Betonstahl DIN 1045-1:2008"
                        : IsEc2Recommended(norm) ? "Betonstahl EC2:2008"
                                                 : "Betonstahl SIA 262"));
    const std::string steelName = MaterialName("Stahl", "Betonstahl", m_pData->m_nBiegeStahlID);
    const CMateObj steel = mateHandler.GetObject("Stahl", "Betonstahl", m_normText, steelName);
    Table({2.0, 2.0, 2.0, 2.5});
    HeadingRows({T("Name"), "f\\sub yk", T("E-Modul"), T("spez. Gewicht")}, {" ", "[MN/m²]", "[MN/m²]", "[kN/m³]"});
    Text(steelName);
    for (const char* value : {"fyk", "E", "gamma"}) Number("@2", MaterialNumber(steel.GetValue(value)));
    EndTable();
    Paragraph(0, " ");
}

void CRtf_Lito_Ausgabe::WriteLoads() {
    const CRissBem& r = m_pData->m_rissBem;
    Paragraph(-3, T("Belastungsdaten"));
    // The effective tension area as the calculation found it: the factor of
    // d1 read from the thickness ratio, and the cap it is held to.
    const double area_cm2 = r.erg.Acteff.GetValue() * 10000;
    const bool central = r.ein.Bauteil != 0 || r.ein.ZugArt == 0;
    const double thickness = r.ein.Bauteil != 0 ? r.ein.WandDicke.GetValue() : r.ein.PlattenDicke.GetValue();
    const double d1 = r.ein.deckung.GetValue() / 1000;
    const DesignCode norm = m_pData->m_nNorm;
    const CRissBem::TensionZone zone = CRissBem::EffectiveTensionZone(central, r.SlabHasFriction(), thickness, d1, norm);
    const double x_cm = 0.6 * (thickness - d1) * 100;
    std::string tension;
    if (CRissBem::CrackSpacingRuleOf(norm) == CRissBem::CrackSpacingRule::En1992_1_1)
        // EN 1992-1-1 7.3.2 (3), 7.3.4 (2), Figure 7.1.
        tension = central ? F("Zugbeanspruchung: Zentrisch (A{\\sub c,eff} = min(2.5*(h-d); h/2)*b = "
                              "min(%.2lf; %.2lf) cm * 100 cm = %.2lf cm², EN 1992-1-1 Bild 7.1)",
                              {zone.heff * 100, zone.cap * 100, area_cm2})
                          : F("Zugbeanspruchung: Biegung (A{\\sub c,eff} = min(2.5*(h-d); (h-x)/3; h/2)*b = "
                              "min(%.2lf; %.2lf) cm * 100 cm = %.2lf cm², x = 0.6*(h-d{\\sub 1}) = %.2lf cm, "
                              "EN 1992-1-1 Bild 7.1)",
                              {zone.heff * 100, zone.cap * 100, area_cm2, x_cm});
    else
        tension =
            central ? F("Zugbeanspruchung: Zentrisch (A{\\sub c,eff} = min(%.2lf*d{\\sub 1}; 0.5*h{\\sub b})*b{\\sub b} = "
                        "min(%.2lf; %.2lf) cm * 100 cm = %.2lf cm²)",
                        {zone.factor, zone.heff * 100, zone.cap * 100, area_cm2})
                    : F("Zugbeanspruchung: Biegung (A{\\sub c,eff} = min(%.2lf*d{\\sub 1}; 0.5*(h{\\sub b}-x))*b{\\sub b} = "
                        "min(%.2lf; %.2lf) cm * 100 cm = %.2lf cm², x = 0.6*(h{\\sub b}-d{\\sub 1}) = %.2lf cm)",
                        {zone.factor, zone.heff * 100, zone.cap * 100, area_cm2, x_cm});
    if (r.ein.Bauteil != 0) {
        Paragraph(0, tension);
        EmptyParagraph();
        Table({3.0, 3.0});
        HeadingRows({T("Bauteil"), T("Temperatur")}, {" ", LitoUnitOf(&R::TempPlatte)});
        Text(T("Sohlplatte"));
        Number("@0", r.ein.TempPlatte.GetValue());
        Text(T("Frischbeton Wand"));
        Number("@0", r.ein.TempBeton.GetValue());
    } else {
        Paragraph(0, tension);
        EmptyParagraph();
        if (r.ein.LastTyp != 0) {
            Table({3.0, 3.0});
            HeadingRows({T("Lastart"), T("Bodenpressung")}, {" ", LitoUnitOf(&R::Press)});
            if (std::fabs(r.ein.Press.GetValue()) > 0.01) {
                Text(T("Bodenpressung"));
                Number("@2", r.ein.Press.GetValue());
            }
        } else {
            Table({3.0, 4.0, 3.0, 3.0, 3.0});
            HeadingRows({T("Lastart"), T("Lastgruppe"), T("Lastfaktor"), "γ", "p"},
                        {" ", " ", " ", "[kN/m³]", LitoUnitOf(&R::LastG)});
            if (r.ein.Eigengewicht) {
                for (const std::string& cell : {T("Eigengewicht"), T("ständig"), std::string("1.00"),
                                                FormatTextV("%.2lf", r.ConcreteUnitWeight_kNm3()), std::string(" ")})
                    Text(cell);
            }
            if (std::fabs(r.ein.LastG.GetValue()) > 0.01) {
                for (const std::string& cell : {T("Streckenlast"), T("ständig"), std::string("1.00"), std::string(" ")})
                    Text(cell);
                Number("@2", r.ein.LastG.GetValue());
            }
            if (std::fabs(r.ein.LastP.GetValue()) > 0.01) {
                for (const std::string& cell :
                     {T("Streckenlast"), T("veränderlich additiv"), std::string("1.00"), std::string(" ")})
                    Text(cell);
                Number("@2", r.ein.LastP.GetValue());
            }
        }
    }
    EndTable();
    EmptyParagraph();
}

void CRtf_Lito_Ausgabe::WriteResults() {
    const CRissBem& r = m_pData->m_rissBem;
    // The time factor as the calculation took it (0.1 at least).
    const double kztUsed = std::max(r.ein.kzt.GetValue(), 0.1);
    if (r.ein.Bauteil == 0)
        WriteSlabResults(kztUsed);
    else
        WriteWallResults(kztUsed);
}

// Reads the record's time of cracking and the older file's default; writes
// the lead line and the factor of f_cteff taken.
void CRtf_Lito_Ausgabe::WriteTimeFactor(double kztUsed) {
    const CRissBem& r = m_pData->m_rissBem;
    const int kztid = r.ein.kztid;
    const std::string lead = kztid == 0   ? T("Früher Zwang:")
                             : kztid == 1 ? F("Gemäß %s ist der Zeitpunkt der Rissbildung in den ersten 3-5 Tagen:",
                                              {Clause("DIN 1045-1 11.2.2 (5)", "EN 1992-1-1 7.3.2 (2)")})
                             : kztid == 2 ? T("Später Zwang:")
                                          : T("Zeitbeiwert vorgegeben:");
    Paragraph(0, lead);
    Paragraph(0, F("f{\\sub cteff}\t= %.2lf*f{\\sub ctm}", {kztUsed}));
    // An older position stores no time of cracking: the default taken is named.
    if (!m_pData->m_olderFileDefault.empty()) Paragraph(0, m_pData->m_olderFileDefault);
}

// Reads the record's crack width, bars and the position's design code;
// writes the method of the crack width, each formula with its clause: the
// crack spacing of EN 1992-1-1 (7.11) under EC2 with its recommended values,
// else of DIN 1045-1 (136), which the German annex to EN 1992-1-1 takes for
// (7.11); the mean strain difference, never below 0.6 sigma_s/E_s whatever
// the duration of loading (DIN 1045-1 (137), EN 1992-1-1 (7.9)), with the
// factor kt the calculation took.
void CRtf_Lito_Ausgabe::WriteCrackWidthMethod(const char* formula) {
    const CRissBem& r = m_pData->m_rissBem;
    const bool bars = r.erg.erfAs > 0;
    Paragraph(0, F("Der Nachweis der Rissbreite erfolgt durch direkte Berechnung (%s)",
                   {Clause("DIN 1045-1 11.2.4", "EN 1992-1-1 7.3.4")}));
    if (IsSia262(m_pData->m_nNorm))
        Paragraph(0, T("SIA 262 gibt kein Verfahren zur Berechnung der Rissbreite an: die Rissbreite wird nach "
                       "DIN 1045-1 mit den Baustoffen nach SIA 262 berechnet."));
    Paragraph(0, F(formula, {r.ein.wk.GetValue()}));
    Paragraph(0, F("mit maximalem Rissabstand und mittlerer Dehnungsdifferenz: %s",
                   {Clause("Gl. (135)", "Gl. (7.8)")}));
    if (CRissBem::CrackSpacingRuleOf(m_pData->m_nNorm) == CRissBem::CrackSpacingRule::En1992_1_1) {
        WriteEnCrackSpacing();
    } else {
        Paragraph(0, F("s{\\sub r,max}\t= d{\\sub s}/(3.6*ρ{\\sub eff}) ≤ σ{\\sub s}*d{\\sub s}/(3.6*f{\\sub cteff}) "
                       "(%s)",
                       {Clause("DIN 1045-1 Gl. (136)", "DIN EN 1992-1-1/NA Gl. (7.11)")}));
    }
    Paragraph(0, F("ε{\\sub sm} - ε{\\sub cm}\t= [σ{\\sub s} - k{\\sub t}*f{\\sub cteff}/ρ{\\sub eff}*"
                   "(1+α{\\sub e}*ρ{\\sub eff})]/E{\\sub s} ≥ 0.6*σ{\\sub s}/E{\\sub s} (%s)",
                   {Clause("DIN 1045-1 Gl. (137)", "EN 1992-1-1 Gl. (7.9)")}));
    if (bars)
        Paragraph(0, F("mit k{\\sub t}\t= %.2lf (Dauer der Einwirkung: 0.4 langfristig, 0.6 kurzzeitig; %s)",
                       {r.erg.kt, Clause("DIN 1045-1 11.2.4", "EN 1992-1-1 7.3.4 (2)")}));
}

// Reads the record's bars, cover, tension area and spacing; writes the crack
// spacing of EN 1992-1-1 (7.11) with its factors and, with bars, the check
// of their spacing.
void CRtf_Lito_Ausgabe::WriteEnCrackSpacing() {
    const CRissBem& r = m_pData->m_rissBem;
    const bool bars = r.erg.erfAs > 0;
    const double ds = r.BarDiameter_mm(), c = r.ein.deckung.GetValue() - ds / 2;
    const double k2 = CRissBem::EnStrainDistributionFactor(r.ein.Bauteil != 0 || r.ein.ZugArt == 0);
    const std::string k2Text = T(k2 == 1.0 ? "zentrischer Zug" : "Biegung");
    if (bars) {
        const double rho = r.erg.vorhAs * 1e-4 / r.erg.Acteff.GetValue();
        Paragraph(0, F("s{\\sub r,max}\t= 3.4*c + 0.425*k{\\sub 1}*k{\\sub 2}*d{\\sub s}/ρ{\\sub eff} = "
                       "3.4*%.1lf + 0.425*%.1lf*%.1lf*%.0lf/%.5lf = %.0lf mm (EN 1992-1-1 Gl. (7.11))",
                       {c, CRissBem::kEnK1, k2, ds, rho, r.erg.vorhRissAbst}));
    } else {
        Paragraph(0, T("s{\\sub r,max}\t= 3.4*c + 0.425*k{\\sub 1}*k{\\sub 2}*d{\\sub s}/ρ{\\sub eff} "
                       "(EN 1992-1-1 Gl. (7.11))"));
    }
    Paragraph(0, F("mit c = d{\\sub 1} - d{\\sub s}/2 = %.0lf - %.0lf/2 = %.1lf mm, k{\\sub 1} = %.1lf "
                   "(Stäbe mit guten Verbundeigenschaften), k{\\sub 2} = %.1lf (%s)",
                   {r.ein.deckung.GetValue(), ds, c, CRissBem::kEnK1, k2, k2Text}));
    // (7.11) holds for bars at most 5 (c + d_s/2) apart, which the design keeps.
    if (bars) {
        const double spacing = r.erg.AsAbst * 10, largest = CRissBem::EnMaxBarSpacing_mm(c, ds);
        Paragraph(0, F(spacing <= largest ? "Stababstand s = %.0lf mm ≤ 5*(c + d{\\sub s}/2) = %.0lf mm "
                                            "(EN 1992-1-1 7.3.4 (3))"
                                          : "\\cf6 Stababstand s = %.0lf mm > 5*(c + d{\\sub s}/2) = %.0lf mm: "
                                            "Gl. (7.11) gilt nicht (EN 1992-1-1 7.3.4 (3))",
                       {spacing, largest}));
    }
}

// Reads the slab's record; writes the slab's results: the rule that lets
// the restraint force stand for the cracking force, the forces, the time
// factor and the method of the crack width.
void CRtf_Lito_Ausgabe::WriteSlabResults(double kztUsed) {
    const CRissBem& r = m_pData->m_rissBem;
    EmptyParagraph();
    // The restraint force may stand for the cracking force (DIN 1045-1
    // 11.2.2 (2); EN 1992-1-1 7.3.2 (2): "unless a more rigorous
    // calculation shows lesser areas to be adequate").
    Paragraph(0, F("Gemäß %s darf der Querschnitt der Mindestbewehrung bei Bauteilen ohne",
                   {Clause("DIN 1045-1 11.2.2 (2)", "EN 1992-1-1 7.3.2 (2)")}));
    for (const char* line : {"Vorspannung vermindert werden, wenn die Zwangsschnittgröße die Rissschnittgröße nicht "
                             "erreicht.",
                             "In diesen Fällen darf die Mindestbewehrung durch eine Bemessung des Querschnitts für "
                             "die ",
                             "nachgewiesene Zwangsschnittgröße unter Berücksichtigung der Anforderungen an die ",
                             "Rissbreitenbegrenzung ermittelt werden."})
        Paragraph(0, T(line));
    EmptyParagraph();
    if (std::fabs(r.erg.Fnue) > 0.01)
        WriteSlabForces(kztUsed);
    else
        Paragraph(0, T("Bemessung erfolgt nur für Hydratationszwang. Keine Lasten vorhanden."));
    WriteTimeFactor(kztUsed);
    Paragraph(0, r.erg.SMinBewe);
    EmptyParagraph();
    // The forces the calculation compares, per face also under central tension.
    Paragraph(0, T(r.erg.Fcr > r.erg.Fs ? "\\b Ermittlung der Mindestbewehrung unter Berücksichtigung der Rissbreite"
                                        : "\\b Ermittlung der Rissbewehrung unter Berücksichtigung der Rissbreite"));
    EmptyParagraph();
    WriteCrackWidthMethod(
        "Für den Rechenwert der Rissbreite gilt: wk = %.2lf mm = s{\\sub r,max}*(ε{\\sub sm} - "
        "ε{\\sub cm})");
}

// Reads the slab's record and the concrete's f_ctm; writes the rule the
// force of the bars is formed by, with its numbers, all per metre of slab
// width: the restraint force, with a yielding sub-base the smaller of
// friction and sub-base plus the restraint moment's share, and the minimum
// restraint force.
void CRtf_Lito_Ausgabe::WriteSlabForces(double kztUsed) {
    const CRissBem& r = m_pData->m_rissBem;
    const double fctm_kNm2 = ConcreteValue("fctm") * 1000;
    const double fcteff = kztUsed * fctm_kNm2;
    const double h = r.ein.PlattenDicke.GetValue(), d1 = r.ein.deckung.GetValue() / 1000;
    const double force = r.SlabRestraintForce();
    const bool moment = r.ein.bUnterBoden == 1;
    const double dF = moment ? CRissBem::BendingShare(r.erg.mzw, force, h, d1) : 0.0;
    if (moment)
        Paragraph(0, F("Stahlzugkraft je Bewehrungslage Fs\t= max(min(F{\\sub μ},F{\\sub Boden})+"
                       "ΔF{\\sub M},Fmin) = max(%.2lf+%.2lf, %.2lf) = %.2lf kN/m, mit:",
                       {force, dF, r.erg.Fmin, r.erg.Fs}));
    else
        Paragraph(0, F("Stahlzugkraft je Bewehrungslage Fs\t= max(F{\\sub μ},Fmin) = max(%.2lf, %.2lf) = "
                       "%.2lf kN/m, mit:",
                       {force, r.erg.Fmin, r.erg.Fs}));
    Paragraph(0, F("Rissnormalkraft\tF{\\sub cr}\t\t\t= f{\\sub cteff}*A{\\sub cteff} = %.1lf*%.4lf = %.2lf kN/m",
                   {fcteff, r.erg.Acteff.GetValue(), r.erg.Fcr}));
    const GroundPressureTerms pressure = GroundPressureOf(r, h);
    const double L = r.ein.PlattenLaenge.GetValue();
    const double Lr = r.ein.FestPunktID == 0 ? L / 2 : L;
    // Central tension shares the friction force between both faces.
    const std::string half = r.ein.ZugArt == 0 ? "/2" : "";
    Paragraph(0, F("Resultierende Zugkraft F{\\sub μ}\t\t= μ*%s*(%s)%s = %.2lf*%.2lf*(%s)%s = %.2lf kN/m",
                   {std::string(r.ein.FestPunktID == 0 ? "L/2.0" : "L"), pressure.terms, half, r.ein.Reibung.GetValue(),
                    Lr, pressure.numbers, half, r.erg.Fnue}));
    if (r.ein.bUnterBoden)
        Paragraph(0, F("Zwangskraft aus Nachgiebigkeit F{\\sub Boden}\t= C{\\sub u}*B*(ε{\\sub b0}-"
                       "ε{\\sub c0})-C{\\sub e}*ε{\\sub b0}/(1+C{\\sub u}/C{\\sub b}+C{\\sub e}/C{\\sub "
                       "b}*b) = %.2lf kN/m",
                       {r.erg.Funter}));
    if (moment) {
        Paragraph(0, F("Zwangsmoment Biegezwang m{\\sub zw}\t= W{\\sub b}*(f{\\sub cteff}-F/A{\\sub b}) = %.2lf kNm/m",
                       {r.erg.mzw}));
        Paragraph(0, F("Biegeanteil ΔF{\\sub M}\t\t= (m{\\sub zw}-(h/2-d{\\sub 1})*F)/(h-d{\\sub 1}) = %.2lf kN/m",
                       {dF}));
    }
    // Fmin = kc k f_ct,eff A_ct per face, A_ct = h/2 (DIN 1045-1
    // (127), EN 1992-1-1 (7.1)), f_ct,eff as stated below; kc names
    // the kind of restraint it belongs to.
    const double kc = CRissBem::StressDistributionFactor(r.ein.ZugArt);
    if (r.erg.Fmin > 0)
        Paragraph(
            0, F("Mindestzwangsschnittgröße Fmin\t= k{\\sub c}*k*f{\\sub cteff}*A{\\sub ct} = "
                 "%.1lf*%.2lf*(%.2lf*%.1lf)*%.3lf = %.2lf kN/m (%s; k{\\sub c} = %.1lf: %s)",
                 {kc, CRissBem::ThicknessFactor(h, m_pData->m_nNorm), kztUsed, fctm_kNm2, h / 2, r.erg.Fmin,
                  Clause("DIN 1045-1 Gl. (127)", "EN 1992-1-1 Gl. (7.1), k nach 7.3.2 (2)"), kc,
                  T(r.ein.ZugArt == 0 ? "zentrischer Zug, A{\\sub ct} = h/2 je Lage" : "Biegung, A{\\sub ct} = h/2")}));
    else
        Paragraph(0, T("Mindestzwangsschnittgröße Fmin\t= 0 (nicht angesetzt)"));
}

// Reads the wall's record and the concrete's modulus; writes the temperature
// chain of the hydration, each step with its factors (temperatures in °C,
// their differences in K, DIN 1045-1 11.2.2), the time factor, the method of
// the crack width and the verdict on cracking.
void CRtf_Lito_Ausgabe::WriteWallResults(double kztUsed) {
    const CRissBem& r = m_pData->m_rissBem;
    const double d = r.ein.WandDicke.GetValue(), L = r.ein.WandLaenge.GetValue(), H = r.ein.WandHoehe.GetValue();
    const double tPeak = CRissBem::PeakAge_days(d, r.ein.ZementID);
    const double modulus = CRissBem::ModulusFactor(tPeak * 24);
    EmptyParagraph();
    Paragraph(
        0, F("Temperaturerhöhung durch Hydratation:\tΔT{\\sub b,H}\t= R{\\sub t}*z*Q{\\sub H}/c = "
             "%.2lf*%.0lf*%.2lf/%.0lf = %.2lf K, mit:",
             {CRissBem::HeatReduction(d), r.ein.Zement.GetValue(), r.erg.Qh, CRissBem::kHeatCapacity, r.erg.DelatTbh}));
    Paragraph(0, F("Abminderung für die Wanddicke d = %.2lf m:\tR{\\sub t}\t= %.2lf",
                   {d, CRissBem::HeatReduction(d)}));
    Paragraph(0, F("Zementgehalt (%s):\t\tz\t= %.0lf kg/m³", {T(cementName(r.ein.ZementID)), r.ein.Zement.GetValue()}));
    Paragraph(0, F("Hydratationswärme nach t = %.2lf d:\tQ{\\sub H}\t= %.2lf kJ/kg", {tPeak, r.erg.Qh}));
    Paragraph(0, F("Wärmekapazität:\t\t\tc\t= %.2lf kJ/(m³*K)", {CRissBem::kHeatCapacity}));
    // The wall reaches the fresh concrete's temperature plus its rise; a
    // difference of temperatures is what strains it (EN 1992-1-1 3.1.3 (5)).
    Paragraph(0, F("Mittlere Bauteiltemperatur:\t\tT{\\sub b,m}\t= T{\\sub b0}+ΔT{\\sub b,H} = "
                   "%.1lf °C+%.2lf K = %.2lf °C",
                   {r.ein.TempBeton.GetValue(), r.erg.DelatTbh, r.erg.Tbm}));
    Paragraph(0, F("Wirksame Temperaturdifferenz:\t\tΔT{\\sub b,W-F}\t= T{\\sub b,m}-T{\\sub Platte} = "
                   "%.2lf °C-%.1lf °C = %.2lf K",
                   {r.erg.Tbm, r.ein.TempPlatte.GetValue(), r.erg.DeltaTbwf}));
    Paragraph(0, F("=> rechnerische Zwangsspannung:\tσ{\\sub ct}\t= E{\\sub c}(t)*α{\\sub T}*ΔT{\\sub b,W-F} = "
                   "%.3lf*%.0lf MN/m²*1E-5/K*%.2lf K = %.2lf kN/m²",
                   {modulus, ConcreteValue("Ec0m"), r.erg.DeltaTbwf, r.erg.SigmaCt * 10}));
    Paragraph(0, T("Bemessungswert der Zwangsspannung"));
    Paragraph(0, F("in 1/4 der Wandhöhe:\t\t\tσ{\\sub ct,d}\t= k{\\sub ct,d}*σ{\\sub ct} = %.3lf*%.2lf kN/m² = "
                   "%.2lf kN/m², k{\\sub ct,d} für L/H = %.2lf/%.2lf = %.2lf",
                   {r.erg.kctd, r.erg.SigmaCt * 10, r.erg.SigmaCtd * 10, L, H, H > 0 ? L / H : 0.0}));
    Paragraph(0, F("Stahlzugkraft je Bewehrungslage:\tFs\t= 0.5*σ{\\sub ct,d}*d = 0.5*%.2lf kN/m²*%.2lf m = "
                   "%.2lf kN/m",
                   {r.erg.SigmaCtd * 10, d, r.erg.Fs}));
    EmptyParagraph();
    WriteTimeFactor(kztUsed);
    WriteCrackWidthMethod(
        "Für den Rechenwert der Rissbreite gilt: wk = %.2lf mm = sr,max (ε{\\sub sm} - ε{\\sub cm})");
    WriteWallCrackVerdict(kztUsed);
}

// Reads the wall's design restraint stress, its shortest cracking length and
// the concrete's f_ctm; writes whether cracks are to be expected, each
// statement on one page with the stress and strength it compares.
void CRtf_Lito_Ausgabe::WriteWallCrackVerdict(double kztUsed) {
    const CRissBem& r = m_pData->m_rissBem;
    // The effective tensile strength in the units of the restraint stress (10 kN/m²).
    const double fctm = ConcreteValue("fctm");
    const double strength = kztUsed * fctm * 100;
    EmptyParagraph();
    if (strength > r.erg.SigmaCtd) {
        KeptParagraph(
            F("Da die Zugspannung in der Wand mit vorh. σ{\\sub ct,d} = %.1lf kN/m² kleiner ist als "
              "die wirksame",
              {r.erg.SigmaCtd * 10}));
        KeptParagraph(F("Betonzugfestigkeit f{\\sub cteff}\t= %.1lf kN/m² zu diesem Zeitpunkt, sind rechnerisch keine "
                        "Risse zu",
                        {strength * 10}));
        Paragraph(0, T("erwarten. Daher ist dieser Nachweis für die Bauweise zur Vermeidung von Trennrissen geeignet."));
    } else {
        KeptParagraph(
            F("Da die Zugspannung in der Wand mit vorh. σ{\\sub ct,d} = %.1lf kN/m² größer ist als "
              "die wirksame",
              {r.erg.SigmaCtd * 10}));
        KeptParagraph(F("Betonzugfestigkeit f{\\sub cteff}\t= %.1lf kN/m² zu diesem Zeitpunkt, sind rechnerisch Risse "
                        "zu erwarten.",
                        {strength * 10}));
        Paragraph(0, F("Es ist daher eine Bewehrung zur Begrenzung der Rissbreite erforderlich (%s).",
                       {Clause("DIN 1045-1 11.2.2", "EN 1992-1-1 7.3.2")}));
        EmptyParagraph();
        // The longest length below the actual one at which the stress stays below the strength.
        if (r.erg.MinWandLaenge > 0) {
            KeptParagraph(
                F("Bis zu einer Wandlänge von L = %.2lf m wäre die Zugspannung in der Wand kleiner als die "
                  "wirksame",
                  {r.erg.MinWandLaenge}));
            Paragraph(0, T("Betonzugfestigkeit. Dann wäre dieser Nachweis für die Bauweise zur Vermeidung von "
                           "Trennrissen geeignet."));
        }
    }
}

void CRtf_Lito_Ausgabe::WriteDesign() {
    const CRissBem& r = m_pData->m_rissBem;
    Paragraph(-3, T("Bemessung und Nachweise"));
    const char* faces = r.ein.Bauteil != 0  ? "As je m Wandbreite, jeweils innen und aussen"
                        : r.ein.ZugArt == 0 ? "As je m Plattenbreite, jeweils unten und oben"
                        : r.ein.ZugArt == 1 ? "As je m Plattenbreite, unten"
                                            : "As je m Plattenbreite, oben";
    if (!(r.erg.erfAs > 0)) {
        // No tension to carry: no bars, spacing, stress or crack to show; the
        // statement stays with the heading it answers.
        KeptParagraph(T(faces));
        KeptParagraph("");
        Paragraph(0, T("Rechnerisch ist keine Bewehrung zur Begrenzung der Rissbreite erforderlich."));
        return;
    }
    Paragraph(0, T(faces));
    EmptyParagraph();
    WriteDesignTable();
    WriteDesignVerdicts();
}

// Reads the crack design m_rissBem and the switches of its rows; writes the
// table of its values, each cell kept with what follows.
void CRtf_Lito_Ausgabe::WriteDesignTable() {
    const CRissBem& r = m_pData->m_rissBem;
    // The table and the verdicts below it stand on one page: every cell is
    // kept with what follows, down to the last verdict.
    auto cell = [this](const std::string& text) { Text("\\keepn " + text); };
    Table({5.0, 5.0, 5.0});
    if (r.aus.num_As) {
        cell(F("\\ql erf.As\t= %.2lf     [cm²/m]", {r.erg.erfAs}));
        cell(F("\\ql gew. s\t= %.1lf\t    [cm]", {r.erg.AsAbst}));
        cell(F("\\ql vorh. As = %.2lf [cm²/m]", {r.erg.vorhAs}));
    }
    if (r.aus.num_GrenzD) {
        cell(F("\\ql σ{\\sub s}\t= %.2lf   [N/mm²]", {r.erg.vorhSigmaS}));
        // The limiting diameter belongs to the check without calculating the
        // crack width (DIN 1045-1 11.2.3); EN 1992-1-1 with its recommended
        // values calculates the width directly (7.3.4) and shows none.
        if (CRissBem::CrackSpacingRuleOf(m_pData->m_nNorm) != CRissBem::CrackSpacingRule::En1992_1_1)
            cell(F("\\ql d{\\sub s}*\t= %.0lf\t    [mm]", {r.erg.dsStern}));
        cell(F("\\ql d{\\sub s,vorh.}\t = %.0lf\t [mm]", {static_cast<double>(r.BarDiameter_mm())}));
        if (CRissBem::CrackSpacingRuleOf(m_pData->m_nNorm) == CRissBem::CrackSpacingRule::En1992_1_1) cell("");
        // The bound of the strain difference, 0.6 sigma_s/E_s (DIN 1045-1
        // (137), EN 1992-1-1 (7.9)), beside the difference taken.
        cell(F("\\ql 0.6*σ{\\sub s}/E{\\sub s}\t= %.5lf [-]", {r.erg.zulDeltaEps}));
        cell(F("\\ql  ε{\\sub sm}-ε{\\sub cm}\t= %.5lf [-]", {r.erg.vorhDeltaEps}));
        cell("");
    }
    if (r.aus.num_Rissabstand) {
        if (CRissBem::CrackSpacingRuleOf(m_pData->m_nNorm) == CRissBem::CrackSpacingRule::En1992_1_1) {
            // EN 1992-1-1 (7.11) gives the spacing itself, with no bound by the stress.
            cell(F("\\ql s{\\sub r,max}\t= %.0lf\t    [mm]", {r.erg.vorhRissAbst}));
            cell(F("\\ql c\t= %.1lf\t    [mm]", {r.ein.deckung.GetValue() - r.BarDiameter_mm() / 2.0}));
        } else {
            cell(F("\\ql s{\\sub r,max}\t= %.0lf\t    [mm]", {r.erg.zulRissAbst}));
            cell(F("\\ql s{\\sub r,vorh}\t= %.0lf\t    [mm]", {r.erg.vorhRissAbst}));
        }
        cell("");
    }
    if (r.aus.num_wk) {
        cell(F("\\ql wk{\\sub rechn.}\t= %.2lf\t    [mm]", {r.erg.vorhRiss}));
        cell(F("\\ql wk{\\sub gew.}\t= %.2lf\t    [mm]", {r.ein.wk.GetValue()}));
        cell(F("\\ql wk{\\sub zul.}\t = %.2lf\t [mm]", {r.ein.zulwk.GetValue()}));
    }
    EndTable();
}

// Reads the crack design m_rissBem; writes what each check demands beside
// what the section holds, the verdicts and the overall verdict.
void CRtf_Lito_Ausgabe::WriteDesignVerdicts() {
    const CRissBem& r = m_pData->m_rissBem;
    const bool asOk = r.ReinforcementSuffices(), wkOk = r.CrackWidthHolds(), barsFit = r.BarsFit();
    KeptParagraph("");
    KeptParagraph(F(asOk ? "erf. A{\\sub s} = %.2lf cm²/m ≤ vorh. A{\\sub s} = %.2lf cm²/m: erfüllt"
                         : "\\cf6 erf. A{\\sub s} = %.2lf cm²/m > vorh. A{\\sub s} = %.2lf cm²/m: nicht erfüllt",
                    {r.erg.erfAs, r.erg.vorhAs}));
    KeptParagraph(F(wkOk ? "w{\\sub k,rechn.} = %.2lf mm ≤ w{\\sub k,zul.} = %.2lf mm: erfüllt"
                         : "\\cf6 w{\\sub k,rechn.} = %.2lf mm > w{\\sub k,zul.} = %.2lf mm: nicht erfüllt",
                    {r.erg.vorhRiss, r.ein.zulwk.GetValue()}));
    // The clear spacing of the chosen bars at the spacing the design needs
    // (EN 1992-1-1 8.2 (2), k1 = 1, k2 = 5 mm, or DIN 1045-1 12.2, the largest
    // aggregate assumed).
    const double ds = r.BarDiameter_mm();
    const std::vector<FormatArg> spacing = {r.erg.AsAbst * 10, ds, r.erg.aLicht, ds, CRissBem::kMaxAggregate_mm,
                                            r.erg.aLichtMin};
    KeptParagraph(F(barsFit ? "lichter Stababstand a = s - d{\\sub s} = %.0lf - %.0lf = %.0lf mm ≥ min a = "
                              "max(%.0lf; d{\\sub g} + 5 = %.0lf + 5; 20) = %.0lf mm: erfüllt"
                            : "\\cf6 lichter Stababstand a = s - d{\\sub s} = %.0lf - %.0lf = %.0lf mm < min a = "
                              "max(%.0lf; d{\\sub g} + 5 = %.0lf + 5; 20) = %.0lf mm: nicht erfüllt",
                    spacing));
    KeptParagraph(F("(%s, Größtkorn d{\\sub g} = %.0lf mm angenommen)",
                    {std::string(CRissBem::BarSpacingClause(m_pData->m_nNorm)), CRissBem::kMaxAggregate_mm}));
    if (!barsFit)
        KeptParagraph(F("\\cf6 Der gewählte Durchmesser d{\\sub s} = %.0lf mm passt nicht in den erforderlichen "
                        "Abstand; ein größerer Durchmesser ist zu wählen.",
                        {ds}));
    Paragraph(0, T(asOk && wkOk && barsFit ? "\\b Nachweis erfüllt" : "\\cf6 \\b Nachweis nicht erfüllt"));
}
