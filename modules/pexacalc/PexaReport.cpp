/*
 * Turns a calculated punching-shear record into an RTF report: title, input data with a sketch,
 * the results in the notation of the chosen design code, and a closing verdict. PexaWriteReport
 * draws the sketch to a work file first and then runs CPexaReport::Write, which opens the output,
 * calls the input and result sections in page order and closes it. The sections only read the
 * record; values are converted for printing but the check itself is not repeated. A table that
 * fails sets a flag that Write looks at after closing, so the sections carry no error returns of
 * their own. The side letter used in the reinforcement symbols is set in Write before either
 * section runs.
 */
#include "pexacalc/PexaReport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/ReportDraft.h"
#include "kernel/Kennlinien.h"
#include "kernel/KernelRtf.h"
#include "kernel/MaterialWerte.h"
#include "pexacalc/PexaCalc.h"
#include "pexacalc/PexaGeometry.h"
#include "pexacalc/PexaReportPicture.h"
#include "pexacalc/PexaFields.h"
#include "pexacalc/PexaText.h"
#include "system/CLogFile.h"
#include "system/FormatText.h"
#include "winsys/paths.h"

namespace {

std::string reportText(std::string_view german) { return PexaReportText(german); }

// The load table's columns, the load case's arrays in the report's order; a
// base slab adds its ground pressure. Units come from the load case's row
// (PexaFields.h).
using LastSpalte = CDouble (PexaEingabe::*)[kPexaMaxLastfaelle];
// The order is tied to the heading lists in PexaReportLoads: after the load case number come mx,
// my, mxy, Ved, faktdyn and fakt. Headings, units and values are written in separate passes, so a
// column added or moved here needs the same change in both heading lists and in both lists of
// table widths.
constexpr LastSpalte kLastSpalten[] = {&PexaEingabe::mx,  &PexaEingabe::my,      &PexaEingabe::mxy,
                                       &PexaEingabe::Ved, &PexaEingabe::faktdyn, &PexaEingabe::fakt};
constexpr LastSpalte kPressungSpalte = &PexaEingabe::Pressung;

// The unit line of a column of the load table: the load case row's unit.
std::string unitColumn(LastSpalte spalte) {
    // A column without a declaration still yields a cell, with empty brackets, so the unit row
    // keeps its number of cells.
    const FieldRange* f = PexaEingabe::DeclarationOf(spalte);
    return std::string("\\qc [") + (f ? f->unit : "") + "]";
}

}  // namespace

// The names stand in the order of PexaFall, so the case number is the index: 5 gives the round
// edge column. A number outside 0 to 8 leaves the caller's text as it was, which is why
// EingabeTitel passes an empty string and then prints a title without a name.
void GetColumnCaseName(std::string& text, int fall) {
    static const char* const kNamen[9] = {"Rechteck-Innenstütze ", "Rechteck-Randstütze Rand || d",
                                          "Rechteck-Randstütze Rand || b", "Rechteck-Eckstütze",
                                          "Kreis-Innenstütze ", "Kreis-Randstütze",
                                          "Kreis-Eckstütze", "Innen-Wandecke",
                                          "Wandende"};
    if (fall < 0 || fall > 8) return;
    text = PexaText("Vesklar", kNamen[fall]);
}

bool PexaWriteReport(QVDOMHANDLE doc, const PexaCalcRecord& r, const PexaReportSettings& settings,
                     const ReportDraft& draft, CRtfOutput* output) {
    // The sketch is drawn before anything is written, as the picture the input section sets.
    std::string sketch = PexaDrawReportSketch(r, draft.WorkFile(kSketchPictureName));
    // Without an output from the caller the report goes to the shared library output. The sketch
    // path is moved into the report, so the local string must not be read after this line.
    CPexaReport report(r, output ? *output : CRtfOutput::Library(), settings, std::move(sketch));
    return report.Write(doc, draft);
}

// Writes exactly one cell in either case. The input table has two columns, and its row would be
// left incomplete if the cell were dropped because the picture could not be drawn. An empty path
// is the sign for that; it costs the report its picture and adds a log line, but does not make the
// report fail.
void PexaReportSketchCell(CRtfOutput& out, const std::string& picture) {
    if (!picture.empty()) {
        out.PictureCell(picture, 1, kSketchPictureCm, kSketchPictureCm);
        return;
    }
    out.TextCell(" ");
    PexaLogPictureLeftOut("Skizze");
}

void PexaLogPictureLeftOut(const char* what) {
    StartupLog().AppendLine(
        (std::string("PexaWriteReport: ") + what + " ausgelassen, das Bild konnte nicht geschrieben werden").c_str());
}

CPexaReport::CPexaReport(const PexaCalcRecord& record, CRtfOutput& output, const PexaReportSettings& settings,
                         std::string sketchPicture)
    : r(record), m_settings(settings), m_sketchPicture(std::move(sketchPicture)), m_out(output) {}

// Looks up the report's wording under "Drucken". Texts with placeholders go through F, which calls
// this first.
std::string CPexaReport::T(std::string_view german) const { return PexaText("Drucken", german); }

// Translates the format first and fills in the values afterwards, so a translated text must keep
// the same placeholders in the same order as the German one. The template is defined in this
// source file, so only code here can instantiate it.
template <class... Args>
std::string CPexaReport::F(std::string_view german, const Args&... args) const {
    return FormatTextV(T(german), args...);
}

// Formats without a translation. It is meant for pieces made of symbols, numbers and units; a
// piece containing words belongs in F.
template <class... Args>
std::string CPexaReport::U(std::string_view format, const Args&... args) const {
    return FormatTextV(format, args...);
}

// The unit comes from the declaration of the "system" field, so the report follows the table that
// also supplies the pages. A member without a declaration prints no unit.
std::string CPexaReport::Einheit(CDouble PexaEingabe::*member) const {
    const FieldRange* f = PexaSystemFields().DeclarationOf(member);
    return f ? PexaReportUnit(*f) : std::string();
}

void CPexaReport::Para(std::string_view text, int level) { m_out.Paragraph(level, text); }

// The number of widths is the number of columns. The cells that follow are written one after
// another without a row call, so each row must supply exactly that many cells or the later ones
// shift into the wrong column.
void CPexaReport::Table(std::initializer_list<double> widths) {
    m_out.BeginTable(static_cast<int>(widths.size()), widths.begin());
}

void CPexaReport::EndTable() {
    // A failure is only remembered here. The section goes on writing, and Write turns the flag
    // into the error message and a false return once the output is closed.
    if (!m_out.EndTable()) m_failed = true;
}

void CPexaReport::Text(std::string_view text) { m_out.TextCell(text); }
void CPexaReport::Int(std::string_view format, int value) { m_out.IntCell(format, value); }
void CPexaReport::Number(std::string_view format, double value) { m_out.NumberCell(format, value); }

