/*
 * Writes the RTF report of a reinforced concrete design and gathers the verdicts of its checks.
 * RovaWriteReport opens the output and hands a RovaReportWriter to writeBody, which writes the
 * input part and then sends the result records one after another through writeCheckBlocks.
 * RovaCheckVerdicts sends the same records through the same function into an output that discards
 * the text, so the summary and the stored verdicts rest on the comparisons that the printed
 * sections make. Beam checks also read the global g_RovaBemessung at the record's index, so that
 * array must still belong to the results passed in. Plate checks take their forces and steel areas
 * from the result record and the input.
 */
#include "rovacalc/RovaReport.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "basedata/CBaseData.h"
#include "frame/ReportDraft.h"
#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/FlaeBemKnoten.h"
#include "kernel/Kennlinien.h"
#include "kernel/MaterialWerte.h"
#include "qvdom/qvdom.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaChecks.h"
#include "rovacalc/RovaEdgeBars.h"
#include "rovacalc/RovaFields.h"
#include "rovacalc/RovaText.h"
#include "system/CLogFile.h"
#include "system/FormatText.h"
#include "system/Folders.h"
#include "winsys/paths.h"

namespace {

// The check kinds with blocks of their own.
constexpr int kArtSchub = 1;
// Counted from zero, like kArtSchub: recordCheck subtracts one from what HoleNachweis returns, so
// a returned 6 is the crack check and a returned 2 the shear check.
constexpr int kArtRiss = 5;

// Bar areas (cm²) of the plate's diameter indices 0 to 5 (6 to 16 mm).
constexpr double kPlattenStabFlaeche[6] = {0.28, 0.50, 0.79, 1.13, 1.54, 2.01};

// Area per metre (cm²/m) of the plate's bars of diameter index 0 to 5 at the spacing (cm).
double PlattenBewehrung(int index, double abstand_cm) {
    // An index outside the table counts as a bar without area, so the layer then holds nothing.
    const double stab = index >= 0 && index < 6 ? kPlattenStabFlaeche[index] : 0.0;
    // A spacing of zero or less gives 0 instead of a division by zero. Index 2 at 15 cm gives 0.79
    // · 100 / 15 = 5.27 cm²/m.
    return abstand_cm > 0.0 ? stab * 100.0 / abstand_cm : 0.0;
}

// The plate's thickness (cm), as the plate design takes it.
double PlattenDicke(const RovaInput& d) {
    // Without any dimension the thickness is 0; RovaReportPlateBending tests for that before it
    // divides by it.
    return d.m_MassLiniendaten.empty() ? 0.0 : d.m_MassLiniendaten.front().GetValue();
}

// The area of a closed polygon (cm²), by the shoelace formula.
double polygonArea(const std::vector<double>& y, const std::vector<double>& z) {
    double a = 0.0;
    // The modulo joins the last corner to the first, so the outline must not repeat its first
    // point, and z needs as many entries as y. The sum's sign depends on the direction of travel,
    // which fabs removes. The rectangle (0,0), (30,0), (30,50), (0,50) sums to 1500 + 1500 = 3000
    // and gives 1500 cm².
    for (std::size_t i = 0, n = y.size(); i < n; ++i) a += y[i] * z[(i + 1) % n] - y[(i + 1) % n] * z[i];
    return std::fabs(a) / 2.0;
}

// A circle or ring is designed with the outline the kernel builds: its
// circles as inscribed polygons. The report says so, with the area
// designed beside the circle's.
void roundSectionNote(RovaReportWriter& w, const RovaInput& d) {
    const auto T = RovaReportWriter::T;
    RovaKernelSection s;
    // The order matters: other section shapes leave before the kernel outline is built, and the
    // test for empty dimensions guards the access to the first one below.
    if (!RovaRoundSection(d.m_Querschnitt) || !RovaBuildKernelSection(d, s) || d.m_Liniendaten.empty()) return;
    const double aussen = d.m_Liniendaten[0].GetValue();
    // The first dimension is the outer diameter, not the radius, hence the division by 4: 40 cm
    // gives 1256.6 cm².
    double kreis = std::numbers::pi * aussen * aussen / 4.0;
    double flaeche = polygonArea(s.y, s.z);
    const bool ring = d.m_Querschnitt == CRovaCalcData::kKreisring;
    std::string text = FormatTextV(T(ring ? "Bemessen wird der Kreisring außen als eingeschriebenes %d-Eck (seine Ecken "
                                            "auf dem Kreis)"
                                          : "Bemessen wird der Kreis als eingeschriebenes %d-Eck (seine Ecken auf dem "
                                            "Kreis)"),
                                   static_cast<int>(s.y.size()));
    // The hole is deducted from both areas here, so that circle and polygon stay comparable. The
    // exact area loses the inner circle, the designed area loses the polygons of the holes.
    if (ring && d.m_Liniendaten.size() >= 2) {
        const double innen = d.m_Liniendaten[1].GetValue();
        kreis -= std::numbers::pi * innen * innen / 4.0;
        for (std::size_t h = 0; h < s.holeY.size(); ++h) {
            flaeche -= polygonArea(s.holeY[h], s.holeZ[h]);
            text += FormatTextV(T(", die Öffnung als eingeschriebenes %d-Eck"), static_cast<int>(s.holeY[h].size()));
        }
    }
    // A ring whose inner diameter reaches the outer one has no area left; the note is dropped,
    // because the percentage below divides by it.
    if (!(kreis > 0.0)) return;
    // Says how much smaller the designed area is. For a diameter of 40 cm and an outline of 24
    // corners the polygon has 1242.3 cm² against 1256.6 cm², which prints as 1.1 % less.
    w.Paragraph(0, text + FormatTextV(T(ring ? ": A = %.1f cm² statt %.1f cm² der Kreisringfläche (%.1f %% weniger)."
                                             : ": A = %.1f cm² statt %.1f cm² der Kreisfläche (%.1f %% weniger)."),
                                      flaeche, kreis, 100.0 * (1.0 - flaeche / kreis)));
}

const char* actionText(int gruppe) {
    static const char* const kTexte[6] = {"Ed", "Ed A", "Ed,perm", "Ed,frequ", "Ed,inf r", "Ed,rare"};
    // A group outside 0 to 5 gives an empty text, so the table cell stays but is blank.
    return gruppe >= 0 && gruppe < 6 ? kTexte[gruppe] : "";
}

// The index n stands for a fixed place in the report: 0 and 1 enclose the variable table, 2
// precedes the material definition, 3 the load table, 4 the check table and 5 the results. An
// absent or empty remark returns before the blank paragraph, so it leaves no gap. Remarks 2 to 4
// belong to the input tables and go with them when m_TabEingabe is off.
void annotation(RovaReportWriter& w, const RovaInput& d, std::size_t n) {
    if (n >= d.m_Anmerkungen.size() || d.m_Anmerkungen[n].empty()) return;
    w.EmptyParagraph();
    w.Paragraph(0, ReportTypedText(d.m_Anmerkungen[n]));
}

// Draws a picture into a file of its own in the report's work folder and
// inserts it at its size; a picture that cannot be drawn or written is left
// out with one line in the start-up log.
void insertPicture(RovaReportWriter& w, const CRovaCalcData& d, const ReportDraft& work, int& pictures, int mode,
                   int record, double width_cm, double height_cm, std::string_view caption) {
    // The counter rises before the drawing is tried, so a failed picture uses up its number and no
    // two pictures of one report share a file name. The first is bild1.emf.
    const std::string file = work.WorkFile(FormatTextV("bild%d.emf", ++pictures));
    if (RovaDrawReportPicture(d.rec.ein, file, mode, record)) {
        w.Output().Picture(file, 1, width_cm, height_cm);
        return;
    }
    // The writer is not marked as failed here, so a report without this picture can still count as
    // complete.
    StartupLog().AppendLine(("RovaWriteReport: Bild \"" + std::string(caption) + "\" ausgelassen, es konnte nicht gezeichnet "
                     "werden")
                        .c_str());
}

const CRovaCalcData::RovaLasten* collectiveOf(const RovaInput& d, int nummer) {
    // The hundreds of a record number give the collective's position in the list, counted from 1:
    // 302 gives 3 - 1 = 2, the third entry. A number from 0 to 99 gives -1 and so null. The
    // position counts here, not the collective's own Nummer. The pointer returned points into d
    // and holds only as long as that list is unchanged.
    const int i = nummer / 100 - 1;
    if (i < 0 || i >= static_cast<int>(d.m_RovaLastdaten.size())) return nullptr;
    return &d.m_RovaLastdaten[static_cast<std::size_t>(i)];
}

// What result record j is: the number, its collective (null when the number
// points outside the list), for a beam check the kernel's check kind, name and
// output class, and the heading of its section (empty for a plate record of
// a kind that has none).
struct RecordCheck {
    // The collective's position times 100 plus a remainder, which for plate records names the kind
    // of check.
    int nummer = 0;
    const CRovaCalcData::RovaLasten* collective = nullptr;
    // Stays -1 for plate records and for records beyond the kernel's array, so it matches neither
    // kArtSchub nor kArtRiss.
    int art = -1;
    int klasse = 0;
    std::string name;
    // RovaCheckVerdicts leaves out a record whose heading is empty.
    std::string heading;
};

// Looks up and names a record without writing anything, so writeBody can call it once to validate
// the records and again to print them.
RecordCheck recordCheck(const RovaInput& d, const RovaResults& erg, int j) {
    const auto T = RovaReportWriter::T;
    RecordCheck c;
    // at() throws on a bad index; the callers keep j below the size of m_Nachweis.
    c.nummer = erg.m_Nachweis.at(static_cast<std::size_t>(j)).m_Nummer;
    c.collective = collectiveOf(d, c.nummer);
    // Without a collective there is no number for a heading, so the callers must test the pointer
    // before they use it.
    if (!c.collective) return c;
    if (d.m_Flaebem != 0) {
        // The last two digits are the kind: 302 is the shear design and 303 the bending design of
        // the third collective. Another kind keeps its name and heading empty.
        const int kind = c.nummer % 100;
        if (kind == 2) c.name = T("Schubbemessung");
        if (kind == 3) c.name = T("Biegebemessung");
        if (kind == 2) c.heading = FormatTextV(T("Schubbemessung für LastKollektiv %d"), c.collective->Nummer);
        if (kind == 3) c.heading = FormatTextV(T("Biegebemessung für LastKollektiv %d"), c.collective->Nummer);
        return c;
    }
    // The bound comes before the access to g_RovaBemessung; a beam record beyond it keeps art -1
    // and an empty heading.
    if (j >= kRovaBemessungen) return c;
    int tag = 0, lastfall = 0;
    // HoleNachweis fills in the name and the output class beside its return value. The values it
    // puts into tag and lastfall are not used here.
    c.art = g_RovaBemessung[j].HoleNachweis(0, c.name, tag, lastfall, c.klasse) - 1;
    c.heading = RovaReportCheckHeading(d, c.art, c.name, c.collective->Nummer);
    return c;
}

// The blocks of record j that carry its verdict: the plate section of its
// kind, or the beam check's numeric block with its shear or crack block.
void writeCheckBlocks(RovaReportWriter& w, const RovaInput& d, const RovaResults& erg, int j, const RecordCheck& c,
                      double maxUnten, double maxOben, bool maxPassRan) {
    if (d.m_Flaebem != 0) {
        if (c.nummer % 100 == 2) RovaReportPlateShear(w, c.collective->Nummer, j, d, erg);
        if (c.nummer % 100 == 3) RovaReportPlateBending(w, c.collective->Nummer, j, d, erg);
        return;
    }
    // Comes before the status test below, so a check whose bending part failed still prints its
    // numeric block.
    RovaReportNumericResults(w, d, erg, j, c.klasse, maxUnten, maxOben, maxPassRan, c.art);
    // A check whose bending part failed has no shear or crack values: its
    // numeric block says why.
    const int status = g_RovaBemessung[j].m_ErgStatus;
    if (status == kNachweisKernFehler || status == kNachweisBewehrungsgrenze || status == kNachweisEingabeFehler) return;
    const DesignCode code = d.m_Norm;
    // A shear check stands on the lever arm and the longitudinal bars of its
    // bending design: where that design does not hold (its tension bars do
    // not yield, or they exceed A_s,max), the shear is not checked.
    if (const CSPANNBETONBEMESSUNG::Bemessungszustand& z = g_RovaBemessung[j].m_BemZustand;
        c.art == kArtSchub && !z.Haelt()) {
        const auto T = RovaReportWriter::T;
        // Yielding is asked first: a section whose tension bars do not yield reports x/d, and the
        // steel limit is named only when they do yield.
        const std::string grund =
            !z.Fliesst()
                ? FormatTextV(T("die Zugbewehrung erreicht die Streckgrenze nicht, x/d = %.2f > %.2f"), z.xd,
                              z.XdFliessgrenze())
                : FormatTextV(T("A{\\sub s} = %.2f cm² > A{\\sub s,max} = %.2f cm²"), z.AsGrenzwert(), z.asMax);
        const std::string text =
            T("Schubnachweis nicht geführt: die Bemessung für Biegung mit Längskraft, deren Hebelarm und "
              "Längsbewehrung er braucht, hält nicht (") + grund + ")";
        // The verdict goes to the writer as failed, for the summary, and the same text is printed
        // in colour. The return keeps the shear blocks below from adding comparisons built on a
        // design that does not hold.
        w.Verdict(text, false);
        w.VerdictParagraph("\\cf6 \\b " + text);
        return;
    }
    if (c.art == kArtSchub) {
        // These are separate tests and not an else chain, so a code that answers to two of them
        // gets both blocks.
        if (IsDin1045_1(code)) RovaReportShearDin(w, j);
        if (IsEc2Recommended(code)) RovaReportShearEc2(w, j);
        if (HasNationalAnnex(code)) RovaReportShearEc2Na(w, j);
        if (IsSia262(code)) RovaReportShearSia(w, j, &d);
    }
    // A circle or ring shares the crack reinforcement among its bars (RovaMaxReinforcement).
    const bool jeStab = RovaRoundSection(d.m_Querschnitt);
    if (c.art == kArtRiss) RovaReportCrack(w, j, d.KernelCode(), maxUnten, maxOben, jeStab);
}

// The input, results and headings of one report.
bool writeBody(RovaReportWriter& w, CRovaCalcData& d, const ReportDraft& work, int count, double maxUnten,
               double maxOben, bool maxPassRan) {
    const auto T = RovaReportWriter::T;
    const bool platte = d.rec.ein.m_Flaebem != 0;

    annotation(w, d.rec.ein, 0);
    // A failed table only marks the writer; writing goes on, and RovaWriteReport turns the mark
    // into a failed report at the end.
    if (!InsertStoredVariableTable(w.Output(), d.m_hDoc, work, "vardef.tmp.rtf")) w.Fail();
    annotation(w, d.rec.ein, 1);

    // The bracket opened here is closed by the text RovaReportCodeText returns.
    w.Paragraph(2, T("Eingabedaten (Nachweise nach ") + RovaReportCodeText(d.rec.ein));
    roundSectionNote(w, d.rec.ein);
    // Shared by the pictures of this report, so that the section and the diagrams are numbered in
    // one sequence.
    int pictures = 0;
    if (d.rec.ein.m_GrafQuer) {
        w.Paragraph(3, T("Querschnitt in cm"));
        insertPicture(w, d, work, pictures, kRovaBildQuerschnitt, 0, kRovaBildQuerschnittCm, kRovaBildQuerschnittCm,
                      "Querschnitt in cm");
    }
    if (d.rec.ein.m_TabEingabe) {
        annotation(w, d.rec.ein, 2);
        // The definition comes from the first kernel entry and is printed once for the whole
        // report, for plates as well as beams.
        if (g_RovaBemessung[0].DruckeMaterialDefinition(w.Output()) != 0) w.Fail();
        if (platte) RovaReportPlateDefinition(w, d.rec.ein);
        RovaReportLoadTable(w, d.rec.ein);
    }
    annotation(w, d.rec.ein, 5);
    w.Paragraph(2, T("Ergebnisse"));

    // Tests the records before any result is written: one without a collective, or a beam record
    // beyond the kernel's array, makes the whole report fail instead of leaving a check out
    // unnoticed. RovaCheckVerdicts skips such records instead.
    for (int j = 0; j < count && j < static_cast<int>(d.rec.erg.m_Nachweis.size()); ++j)
        if (!recordCheck(d.rec.ein, d.rec.erg, j).collective || (!platte && j >= kRovaBemessungen)) return false;
    // The summary alone stands for the checks' sections.
    if (d.rec.ein.m_Zusammenfassung) {
        // Returns without looking at the switches for tables and diagrams; the summary works out
        // its verdicts itself from the same maxima the sections would use.
        RovaReportSummary(w, RovaCheckVerdicts(d.rec.ein, d.rec.erg, count, maxUnten, maxOben, maxPassRan));
        return true;
    }
    for (int j = 0; j < count && j < static_cast<int>(d.rec.erg.m_Nachweis.size()); ++j) {
        const RecordCheck c = recordCheck(d.rec.ein, d.rec.erg, j);
        if (platte) {
            // Plate blocks write their own heading, so none is written here, and the switches for
            // tables and diagrams do not apply to them.
            writeCheckBlocks(w, d.rec.ein, d.rec.erg, j, c, maxUnten, maxOben, maxPassRan);
            continue;
        }
        // One heading serves both table and diagrams, so it is written as soon as one of the three
        // is wanted.
        if (d.rec.ein.m_TabNachweis || d.rec.ein.m_GrafDehn || d.rec.ein.m_GrafSpann) w.Paragraph(3, c.heading);
        if (d.rec.ein.m_GrafDehn || d.rec.ein.m_GrafSpann) {
            w.Paragraph(4, T("Grafische Darstellung der Spannungen + Dehnungen"));
            insertPicture(w, d, work, pictures, kRovaBildDiagramme, j, kRovaBildDiagrammeBreiteCm,
                          kRovaBildDiagrammeHoeheCm, FormatTextV("Spannungen + Dehnungen, Nachweis %d", c.nummer));
        }
        if (d.rec.ein.m_TabNachweis) writeCheckBlocks(w, d.rec.ein, d.rec.erg, j, c, maxUnten, maxOben, maxPassRan);
    }
    return true;
}

// An output that takes every call and writes nothing: the check blocks
// written into it leave only their verdicts.
class DiscardingOutput : public CRtfOutput {
public:
    void SetOutputFile(std::string_view) override {}
    // Nonzero means success, as RovaWriteReport reads the results of Open and Close.
    int Open(std::string_view, int, int, int, std::string_view) override { return 1; }
    int Close(int) override { return 1; }
    void RawText(std::string_view) override {}
    void Paragraph(int, std::string_view) override {}
    void Picture(std::string_view, int, double, double) override {}
    void FreePicture(std::string_view, int, double, double) override {}
    void BeginTable(int, const double*) override {}
    void HeaderRows(int) override {}
    int EndTable() override { return 1; }
    void IntCell(std::string_view, int) override {}
    void FloatCell(std::string_view, float) override {}
    void NumberCell(std::string_view, double) override {}
    void TextCell(std::string_view) override {}
    void PictureCell(std::string_view, int, double, double) override {}
    void Reset() override {}
    // Leaves the caller's string untouched.
    int Setting(std::string_view, std::string&, int) override { return 0; }
    void Message(std::string_view) override {}
    int InsertRtfFile(std::string_view, std::string_view, int, int) override { return 1; }
};

}  // namespace

