/*
 * Writes a finished stairs calculation as an RTF report. Write opens the draft, emits the basics,
 * materials, methods, one section per flight and landing and the closing lists, then closes the
 * file; the helpers append to the same output, so their call order is the order of the document.
 * Tables are streamed cell by cell between table() and endTable(). The sections rely on the result
 * pointer, picture folder and sketch object that Write sets up first. A failed step is remembered
 * in m_failed and turned into a failure once the file is closed.
 */
#include "stovcalc/StovReport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "frame/ReportDraft.h"
#include "frame/SketchFileName.h"
#include "stovcalc/FireTables.h"
#include "stovcalc/StovInput.h"
#include "stovcalc/StovText.h"
#include "winsys/paths.h"

namespace stovcalc {
namespace {

namespace fs = std::filesystem;

// Width of the sketch pictures in the report (cm); the height follows.
constexpr double kBildBreite = 16.0;

// A code outside the four cases is printed as a question mark, so the basics table still gets its
// cell.
std::string normName(DesignCode norm) {
    switch (norm) {
    case DesignCode::Ec2:
        return "EN 1992-1-1 (EC2)";
    case DesignCode::Ec2De:
        return "DIN EN 1992-1-1 mit DIN EN 1992-1-1/NA (EC2 NA (DE))";
    case DesignCode::Din1045_1:
        return "DIN 1045-1";
    case DesignCode::Sia262:
        return "SIA 262:2003";
    default:
        return "?";
    }
}

// The SIA 262 clause sits in the default branch, so a code outside the three named cases gets it
// too.
std::string shearClause(DesignCode norm) {
    switch (norm) {
    case DesignCode::Ec2:
        return "EN 1992-1-1, 6.2.2 (1) (6.2a/b) für V_Rd,c, 6.2.3 (6.8) und (6.9) für V_Rd,s und V_Rd,max";
    case DesignCode::Ec2De:
        // The quoted lever arm in numbers: h = 200 mm and d = 175 mm give c_v,l = 25 mm, so z =
        // min(157.5; max(120; 125)) = 125 mm.
        return "DIN EN 1992-1-1 mit NA, 6.2.2 (1) (6.2a/b) für V_Rd,c, 6.2.3 (6.8), (6.9) und (6.7aDE); "
               "z = min(0,9 d; max(d − c_v,l − 30 mm; d − 2 c_v,l)) nach NA 6.2.3 (1) mit c_v,l = h − d "
               "(Achsabstand der Druckbewehrung, der Stabdurchmesser ist nicht Teil der Eingabe)";
    case DesignCode::Din1045_1:
        return "DIN 1045-1, 10.3.3 (70) für V_Rd,ct, 10.3.4 (74) bis (76) für V_Rd,sy und V_Rd,max";
    default:
        return "SIA 262:2003, 4.3.3.2 (37), (38) für V_Rd, 4.3.3.3 (43) für die Bügel";
    }
}

}  // namespace

// Null selects the library's own output object. An output passed in is kept by pointer and has to
// stay alive for as long as the report writes.
StovReport::StovReport(CRtfOutput* output) : m_out(output ? output : &CRtfOutput::Library()) {}

// Member names and other typed text pass through here before they reach a paragraph or cell.
// Paragraph text may carry RTF control words, as the colour switch in verdict shows, and typed
// text must not be taken for one.
std::string StovReport::Escape(const std::string& text) { return ReportTypedText(text); }

std::string StovReport::PictureFile(const std::string& folder, const std::string& pattern, const std::string& prefix,
                                    const std::string& part) {
    // Patterns and names come from the document: only a plain file name in
    // the folder is made, the member's part made as the module makes it
    // for the pictures it writes beside the position, in the place of the
    // last "*" (one in the position's name is a character of it).
    const std::size_t star = pattern.rfind('*');
    // An empty result means that there is no usable file name; pictures() then prints a note in
    // place of the picture.
    if (pattern.empty() || star == std::string::npos) return "";
    // With the pattern "Haus*1_*2D.emf", the prefix "ls" and a part that comes out as "EG", the
    // name is "Haus*1_lsEG2D.emf": the first star stays as it is.
    const std::string file = pattern.substr(0, star) + prefix + SketchFileNamePart(part) + pattern.substr(star + 1);
    // Tests the assembled name rather than the part alone, because a separator or drive colon can
    // just as well come from the pattern. The names "." and ".." contain none of these characters
    // but stand for directories, so they are compared separately.
    if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos || file.find(':') != std::string::npos ||
        file == "." || file == "..")
        return "";
    return win::JoinPath(folder, file);
}

// The level is the writer's paragraph level: -2 is used for the report title, -3 for a section and
// -4 for a part of a section, while text() uses 0.
void StovReport::heading(int level, const std::string& t) { m_out->Paragraph(level, t); }

void StovReport::text(const std::string& t) { m_out->Paragraph(0, t); }

// Cells carry no row marker, so each row after the head must write exactly as many cells as there
// are widths. A cell left out under a condition would shift the ones after it, which is why the
// tables write "-" where a value is missing. HeaderRows is set back to 0 so that the following
// cells belong to the body.
void StovReport::table(const std::vector<double>& widths, const std::vector<std::string>& head) {
    m_out->BeginTable(static_cast<int>(widths.size()), widths.data());
    m_out->HeaderRows(1);
    for (const std::string& h : head) m_out->TextCell(h);
    m_out->HeaderRows(0);
}

void StovReport::cell(const std::string& t) { m_out->TextCell(t); }

// The decimals become part of the format text: 3 decimals give "@3".
void StovReport::number(double value, int decimals) {
    m_out->NumberCell("@" + std::to_string(decimals), value);
}

// A failure here does not stop the report; it is remembered, and Write returns false after closing
// the file.
void StovReport::endTable() {
    if (!m_out->EndTable()) m_failed = true;
}