// Returns true only when the output was opened, the variable table and the report's tables were
// written and the output was closed without an error. Each failing exit goes through the same
// lambda, which shows one message and returns false.
bool CPexaReport::Write(QVDOMHANDLE doc, const ReportDraft& draft) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    m_failed = false;
    auto fehler = [&] {
        // A full disk names itself, as it does for the position's save.
        const std::string noRoom = ReportNoRoomMessage(win::ToNativePath(draft.Target()));
        PexaMessage(!noRoom.empty() ? noRoom
                                    : PexaFormat("Drucken", "Das Ausgabedokument %s konnte nicht geschrieben werden.",
                                                 win::ToNativePath(draft.Target())));
        return false;
    };
    // Checked before the output is touched: without a root element or a valid draft nothing is
    // opened, so nothing has to be closed either.
    if (!root || !draft.IsValid()) return fehler();

    // The output can outlive this report, being the library's or the caller's, so it is reset
    // before it gets a new file. The header is read from the document before Open, because Open
    // takes its start page and header block.
    m_out.Reset();
    const ReportHeader kopf = PositionReportHeader(doc, reportText("Durchstanznachweis"));
    m_out.SetOutputFile(draft.Path());
    if (!m_out.Open("", 0, 0, kopf.startPage, kopf.block)) return fehler();

    if (!m_settings.annotation.empty()) {
        Para("");
        Para(m_settings.annotation);
    }
    // The variable table the frame stored for this output.
    if (!InsertStoredVariableTable(m_out, doc, draft, "vardef.rtf")) m_failed = true;
    // The letter fills the %c in symbols such as a_sx,u: 'u' (bottom) for a base slab, 'o' (top)
    // otherwise. Both the input and the result section print it, so it is set outside their
    // conditions and holds even when only one of them is printed.
    m_seite = r.ein.Typ == 1 ? 'u' : 'o';
    if (m_settings.printInput) {
        Para(reportText("Eingabedaten"), -1);
        PexaReportInput();
    }
    if (m_settings.printResults) {
        // The code decides the section because the result fields change their meaning with it: vEd
        // is a shear stress for DIN 1045 and EC2 but a force for DIN 1045-1 and SIA 262. A code
        // without a case prints no result section, yet the verdict after the switch still follows.
        switch (r.ein.Norm) {
            case kPexaDin1045: PexaReportResultDin1045(); break;
            case kPexaDin1045_1: PexaReportResultDin10451(); break;
            case kPexaEc2:
            case kPexaEc2F:
            case kPexaEc2Gb: PexaReportResultEc2(); break;
            case kPexaSia262: PexaReportResultSia262(); break;
            case kPexaEc2De: PexaReportResultEc2De(); break;
            default: break;
        }
        PexaReportVerdict();
    }
    // Close stands first in the condition so that it runs even after a table has failed. With the
    // operands swapped, a set flag would skip it and leave the output open.
    if (!m_out.Close(0) || m_failed) return fehler();
    return true;
}

// ---------------------------------------------------------------- input

void CPexaReport::PexaReportInput() {
    // The left cell is built as one string: system, materials and reinforcement each add their
    // lines, and it is written as a single cell beside the sketch. The order of the calls is
    // therefore the order of the printed lines.
    Para(EingabeTitel(), Heading());
    Table({10.0, 6.0});
    m_out.HeaderRows(0);
    std::string text = SystemZeilen();
    PexaReportMaterials(text);
    text += BewehrungsZeilen();
    Text(text);
    PexaReportSketchCell(m_out, m_sketchPicture);
    EndTable();
    Para(SkizzenLegende());
    // Tests the stored count, while the table loops over the count held to the array size. A
    // stored count above 0 always leaves at least one opening after that limit, so the table does
    // not come out with headings alone.
    if (r.ein.AnzAus > 0) PexaReportOpenings();
    PexaReportLoads();
}

std::string CPexaReport::EingabeTitel() const {
    std::string fall;
    GetColumnCaseName(fall, r.ein.Fall);
    // The column type and the "design to" phrase are translated separately, and the code's name is
    // appended last. A code without a case leaves the title ending after the phrase.
    std::string titel = F("\\b Stützentyp: %s ", fall) + T("\\b Bemessung nach ");
    switch (r.ein.Norm) {
        case kPexaDin1045: titel += T(" DIN 1045"); break;
        case kPexaDin1045_1: titel += T(" DIN 1045-1:2008"); break;
        case kPexaEc2: titel += T(" EC2:2005"); break;
        case kPexaSia262: titel += T(" SIA 262"); break;
        case kPexaEc2De: titel += T(" EC2 NA (DE)"); break;
        case kPexaEc2F: titel += T(" EC2 NA (F)"); break;
        case kPexaEc2Gb: titel += T(" EC2 NA (GB)"); break;
        default: break;
    }
    return titel;
}

std::string CPexaReport::SystemZeilen() const {
    std::string text;
    // Each line becomes a left-aligned paragraph inside the one table cell. The braces keep
    // formatting such as bold or subscript from running on into the next line.
    auto zeile = [&](const std::string& z) { text += "\\ql{" + z + "}\\par"; };
    zeile(T(r.ein.Typ == 1 ? "Plattentyp\t\tBodenplatte" : "Plattentyp\t\tDeckenplatte"));
    zeile(
        F("Plattendicke\t\td{\\sub Pl} = %.1f %s", r.ein.Plattendicke.GetValue(), Einheit(&PexaEingabe::Plattendicke)));
    // Cases 4 to 6 are round columns, 7 and 8 are walls, the rest are rectangular. The same field
    // Dicke is therefore labelled diameter, wall thickness or column width, and the choice has to
    // be made before the label is built.
    const bool kreis = r.ein.Fall >= kFallKreisInnen && r.ein.Fall <= kFallKreisEcke;
    const bool wand = r.ein.Fall == kFallWandecke || r.ein.Fall == kFallWandende;
    const std::string bezeichnung = T(kreis ? "Stützendurchmesser" : wand ? "Wanddicke" : "Stützenbreite");
    std::string stuetze = U(kreis ? "%s\td{\\sub St} = %.1f %s" : "%s\t\td{\\sub St} = %.1f %s", bezeichnung,
                            r.ein.Dicke.GetValue(), Einheit(&PexaEingabe::Dicke));
    // R_b belongs to the columns with an edge in that direction: rectangular edge parallel to d
    // (1), rectangular corner (3), round edge (5) and round corner (6). Interior columns and walls
    // print no edge distance.
    if (r.ein.Fall == 1 || r.ein.Fall == 3 || r.ein.Fall == 5 || r.ein.Fall == 6)
        stuetze += F("\\line Randabstand\t\tR{\\sub b} = %.1f %s", r.ein.Rb.GetValue(), Einheit(&PexaEingabe::Rb));
    zeile(stuetze);
    // The second side exists only for rectangular columns, cases 0 to 3. R_d follows it for the
    // edge parallel to b (2) and the corner (3); the round corner column has an R_d but no second
    // side and so gets a line of its own below.
    if (r.ein.Fall >= 0 && r.ein.Fall <= kFallRechteckEcke) {
        std::string dicke =
            F("Stützendicke\t\tb{\\sub St} = %.2f %s ", r.ein.Breite.GetValue(), Einheit(&PexaEingabe::Breite));
        if (r.ein.Fall == 2 || r.ein.Fall == 3)
            dicke += F("\\line Randabstand\t\tR{\\sub d} = %.1f %s", r.ein.Rd.GetValue(), Einheit(&PexaEingabe::Rd));
        zeile(dicke);
    } else if (r.ein.Fall == kFallKreisEcke) {
        zeile(F("\\line Randabstand\t\tR{\\sub d} = %.1f %s", r.ein.Rd.GetValue(), Einheit(&PexaEingabe::Rd)));
    }
    // The spans are printed for SIA 262 only, where they enter the rotation r_y that SiaBeiwertKr
    // shows. Both share the unit of Ly.
    if (r.ein.Norm == kPexaSia262)
        zeile(F("Stützweiten:\t\tl{\\sub x} = %.2f\tl{\\sub y} = %.2f %s", r.ein.Lx.GetValue(), r.ein.Ly.GetValue(),
                Einheit(&PexaEingabe::Ly)));
    return text;
}