// Static, so the functions here can keep it in a local T and call it without a writer at hand.
std::string RovaReportWriter::T(std::string_view german) { return RovaText(german); }

// The text ends with a closing bracket that has no partner; the caller writes the opening one. A
// code not listed gives an empty text and returns before the plate addition.
std::string RovaReportCodeText(const RovaInput& d) {
    std::string text;
    switch (d.m_Norm) {
        case DesignCode::Din1045_1: text = d.m_Nachweis_FB102 == 1 ? "DIN-FB 102)" : "DIN 1045-1:2008)"; break;
        case DesignCode::Ec2: text = "EC2:2005)"; break;
        case DesignCode::Sia262: text = "SIA 262)"; break;
        case DesignCode::Ec2De: text = "EC2 NA (DE))"; break;
        case DesignCode::Ec2F: text = "EC2 NA (F))"; break;
        case DesignCode::Ec2Gb: text = "EC2 NA (GB))"; break;
        default: return text;
    }
    // Takes off the closing bracket and puts it back after the addition: "EC2:2005)" becomes
    // "EC2:2005 Flächenbemessung)".
    if (d.m_Flaebem != 0) text = text.substr(0, text.size() - 1) + RovaReportWriter::T(" Flächenbemessung)");
    return text;
}

std::string RovaReportCheckHeading(const RovaInput& d, int kind, const std::string& name, int collectiveNumber) {
    const auto T = RovaReportWriter::T;
    // Kinds other than the crack check share one wording; only the crack check names its limit
    // width.
    if (kind != kArtRiss) return FormatTextV(T("Nachweis %s für LastKollektiv %d"), name, collectiveNumber);
    const bool wk = !IsSia262(d.m_Norm);
    static const char* const kWk[3] = {"Nachweis %s für wk = 0.2 mm für LastKollektiv %d",
                                       "Nachweis %s für wk = 0.3 mm für LastKollektiv %d",
                                       "Nachweis %s für wk = 0.4 mm für LastKollektiv %d"};
    // The index 0, 1 or 2 picks the heading for 0.2, 0.3 or 0.4 mm. Under SIA 262 the index is not
    // looked at and the heading below is used, which carries no check name.
    if (wk && d.m_wkid >= 0 && d.m_wkid < 3) return FormatTextV(T(kWk[d.m_wkid]), name, collectiveNumber);
    return FormatTextV(T("Rissnachweis gem. SIA 262:2003 4.4.2.3.10 nach Tabele 16 und Figur 31 für LastKollektiv %d"),
                       collectiveNumber);
}