// Returns false with m_failure set when the document could not be written. Checks that the stairs
// do not satisfy are content of the report and do not make it fail.
bool StovReport::Write(QVDOMHANDLE doc, const ReportDraft& draft, const StovResult& r) {
    // Borrowed for the duration of the call: the section methods read the result through this
    // pointer, so r has to outlive them.
    m_r = &r;
    m_failed = false;
    // Together with m_failed this is reset so that a second Write on the same object does not
    // inherit the first one's failure.
    m_failure.clear();
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    auto fail = [&] {
        // A full disk names itself, as it does for the position's save.
        m_failure = ReportNoRoomMessage(win::ToNativePath(draft.Target()));
        // No message about room means that the cause was something else, so the general text
        // naming the target is used.
        if (m_failure.empty())
            m_failure = TrF("Das Ausgabedokument %s konnte nicht geschrieben werden.", win::ToNativePath(draft.Target()));
        return false;
    };
    if (!root || !draft.IsValid()) return fail();
    // The pictures are drawn into the draft's work folder.
    m_folder = fs::path(draft.WorkFile("skizzen")).parent_path().string();
    // Made anew on each call, so the sketches are drawn from this result's position and not from
    // that of an earlier report.
    m_sketches = std::make_unique<StovSketchPictures>(r.position);

    const ReportHeader header = PositionReportHeader(doc, Tr("Treppen (Podeste und Läufe)"), "STOV");
    // The output file is set before Open, whose own first argument stays empty.
    m_out->SetOutputFile(draft.Path());
    // The last early return: once the file is open, later failures only set m_failed, so control
    // reaches Close below.
    if (!m_out->Open("", 0, 0, header.startPage, header.block)) return fail();

    // The variable table the frame stored for this output goes in first.
    if (!InsertStoredVariableTable(*m_out, doc, draft, "vardef.rtf")) m_failed = true;
    const QVDOMHANDLE files = QVDOM_FindFirstChild(root, "rtfFiles");

    heading(-2, Tr("Treppenberechnung"));
    basics();
    // The section on the combination code's factors appears only if the document holds data for
    // it; its absence is no failure.
    if (QVDOM_GetBinDataLength(files, "lastueberlagerung_gammaPsi") > 0) {
        const std::string protocol = draft.WorkFile("gammapsi.rtf");
        heading(-3, Tr("Teilsicherheits- und Kombinationsbeiwerte der Lastkombinationsnorm"));
        // The file is inserted only after it has been unpacked into the work folder. If either
        // step fails, the remaining sections are still written, but the report counts as failed.
        if (!QVDOM_LoadFileFromAttr(files, "lastueberlagerung_gammaPsi", protocol) ||
            !m_out->InsertRtfFile(protocol, "", 10, 0))
            m_failed = true;
    }
    materials();
    methods();
    // The members' parts of the picture names, as the module made them.
    std::vector<std::string> names;
    // The parts are made from the whole list of names in one call and in position order, so that
    // flightParts[i] belongs to flight i.
    for (const Flight& f : r.position.flights) names.push_back(f.name);
    const std::vector<std::string> flightParts = SketchFileNameParts(names);
    // Emptied so that the landings' parts are made from landing names alone and their indices
    // start at 0 again.
    names.clear();
    for (const Landing& l : r.position.landings) names.push_back(l.name);
    const std::vector<std::string> landingParts = SketchFileNameParts(names);
    // Result, input and name part are matched by index alone. The calculation must therefore
    // deliver its flights in the order of the position and no more of them than it has; the same
    // holds for the landings below.
    for (std::size_t i = 0; i < r.flights.size(); ++i) flight(r.flights[i], r.position.flights[i], flightParts[i]);
    for (std::size_t j = 0; j < r.landings.size(); ++j)
        landing(r.landings[j], r.position.landings[j], landingParts[j]);
    closing();

    // Close stands first in the condition so that it runs even when an earlier step has failed;
    // the other way round, a failed report would leave the file open.
    if (!m_out->Close(0) || m_failed) return fail();
    return true;
}

void StovReport::basics() {
    const StovResult& r = *m_r;
    const LoadFactors& f = r.factors;
    heading(-3, Tr("Berechnungsgrundlagen"));
    table({7.0, 9.0}, {Tr("Größe"), Tr("Wert")});
    cell(Tr("Bemessungsnorm"));
    cell(normName(r.position.Code()));
    cell(Tr("Lastkombinationsnorm"));
    cell(f.code);
    cell(Tr("Kategorie der Nutzlast"));
    cell(Escape(f.category));
    endTable();
    text(Tr("Die Eingabe nennt keine Nutzungskategorie; die Nutzlast wird als Kategorie A (Wohn- und "
            "Aufenthaltsräume) kombiniert."));
    table({4.0, 2.4, 2.4, 2.4, 2.4, 2.4}, {"", "γ_G,sup", "γ_G,inf", "γ_Q", "ψ_0", "ψ_1"});
    cell(Tr("Beiwerte"));
    number(f.gammaGsup);
    number(f.gammaGinf);
    number(f.gammaQ);
    number(f.psi0);
    number(f.psi1);
    endTable();
    // ψ_2 stands below the table, whose six columns are taken by the label and the five factors
    // before it.
    text(TrF("ψ_2 = %.2f", f.psi2));
    table({3.0, 6.0, 3.5, 3.5}, {Tr("Kombination"), Tr("Regel"), Tr("Faktor G"), Tr("Faktor Q")});
    // The three lists share one table in this order, and the kind in the first column tells their
    // rows apart.
    for (const std::vector<Combination>* list : {&f.ultimate, &f.quasiPermanent, &f.fire})
        for (const Combination& c : *list) {
            cell(c.kind);
            cell(Escape(c.rule));
            number(c.fG);
            number(c.fQ);
        }
    endTable();
    text(Tr("Je Größe ist die betragsgrößte Kombination ihrer Art maßgebend; die Nutzlast wirkt auf der ganzen "
            "Länge des Bauteils (Einfeldsysteme, EN 1992-1-1 5.1.3 (1))."));
    cracksInput();
}