std::string CPexaReport::BewehrungsZeilen() const {
    std::string text;
    auto zeile = [&](const std::string& z) { text += "\\ql{" + z + "}\\par"; };
    // Pairs of x and y values share one unit, taken from the y member. This holds as long as both
    // fields are declared with the same unit.
    zeile(F("Stahlrandabstände:\tc{\\sub sx,%c} = %.2f\tc{\\sub sy,%c} = %.2f %s", m_seite, r.ein.cx.GetValue(),
            m_seite, r.ein.cy.GetValue(), Einheit(&PexaEingabe::cy)));
    zeile(F("vorh. Bewehrung:\ta{\\sub sx,%c} = %.2f\ta{\\sub sy,%c} = %.2f %s", m_seite, r.ein.Asx.GetValue(), m_seite,
            r.ein.Asy.GetValue(), Einheit(&PexaEingabe::Asy)));
    // A direction entered as 0 has no bars of its own: the line shows what
    // stands in their place, and says so.
    if (r.erg.AsxAngesetzt || r.erg.AsyAngesetzt) {
        // Names both directions or just the one that was entered as 0, so the sentence below does
        // not claim assumed bars for a direction that has real ones.
        const std::string welche = r.erg.AsxAngesetzt && r.erg.AsyAngesetzt
                                       ? F("a{\\sub sx,%c} und a{\\sub sy,%c}", m_seite, m_seite)
                                       : U(r.erg.AsxAngesetzt ? "a{\\sub sx,%c}" : "a{\\sub sy,%c}", m_seite);
        // The factor 0.5 is 0.5 % of a strip 100 cm wide: 0.005 · 100 · d_m. With d_m = 20 cm that
        // gives 10 cm²/m. The doubled percent sign prints as one.
        zeile(
            F("%s mit 0 eingegeben: angesetzt sind 0,5 %% der statischen Höhe d{\\sub m} = %.2f cm auf 1 m Breite, "
              "%.2f cm{\\super 2}/m",
              welche, r.erg.dm, 0.5 * r.erg.dm));
    }
    if (r.ein.Norm == kPexaDin1045) {
        if (r.ein.Ischub == 1)
            zeile(T("DIN 1045 Tab. 13 Z. 1a gestaffelte Bewehrung\n"));
        else
            zeile(T("DIN 1045 Tab. 13 Z. 1b nicht gestaffelte Bewehrung\n"));
    }
    if (r.ein.Verstaerkung) {
        zeile(T("Stützenkopfverstärkung"));
        zeile(F("Höhe \t\t\tH{\\sub s}  = %.2f %s \\line Breite\t\t\tL{\\sub sx} = %.2f %s\tL{\\sub sy} = %.2f %s",
                r.ein.KopfHoehe.GetValue(), Einheit(&PexaEingabe::KopfHoehe), r.ein.KopfBreite.GetValue(),
                Einheit(&PexaEingabe::KopfBreite), r.ein.KopfDicke.GetValue(), Einheit(&PexaEingabe::KopfDicke)));
    }
    // Shown when openings or a free edge take something off the perimeter. With openings present
    // the line also appears when both sums are 0, so the reader sees that they had no effect.
    if (r.erg.Slf > 0 || r.erg.Sal > 0 || r.ein.AnzAus > 0)
        zeile(F("Summe:\t\tΔ u{\\sub i}  = %.1f cm\tΔα    = %.1f °\n", r.erg.Slf.GetValue(), r.erg.Sal.GetValue()));
    return text;
}

// What the sketch beside the input shows.
std::string CPexaReport::SkizzenLegende() const {
    std::string legende = T("Skizze: Draufsicht, Maße in cm; grün die Stütze, dunkelgrau die Fläche innerhalb des "
                            "kritischen Rundschnitts") +
                          F(" (u = %.2f m)", r.erg.ucrit / 100.0);
    // The last entry of the row tables is the outer perimeter, not a row of reinforcement. A
    // distance of 0 means that none was found, and the legend then leaves out the red line.
    const double aussen = r.erg.lReihe[kPexaReihen - 1];
    if (aussen > 0.0)
        legende += T(", rot der äußere Rundschnitt") + F(" im Abstand von %.1f cm vom Stützenrand", aussen);
    if (r.ein.IbTyp == 3) legende += T(", die Dübelleisten als Reihen ihrer Dübel");
    return legende + T(", hellgrau die Platte.");
}

void CPexaReport::PexaReportMaterials(std::string& text) {
    char beton[kMaxBetonNamen][kNamenLaenge] = {};
    char stahl[kMaxStahlNamen][kNamenLaenge] = {};
    int anzBeton = 0, anzStahl = 0;
    HoleMaterialNamen(KernelCodeOf(r.ein.Norm), beton, stahl, anzBeton, anzStahl);
    // The material numbers come from the document and are held against the number of names the
    // kernel returned for this code. A number outside that range prints an empty name instead of
    // reading past the list.
    const std::string betonName = r.ein.BetonID >= 0 && r.ein.BetonID < anzBeton ? beton[r.ein.BetonID] : "";
    const std::string stahlName =
        r.ein.BetontahlID >= 0 && r.ein.BetontahlID < anzStahl ? stahl[r.ein.BetontahlID] : "";
    double fck = 0.0, fcd = 0.0, e1 = 0.0, e2 = 0.0, ecm = 0.0, n = 0.0;
    HoleBetonKennlinie(KernelCodeOf(r.ein.Norm), 0, 0, 0, r.ein.BetonID, fck, fcd, e1, e2, ecm, n, 0.0, 0);
    double fyd = 0.0, epsyd = 0.0, epssu = 0.0, es = 0.0, fyk = 0.0;
    HoleStahlKennlinie(KernelCodeOf(r.ein.Norm), r.ein.BetontahlID, fyd, epsyd, epssu, es, fyk, 0.0, 0);
    // Selects the f_ck and f_cd notation. DIN 1045 has its own β symbols, and for an unknown code
    // only the material name is printed. The kernel's strengths are printed with a factor of
    // 0.001, so 30000 appears as 30.00 MN/m².
    const bool neu = IsKnown(r.ein.Norm) && r.ein.Norm != kPexaDin1045;

    std::string b = F("Beton\t%s :\t", betonName);
    if (r.ein.Norm == kPexaDin1045)
        b += U("β{\\sub R} = %.2f,\t", fck * 0.001) +
             U("β{\\sub W,N} = %.2f MN/m{\\super 2} ", PexaBetaWN1045(r.ein.BetonID));
    else if (neu)
        b += U("f {\\sub ck} = %.2f,\t", fck * 0.001) + U("f {\\sub cd} = %.2f MN/m{\\super 2} ", fcd * 0.001);
    text += "\\ql{" + b + "}\\par";

    std::string s = F("Stahl\t%s :\t", stahlName);
    // SIA 262 is asked first because the general branch would also accept it and print f_yd in
    // place of f_sd.
    if (r.ein.Norm == kPexaSia262)
        s += U("\tf {\\sub sd} = %.2f MN/m{\\super 2} ", fyd * 0.001);
    else if (neu)
        s += U("f {\\sub yd} = %.2f MN/m{\\super 2} ", fyd * 0.001);
    else if (r.ein.Norm == kPexaDin1045)
        s += U("β{\\sub S} = %.2f MN/m{\\super 2} ", fyd * 0.001);
    text += "\\ql{" + s + "}\\par";
}

void CPexaReport::PexaReportOpenings() {
    Para(T("\\b Aussparungen"), Heading());
    Table({1.6, 2.4, 2.4, 2.4, 2.4, 2.4});
    m_out.HeaderRows(1);
    for (const char* k : {"\\qc Nr.", "\\qc Typ", "\\qc b\\sub x", "\\qc b\\sub y", "\\qc x\\sub s", "\\qc y\\sub s"})
        Text(T(k));
    m_out.HeaderRows(0);
    // Uses the count limited to the array size, since the stored count comes from the document as
    // it is.
    for (int i = 0; i < r.ein.AussparungAnzahl(); ++i) {
        const bool kreis = r.ein.Typaus[i] == 1;
        Int("@0", i + 1);
        Text(T(kreis ? "Kreis" : "Rechteck"));
        Number("@2", r.ein.Baus[i].GetValue());
        // A circle has only its diameter, stored in Baus. The blank cell stands in for the second
        // side; without it the position values would move one column to the left.
        if (kreis)
            Text(" ");
        else
            Number("@2", r.ein.Daus[i].GetValue());
        Number("@2", r.ein.Xaus[i].GetValue());
        Number("@2", r.ein.Yaus[i].GetValue());
    }
    EndTable();
}