// Returns true only if the body was completed, the output closed and the writer not marked as
// failed. Each failure goes through the lambda fail, which adds one message to told; told may be
// null.
bool RovaWriteReport(CRovaCalcData& d, const ReportDraft& draft, int count, double maxUnten, double maxOben,
                     bool maxPassRan, CRtfOutput& out, std::vector<std::string>* told) {
    const auto T = RovaReportWriter::T;
    const QVDOMHANDLE root = QVDOM_GetRootElement(d.m_hDoc);
    auto fail = [&] {
        // A full disk names itself, as it does for the position's save.
        const std::string noRoom = ReportNoRoomMessage(draft.Target());
        if (told)
            told->push_back(!noRoom.empty() ? noRoom
                                            : FormatTextV(T("Das Ausgabedokument %s konnte nicht geschrieben werden."),
                                                          draft.Target()));
        return false;
    };
    // Tested before the output is opened, so a missing document or draft fails without anything
    // being written. The root element serves here only as proof that the document is usable.
    if (!root || !draft.IsValid()) return fail();
    const ReportHeader header = PositionReportHeader(d.m_hDoc, T("Stahlbeton-Bemessung"));
    // The output goes to the draft's own path, while the messages name its target. The path is set
    // before Open, which gets an empty name.
    out.SetOutputFile(draft.Path());
    if (!out.Open("", 0, 0, header.startPage, header.block)) return fail();
    RovaReportWriter w(out);
    bool complete = false;
    // Anything thrown while writing, such as by at() on a bad record, ends here as a failed
    // report, so that the Close below is still reached.
    try {
        complete = writeBody(w, d, draft, count, maxUnten, maxOben, maxPassRan);
        // Flushed inside the try and before Close, so an error in the last output counts too.
        w.Flush();
    } catch (...) {
        complete = false;
    }
    // Runs after a failure as well, so the output is not left open; its own result decides
    // together with the others.
    const bool closed = out.Close(0) != 0;
    if (!complete || !closed || w.Failed()) return fail();
    return true;
}