// Prints the crack settings only for a group of members that really uses them, and leaves out the
// whole part when neither group does.
void StovReport::cracksInput() {
    const Position& p = m_r->position;
    bool flights = false, landings = false;
    for (const Flight& f : p.flights) flights = flights || f.risse;
    for (const Landing& l : p.landings) landings = landings || l.risse;
    // Two conditions must meet: at least one flight asks for the check, and the crack input names
    // load or restraint. A flight with risse set but both switches off gives no row.
    flights = flights && (p.risseLauf.last || p.risseLauf.zwang);
    landings = landings && (p.rissePode.last || p.rissePode.zwang);
    if (!flights && !landings) return;
    heading(-4, Tr("Eingabe der Rissnachweise"));
    table({3.0, 1.6, 1.6, 2.2, 1.6, 2.0, 2.6, 1.8},
          {Tr("Bauteile"), Tr("Last"), Tr("Zwang"), IsSia262(p.Code()) ? Tr("Anforderung") : "w_k [mm]",
           "ds [mm]", "f_ct,eff", Tr("Zwangart"), Tr("Hydratation")});
    auto row = [&](const std::string& what, const Cracks& c) {
        static const char* const kSia[] = {"normal", "erhöht", "hoch"};
        static const char* const kWk[] = {"0.2", "0.3", "0.4"};
        // The stored class is an index into the two three-entry lists, so it is clamped first: a
        // stored 5 is shown as the last entry, "hoch" or 0.4.
        const int w = std::clamp(c.rissweite, 0, 2);
        cell(what);
        cell(c.last ? Tr("ja") : Tr("nein"));
        cell(c.zwang ? Tr("ja") : Tr("nein"));
        cell(IsSia262(p.Code()) ? Tr(kSia[w]) : std::string(kWk[w]));
        number(c.ds_mm, 1);
        // A value of 0 means that none was given, and the report then names f_ctm instead of
        // printing a zero.
        if (c.fcteff > 0.0)
            number(c.fcteff);
        else
            cell("f_ctm");
        cell(c.kc == 1 ? Tr("zentrischer Zwang") : Tr("Biegezwang"));
        cell(c.hydratation ? Tr("ja") : Tr("nein"));
    };
    if (flights) row(Tr("Läufe"), p.risseLauf);
    if (landings) row(Tr("Podeste"), p.rissePode);
    endTable();
}

// Each kind of member has its own concrete and steel, hence one row each; a kind without results
// gets no row, as its material would describe nothing in the report.
void StovReport::materials() {
    const StovResult& r = *m_r;
    heading(-3, Tr("Baustoffe"));
    table({3.0, 3.0, 2.0, 2.0, 2.0, 2.0, 2.0}, {Tr("Bauteile"), Tr("Beton"), "f_ck", "f_ctm", "γ_c", "f_yk", "γ_s"});
    auto row = [&](const std::string& what, const Material& m) {
        cell(what);
        cell(Escape(m.beton + " / " + m.stahl));
        number(m.fck, 1);
        number(m.fctm, 2);
        number(m.gammaC, 2);
        number(m.fyk, 0);
        number(m.gammaS, 2);
    };
    if (!r.flights.empty()) row(Tr("Läufe"), r.matLauf);
    if (!r.landings.empty()) row(Tr("Podeste"), r.matPode);
    endTable();
    text(Tr("Festigkeiten in N/mm². Wichte des Stahlbetons 25 kN/m³ (EN 1991-1-1, Tabelle A.1)."));
}