void CPexaReport::PexaReportLoads() {
    Para(T("\\b Durchstanzlasten und Schnittgrößen"), Heading());
    const bool boden = r.ein.Typ != 0;
    if (!boden) {
        // One column for the number and one for each of the six load columns. The base slab's
        // table below has an eighth for the ground pressure, so its unit and value cells must be
        // written under the same condition as its heading.
        Table({1.6, 2.4, 2.4, 2.4, 2.4, 2.4, 2.4});
        m_out.HeaderRows(1);
        for (const char* k : {"\\qc Einw.", "\\qc m\\sub xx", "\\qc m\\sub yy", "\\qc m\\sub xy", "\\qc V\\sub ed",
                              "\\qc V\\sub ed,dyn", "\\qc Lastf."})
            Text(T(k));
        Text("\\qc [-]");
        for (LastSpalte k : kLastSpalten) Text(unitColumn(k));
    } else {
        Table({1.6, 1.9, 1.9, 1.9, 1.9, 1.9, 1.9, 3.0});
        m_out.HeaderRows(1);
        for (const char* k : {"\\qc Einw.", "\\qc m\\sub x", "\\qc m\\sub y", "\\qc m\\sub xy", "\\qc A", "\\qc A\\sub dyn",
                              "\\qc Lastf.", "\\qc Bodenspannung"})
            Text(T(k));
        Text("\\qc [-]");
        for (LastSpalte k : kLastSpalten) Text(unitColumn(k));
        Text(unitColumn(kPressungSpalte));
    }
    m_out.HeaderRows(0);
    // The column is a pointer to an array member, so it is resolved first and indexed afterwards.
    // The parentheses are needed because the index would otherwise bind to the pointer itself.
    auto wert = [&](LastSpalte spalte, int i) { return (r.ein.*spalte)[i].GetValue(); };
    for (int i = 0; i < r.ein.LastfallAnzahl(); ++i) {
        Int("@0", i + 1);
        for (LastSpalte k : kLastSpalten) Number("@2", wert(k, i));
        if (boden) Number("@2", wert(kPressungSpalte, i));
    }
    EndTable();
}

// ---------------------------------------------------------------- results

void CPexaReport::Einwirkung(bool duebel) {
    // MassgLf counts from 0 and is printed from 1. The clamp protects the array access only. The
    // design value is the load of that case times β: 500 kN with β = 1.15 prints 575.00 kN. The
    // flag for stud rails changes only the symbol in front of the load.
    const int lf = std::clamp(r.erg.MassgLf, 0, kPexaMaxLastfaelle - 1);
    const double ved = r.ein.Ved[lf].GetValue();
    std::string t = F(duebel ? "maßgebende Einwirkung %d mit A{\\sub d} = %.2f kN"
                             : "maßgebende Einwirkung %d mit V{\\sub ed} = %.2f kN",
                      r.erg.MassgLf + 1, ved);
    t += U(" ⇒ V{\\sub Sd} = %.2f kN", ved * r.erg.beta);
    t += F(" (mit β = %.2f)", r.erg.beta);
    Para(t);
}

void CPexaReport::Bodenplatte(bool spannung) {
    // Prints only for base slabs. The ground pressure is that of the governing load case, and vEd
    // is the value the check used. The flag states whether vEd is a stress (EC2, kN/m²) or a force
    // (DIN 1045-1, kN), so the caller must pass the one that fits its code.
    if (r.ein.Typ != 1) return;
    const double s = r.ein.Pressung[std::clamp(r.erg.MassgLf, 0, kPexaMaxLastfaelle - 1)].GetValue();
    Para(spannung ? F("Plattentyp = Bodenplatte mit σ{\\sub 0}= %.2f kN/m² ⇒ v{\\sub Sd} = %.2f kN/m²", s, r.erg.vEd)
                  : F("Plattentyp = Bodenplatte mit σ{\\sub 0}= %.2f kN/m² ⇒ V{\\sub Sd} = %.2f kN", s, r.erg.vEd));
}

void CPexaReport::PexaReportReinforcement() {
    const bool boden = r.ein.Typ == 1;
    Para(F("Nutzhöhen über der Stütze: d{\\sub x} = %.2f d{\\sub y} = %.2f cm", r.erg.dxSt, r.erg.dySt));
    // DIN 1045 prints bars only after a redesign, as required minimum values, and skips the texts
    // for the newer codes below.
    if (r.ein.Norm == kPexaDin1045) {
        if (!r.erg.Neubem) return;
        Para(T("Neubemessung für vorhandeneMomente(*):"));
        Para(F(boden ? "unten:  a{\\sub sx,min} = %.2f cm{\\super 2}/m,"
                     : "oben:  a{\\sub sx,min} = %.2f cm{\\super 2}/m,",
               r.erg.asxErf) +
             U("  a{\\sub sy,min} = %.2f cm{\\super 2}/m", r.erg.asyErf));
        AngesetzteBewehrung();
        return;
    }
    const char* haupt = boden ? "unten:  a{\\sub sx} = %.2f cm{\\super 2}/m" : "oben:  a{\\sub sx} = %.2f cm{\\super 2}/m";
    // Without a redesign the check used the entered bars, so these are printed first. If the
    // moments would need more, the required amount is added as information, and the text says that
    // it was not used.
    if (!r.erg.Neubem) {
        Para(T("vorhandene Bewehrung ohne Neubemessung für vorhandene Momente:"));
        Para(F(haupt, r.ein.Asx.GetValue()) + U("  a{\\sub sy} = %.2f cm{\\super 2}/m", r.ein.Asy.GetValue()));
        if (PexaBewehrungZuKlein(r.ein, r.erg)) {
            Para(T("Die Bemessung für die vorhandenen Momente erfordert mehr Bewehrung (ohne Neubemessung nicht "
                   "angesetzt):"));
            Para(F(haupt, r.erg.asxErf) + U("  a{\\sub sy} = %.2f cm{\\super 2}/m", r.erg.asyErf));
        }
        return;
    }
    Para(T(r.ein.Norm == kPexaEc2 ? "Neubemessung für vorhandene Momente:"
                                  : "Neubemessung für vorhandene Momente unter Berücksichtigung der Mindestmomente:"));
    Para(F(haupt, r.erg.asxErf) + U("  a{\\sub sy} = %.2f cm{\\super 2}/m", r.erg.asyErf));
    // The second pair is the reinforcement of the opposite face, so top and bottom are swapped
    // against the first line. It is left out when both directions together are practically 0.
    if (!(r.erg.asxErf2 + r.erg.asyErf2 < 0.00001))
        Para(F(boden ? "oben: a{\\sub sx} = %.2f cm{\\super 2}/m" : "unten: a{\\sub sx} = %.2f cm{\\super 2}/m",
               r.erg.asxErf2) +
             U("  a{\\sub sy} = %.2f cm{\\super 2}/m", r.erg.asyErf2));
    AngesetzteBewehrung();
}

// With a redesign the check starts from the larger of the entered and the
// required reinforcement; that is what it used, not the required alone.
void CPexaReport::AngesetzteBewehrung() {
    // The larger value is taken for each direction on its own: 10 entered and 12.5 required in x
    // prints 12.50, while y may still keep its entered bars.
    Para(F("im Nachweis angesetzt: a{\\sub sx,%c} = max(vorh., erf.) = %.2f   a{\\sub sy,%c} = %.2f cm{\\super 2}/m",
           m_seite, std::max(r.ein.Asx.GetValue(), r.erg.asxErf), m_seite,
           std::max(r.ein.Asy.GetValue(), r.erg.asyErf)));
}