void RovaReportLoadTable(RovaReportWriter& w, const RovaInput& d) {
    // Needs a name: an unnamed temporary would be destroyed at once and not at the end of the
    // function.
    const RovaReportWriter::BlockEnd end(w);
    const auto T = RovaReportWriter::T;
    const bool platte = d.m_Flaebem != 0;
    annotation(w, d, 3);
    w.Paragraph(3, T("Schnittgrößen"));
    w.Paragraph(0, "\\keepn " + T("\\b die eingegebenen Schnittgrößen sind auch Nachweisschnittgrößen !"));
    if (platte) {
        // Eleven columns: three for number, action and name, then eight forces. The header row,
        // the unit row (3 + 5 + 3) and the rows of values must each fill eleven cells, or the
        // following cells slip into wrong columns.
        w.Table({1.2, 3.0, 1.8, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3});
        w.HeaderRows(1);
        for (const char* t : {"\\qc Lk.", "\\qc Einwirkung", "\\qc Bezeich-", "\\qc v\\sub x", "\\qc v\\sub y",
                              "\\qc n\\sub xx", "\\qc n\\sub yy", "\\qc n\\sub xy", "\\qc m\\sub xx", "\\qc m\\sub yy",
                              "\\qc m\\sub xy"})
            w.Text(T(t));
        for (const char* t : {"\\qc Nr.", "\\qc -", "\\qc nung"}) w.Text(T(t));
        for (int i = 0; i < 5; ++i) w.Text("\\qc kN/m");
        for (int i = 0; i < 3; ++i) w.Text("\\qc kNm");
    } else {
        // Nine columns for a beam, three for the text and six forces; the unit row fills them with
        // 3 + 3 + 3 cells.
        w.Table({1.2, 3.0, 2.8, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5});
        w.HeaderRows(1);
        for (const char* t : {"\\qc Lk.", "\\qc Einwirkung", "\\qc Last-", "\\qc N", "\\qc V\\sub y", "\\qc V\\sub z",
                              "\\qc T", "\\qc M\\sub y", "\\qc M\\sub z"})
            w.Text(T(t));
        for (const char* t : {"\\qc Nr.", "\\qc -", "\\qc text"}) w.Text(T(t));
        for (int i = 0; i < 3; ++i) w.Text("\\qc kN");
        for (int i = 0; i < 3; ++i) w.Text("\\qc kNm");
    }
    w.HeaderRows(0);
    for (const CRovaCalcData::RovaLasten& k : d.m_RovaLastdaten) {
        w.Int("\\qc @0", k.Nummer);
        w.Text(T(actionText(k.Gruppe)));
        w.Text(ReportTypedText(k.Lasttext));
        // The order of Werte() must match the column heads. A plate keeps its forces in the same
        // members as a beam: N and Vy hold v_x and v_y, and Vz, Mt and My hold the membrane
        // forces, as the plate blocks read them further down.
        const auto werte = k.Werte();
        // A beam prints the first six values and a plate the first eight, so Werte() must return
        // at least that many.
        for (std::size_t i = 0; i < (platte ? 8u : 6u); ++i) w.Number("\\qc @1", werte[i]->GetValue());
    }
    w.EndTable();
    // The check table belongs to the load table, so writeBody does not call it itself.
    RovaReportCheckTable(w, d);
}