// Describes only the procedures this report makes use of: the paragraphs depend on which kinds of
// members have results and on the design code.
void StovReport::methods() {
    const DesignCode norm = m_r->position.Code();
    heading(-3, Tr("Verfahren"));
    bool two = false, three = false;
    // The conditional picks one of the two flags and the assignment sets it, so after the loop
    // each tells whether at least one landing of its kind exists.
    for (const LandingResult& l : m_r->landings) (l.plate ? three : two) = true;
    if (!m_r->flights.empty())
        text(Tr("Läufe: Einfeldträger je 1 m Breite über die Grundrissprojektion der Gesamtlänge, Biegesteifigkeit "
                "konstant, Normalkraft im geneigten Teil vernachlässigt. Einspanngrad η als Drehfeder c = η/(1 − η) · "
                "2EI/l (η = 0 gelenkig, η = 1 voll eingespannt; bei beidseits gleichem η ist das Einspannmoment das "
                "η-fache der Volleinspannung). Eigengewicht 25 kN/m³: Podestteile mit h, geneigter Teil mit der "
                "lotrechten Dicke h/cos α und einer halben Steigung. Belag und Nutzlast je Teil, in der "
                "Grundrissprojektion, nicht auf den unbelasteten Längen an den Enden. Lauflasten: die Auflagerkraft "
                "des genannten früheren Laufs oder die gegebene Linienlast, über ihre Länge verteilt; ohne Länge als "
                "Linienlast quer zum Streifen an ihrem Abstand."));
    if (two)
        text(Tr("Zweiseitig gelagerte Podeste: einachsig gespannter gelenkiger Streifen der Länge l. Ohne Lauf: "
                "Eigengewicht, Belag und Nutzlast. Mit Lauf: zusätzlich die Randlasten über die Treppenbreite; der "
                "Randstreifen der Breite b_R = min(b; 1,00 m) trägt sie."));
    if (three)
        text(Tr("Dreiseitig gelagerte Podeste: Platte, links, rechts und hinten gelenkig gelagert, am Rand der Läufe "
                "frei; Plattengleichung D∇⁴w = p als einfache Reihe nach Lévy (Timoshenko/Woinowsky-Krieger, Theory of "
                "Plates and Shells, §§ 30 und 45) mit 250 Gliedern, Querdehnzahl ν = 0,2 (EN 1992-1-1, 3.1.3 (4)). "
                "Randlasten als Linienlasten am freien Rand. Maßgebend: m_x am freien Rand, m_x in der Mittellinie "
                "y = b/2, m_y in der ganzen Platte (jeweils der größte Wert), die Drillmomente an den beiden gestützten "
                "Ecken. Auflagerkräfte: Kirchhoffsche Ersatzquerkräfte, größter Wert je Rand; die Eckkräfte 2·m_xy "
                "werden nicht ausgewiesen."));
    text(Tr("Biegebemessung je Stelle am Streifen 100 cm × h mit der statischen Höhe d durch den "
            "Plattenstreifen des Bemessungskerns (Spannungs-Dehnungs-Linien der Norm, ohne Betonzugfestigkeit). "
            "As1 liegt auf der Zugseite, As2 auf der Druckseite; Drillbewehrung je oben und unten."));
    text(TrF("Mindestbewehrung (Duktilität): %s.", MinimumReinforcementClause(norm)));
    text(TrF("Querkraft: %s. An den Auflagern wirkt die halbe Feldbewehrung als Längsbewehrung (EN 1992-1-1 "
             "9.3.1.2 (1), DIN 1045-1 13.3.2 (1)), an Einspannungen die obere Bewehrung; V_Ed ist die "
             "Auflagerkraft.",
             shearClause(norm)));
    // Under SIA 262 the crack check rests on the steel stress, so the paragraph on limiting
    // diameters would not apply.
    if (IsSia262(norm)) {
        text(Tr("Risse: Stahlspannung σs im gerissenen Querschnitt unter der quasi-ständigen Einwirkung (SIA 262 "
                "4.4.2)."));
    } else {
        text(TrF("Risse ohne direkte Berechnung: σs im gerissenen Querschnitt unter der quasi-ständigen "
                 "Einwirkung, Grenzdurchmesser ds* nach %s, modifiziert für das Bauteil. Zwang: Mindestbewehrung "
                 "As = kc k f_ct,eff A_ct / σs (EN 1992-1-1 (7.1), DIN 1045-1 (127)) je Seite für den geschätzten "
                 "Stabdurchmesser; bei Hydratation wird f_ct,eff halbiert.",
                 LimitDiameterTable(norm)));
    }
    // The fire paragraph exists for EC2 and DIN 1045-1; under another code none is written.
    if (IsEc2(norm))
        text(Tr("Brandschutz: EN 1992-1-2, 5.7.2, Tabelle 5.8 (einachsig gespannte Platte; dreiseitig gelagerte "
                "Platten gelten als einachsig gespannt), Ausnutzung σs,fi/fyk nach 5.2 (5) (5.2), kritische "
                "Temperatur nach Bild 5.1 Kurve 1, Achsabstand a + Δa mit Δa = 0,1 (500 − θcr) mm nach 5.2 (7), nicht unter 10 mm (kleinster "
                "Achsabstand der Tabelle)."));
    else if (IsDin1045_1(norm))
        text(Tr("Brandschutz: DIN 4102-4, Tabelle 10 (Stahlbetonplatten, statisch bestimmt gelagert): "
                "Mindestdicke und Mindestachsabstand."));
}

// Area and line loads share the g and q columns, so the unit in the last column is what tells them
// apart.
void StovReport::loads(const std::vector<LoadRow>& rows) {
    table({6.6, 1.8, 1.8, 2.1, 2.1, 1.6}, {Tr("Last"), "x_a [m]", "x_e [m]", "g", "q", Tr("Einheit")});
    for (const LoadRow& l : rows) {
        cell(Escape(l.what));
        number(l.x0);
        number(l.x1);
        number(l.g);
        number(l.q);
        cell(l.line ? "kN/m" : "kN/m²");
    }
    endTable();
}

// Writes one row per place and then three verdicts for each: provided against required
// reinforcement, the compression zone, and the upper limit of reinforcement. Nothing is filtered
// here; the caller chooses the places.
void StovReport::placesTable(const std::vector<const Place*>& places, double asMin) {
    table({3.4, 1.7, 1.7, 1.7, 1.7, 1.7, 1.7, 2.2},
          {Tr("Stelle"), "M_g", "M_q", "M_Ed", "M_perm", "As1", "As2", Tr("As vorh.")});
    for (const Place* p : places) {
        cell(p->label);
        number(p->mG);
        number(p->mQ);
        number(p->mEd);
        number(p->mPerm);
        number(p->bending.as1);
        number(p->bending.as2);
        number(p->asProv);
    }
    endTable();
    text(TrF("Momente in kNm/m, Bewehrung in cm²/m. Mindestbewehrung As,min = %.2f cm²/m. As vorh.: die gewählte "
             "Bewehrung, sonst max(As1; As,min; As,Zwang); sie gilt für Querkraft, Risse und Brand.",
             asMin));
    // Needed twice below, for the clause on the compression zone and for the one on the largest
    // reinforcement. A code outside the three named ones gets both clauses of the latter.
    const DesignCode norm = m_r->position.Code();
    // The clause of A_s,max the position's code gives: EN 1992-1-1 9.2.1.1 (3)
    // under EC2 (the German annex's own paragraph under it), DIN 1045-1 13.1.1.
    const char* asMaxClause = norm == DesignCode::Ec2     ? "EN 1992-1-1, 9.2.1.1 (3)"
                              : norm == DesignCode::Ec2De ? "DIN EN 1992-1-1/NA, 9.2.1.1 (3)"
                              : norm == DesignCode::Din1045_1 ? "DIN 1045-1, 13.1.1"
                                                              : "EN 1992-1-1, 9.2.1.1 (3); DIN 1045-1, 13.1.1";
    text(TrF("Druckzone ohne Druckbewehrung: μ_Ed = |M_Ed| / (b d² f_cd) ≤ μ_Ed,lim = α_R ξ_lim (1 − k_a ξ_lim) "
             "(Parabel-Rechteck-Diagramm), %s. A_s1 + A_s2 ≤ A_s,max = 0,04 A_c (%s).",
             CompressionZoneClause(norm), asMaxClause));
    for (const Place* p : places) {
        // The tolerance is half of the last printed decimal. With 5.234 required and 5.230
        // provided both print as 5.23, and without it the line would read 5.23 > 5.23 and count as
        // not satisfied.
        const bool ok = p->bending.as1 <= p->asProv + 0.005;
        verdict(ok, TrF("%s: erf. As1 = %.2f cm²/m %s vorh. As = %.2f cm²/m", p->label, p->bending.as1,
                        ok ? "≤" : ">", p->asProv));
        const CompressionZone& z = p->bending.zone;
        // A negative xi is a marker, not a depth: the text then says that x/d exceeds 1 and gives
        // only the limit.
        const std::string xi = z.xi >= 0.0 ? TrF("x/d = %.2f %s %.2f", z.xi, z.ok ? "≤" : ">", z.xiLim)
                                           : TrF("x/d > 1, Grenze %.2f", z.xiLim);
        verdict(z.ok, TrF("%s: Druckzone: μ_Ed = %.3f %s μ_Ed,lim = %.3f (%s, f_cd = %.2f N/mm²)", p->label, z.mu,
                          z.ok ? "≤" : ">", z.muLim, xi, z.fcd));
        // AsTotal counts the provided reinforcement twice for twisting: 5 cm²/m per face gives 10.
        // Elsewhere 5 provided and an as2 of 1 give 6. The tolerance is the same as for the
        // required reinforcement.
        const bool maxOk = p->AsTotal() <= p->asMax + 0.005;
        verdict(maxOk, TrF("%s: A_s1 + A_s2 = %.2f %s A_s,max = %.2f cm²/m", p->label, p->AsTotal(),
                           maxOk ? "≤" : ">", p->asMax));
    }
}