void CPexaReport::Erhoehung() {
    // The line appears only if the calculation raised the bars and the chosen kind of
    // reinforcement permits it: 0 raises the longitudinal bars alone, 2 combines that with shear
    // reinforcement. The values are the raised ones, not those entered.
    if (!r.erg.AsErh || (r.ein.IbTyp != 0 && r.ein.IbTyp != 2)) return;
    Para(
        F(r.ein.Norm == kPexaDin1045
              ? "\\b die Längsbewehrung wurde erhöht auf: a{\\sub sx,%c} = %.2f   a{\\sub sy,%c} = %.2f cm{\\super 2}/m"
              : "\\b erhöhte Bewehrung: a{\\sub sx,%c} = %.2f   a{\\sub sy,%c} = %.2f cm{\\super 2}/m",
          m_seite, r.erg.asx0, m_seite, r.erg.asy0));
}

void CPexaReport::Bewehrungsgrad() {
    // Here the ratios are stored as fractions and become percent on printing: 0.0123 prints 1.23
    // %. The DIN 1045 and SIA 262 sections print rhol without this factor and therefore write
    // their own lines; calling this method there would show values a hundred times too large.
    const double rho = r.erg.rhol * 100.0, rmax = r.erg.rholMax * 100.0;
    Para(F("Bewehrungsgrad ρ{\\sub l} = %.2f%%", rho) + U(" %c %.2f%%", CompareChar(rho, rmax), rmax) +
         F(" und %c 0.5%%", CompareChar(rho, 0.5)) + F(" (mit ρ{\\sub xl} = %.2f%%", r.erg.rholx * 100.0) +
         U(" ρ{\\sub yl} = %.2f%%)", r.erg.rholy * 100.0));
}

// Prints the requirement and the amount, or the failure line when raising the longitudinal bars
// alone is not enough. On false the caller must leave its section at once, because the rows and
// the outer perimeter that follow describe a layout that was not made. The verdict still follows
// from Write.
bool CPexaReport::Schubbewehrung(const std::string& erforderlich, const std::string& menge) {
    if (PexaErhoehungReichtNicht(r.erg)) {
        // The check failed: no reinforcement is laid out, and none is printed.
        Para(T("\\b **** Nachweis nicht erbracht: die Erhöhung der Längsbewehrung allein reicht nicht aus ****"));
        return false;
    }
    Para(erforderlich);
    static const char* const kArt[3] = {"(Aufbiegungen unter 45°)", "(Aufbiegungen unter 60°)", "(senkrechte Bügel)"};
    // The amount text arrives already translated with one placeholder for A_sw, so it is only
    // formatted here. The kind of stirrup is limited to 0 to 2 to stay inside the list.
    Para(FormatTextV(menge, r.erg.Asw) + T(kArt[std::clamp(r.ein.Sauf, 0, 2)]));
    return true;
}

void CPexaReport::PexaReportHeadNote() {
    // The note needs both an active column head and an inner depth of exactly 0. The comparison is
    // exact, so a small computed depth does not trigger it.
    if (r.ein.Verstaerkung && r.erg.dri == 0.0)
        Para(T("\\b Nachweis im Bereich der Stützenkopfverstärkung nicht erforderlich !"));
}

void CPexaReport::PexaReportSections() {
    // The French and British annexes print their rows too: a row may need
    // more than the A_sw of one perimeter, its own minimum (9.4.3 (2)).
    if (r.ein.Norm != kPexaDin1045_1 && !PexaIstEc2(r.ein.Norm)) return;
    // DIN 1045-1 and the German annex show the shear per row as an extra column. The flag decides
    // the widths, the heading and the value cell together; these must agree, or the cells no
    // longer match the columns.
    const bool fuenf = r.ein.Norm == kPexaDin1045_1 || r.ein.Norm == kPexaEc2De;
    if (fuenf)
        Table({2.5, 3.9, 3.2, 3.2, 3.2});
    else
        Table({2.5, 3.9, 3.2, 3.2});
    m_out.HeaderRows(1);
    Text(T("\\qc Schnittnr."));
    Text(T("\\qc Abst. vom"));
    Text(T("\\qc Umfang"));
    if (fuenf) Text(T("\\qc v{\\sub Ed,a}"));
    Text(T("\\qc A{\\sub sw}"));
    Text("\\qc [-]");
    Text(T("\\qc Stützenrand [cm]"));
    Text("\\qc [m]");
    // At most one of these two lines applies, and one does whenever the table has five columns.
    // DIN 1045-1 gives the shear per metre of perimeter, the German annex per area.
    if (r.ein.Norm == kPexaDin1045_1) Text("\\qc [kN/m]");
    if (r.ein.Norm == kPexaEc2De) Text("\\qc [kN/m²]");
    Text("\\qc [cm²]");
    m_out.HeaderRows(0);
    // The row count is limited so that the loop stays with the reinforcement rows. The same arrays
    // hold the outer perimeter in entry 9, which AeussererSchnitt and its callers print
    // separately.
    for (int i = 0; i < std::min(r.erg.AnzReihen, kPexaMaxSchubreihen); ++i) {
        Int("@0", i + 1);
        Number("@2", r.erg.lReihe[i]);
        Number("@2", r.erg.uReihe[i]);
        if (fuenf) Number("@2", r.erg.vEdReihe[i]);
        Number("@2", r.erg.AswReihe[i]);
    }
    EndTable();
}

// The depth the critical perimeter was built with (the check leaves it in dm).
std::string CPexaReport::Nutzhoehe() const { return F(" ,Nutzhöhe d{\\sub m} = %.2f cm", r.erg.dm); }

// Sets the minimum ratio against the one the design needs and then names the ratio used. That last
// value is read from the results and not formed here as a maximum.
std::string CPexaReport::MindestSchubbewehrung() const {
    return F("Mindestbewehrung: min ρ{\\sub w} = %.2f ‰", r.erg.rhowMin) +
           U(" %c erf. ρ{\\sub w} = %.2f ‰", CompareChar(r.erg.rhowMin, r.erg.rhowErf), r.erg.rhowErf) +
           F(" ⇒ maßgebend ρ{\\sub w} = %.2f ‰ ", r.erg.rhow);
}

void CPexaReport::AeussererSchnitt() {
    Para(T("Äuß. Schnitt") + F(" im Abst. von %.1f cm vom Stützenrand:", r.erg.lReihe[9]));
}