void RovaReportCheckTable(RovaReportWriter& w, const RovaInput& d) {
    const RovaReportWriter::BlockEnd end(w);
    const auto T = RovaReportWriter::T;
    annotation(w, d, 4);
    w.Paragraph(3, T("Nachweistabelle"));
    w.Table({1.0, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5});
    w.HeaderRows(1);
    for (const char* t : {"\\qc Lk.", "\\qc M+N", "\\qc V+T", "\\qc Bemessung", "\\qc Spgn. ZI", "\\qc Spgn. ZII",
                          "\\qc Rissbreite"})
        w.Text(T(t));
    w.HeaderRows(0);
    for (const CRovaCalcData::RovaLasten& k : d.m_RovaLastdaten) {
        w.Int("\\qc @0", k.Nummer);
        // Schalter() gives pointers to the switches in column order; six of them fill the row
        // beside the number. Nonzero prints "ja", zero a dash.
        for (const int* s : k.Schalter()) w.Text(*s ? T("\\qc ja") : std::string("\\qc -"));
    }
    w.EndTable();
}

void RovaReportPlateDefinition(RovaReportWriter& w, const RovaInput& d) {
    const RovaReportWriter::BlockEnd end(w);
    const auto T = RovaReportWriter::T;
    w.EmptyParagraph();
    w.Paragraph(0, "\\keepn " + T("\\b Definition der Schlaffstahlgruppen"));
    w.Paragraph(0, FormatTextV(T("Winkel x-u=  %.2lf Grad"), d.m_alfa_u.GetValue()));
    w.Paragraph(0, FormatTextV(T("Winkel x-v=  %.2lf Grad"), d.m_alfa_v.GetValue()));
    w.Table({4.0, 3.0, 3.0, 3.0, 3.0});
    w.HeaderRows(1);
    for (const char* t : {"Lage und Richtung", "Durchmesser", "Abstand", "Betondeckung", "vorhanden as"}) w.Text(T(t));
    // Spacing and cover in the units their rows declare.
    auto unit = [](CDouble RovaInput::*member) {
        // The unit is read from the field's declaration, so the table follows when that is
        // changed. The member must be declared in RovaPlateFields(), because the declaration found
        // is used without a test.
        return "[" + std::string(RovaPlateFields().DeclarationOf(member)->unit) + "]";
    };
    for (const std::string& t : {std::string("[-]"), std::string("[mm]"), unit(&RovaInput::m_abst_unten_u),
                                 unit(&RovaInput::m_deck_unten_u), std::string("[cm²/m]")})
        w.Text(t);
    w.HeaderRows(0);
    // Holds references into d, so it serves only within this function.
    struct Lage {
        const char* name;
        int index;
        const CDouble& abstand;
        const CDouble& deckung;
    };
    const Lage lagen[4] = {{"as unten u", d.m_durch_unten_u, d.m_abst_unten_u, d.m_deck_unten_u},
                           {"as unten v", d.m_durch_unten_v, d.m_abst_unten_v, d.m_deck_unten_v},
                           {"as oben u", d.m_durch_oben_u, d.m_abst_oben_u, d.m_deck_oben_u},
                           {"as oben v", d.m_durch_oben_v, d.m_abst_oben_v, d.m_deck_oben_v}};
    for (const Lage& l : lagen) {
        const double abstand = l.abstand.GetValue();
        w.Text(T(l.name));
        // Turns the index into the diameter in mm: 0 gives 6, 3 gives 12 and 5 gives 16, matching
        // the order of kPlattenStabFlaeche.
        w.Int("@0", 2 * l.index + 6);
        w.Number("@2", abstand);
        w.Number("@2", l.deckung.GetValue());
        // The same function that plateLayerVerdicts compares with, so the area shown here is the
        // one the verdict uses.
        w.Number("@2", PlattenBewehrung(l.index, abstand));
    }
    w.EndTable();
    // With this setting plateLayerVerdicts raises a layer that is too weak instead of failing it.
    if (d.m_PlatteBemessen == 1)
        w.Paragraph(0, T("Das Netz ist Mindestbewehrung: die Bemessung erhöht jede Lage, die mehr braucht."));
}