// A failed check is set in entry 6 of the RTF colour table by the leading control word. The text
// is passed on unescaped, so callers must not put raw typed text into it.
void StovReport::verdict(bool ok, const std::string& what) {
    text((ok ? std::string() : std::string("\\cf6 ")) + what + ": " + Tr(ok ? "erfüllt" : "nicht erfüllt"));
}

// The third outcome beside satisfied and not satisfied, for checks that could not be carried out.
// It has the colour of a failed check, so a gap in the proof stands out in the same way.
void StovReport::notProven(const std::string& what) { text("\\cf6 " + what + ": " + Tr("nicht nachgewiesen")); }

// Writes the table first and then the statements per support, so that the sentences do not
// interrupt the rows.
void StovReport::shearTable(const std::vector<const ShearPoint*>& shears) {
    table({3.4, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0}, {Tr("Auflager"), "V_Ed", "V_Rd,c", "V_Rd,max", "a_sw", "V_Rd,s", "cot θ"});
    for (const ShearPoint* s : shears) {
        cell(s->label);
        number(s->shear.ved);
        number(s->shear.vrd1);
        number(s->shear.vrd2);
        number(s->shear.asw);
        // V_Rd,s belongs to the stirrups, so without required shear reinforcement the cell holds a
        // dash, which keeps the row at seven cells.
        if (s->shear.asw > 0.0)
            number(s->shear.vrd3);
        else
            cell("-");
        number(s->shear.cot);
    }
    endTable();
    text(Tr("Querkräfte in kN/m, a_sw in cm²/m². V_Rd,s nur, wo Querkraftbewehrung erforderlich ist."));
    for (const ShearPoint* s : shears)
        if (s->shear.ved > s->shear.vrd2 && s->shear.vrd2 > 0.0)
            text(TrF("%s: V_Ed > V_Rd,max, die Druckstrebe trägt nicht.", s->label));
    for (const ShearPoint* s : shears) {
        const Shear& v = s->shear;
        // Needing shear reinforcement is a finding, not a failed check, so this is plain text and
        // not a verdict. Both formats take the same three arguments in the same order; equal
        // values count as not needing any.
        text(TrF(v.ved > v.vrd1 ? "%s: V_Ed = %.2f > V_Rd,c = %.2f kN/m: Querkraftbewehrung erforderlich"
                                : "%s: V_Ed = %.2f ≤ V_Rd,c = %.2f kN/m: keine Querkraftbewehrung erforderlich",
                 s->label, v.ved, v.vrd1));
        const bool ok = !(v.ved > v.vrd2 && v.vrd2 > 0.0);
        verdict(ok, TrF("%s: V_Ed = %.2f %s V_Rd,max = %.2f kN/m", s->label, v.ved, ok ? "≤" : ">", v.vrd2));
    }
}

// Load and restraint are independent checks, and a place may ask for one of them alone. Each table
// is written if at least one place asks for it, and then skips the places that do not.
void StovReport::cracksTable(const std::vector<const Place*>& places) {
    bool last = false, zwang = false;
    for (const Place* p : places) {
        last = last || p->crackLast;
        zwang = zwang || p->crackZwang;
    }
    if (last) crackLoadTable(places);
    if (zwang) restraintTable(places);
}