void CPexaReport::PexaReportResultDin1045() {
    // For DIN 1045 the stresses are stored in kN/cm² and printed times 10 as MN/m², so 0.08 prints
    // 0.80. Comparisons use the stored values, which works because both sides carry the same unit.
    // The reinforcement ratios are already in percent.
    Para(T("Ergebnis"), Heading());
    if (r.erg.Nicht1045)
        Para(T("\\b Fall nicht in 1045 enthalten. Kritischer Rundschnitt nach 1045-1 mit 0.5*d{\\sub m}!"));
    const int lf = std::clamp(r.erg.MassgLf, 0, kPexaMaxLastfaelle - 1);
    const double ved = r.ein.Ved[lf].GetValue();
    Para(F("maßgebender Lastfall %d mit A = %.2f kN", r.erg.MassgLf + 1, ved) +
         F(" ⇒ mit Q{\\sub R} = %.2f kN", ved * r.erg.beta) + F(" (mit β = %.2f)", r.erg.beta));
    PexaReportReinforcement();
    Para(F("krit. Rundschnitt u{\\sub i} = %.2f m ⇒ τ{\\sub R} = %.2f MN/m{\\super 2}", r.erg.ucrit / 100.0,
           r.erg.vEd * 10.0) +
         F(" (Faktor für τ = %.2f)", r.erg.fakTau) + F(" ,Nutzhöhe d{\\sub m} = %.2f cm", r.erg.dm));
    Erhoehung();
    Para(F("Bewehrungsgrad μ = %.2f%%", r.erg.rhol) +
         U(" %c μ{\\sub gr} %.2f%%", CompareChar(r.erg.rhol, r.erg.rholMax), r.erg.rholMax) +
         F(" und %c min μ =0.5%%", CompareChar(r.erg.rhol, 0.5)));
    Para(F("mit κ{\\sub 1} = %.2f", r.erg.kappa1) + U(" ⇒ τ{\\sub R,1} = %.2f MN/m{\\super 2}", r.erg.vRdc * 10.0) +
         U(" , κ{\\sub 2} = %.2f ", r.erg.kappa2) + U("⇒ τ{\\sub 2} = %.2f MN/m{\\super 2}", r.erg.vRdmax * 10.0) +
         U(" (τ{\\sub 011} = %.2f MN/m{\\super 2} ", r.erg.tau012 * 10.0) +
         T("nach DIN 1045 Tab. 13 Z. 1b, Platten mit nicht gestaffelter Zugbewehrung") +
         U(", τ{\\sub 02} = %.2f MN/m{\\super 2})", r.erg.tau02 * 10.0));
    if (r.erg.vRdc > r.erg.vEd) Para(T("\\b keine Schubbewehrung nötig, da τ{\\sub r} < τ{\\sub 1}"));
    if (r.ein.IbTyp < 3) {
        // Shear reinforcement is described only between the two limits: above τ_R,1, where the
        // concrete alone no longer suffices, and below τ_2, beyond which reinforcement does not
        // help.
        if (r.erg.vRdmax > r.erg.vEd && r.erg.vEd > r.erg.vRdc) {
            if (!Schubbewehrung(
                    F("\\b Schubbewehrung erforderlich, da τ{\\sub R} = %.2f > τ{\\sub R,1}", r.erg.vEd * 10.0),
                    T("erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw} = %.2f cm{\\super 2} ")))
                return;
            // What the area was designed for (DIN 1045 22.5.2.2 with 17.5.5).
            Para(F("bemessen für 0.75 · τ{\\sub R} · u{\\sub i} · d{\\sub m} = 0.75 · %.2f kN",
                   r.erg.vEd * r.erg.ucrit * r.erg.dm) +
                 U(" mit σ{\\sub s} = β{\\sub S}/1.75 = %.2f MN/m{\\super 2}", PexaStahlspannung1045(r.erg)));
            Para(T("äuß. Schnitt") + F(" im Abst. vom %s %.1f cm :", T("Stützenrand"), r.erg.lReihe[9]) +
                 F(" Umfang %.2f m", r.erg.uReihe[9]) + U(" τ{\\sub R} = %.2f", r.erg.vEdReihe[9] * 10.0) +
                 U(" %c τ{\\sub R1} = %.2f MN/m{\\super 2}", CompareChar(r.erg.vEdReihe[9], r.erg.vRdc),
                   r.erg.vRdc * 10.0));
        }
        PexaReportHeadNote();
    } else if (r.erg.vRdmax > r.erg.vEd) {
        PexaReportStudRails();
    }
    if (r.erg.vEd > r.erg.vRdmax) {
        // Besides the printed line the user gets a message. It has its own text because the RTF
        // codes for subscripts would appear as plain characters there.
        PexaWarning(FormatTextV(T("Grenztragfähigkeit überschritten: τ_R = %.2f MN/m² > τ_2 = %.2f MN/m²"),
                                r.erg.vEd * 10.0, r.erg.vRdmax * 10.0));
        Para(T("\\b **** Grenztragfähigkeit überschritten, da") +
             U(" τ{\\sub R} = %.2f > τ{\\sub 2} = %.2f MN/m{\\super 2} ****", r.erg.vEd * 10.0, r.erg.vRdmax * 10.0));
    }
}

void CPexaReport::PexaReportResultDin10451() {
    Para(T("Ergebnis"), Heading());
    // vEd is a force in kN for this code, and the perimeter is stored in cm, so the shear per
    // metre is 600 / (480 / 100) = 125 kN/m. A perimeter of practically 0 prints 0 instead of
    // dividing by it.
    const double vsd = std::fabs(r.erg.ucrit) < 0.000001 ? 0.0 : r.erg.vEd / (r.erg.ucrit / 100.0);
    auto grenzwerte = [&](bool kr) {
        Para(F("mit f{\\sub ck} = %.2f MN/m{\\super 2}", r.erg.fck) +
             F(kr ? ", und kr = %.2f" : ", und k = %.2f", r.erg.kappa) +
             F(" ⇒ Grenzwerte V{\\sub R,ct} = %.2f kN", r.erg.vRdc) + U(", V{\\sub Rdmax} = %.2f kN", r.erg.vRdmax));
    };
    auto kapazitaet = [&] {
        if (r.erg.vEd > r.erg.vRdmax)
            Para(T("\\b **** Grenztragfähigkeit überschritten, da ") +
                 U("V{\\sub Sd} = %.2f kN > V{\\sub Rdmax} = %.2f kN ****", r.erg.vEd, r.erg.vRdmax));
    };
    // Stud rails replace the whole layout of bars and rows, so this branch prints its own shorter
    // set and returns. The rail design appears only when the load lies between the two
    // resistances.
    if (r.ein.IbTyp == 3) {
        Einwirkung(true);
        Para(F("krit. Rundschnitt u{\\sub i} = %.2f m ⇒ v{\\sub Sd} = %.2f kN/m", r.erg.ucrit / 100.0, vsd) +
             F(" ,Nutzhöhe d{\\sub m} = %.2f cm", r.erg.dm));
        grenzwerte(false);
        if (r.erg.vRdmax > r.erg.vEd && r.erg.vEd > r.erg.vRdc) PexaReportStudRails();
        PexaReportHeadNote();
        kapazitaet();
        return;
    }
    Einwirkung(false);
    Bodenplatte(false);
    PexaReportReinforcement();
    Para(F("krit. Rundschnitt u{\\sub i} = %.2f m ⇒ v{\\sub Sd} = %.2f kN/m", r.erg.ucrit / 100.0, vsd) + Nutzhoehe());
    Erhoehung();
    Bewehrungsgrad();
    // v_Rd,max = 1.5 v_Rd,ct (DIN 1045-1 10.5.5 (1)), both along the perimeter.
    Para(F("mit f{\\sub ck} = %.2f MN/m{\\super 2}", r.erg.fck) + F(", und k = %.2f", r.erg.kappa) +
         F(" ⇒ Grenzwerte V{\\sub R,ct} = %.2f kN", r.erg.vRdc) +
         F(", V{\\sub Rdmax} = 1.5·V{\\sub R,ct} = %.2f kN", r.erg.vRdmax));
    if (r.erg.vRdc > r.erg.vEd) Para(T("\\b **** keine Schubbewehrung nötig, da V{\\sub Sd} < V{\\sub R,ct} ****"));
    // Below V_R,ct no shear reinforcement is needed, and above V_Rdmax none would be enough; the
    // capacity line at the end then states the failure. The early return inside skips the rows and
    // the outer perimeter when the check could not be met.
    if (r.erg.vRdmax > r.erg.vEd && r.erg.vEd > r.erg.vRdc) {
        if (!Schubbewehrung(T("\\b Schubbewehrung erforderlich, da V{\\sub Sd} > V{\\sub Rd,ct}"),
                            T("erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw} = %.2f cm{\\super 2} ")))
            return;
        Para(MindestSchubbewehrung() +
             F("(mit A{\\sub crit} = %.f A{\\sub load} = %.f cm{\\super 2})", r.erg.Acrit, r.erg.Aload));
        Para(F("Bewehrung in einzelnen Schnitten (l{\\sub w} = %.2f, s{\\sub w} = %.2f cm):", r.erg.lw, r.erg.sw));
        PexaReportSections();
        AeussererSchnitt();
        // The design shear at the outer perimeter against kappa_a v_Rd,ct (DIN 1045-1 (109)).
        Para(F("Umfang = %.2f m, ", r.erg.uReihe[9]) +
             U(" v{\\sub Ed,a} = %.2f kN/m", r.erg.vEdReihe[9] * r.erg.kappaA) +
             U(" %s v{\\sub Rd,cta} = %.2f kN/m", r.erg.vEdReihe[9] * r.erg.kappaA > r.erg.vRdcta ? ">" : "≤",
               r.erg.vRdcta));
    }
    PexaReportHeadNote();
    kapazitaet();
}