namespace {

// What each layer of the plate needs beside what it holds, each with its
// verdict, then the verdict of the check; a minimum mesh is raised where a
// layer needs more.
void plateLayerVerdicts(RovaReportWriter& w, const RovaInput& d, const CRovaCalcData::RovaErg& e) {
    const auto T = RovaReportWriter::T;
    // Pairs the steel each layer needs with the bars it has. The order is that of the result table
    // above it in the report, by direction and then bottom and top, not that of the mesh
    // definition.
    const struct {
        const char* name;
        double erf;
        int index;
        double abstand;
    } lagen[4] = {{"as unten u", e.m_Flae_asunten_u, d.m_durch_unten_u, d.m_abst_unten_u.GetValue()},
                  {"as oben u", e.m_Flae_asoben_u, d.m_durch_oben_u, d.m_abst_oben_u.GetValue()},
                  {"as unten v", e.m_Flae_asunten_v, d.m_durch_unten_v, d.m_abst_unten_v.GetValue()},
                  {"as oben v", e.m_Flae_asoben_v, d.m_durch_oben_v, d.m_abst_oben_v.GetValue()}};
    bool alle = true;
    for (const auto& l : lagen) {
        const double vorh = PlattenBewehrung(l.index, l.abstand);
        // The allowance is half of the last digit printed, so a layer does not fail where both
        // figures print alike. Bars of 10 mm at 15 cm hold 5.267 cm²/m, and a need of 5.27 passes
        // because 5.267 + 0.005 = 5.272.
        const bool ok = l.erf <= vorh + 0.005;
        if (!ok && d.m_PlatteBemessen == 1) {
            // The mesh is the minimum: the layer is raised to what it needs.
            const std::string text =
                FormatTextV(T("%s: Bewehrung bemessen ⇒ erf. = %.2f cm²/m (Mindestbewehrung Ø %d / %.2f cm = %.2f "
                              "cm²/m wird erhöht)"),
                            T(l.name), l.erf, 2 * l.index + 6, l.abstand, vorh);
            // Recorded as met although the mesh alone is too weak. Bars of 8 mm at 15 cm hold 3.33
            // cm²/m; a need of 4.10 prints as designed with 4.10, and the 3.33 is named as the
            // minimum that is raised.
            w.Verdict(text, true);
            w.VerdictParagraph(text + T(": erfüllt"));
            // Passes over the update of alle, so a raised layer does not turn the closing line
            // into a failure.
            continue;
        }
        alle = alle && ok;
        w.Verdict(FormatTextV(T("%s: erf. = %.2f cm²/m %s vorh. = %.2f cm²/m"), T(l.name), l.erf, ok ? "≤" : ">", vorh),
                  ok);
        w.VerdictParagraph(FormatTextV(T("%s: erf. = %.2f cm²/m %s vorh. = %.2f cm²/m: "), T(l.name), l.erf,
                                   ok ? "≤" : ">", vorh) +
                           T(ok ? "erfüllt" : "\\cf6 nicht erfüllt"));
    }
    // Printed only, with no verdict of its own; the summary gets the comparisons of the four
    // layers.
    w.VerdictParagraph(T(alle ? "\\b Nachweis erfüllt" : "\\cf6 \\b Nachweis nicht erfüllt"));
}

// The steel law the strips are designed with, its clause per code: linear
// up to f_yd, then the horizontal branch up to the limit strain; and per
// direction the strip the layers are designed in: its depths, the forces it
// is designed for and the tension each layer designed takes at f_yd.
void plateStripDesign(RovaReportWriter& w, const RovaInput& d, const CRovaCalcData::RovaErg& e) {
    const auto T = RovaReportWriter::T;
    double fyd = 0, epsyd = 0, epssu = 0, es = 0, fyk = 0;
    // A nonzero return or a strength that is not positive means there is no steel law to show, so
    // the whole description is left out. The verdicts of the layers are written separately and do
    // not depend on it.
    if (HoleStahlKennlinie(d.KernelCode(), d.m_BiegeStahlID, fyd, epsyd, epssu, es, fyk, 1.0, 0) != 0 || !(fyd > 0.0))
        return;
    // The Eurocode clause stands unless one of the two tests below replaces it, so the national
    // variants of EC2 use it too.
    const char* regel = "EN 1992-1-1 3.2.7 (2) b)";
    if (IsDin1045_1(d.m_Norm)) regel = "DIN 1045-1 9.2.4";
    if (IsSia262(d.m_Norm)) regel = "SIA 262 4.2.2";
    // The strength arrives in kN/m² and is printed in MN/m²: 434783 becomes 434.8. The yield
    // strain is printed with its sign reversed.
    w.Paragraph(0, FormatTextV(T("Betonstahl der Lagen: linear bis f{\\sub yd} = %.1f MN/m² bei ε{\\sub yd} = %.2f ‰, "
                                 "dann horizontaler Ast bis ε{\\sub su} = %.2f ‰ (%s)"),
                               fyd / 1000.0, -epsyd, epssu, regel));
    const double h = PlattenDicke(d);
    const struct {
        const char* richtung;
        double n, m;
        const char* unten;
        const char* oben;
        double asUnten, asOben;
        int stabUnten, stabOben;
        const CDouble* deckUnten;
        const CDouble* deckOben;
    } richtungen[2] = {{"u", e.m_Flae_N_u, e.m_Flae_M_u, "as unten u", "as oben u", e.m_Flae_asunten_u,
                        e.m_Flae_asoben_u, d.m_durch_unten_u, d.m_durch_oben_u, &d.m_deck_unten_u, &d.m_deck_oben_u},
                       {"v", e.m_Flae_N_v, e.m_Flae_M_v, "as unten v", "as oben v", e.m_Flae_asunten_v,
                        e.m_Flae_asoben_v, d.m_durch_unten_v, d.m_durch_oben_v, &d.m_deck_unten_v, &d.m_deck_oben_v}};
    for (const auto& r : richtungen) {
        // The axis distances as the node takes them: cover plus half the bar.
        const double dUnten = h - r.deckUnten->GetValue() - HoleStabDurchmesser(r.stabUnten, 0, 1) / 2.0;
        // With h = 20 cm, a cover of 3 cm and a 12 mm bar the depth is 20 - 3 - 0.6 = 16.4 cm.
        // Each depth is measured from the face opposite its layer.
        const double dOben = h - r.deckOben->GetValue() - HoleStabDurchmesser(r.stabOben, 0, 1) / 2.0;
        std::string text = FormatTextV(T("Richtung %s: Streifen 100 cm breit, h = %.2f cm, d{\\sub unten} = %.2f cm, "
                                         "d{\\sub oben} = %.2f cm, bemessen für n = %.2f kN/m (Zug positiv, in "
                                         "Plattenmitte) und m = %.2f kNm/m; die vorhandenen Lagen wirken mit"),
                                       r.richtung, h, dUnten, dOben, r.n, r.m);
        // Adds a layer only if the design gave it steel. The factor 1e4 turns cm² into m²: 5 cm²/m
        // at 434783 kN/m² takes 217.4 kN/m.
        for (auto [name, as] : {std::pair{r.unten, r.asUnten}, std::pair{r.oben, r.asOben}})
            if (as > 0.0)
                text += FormatTextV(T("; %s = %.2f cm²/m, Zugkraft a{\\sub s} f{\\sub yd} = %.1f kN/m"), T(name), as,
                                    as * fyd / 1e4);
        w.Paragraph(0, text);
    }
}

}  // namespace