// The crack width under the quasi-permanent load: the steel stress and the
// limiting diameter of each place that asks for it, then the verdicts.
void StovReport::crackLoadTable(const std::vector<const Place*>& places) {
    text(Tr("Rissbreite unter Last (quasi-ständige Kombination):"));
    table({3.4, 2.2, 2.2, 2.2, 2.2, 2.2}, {Tr("Stelle"), "M_perm", "As", "σs", "ds*", "ds"});
    for (const Place* p : places) {
        if (!p->crackLast) continue;
        cell(p->label);
        number(p->last.mPerm);
        number(p->last.as);
        number(p->last.sigmaS, 1);
        // Beyond the table there is no limiting diameter, so both diameter cells hold a dash,
        // while the steel stress before them is still shown.
        if (p->last.inTable) {
            number(p->last.dsStern, 1);
            number(p->last.ds, 1);
        } else {
            cell("-");
            cell("-");
        }
    }
    endTable();
    // The formula is printed once for the whole table, taken from the first checked place that has
    // one; the break prevents repeating it for each place.
    for (const Place* p : places) {
        if (!p->crackLast) continue;
        if (!p->last.formula.empty()) {
            text(p->last.formula);
            break;
        }
    }
    for (const Place* p : places)
        if (p->crackLast && !p->last.inTable && !IsSia262(m_r->position.Code()))
            text(TrF("%s: σs = %.1f N/mm² liegt jenseits der Tabelle; ds* und ds werden nicht angegeben.",
                     p->label, p->last.sigmaS));
    for (const Place* p : places)
        if (p->crackLast && p->last.raised)
            text(TrF("%s: Die Bewehrung wurde für die Rissbreitenbegrenzung auf As = %.2f cm²/m erhöht.",
                     p->label, p->last.as));
    // The reinforcement the crack width needs beside what the place has:
    // a chosen reinforcement must hold it, a designed one is raised to it.
    for (const Place* p : places) {
        if (!p->crackLast || !p->last.ok) continue;
        // Without a limiting diameter the crack width cannot be judged, so the place counts as not
        // proven. SIA 262 is exempt because its check goes by the steel stress and not by this
        // table.
        if (!p->last.inTable && !IsSia262(m_r->position.Code())) {
            notProven(TrF("%s: Rissbreite", p->label));
            continue;
        }
        // With 5 cm²/m provided and 6 needed, a chosen reinforcement stays at 5 and the check
        // fails. A designed one is taken as max(5; 6) = 6 and holds, matching the note above that
        // it was raised.
        const double vorh = p->chosen ? p->asProv : std::max(p->asProv, p->last.as);
        const bool ok = p->last.as <= vorh + 0.005;
        verdict(ok, TrF("%s: Rissbreite: erf. As = %.2f cm²/m %s vorh. As = %.2f cm²/m", p->label, p->last.as,
                        ok ? "≤" : ">", vorh));
    }
}

// The minimum reinforcement for restraint, per face, of each place that
// asks for it, then the verdicts.
void StovReport::restraintTable(const std::vector<const Place*>& places) {
    text(Tr("Mindestbewehrung für Zwang je Seite:"));
    table({3.4, 2.6, 1.3, 1.3, 1.6, 1.6, 1.6, 1.6, 1.6},
          {Tr("Stelle"), Tr("Typ"), "kc", "k", "f_ct,eff", "ds", "ds*", "σs", "As"});
    for (const Place* p : places) {
        if (!p->crackZwang) continue;
        const CrackRestraint& z = p->zwang;
        cell(p->label);
        cell(z.typ);
        number(z.kc);
        number(z.k);
        number(z.fcteff);
        number(z.ds, 1);
        // The three values after the diameter hang on the table lookup, so they are replaced
        // together and the row keeps its nine cells.
        if (z.inTable) {
            number(z.dsStern, 1);
            number(z.sigmaS, 1);
            number(z.asz);
        } else {
            cell("-");
            cell("-");
            cell("-");
        }
    }
    endTable();
    for (const Place* p : places)
        if (p->crackZwang && !p->zwang.inTable)
            text(TrF("%s: Für ds = %.1f mm liegt ds* jenseits der Tabelle (oder es ist kein Durchmesser "
                     "geschätzt); die Zwangbewehrung wird nicht angegeben.",
                     p->label, p->zwang.ds));
    // The restraint reinforcement beside what the place has: it raises a
    // designed reinforcement, a chosen one must hold it.
    for (const Place* p : places) {
        if (!p->crackZwang) continue;
        // Without a table value no restraint reinforcement exists to compare with, so the place is
        // reported as not proven and the comparison is skipped.
        if (!p->zwang.inTable) {
            notProven(TrF("%s: Zwang", p->label));
            continue;
        }
        // No maximum is taken here, unlike for the crack width under load: for a designed place
        // asProv already includes the restraint reinforcement, and a chosen one has to hold it by
        // itself.
        const bool ok = p->zwang.asz <= p->asProv + 0.005;
        verdict(ok, TrF("%s: Zwang: erf. As = %.2f cm²/m je Seite %s vorh. As = %.2f cm²/m", p->label,
                        p->zwang.asz, ok ? "≤" : ">", p->asProv));
    }
}