void CPexaReport::PexaReportResultEc2() {
    // One section serves the plain EC2 and its annexes. The German annex differs here only in the
    // label of the shear reinforcement; its extra table column is decided in PexaReportSections.
    const bool de = r.ein.Norm == kPexaEc2De;
    Para(T("Ergebnis"), Heading());
    Einwirkung(false);
    Bodenplatte(true);
    PexaReportReinforcement();
    // For EC2 vEd is already a stress in kN/m², so it is printed without dividing by the
    // perimeter. The test for a perimeter of practically 0 only keeps a meaningless stress from
    // being shown.
    Para(F("krit. Rundschnitt u{\\sub 1} = %.2f m ⇒ v{\\sub Sd} = %.2f kN/m²", r.erg.ucrit / 100.0,
           std::fabs(r.erg.ucrit) < 0.000001 ? 0.0 : r.erg.vEd) +
         Nutzhoehe());
    Erhoehung();
    Bewehrungsgrad();
    Para(F("mit f{\\sub ck} = %.2f MN/m{\\super 2}", r.erg.fck) + F(", und k = %.2f", r.erg.kappa) +
         F(" ⇒ Grenzwerte v{\\sub Rd,c} = %.2f kN/m²", r.erg.vRdc) + F(", V{\\sub Rdmax} = %.2f kN/m²", r.erg.vRdmax));
    // A failed check at the column face overrides the result at the critical perimeter. Both the
    // "no shear reinforcement" line and the reinforcement layout are then suppressed, because
    // neither would make the position work, and the failure is printed at the end.
    const bool anschnitt = PexaAnschnittUeberschritten(r.erg);
    if (r.erg.u0 > 0.0)
        Para(F("Nachweis am Stützenanschnitt: u{\\sub 0} = %.2f m ⇒ v{\\sub Ed,0} = %.2f kN/m²", r.erg.u0 / 100.0,
               r.erg.vEd0) +
             U(anschnitt ? " > v{\\sub Rd,max} = %.2f kN/m²" : " ≤ v{\\sub Rd,max} = %.2f kN/m²", r.erg.vRdmax) +
             T(anschnitt ? " - nicht erfüllt" : " - erfüllt"));
    if (r.erg.vRdc > r.erg.vEd && !anschnitt)
        Para(T("\\b **** keine Schubbewehrung nötig, da v{\\sub Sd} < v{\\sub Rd,c} ****"));
    if (r.erg.vRdmax > r.erg.vEd && r.erg.vEd > r.erg.vRdc && !anschnitt) {
        if (!Schubbewehrung(T("\\b Schubbewehrung erforderlich, da v{\\sub Sd} > v{\\sub Rd,c}"),
                            T(de ? "erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw1+2} = %.2f cm{\\super 2} "
                                 : "erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw} = %.2f cm{\\super 2} ")))
            return;
        Para(MindestSchubbewehrung() +
             F("(mit A{\\sub crit} = %.f A{\\sub load} = %.f cm{\\super 2})", r.erg.Acrit, r.erg.Aload));
        Para(F("Bewehrung in einzelnen Schnitten (l{\\sub w} = %.2f, s{\\sub w} = %.2f cm):", r.erg.lw, r.erg.sw));
        PexaReportSections();
        AeussererSchnitt();
        Para(F("Umfang = %.2f m. ", r.erg.uReihe[9]));
    }
    PexaReportHeadNote();
    if (anschnitt)
        Para(T("\\b **** Grenztragfähigkeit am Stützenanschnitt überschritten, da ") +
             U("v{\\sub Ed,0} = %.2f kN/m² > v{\\sub Rd,max} = %.2f kN/m² ****", r.erg.vEd0, r.erg.vRdmax));
    if (r.erg.vEd > r.erg.vRdmax)
        Para(T("\\b **** Grenztragfähigkeit überschritten, da ") +
             U("V{\\sub Sd} = %.2f kN/m² > v{\\sub Rdmax} = %.2f kN/m² ****", r.erg.vEd, r.erg.vRdmax));
}

// Only forwards. The shared section reads the code from the record to pick the German wording.
void CPexaReport::PexaReportResultEc2De() { PexaReportResultEc2(); }

void CPexaReport::SiaBeiwertKr() {
    // Shows the way to k_r from stored intermediate values; nothing is recomputed, and the final
    // k_r is kappa. For one direction with l = 6 m and m_sd / m_Rd = 0.5, r_y is 0.15 · 6 · 0.354
    // = 0.318 m and the first term 1.358. With d = 0.25 m the second is 0.645, so k_r = 1.358.
    const PexaErgebnis::SiaRotation& k = r.erg.sia;
    Para(F("Biegemomente über der Stütze: m{\\sub sd,x} = %.2f, m{\\sub sd,y} = %.2f kNm/m", k.msx, k.msy) +
         T(" (Mindestmomente η·V{\\sub d} nach der Lage der Stütze, DIN 1045-1 10.5.6 Tab. 14)"));
    Para(F("Widerstandsmomente: m{\\sub Rd,x} = %.2f, m{\\sub Rd,y} = %.2f kNm/m", k.mRx, k.mRy) +
         T(" (a{\\sub s} f{\\sub sd} (d - 0.41 x) mit x = a{\\sub s} f{\\sub sd} / (0.81 f{\\sub cd}), "
           "gehalten auf 0.5 bis 4 m{\\sub sd})"));
    Para(U("r{\\sub y} = max(0.15 l{\\sub x} (m{\\sub sd,x} / m{\\sub Rd,x}){\\super 1.5}; 0.15 l{\\sub y} "
           "(m{\\sub sd,y} / m{\\sub Rd,y}){\\super 1.5}) = max(%.3f; %.3f) = %.3f m",
           k.ryx, k.ryy, k.ry) +
         T(" (SIA 262 4.3.6.2)"));
    Para(U("k{\\sub r} = max(1 / (0.45 + 0.9 r{\\sub y}) = %.3f; 1 / (1 + 2.2 d) = %.3f) = %.3f", k.krRotation,
           k.krMin, r.erg.kappa) +
         T(" (SIA 262 4.3.6.2, (58))"));
}