// Writes the principal forces, the forces in the two bar directions with the steel they need, the
// origin of those forces, the strip design and the verdicts. The forces and steel areas are read
// from the stored record; nothing is designed again here.
void RovaReportPlateBending(RovaReportWriter& w, int collectiveNumber, int record, const RovaInput& d,
                            const RovaResults& erg) {
    const RovaReportWriter::BlockEnd end(w);
    const auto T = RovaReportWriter::T;
    const CRovaCalcData::RovaErg& e = erg.m_Nachweis.at(static_cast<std::size_t>(record));
    w.EmptyParagraph();
    w.Paragraph(3, FormatTextV(T("Biegebemessung für LastKollektiv %d"), collectiveNumber));
    w.Paragraph(0, T("Index u = Bewehrungsrichtung u"));
    w.Paragraph(0, T("Index v = Bewehrungsrichtung v"));
    w.EmptyParagraph();
    w.Table({3.0, 3.0, 1.6, 3.4, 3.4, 1.6});
    w.HeaderRows(1);
    for (const char* t : {"Hauptmoment m\\sub I", "Hauptmoment m\\sub II", "Winkel", "Hauptnormalkraft n\\sub I",
                          "Hauptnormalkraft n\\sub II", "Winkel"})
        w.Text(T(t));
    for (const char* t : {"[kNm/m]", "[kNm/m]", "[°]", "[kN/m]", "[kN/m]", "[°]"}) w.Text(t);
    w.HeaderRows(0);
    // The values must stand in the order of the heads above: moments with their angle, then normal
    // forces with theirs.
    for (double v : {e.m_Flae_MI, e.m_Flae_MII, e.m_Flae_Malfa, e.m_Flae_NI, e.m_Flae_NII, e.m_Flae_Nalfa})
        w.Number("@2", v);
    w.EndTable();
    w.EmptyParagraph();
    w.Table({2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0});
    w.HeaderRows(1);
    for (const char* t : {"m\\sub u", "n\\sub u", "m\\sub v", "n\\sub v", "as unten\\sub u", "as oben\\sub u",
                          "as unten\\sub v", "as oben\\sub v"})
        w.Text(T(t));
    for (const char* t : {"[kNm/m]", "[kN/m]", "[kNm/m]", "[kN/m]", "[cm²/m]", "[cm²/m]", "[cm²/m]", "[cm²/m]"})
        w.Text(t);
    w.HeaderRows(0);
    // Moment and normal force for u, then for v, followed by the four steel areas; the order must
    // match the heads above.
    for (double v : {e.m_Flae_M_u, e.m_Flae_N_u, e.m_Flae_M_v, e.m_Flae_N_v, e.m_Flae_asunten_u, e.m_Flae_asoben_u,
                     e.m_Flae_asunten_v, e.m_Flae_asoben_v})
        w.Number("@2", v);
    w.EndTable();
    // Where the forces of the reinforcement directions come from.
    const double h_m = PlattenDicke(d) / 100.0;
    // The 3 |m_xy| / h comes from a shear stress that runs linearly through the thickness and
    // changes sign at mid-depth: added up as absolute values, its two halves give 3 |m_xy| / h,
    // whereas with their signs they would cancel.
    w.Paragraph(0, FormatTextV(T("m{\\sub u}, n{\\sub u}, m{\\sub v}, n{\\sub v}: Bemessungsschnittgrößen der "
                                 "Bewehrungsrichtungen aus einem Schichtenmodell (%d Schichten über die Dicke h = "
                                 "%.2f m): jede Schicht gibt ihre Normalkraft und den Betrag ihrer Schubkraft an die "
                                 "Bewehrung (n + |n{\\sub xy}| bei rechtwinkliger Bewehrung), den Rest an eine "
                                 "Betondruckstrebe. Das Drillmoment m{\\sub xy} gibt den Schichten Schubkräfte, "
                                 "deren Beträge sich über die Dicke nicht aufheben: es ergibt in beiden Richtungen "
                                 "die Zugkraft 3 |m{\\sub xy}| / h."),
                               kFlaeBemSchichten, h_m));
    // The hand value beside the design's, where the rule holds in every layer
    // as written: bars along x and y, no membrane forces.
    const CRovaCalcData::RovaLasten* k = collectiveOf(d, e.m_Nummer);
    // The angles and forces are compared exactly, so the line appears only for bars at precisely 0
    // and 90 degrees and for membrane forces of precisely zero. The test of k comes first, since a
    // record number outside the list gives null, and h_m is tested because it is the divisor.
    if (k && h_m > 0.0 && d.m_alfa_u.GetValue() == 0.0 && d.m_alfa_v.GetValue() == 90.0 && k->Vz.GetValue() == 0.0 &&
        k->Mt.GetValue() == 0.0 && k->My.GetValue() == 0.0) {
        const double mxy = std::fabs(k->mxy.GetValue());
        // With m_xy = 20 kNm/m and h = 0.20 m this prints 3 · 20 / 0.20 = 300 kN/m, to be set
        // beside n_u and n_v in the table above.
        w.Paragraph(0, FormatTextV(T("Hier ohne Scheibenkräfte: n{\\sub u} = n{\\sub v} = 3 |m{\\sub xy}| / h = 3 · "
                                     "%.2f / %.2f = %.2f kN/m"),
                                   mxy, h_m, 3.0 * mxy / h_m));
    }
    plateStripDesign(w, d, e);
    plateLayerVerdicts(w, d, e);
}

// Writes the shear table of a plate record and its verdict. The resistances come from the record,
// the two acting components from the collective it belongs to.
void RovaReportPlateShear(RovaReportWriter& w, int collectiveNumber, int record, const RovaInput& d,
                          const RovaResults& erg) {
    const RovaReportWriter::BlockEnd end(w);
    const auto T = RovaReportWriter::T;
    const CRovaCalcData::RovaErg& e = erg.m_Nachweis.at(static_cast<std::size_t>(record));
    // The shear forces of the collective the record belongs to.
    const CRovaCalcData::RovaLasten* k = collectiveOf(d, e.m_Nummer);
    // Under SIA 262 the field m_Schub_Vrct holds a stress in MN/m², under the other codes a force
    // in kN/m. Head and unit change with it, and the comparison with v_ed further down is left
    // out, as the units would not match.
    const bool sia = IsSia262(d.m_Norm);
    w.EmptyParagraph();
    w.Paragraph(3, FormatTextV(T("Schubbemessung für LastKollektiv %d"), collectiveNumber));
    for (const char* t : {"Index u = Bewehrungsrichtung u", "Index v = Bewehrungsrichtung v",
                          "Index w = Schubbewehrung durch senkrechte Bügel",
                          "Index l = Schubbewehrung durch angegebene Längsbewehrung"})
        w.Paragraph(0, T(t));
    w.EmptyParagraph();
    // Wide enough that no unit wraps onto a second line.
    w.Table({1.5, 1.5, 1.5, 1.2, 1.5, 1.5, 1.5, 1.6, 1.6, 1.6, 1.6});
    // The heads, the units and the values below are three separate lists of eleven entries, so a
    // change of one column has to be made in all three.
    w.HeaderRows(1);
    for (const char* t : {"v\\sub x", "v\\sub y", "v\\sub ed", "cot θ", sia ? "τ\\sub cd" : "v\\sub rct",
                          "v\\sub rdc", "v\\sub rdmax", "as u,l", "as u,w", "as v,l", "as v,w"})
        w.Text(T(t));
    for (const char* t : {"[kN/m]", "[kN/m]", "[kN/m]", "[-]", sia ? "[MN/m²]" : "[kN/m]", "[kN/m]", "[kN/m]",
                          "[cm²/m]", "[cm²/m]", "[cm²/m]", "[cm²/m]"})
        w.Text(t);
    w.HeaderRows(0);
    // N and Vy carry v_x and v_y for a plate. Without a collective both print as 0, while the
    // other columns still come from the record.
    for (double v : {k ? k->N.GetValue() : 0.0, k ? k->Vy.GetValue() : 0.0, e.m_Schub_qr, e.m_Schub_Alfa,
                     e.m_Schub_Vrct, e.m_Schub_Vrdc, e.m_Schub_Vrdmax, e.m_Schub_asxl, e.m_Schub_asxq, e.m_Schub_asyl,
                     e.m_Schub_asyq})
        w.Number("@2", v);
    w.EndTable();
    // The acting shear beside the resistances, and the verdict.
    const double ved = e.m_Schub_qr;
    // Decides only whether shear reinforcement is needed and records no verdict, since exceeding
    // v_rct is not a failure.
    if (!sia)
        w.Paragraph(0, FormatTextV(T(ved > e.m_Schub_Vrct
                                         ? "v{\\sub ed} = %.2f kN/m > v{\\sub rct} = %.2f kN/m: Schubbewehrung erforderlich"
                                         : "v{\\sub ed} = %.2f kN/m ≤ v{\\sub rct} = %.2f kN/m: keine Schubbewehrung "
                                           "erforderlich"),
                                   ved, e.m_Schub_Vrct));
    // The check is met as long as the acting shear stays at or below v_rdmax. With v_ed = 180,
    // v_rct = 95 and v_rdmax = 900 kN/m the report asks for shear reinforcement and still calls
    // the check met.
    const bool ok = ved <= e.m_Schub_Vrdmax;
    w.Verdict(FormatTextV(T("v{\\sub ed} = %.2f kN/m %s v{\\sub rdmax} = %.2f kN/m"), ved, ok ? "≤" : ">",
                          e.m_Schub_Vrdmax),
              ok);
    w.VerdictParagraph(FormatTextV(T(ok ? "v{\\sub ed} = %.2f kN/m ≤ v{\\sub rdmax} = %.2f kN/m: \\b Nachweis erfüllt"
                                    : "\\cf6 v{\\sub ed} = %.2f kN/m > v{\\sub rdmax} = %.2f kN/m: \\b Nachweis nicht "
                                      "erfüllt"),
                               ved, e.m_Schub_Vrdmax));
}