// Places without a fire point are skipped, so callers may pass all places of a member. After the
// table each place gets its thickness, its axis distance where one is known, and one overall
// verdict.
void StovReport::fireTable(const std::vector<const Place*>& places) {
    // Axis distances in mm: of the table, its change, the one needed (u_min)
    // and the one the section has.
    table({1.9, 1.2, 1.4, 1.5, 1.7, 1.5, 1.5, 1.8, 1.9, 2.1},
          {Tr("Stelle"), Tr("Ort"), Tr("Klasse"), "M_Ed,fi", "σs,fi/fyk", "θcr [°C]", "a [mm]", "Δa [mm]", Tr("erf. [mm]"),
           Tr("vorh. [mm]")});
    for (const Place* p : places) {
        if (!p->fire) continue;
        const FirePoint& f = p->firePoint;
        cell(p->label);
        cell(f.ort);
        cell(f.fwk);
        number(f.mdfi);
        // The critical temperature is derived from the utilisation, so both cells are filled or
        // dashed together.
        if (f.hasUtilisation) {
            number(f.utilisation, 3);
            number(f.thetaCr, 0);
        } else {
            cell("-");
            cell("-");
        }
        number(f.aTable_mm, 0);
        // The change Δa follows from the critical temperature, so it needs the utilisation as well
        // as a distance to apply it to. By the rule quoted in methods(), θcr = 450 °C gives 0.1 ·
        // (500 - 450) = 5 mm.
        if (f.hasUmin && f.hasUtilisation)
            number(f.deltaA_mm, 1);
        else
            cell("-");
        // The needed and the existing distance are shown as a pair, because the existing one says
        // nothing without the other. The needed one is kept in cm: 2.5 is printed as 25 mm.
        if (f.hasUmin) {
            number(f.umin_cm * 10.0, 0);
            number(f.aVorh_mm, 0);
        } else {
            cell("-");
            cell("-");
        }
    }
    endTable();
    for (const Place* p : places) {
        if (!p->fire) continue;
        const FirePoint& f = p->firePoint;
        text(TrF("%s: Mindestdicke %.0f mm %s.", p->label, f.hMin_mm,
                 f.depthOk ? Tr("eingehalten") : Tr("nicht eingehalten")));
        // The axis distance the section has beside the one the class needs.
        if (f.hasUmin)
            verdict(f.axisOk, TrF("%s: Achsabstand a = %.0f mm %s erf. u_min = %.0f mm (%s)", p->label, f.aVorh_mm,
                                  f.axisOk ? "≥" : "<", f.umin_cm * 10.0, f.fwk));
        if (f.topReinforcement)
            text(TrF("%s: Die obere Bewehrung liegt auf der dem Brand abgewandten Seite; die Tabelle gibt für "
                     "sie keinen Achsabstand an.",
                     p->label));
        // What was not computed leaves the check not proven: never "erfüllt",
        // and no verdict without the axis distance the class needs.
        if (!f.whyNot.empty() || !f.hasUmin) {
            text(TrF("%s: nicht berechnet: %s.", p->label, f.whyNot.empty() ? Tr("Achsabstand") : f.whyNot));
            // The class is added only if there is one, so the line does not end in a stray blank.
            notProven(f.fwk.empty() ? TrF("%s: Brandschutz", p->label) : TrF("%s: Brandschutz %s", p->label, f.fwk));
            continue;
        }
        // Reached only when the axis distance is known and nothing was left uncomputed. Thickness
        // and axis distance must both hold: a slab that is thick enough but has its bars too near
        // the surface fails.
        verdict(f.depthOk && f.axisOk, TrF("%s: Brandschutz %s", p->label, f.fwk));
    }
}

// Lets draw make the requested pictures in the work folder, then inserts each one that is there.
// The callback separates flights from landings, so the naming and the handling of a missing file
// exist once for both.
void StovReport::pictures(const std::string& prefix2d, const std::string& prefix3d, const std::string& part,
                          int s2d, int s3d, const std::function<void(const std::string&, const std::string&)>& draw) {
    const Position& p = m_r->position;
    // The files are named as the module names the pictures it writes beside
    // the position; without its pattern, as it would name them for a
    // report without a name of its own.
    const auto file = [&](int on, const std::string& pattern, const char* ending, const std::string& prefix) {
        // A picture that is switched off gets an empty name, and draw receives that name as it
        // stands.
        if (!on) return std::string();
        // Without a stored pattern the ending serves as one: "_*2D.emf" with the prefix "ls" and
        // the part "EG" gives "_lsEG2D.emf".
        return PictureFile(m_folder, pattern.empty() ? std::string(ending) : pattern, prefix, part);
    };
    const std::string file2d = file(s2d, p.skizze2dDatei, "_*2D.emf", prefix2d);
    const std::string file3d = file(s3d, p.skizze3dDatei, "_*3D.bmp", prefix3d);
    // One call handles both pictures and returns nothing, so whether a picture was made is found
    // out below by looking for its file.
    if (s2d || s3d) draw(file2d, file3d);
    auto one = [&](int on, const std::string& file, const char* caption) {
        if (!on) return;
        std::error_code ec;
        // The error code overload keeps a file system error from throwing in the middle of the
        // report; such an error counts as a missing file.
        if (file.empty() || !fs::is_regular_file(file, ec)) {
            // Only the file name is printed, since the folder is the draft's temporary work folder
            // and would mean nothing to the reader. A missing picture leaves this note and does
            // not make the report fail.
            const std::string shown = fs::path(file).filename().string();
            text(TrF("%s: Bilddatei %s nicht gefunden.", Tr(caption), Escape(shown)));
            return;
        }
        m_out->Picture(file, 1, kBildBreite, 0.0);
        text(Tr(caption));
    };
    one(s2d, file2d, "Systemskizze");
    one(s3d, file3d, "3D-Skizze");
}