void CPexaReport::PexaReportResultSia262() {
    Para(T("Ergebnis"), Heading());
    // Kept as a lambda because both the stud-rail branch and the normal branch end with it, after
    // the note on the column head.
    auto kapazitaet = [&] {
        if (r.erg.vEd > r.erg.vRdmax)
            Para(T("\\b **** Grenztragfähigkeit überschritten, da") +
                 U(" V{\\sub Sd} = %.2f > V{\\sub Rdmax} = %.2f kN ****", r.erg.vEd, r.erg.vRdmax));
    };
    if (r.ein.IbTyp == 3) {
        Einwirkung(true);
        const double vsd = std::fabs(r.erg.ucrit) < 0.000001 ? 0.0 : r.erg.vEd / (r.erg.ucrit / 100.0);
        Para(F("krit. Rundschnitt u{\\sub i} = %.2f m ⇒ v{\\sub Sd} = %.2f kN/m", r.erg.ucrit / 100.0, vsd) +
             F(" ,Nutzhöhe d{\\sub m} = %.2f cm", r.erg.dm));
        SiaBeiwertKr();
        Para(F("mit f{\\sub ck} = %.2f MN/m{\\super 2}", r.erg.fck) + F(", und kr = %.2f", r.erg.kappa) +
             F(" ⇒ Grenzwerte V{\\sub R,ct} = %.2f kN", r.erg.vRdc) + U(", V{\\sub Rdmax} = %.2f kN", r.erg.vRdmax));
        if (r.erg.vRdmax > r.erg.vEd && r.erg.vEd > r.erg.vRdc) PexaReportStudRails();
        PexaReportHeadNote();
        kapazitaet();
        return;
    }
    Einwirkung(false);
    PexaReportReinforcement();
    std::string umfang = F("krit. Rundschnitte: u{\\sub i} = %.2f m", r.erg.ucrit / 100.0);
    // The outer perimeter is named only when one was found. It is stored in m, unlike ucrit, which
    // is in cm and divided by 100 above.
    if (r.erg.uReihe[9] > 0.0) umfang += U(", u{\\sub a} = %.2f m", r.erg.uReihe[9]);
    Para(umfang + F(" ,Nutzhöhe d{\\sub m} = %.2f cm", r.erg.dm));
    SiaBeiwertKr();
    // The shear strength is stored in MN/m² for SIA 262 and printed as it is, whereas the DIN 1045
    // section multiplies the same field by 10.
    Para(F("mit τ{\\sub cd} = %.2f MN/m{\\super 2}", r.erg.tau012) +
         F(" ⇒ Grenzwert V{\\sub R} = %.2f kN", r.erg.vRdc) + U(" ⇒ V{\\sub R,max} = %.2f kN", r.erg.vRdmax));
    Erhoehung();
    // The ratios are already in percent for this code, so they are printed without the factor used
    // in Bewehrungsgrad.
    Para(F("Bewehrungsgrad ρ{\\sub l} = %.2f%%", r.erg.rhol) +
         U(" %c ρ{\\sub max} =%.2f%%", CompareChar(r.erg.rhol, r.erg.rholMax), r.erg.rholMax) +
         F(" (mit ρ{\\sub xl} = %.2f%%", r.erg.rholx) + U(" ρ{\\sub yl} = %.2f%%)", r.erg.rholy));
    if (r.erg.vRdc > r.erg.vEd) Para(T("\\b keine Schubbewehrung nötig, da V{\\sub Sd} < V{\\sub R}"));
    if (r.erg.vRdmax > r.erg.vEd && r.erg.vEd > r.erg.vRdc) {
        if (!Schubbewehrung(T("\\b Schubbewehrung erforderlich, da V{\\sub Sd} > V{\\sub R}"),
                            T("erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw} = %.2f cm{\\super 2} ")))
            return;
        Para(T("äuß. Schnitt") + F(" im Abst. vom Stützenrand %.1f cm :", r.erg.lReihe[9]) +
             F(" Umfang %.2f m", r.erg.uReihe[9]));
    }
    PexaReportHeadNote();
    kapazitaet();
}

void CPexaReport::PexaReportVerdict() {
    // The governing values with the names and units the code's section
    // prints: DIN 1045 shear stresses, DIN 1045-1 and SIA 262 forces, EC2
    // shear per area.
    const bool din1045 = r.ein.Norm == kPexaDin1045, spannung = PexaIstEc2(r.ein.Norm);
    // Only DIN 1045 needs a conversion, from kN/cm² to MN/m²: 0.08 prints 0.80. The factor is
    // applied to the printed numbers alone; the comparisons below use the stored values.
    const double f = din1045 ? 10.0 : 1.0;
    const char* einheit = din1045 ? "MN/m²" : spannung ? "kN/m²" : "kN";
    const char* ed = din1045 ? "τ{\\sub R}" : spannung ? "v{\\sub Ed}" : "V{\\sub Sd}";
    const char* max = din1045 ? "τ{\\sub 2}" : spannung ? "v{\\sub Rd,max}" : "V{\\sub Rd,max}";
    const char* c = din1045 ? "τ{\\sub R,1}" : spannung ? "v{\\sub Rd,c}" : "V{\\sub R,ct}";
    Para("");
    // Both signs are read from the acting value on the left: first against the maximum, then
    // against the resistance without shear reinforcement. Equality with the maximum prints ≥,
    // equality with the lower resistance prints ≤. A line such as "600 < 900, > 500" thus means
    // that shear reinforcement is required.
    Para(U("%s = %.2f %s %s %s = %.2f %s", ed, r.erg.vEd * f, einheit, r.erg.vRdmax > r.erg.vEd ? "<" : "≥", max,
           r.erg.vRdmax * f, einheit) +
         U(", %s %s = %.2f %s", r.erg.vEd > r.erg.vRdc ? ">" : "≤", c, r.erg.vRdc * f, einheit));
    // Where the column face was checked, its shear beside the same maximum.
    if (r.erg.u0 > 0.0)
        Para(T("Stützenanschnitt: ") + U("v{\\sub Ed,0} = %.2f kN/m² %s v{\\sub Rd,max} = %.2f kN/m²", r.erg.vEd0,
                                         PexaAnschnittUeberschritten(r.erg) ? ">" : "≤", r.erg.vRdmax));
    // The verdict comes from the shared check function and not from the signs printed above, since
    // it also depends on the input. The failing text adds colour 6 of the document's colour table.
    Para(T(PexaNachweisErfuellt(r.ein, r.erg) ? "\\b Durchstanznachweis erfüllt"
                                              : "\\cf6 \\b Durchstanznachweis nicht erfüllt"));
}

void CPexaReport::PexaReportStudRails() {
    Para("");
    Para(T("\\b Bemessung mit Dübelleisten"));
    Para(F("äußerer Rundschnitt bei l{\\sub s} = %.2f cm vom Stützenrand", r.erg.ls));
    Para(F("Umfang u{\\sub a} = %.2f m", r.erg.uReihe[9]));
    Para(T("Anzahl der erforderlichen Einzelanker"));
    // One label column and six stud diameters. The heading texts are written out, so they must
    // keep the order of the diameter index used by nic, nDges and kDuebelDurchmesser.
    Table({3.5, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2});
    m_out.HeaderRows(1);
    Text(T("\\qc Ankerdurchmesser"));
    for (const char* k : {"\\qc 10", "\\qc 12", "\\qc 14", "\\qc 16", "\\qc 20", "\\qc 25"}) Text(k);
    m_out.HeaderRows(0);
    // The chosen diameter is an index from the document, limited to the six entries. It marks the
    // bold column in both rows and selects the diameter and the area used below, so table and
    // resistance refer to the same stud.
    const int bd = std::clamp(r.ein.Bdur, 0, kPexaDuebel - 1);
    Text(T("\\qc Bereich C"));
    for (int k = 0; k < kPexaDuebel; ++k) Int(k == bd ? "\\b @0" : "@0", r.erg.nic[k]);
    Text(T("\\qc Bereich D"));
    for (int k = 0; k < kPexaDuebel; ++k) Int(k == bd ? "\\b @0" : "@0", r.erg.nDges[k]);
    EndTable();
    RtfEmptyLines(1, m_out);
    Para(F("gewählte Ausführung mit Ankerdurchmesser %d mm Einbaulänge = %.1f cm", kDuebelDurchmesser[bd],
           r.erg.lEinbau));
    Para(F("%d Dübelleisten mit je %d Ankern im Bereich C und je %d Ankern im Bereich D", r.erg.nLeisten, r.erg.nC,
           r.erg.nD));
    // The resistance counts the number of rails times the studs of area C on each rail; the studs
    // of area D are not included. It is reduced by η, which depends on the effective depth.
    const double vrdsy = r.erg.nLeisten * r.erg.nC * 0.001 * kDuebelFlaeche[bd] * kDuebelFyd / DuebelEta(r.erg.dm);
    // The same governing load times β that Einwirkung prints, formed again here so that the
    // resistance is compared with the load and not with a value per perimeter.
    const double vsd = r.ein.Ved[std::clamp(r.erg.MassgLf, 0, kPexaMaxLastfaelle - 1)].GetValue() * r.erg.beta;
    if (vrdsy > vsd)
        Para(U("V{\\sub Rd,sy} = m*n*A{\\sub A}*f{\\sub yd}/η = %.2lf kN > %.2lf kN = V{\\sub Sd}", vrdsy, vsd));
    else
        Para(U("V{\\sub Rd,sy} = m*n*A{\\sub A}*f{\\sub yd}/η = %.2lf kN < %.2lf kN = V{\\sub Sd}.\\b Nachweis nicht erbracht!",
               vrdsy, vsd));
}