// Gets the verdicts by writing the check blocks and dropping the text, so there is no second set
// of comparisons to keep in step. The maxima and maxPassRan must be those used for the printed
// report, or the two could differ.
std::vector<RovaCheckVerdict> RovaCheckVerdicts(const RovaInput& d, const RovaResults& erg, int count, double maxUnten,
                                                double maxOben, bool maxPassRan) {
    // Declared before the writer that refers to it, so it is destroyed after the writer.
    DiscardingOutput nothing;
    RovaReportWriter w(nothing);
    std::vector<RovaCheckVerdict> verdicts;
    for (int j = 0; j < count && j < static_cast<int>(erg.m_Nachweis.size()); ++j) {
        const RecordCheck c = recordCheck(d, erg, j);
        // Leaves out records without a collective and plate records of an unnamed kind, so the
        // list returned can be shorter than count.
        if (!c.collective || c.heading.empty()) continue;
        writeCheckBlocks(w, d, erg, j, c, maxUnten, maxOben, maxPassRan);
        // Verdicts and meaning are taken right after the record's blocks, which ties them to the
        // record that made them. The index j is stored as well, because a position in this list
        // need not equal the record's index.
        verdicts.push_back({j, c.collective->Nummer, c.name, c.heading, w.TakeVerdicts(), w.TakeMeaning()});
    }
    return verdicts;
}

// Keeps the order of the checks and returns an empty list when each of them holds.
std::vector<std::string> RovaUnsatisfiedChecks(const std::vector<RovaCheckVerdict>& verdicts) {
    std::vector<std::string> checks;
    for (const RovaCheckVerdict& v : verdicts)
        if (!v.Holds()) checks.push_back(v.UnsatisfiedText());
    return checks;
}

// Pairs the text of each unsatisfied check with its record number, such as "302". The verdicts
// must come from the same results, because v.record is used as an index into them.
std::vector<UnsatisfiedCheck> RovaStoredVerdict(const RovaResults& erg, const std::vector<RovaCheckVerdict>& verdicts) {
    std::vector<UnsatisfiedCheck> checks;
    for (const RovaCheckVerdict& v : verdicts) {
        if (v.Holds()) continue;
        // A record index outside the results keeps its text and gets an empty number instead of an
        // access out of bounds.
        const bool known = v.record >= 0 && v.record < static_cast<int>(erg.m_Nachweis.size());
        checks.emplace_back(v.UnsatisfiedText(),
                            known ? std::to_string(erg.m_Nachweis[static_cast<std::size_t>(v.record)].m_Nummer) : "");
    }
    return checks;
}

void RovaReportSummary(RovaReportWriter& w, const std::vector<RovaCheckVerdict>& verdicts) {
    const RovaReportWriter::BlockEnd end(w);
    const auto T = RovaReportWriter::T;
    w.Paragraph(3, T("Zusammenfassung der Nachweise"));
    w.Table({1.0, 4.2, 9.0, 2.2});
    w.HeaderRows(1);
    for (const char* t : {"\\qc Lk.", "Nachweis", "Nachweisgrößen (Einwirkung und Widerstand)", "\\qc Ergebnis"})
        w.Text(T(t));
    w.HeaderRows(0);
    for (const RovaCheckVerdict& v : verdicts) {
        w.Int("\\qc @0", v.collective);
        w.Text(v.name);
        std::string comparisons;
        // Puts the comparisons of one check into a single cell, parted by line breaks. The braces
        // around a failed one limit the colour to it, so a comparison that holds and follows it
        // stays in normal colour.
        for (const RovaVerdict& c : v.verdicts)
            comparisons += (comparisons.empty() ? "" : "\\line ") + std::string(c.ok ? "" : "{\\cf6 ") + c.comparison +
                           (c.ok ? "" : "}");
        // A check that recorded no comparison shows a dash, so the cell is not blank.
        w.Text(comparisons.empty() ? std::string("-") : comparisons);
        // Three results are possible: met, not met, or a fixed wording that the section is cracked
        // and state II governs. The last one depends only on whether a meaning was recorded; its
        // own text is not printed here.
        w.Text(v.Holds()             ? T("\\qc erfüllt")
               : v.meaning.empty() ? T("\\qc \\cf6 \\b nicht erfüllt")
                                   : "\\qc \\cf6 \\b " + T("gerissen: Zustand II maßgebend"));
    }
    w.EndTable();
    // Built from the same verdicts as the rows above, so the closing list names the checks whose
    // last column does not read as met.
    const std::vector<std::string> failed = RovaUnsatisfiedChecks(verdicts);
    w.EmptyParagraph();
    if (failed.empty()) {
        w.Paragraph(0, T("\\b Alle Nachweise sind erfüllt."));
        return;
    }
    w.Paragraph(0, T("\\cf6 \\b Nicht erfüllt:"));
    for (const std::string& check : failed) w.Paragraph(0, "\\cf6 " + check);
}