// Here f holds the results and in the input of the same flight; the input table mixes both, since
// slope, fixity and self-weight come from the calculation.
void StovReport::flight(const FlightResult& f, const Flight& in, const std::string& part) {
    heading(-3, TrF("Lauf %s", Escape(f.name)));
    pictures("ls", "l", part, in.skizze2d, in.skizze3d, [&](const std::string& file2d, const std::string& file3d) {
        m_sketches->Flight(in, file2d, file3d);
    });
    table({7.0, 3.0, 6.0}, {Tr("Eingabe"), Tr("Wert"), Tr("Einheit")});
    auto row = [&](const char* what, double v, const char* unit, int dec = 2) {
        cell(Tr(what));
        number(v, dec);
        cell(unit);
    };
    // An input as entered, in the unit of its stored field.
    auto input = [&](const char* what, double Flight::*number, int dec = 2) {
        // The declaration is dereferenced without a test, so a member passed to input() must have
        // a pair in kFlightNumbers. Numbers without one go through row() with their unit written
        // out.
        row(what, in.*number, DeclarationOf(number)->unit, dec);
    };
    input("Gesamtlänge l", &Flight::laenge);
    input("Breite", &Flight::breite);
    input("Podest unten lpu", &Flight::lpu);
    input("Podest oben lpo", &Flight::lpo);
    input("Steigung s", &Flight::steigung, 1);
    input("Auftritt a", &Flight::auftritt, 1);
    row("Neigung α", f.alphaDeg, "°", 1);
    input("Gesamthöhe h", &Flight::h, 1);
    input("statische Höhe d", &Flight::d, 1);
    // The fixity is kept as a fraction from 0 to 1 and shown in percent: 0.5 is printed as 50 %.
    row("Einspanngrad unten", f.etaU * 100.0, "%", 0);
    row("Einspanngrad oben", f.etaO * 100.0, "%", 0);
    input("unbelastet unten", &Flight::unbelastetU);
    input("unbelastet oben", &Flight::unbelastetO);
    row("Eigengewicht Podest", f.gSwLanding, "kN/m²");
    row("Eigengewicht Lauf", f.gSwIncline, "kN/m²");
    endTable();
    heading(-4, Tr("Lasten"));
    loads(f.loads);
    heading(-4, Tr("Schnittgrößen und Biegebemessung"));
    // Field, lower and upper end are handed over in this order, which is also the order of the
    // rows and verdicts.
    placesTable({&f.feld, &f.unten, &f.oben}, f.asMin);
    text(TrF("Größtes Feldmoment bei x = %.2f m.", f.feld.x));
    heading(-4, Tr("Auflagerkräfte"));
    table({4.0, 3.0, 3.0}, {Tr("Auflager"), "g [kN/m]", "q [kN/m]"});
    for (const SupportPoint* s : {&f.au, &f.ao}) {
        cell(s->label);
        number(s->g);
        number(s->q);
    }
    endTable();
    heading(-4, Tr("Querkraft"));
    shearTable({&f.su, &f.so});
    if (f.cracks) {
        heading(-4, Tr("Rissbreitenbegrenzung"));
        // The field place is passed in any case and the ends only if they ask for a crack check.
        // The pointers lead into f, so the list must not outlive it.
        std::vector<const Place*> places = {&f.feld};
        if (f.unten.crackLast || f.unten.crackZwang) places.push_back(&f.unten);
        if (f.oben.crackLast || f.oben.crackZwang) places.push_back(&f.oben);
        cracksTable(places);
    }
    if (f.fire) {
        heading(-4, Tr("Brandschutz"));
        // All three places can be passed because fireTable leaves out those without a fire point.
        fireTable({&f.feld, &f.unten, &f.oben});
    }
}

// Follows the same sequence as flight(), but the number of places, supports and shear points
// varies with the kind of support, so they come as lists.
void StovReport::landing(const LandingResult& l, const Landing& in, const std::string& part) {
    heading(-3, TrF("Podest %s", Escape(l.name)));
    pictures("pd", "p", part, in.skizze2d, in.skizze3d, [&](const std::string& file2d, const std::string& file3d) {
        m_sketches->Landing(in, file2d, file3d);
    });
    table({7.0, 3.0, 6.0}, {Tr("Eingabe"), Tr("Wert"), Tr("Einheit")});
    auto row = [&](const char* what, double v, const char* unit, int dec = 2) {
        cell(Tr(what));
        number(v, dec);
        cell(unit);
    };
    // Written cell by cell because the value is a text and row() takes a number; the empty third
    // cell completes the row.
    cell(Tr("Lagerung"));
    cell(l.plate ? Tr("dreiseitig gelagert") : Tr("zweiseitig gelagert"));
    cell("");
    auto input = [&](const char* what, double Landing::*number, int dec = 2) {
        // As for the flights, each member passed here must have a pair in kLandingNumbers, because
        // the declaration is dereferenced at once.
        row(what, in.*number, DeclarationOf(number)->unit, dec);
    };
    input("Länge l", &Landing::laenge);
    input("Breite b", &Landing::breite);
    input("Treppenbreite", &Landing::stovBreite);
    input("Randabstand", &Landing::abst);
    input("Gesamthöhe h", &Landing::h, 1);
    input("statische Höhe d", &Landing::d, 1);
    // The edge strip belongs to the model of a landing on two sides; a plate carries its edge
    // loads along the free edge instead.
    if (!l.plate) row("Randstreifen b_R", l.stripWidth, "m");
    endTable();
    heading(-4, Tr("Lasten"));
    loads(l.loads);
    if (l.plate) text(Tr("Randlasten als Linienlasten am freien Rand (y = b)."));
    heading(-4, Tr("Schnittgrößen und Biegebemessung"));
    // The tables take pointers, which lead into l.places here. The same list serves bending,
    // cracks and fire, and the latter two skip the places that do not ask for them.
    std::vector<const Place*> places;
    for (const Place& p : l.places) places.push_back(&p);
    placesTable(places, l.asMin);
    if (l.plate)
        for (const Place& p : l.places) text(TrF("%s bei x = %.2f m, y = %.2f m.", p.label, p.x, p.y));
    heading(-4, Tr("Auflagerkräfte"));
    table({4.0, 3.0, 3.0}, {Tr("Auflager"), "g [kN/m]", "q [kN/m]"});
    for (const SupportPoint& s : l.supports) {
        cell(s.label);
        number(s.g);
        number(s.q);
    }
    endTable();
    heading(-4, Tr("Querkraft"));
    std::vector<const ShearPoint*> shears;
    // Pointers again, into l.shears, so that shearTable can serve the flights' single members and
    // this list alike.
    for (const ShearPoint& s : l.shears) shears.push_back(&s);
    shearTable(shears);
    if (l.cracks) {
        heading(-4, Tr("Rissbreitenbegrenzung"));
        cracksTable(places);
    }
    if (l.fire) {
        heading(-4, Tr("Brandschutz"));
        fireTable(places);
    }
}

// Repeats the unsatisfied checks collected by the calculation in one place, then names what was
// not computed. The first section is left out when there are no warnings, whereas the second
// heading is written in any case.
void StovReport::closing() {
    const StovResult& r = *m_r;
    if (!r.warnings.empty()) {
        heading(-3, Tr("Nicht erfüllte Nachweise"));
        for (const UnsatisfiedCheck& w : r.warnings) text(Escape(w.text));
    }
    heading(-3, Tr("Nicht berechnet"));
    for (const std::string& n : r.notComputed) text(n);
}

}  // namespace stovcalc
