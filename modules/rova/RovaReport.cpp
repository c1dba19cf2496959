/*
 * Writes the report of a calculated position as an RTF document. RovaWriteReport opens the output
 * on the draft's path, lets writeBody put down the input and one block per check result, then
 * closes it and shows one message if anything went wrong. Plate positions (m_Flaebem not 0) take
 * their results from m_Nachweis, beam sections from the kernel records in g_RovaBemessung at the
 * same index, so those records must still be the ones of this calculation. Tables are filled cell
 * by cell, hence headings, units and values have to keep the same order.
 */
#include "rova/RovaReport.h"

#include "basedata/CBaseData.h"
#include "frame/ReportDraft.h"
#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "qvdom/qvdom.h"
#include "rova/CRovaData.h"
#include "rova/RovaChecks.h"
#include "rova/RovaText.h"
#include "system/CLogFile.h"
#include "system/FormatText.h"
#include "system/Folders.h"
#include "win/msgbox.h"
#include "win/paths.h"

namespace {

// The check kinds with blocks of their own.
constexpr int kArtSchub = 1;
// Both kinds are compared with the value of HoleNachweis less one, so the kernel answers 2 for
// shear and 6 for crack width.
constexpr int kArtRiss = 5;

// Bar areas (cm²) of the plate's diameter indices 0 to 5 (6 to 16 mm).
constexpr double kPlattenStabFlaeche[6] = {0.28, 0.50, 0.79, 1.13, 1.54, 2.01};

// Area per metre (cm²/m) of the plate's bars of diameter index 0 to 5 at the spacing (cm).
double PlattenBewehrung(int index, double abstand_cm) {
    // An index outside the table counts as no steel, and a spacing of zero or less gives 0 instead
    // of a division. Example: index 2 (0.79 cm²) at 15 cm gives 0.79 * 100 / 15 = 5.27 cm²/m.
    const double stab = index >= 0 && index < 6 ? kPlattenStabFlaeche[index] : 0.0;
    return abstand_cm > 0.0 ? stab * 100.0 / abstand_cm : 0.0;
}

// A group outside 0 to 5 gives an empty text, which keeps the table cell but leaves it blank.
const char* actionText(int gruppe) {
    static const char* const kTexte[6] = {"Ed", "Ed A", "Ed,perm", "Ed,frequ", "Ed,inf r", "Ed,rare"};
    return gruppe >= 0 && gruppe < 6 ? kTexte[gruppe] : "";
}

// A missing or empty annotation writes nothing, not even the blank paragraph. Slots 0 and 1 stand
// around the variable table, 2 before the materials, 3 before the loads, 4 before the check table
// and 5 before the results.
void annotation(RovaReportWriter& w, const CRovaData& d, std::size_t n) {
    if (n >= d.m_Anmerkungen.size() || d.m_Anmerkungen[n].empty()) return;
    w.EmptyParagraph();
    w.Paragraph(0, d.m_Anmerkungen[n]);
}

// Draws a picture into a file of its own in the report's work folder and
// inserts it at its size; a picture that cannot be drawn or written is left
// out with one line in the start-up log.
void insertPicture(RovaReportWriter& w, const CRovaData& d, const ReportDraft& work, int& pictures, int mode,
                   int record, double width_cm, double height_cm, std::string_view caption) {
    // The counter goes up before the drawing is tried, so names start at bild1.emf and a picture
    // left out does not free its number.
    const std::string file = work.WorkFile(FormatTextV("bild%d.emf", ++pictures));
    if (RovaDrawReportPicture(d, file, mode, record)) {
        w.Output().Picture(file, 1, width_cm, height_cm);
        return;
    }
    StartupLog().AppendLine(("RovaWriteReport: Bild \"" + std::string(caption) + "\" ausgelassen, es konnte nicht gezeichnet "
                     "werden")
                        .c_str());
}

// A result number is the one-based place of the collective times 100 plus the check: 302 gives 302
// / 100 - 1 = 2, the third collective. Numbers below 100 and places past the end give null. The
// pointer leads into d's own vector and ends with it.
const CRovaData::RovaLasten* collectiveOf(const CRovaData& d, int nummer) {
    const int i = nummer / 100 - 1;
    if (i < 0 || i >= static_cast<int>(d.m_RovaLastdaten.size())) return nullptr;
    return &d.m_RovaLastdaten[static_cast<std::size_t>(i)];
}

// The input, results and headings of one report.
bool writeBody(RovaReportWriter& w, CRovaData& d, const ReportDraft& work, int count, double maxUnten,
               double maxOben, bool maxPassRan) {
    const auto T = RovaReportWriter::T;
    const bool platte = d.m_Flaebem != 0;

    annotation(w, d, 0);
    // A failure is only noted in the writer here; the body goes on, and RovaWriteReport turns the
    // note into a failed report at the end.
    if (!InsertStoredVariableTable(w.Output(), d.m_hDoc, work, "vardef.tmp.rtf")) w.Fail();
    annotation(w, d, 1);

    // The parenthesis opened here is closed by the text that RovaReportCodeText returns.
    w.Paragraph(2, T("Eingabedaten (Nachweise nach ") + RovaReportCodeText(d));
    int pictures = 0;
    if (d.m_GrafQuer) {
        w.Paragraph(3, T("Querschnitt in cm"));
        insertPicture(w, d, work, pictures, kRovaBildQuerschnitt, 0, kRovaBildQuerschnittCm, kRovaBildQuerschnittCm,
                      "Querschnitt in cm");
    }
    if (d.m_TabEingabe) {
        annotation(w, d, 2);
        // The materials come from the first kernel record, for plates too; a plate then adds its
        // own steel and layer tables.
        if (g_RovaBemessung[0].DruckeMaterialDefinition(w.Output()) != 0) w.Fail();
        if (platte) RovaReportPlateDefinition(w, d);
        RovaReportLoadTable(w, d);
    }
    annotation(w, d, 5);
    w.Paragraph(2, T("Ergebnisse"));

    // The loop stops at the smaller of the reported count and the stored results, so m_Nachweis is
    // not read past its end.
    for (int j = 0; j < count && j < static_cast<int>(d.m_Nachweis.size()); ++j) {
        const int nummer = d.m_Nachweis[static_cast<std::size_t>(j)].m_Nummer;
        const CRovaData::RovaLasten* k = collectiveOf(d, nummer);
        // A result that belongs to no collective makes the whole report fail instead of being left
        // out.
        if (!k) return false;
        if (platte) {
            // The last two digits choose the block: 102 is shear and 103 is bending of the first
            // collective. Plate results with other endings write nothing.
            if (nummer % 100 == 2) RovaReportPlateShear(w, k->Nummer, j, d);
            if (nummer % 100 == 3) RovaReportPlateBending(w, k->Nummer, j, d);
            continue;
        }
        // Beam results are read from a fixed array of kernel records, so an index beyond it ends
        // the report as failed.
        if (j >= kRovaBemessungen) return false;
        const CSPANNBETONBEMESSUNG& rec = g_RovaBemessung[j];
        std::string name;
        int tag = 0, lastfall = 0, klasse = 0;
        const int art = rec.HoleNachweis(0, name, tag, lastfall, klasse) - 1;
        // The heading appears once if at least one of the three outputs is switched on, so a check
        // with nothing to show leaves no lone heading.
        if (d.m_TabNachweis || d.m_GrafDehn || d.m_GrafSpann)
            w.Paragraph(3, RovaReportCheckHeading(d, art, name, k->Nummer));
        if (d.m_GrafDehn || d.m_GrafSpann) {
            w.Paragraph(4, T("Grafische Darstellung der Spannungen + Dehnungen"));
            insertPicture(w, d, work, pictures, kRovaBildDiagramme, j, kRovaBildDiagrammeBreiteCm,
                          kRovaBildDiagrammeHoeheCm, FormatTextV("Spannungen + Dehnungen, Nachweis %d", nummer));
        }
        if (d.m_TabNachweis) {
            RovaReportNumericResults(w, d, j, klasse, maxUnten, maxOben, maxPassRan, art);
            const int code = d.KernelCode();
            // The shear table depends on the design code, and the German, French and British
            // annexes share one. Crack width has a single routine that is handed the code.
            if (art == kArtSchub) {
                if (code == kBemDin1045_1) RovaReportShearDin(w, j);
                if (code == kBemEc2) RovaReportShearEc2(w, j);
                if (code == kBemEc2De || code == kBemEc2F || code == kBemEc2Gb) RovaReportShearEc2Na(w, j);
                if (code == kBemSia262) RovaReportShearSia(w, j);
            }
            if (art == kArtRiss) RovaReportCrack(w, j, code, maxUnten, maxOben);
        }
    }
    return true;
}

}  // namespace

std::string RovaReportWriter::T(std::string_view german) { return RovaText(german); }

// Each text ends with the parenthesis that the caller's heading has opened. An unknown code gives
// an empty text without it.
std::string RovaReportCodeText(const CRovaData& d) {
    std::string text;
    switch (d.KernelCode()) {
        case kBemDin1045_1: text = d.m_Nachweis_FB102 == 1 ? "DIN-FB 102)" : "DIN 1045-1:2008)"; break;
        case kBemEc2: text = "EC2:2005)"; break;
        case kBemSia262: text = "SIA 262)"; break;
        case kBemEc2De: text = "EC2 NA (DE))"; break;
        case kBemEc2F: text = "EC2 NA (F))"; break;
        case kBemEc2Gb: text = "EC2 NA (GB))"; break;
        default: return text;
    }
    // The closing parenthesis is cut off and comes back with the addition: "SIA 262)" becomes "SIA
    // 262", then the translated word for plate design and ")". The default case has already
    // returned, so the text is not empty here.
    if (d.m_Flaebem != 0) text = text.substr(0, text.size() - 1) + RovaReportWriter::T(" Flächenbemessung)");
    return text;
}

std::string RovaReportCheckHeading(const CRovaData& d, int kind, const std::string& name, int collectiveNumber) {
    const auto T = RovaReportWriter::T;
    // Only crack checks need a special heading; the other kinds are named by the kernel's own
    // text.
    if (kind != kArtRiss) return FormatTextV(T("Nachweis %s für LastKollektiv %d"), name, collectiveNumber);
    const bool wk = d.KernelCode() != kBemSia262;
    static const char* const kWk[3] = {"Nachweis %s für wk = 0.2 mm für LastKollektiv %d",
                                       "Nachweis %s für wk = 0.3 mm für LastKollektiv %d",
                                       "Nachweis %s für wk = 0.4 mm für LastKollektiv %d"};
    // m_wkid 0, 1 or 2 stands for a crack width of 0.2, 0.3 or 0.4 mm. SIA 262 has no such choice
    // here and gets the heading that cites its table and figure.
    if (wk && d.m_wkid >= 0 && d.m_wkid < 3) return FormatTextV(T(kWk[d.m_wkid]), name, collectiveNumber);
    return FormatTextV(T("Rissnachweis gem. SIA 262:2003 4.4.2.3.10 nach Tabele 16 und Figur 31 für LastKollektiv %d"),
                       collectiveNumber);
}

// Returns true only if the body was completed, the output closed properly and the writer noted no
// failure. In each other case the user has seen one message.
bool RovaWriteReport(CRovaData& d, const ReportDraft& draft, int count, double maxUnten, double maxOben,
                     bool maxPassRan, CRtfOutput& out) {
    const auto T = RovaReportWriter::T;
    const QVDOMHANDLE root = QVDOM_GetRootElement(d.m_hDoc);
    // The message names the final target, although the writing itself goes to the draft's path.
    auto fail = [&] {
        AfxMessageBox(FormatTextV(T("Das Ausgabedokument %s konnte nicht geschrieben werden."), draft.Target()), MB_OK);
        return false;
    };
    if (!root || !draft.IsValid()) return fail();
    const ReportHeader header = PositionReportHeader(d.m_hDoc, T("Stahlbeton-Bemessung"));
    out.SetOutputFile(draft.Path());
    if (!out.Open("", 0, 0, header.startPage, header.block)) return fail();
    RovaReportWriter w(out);
    bool complete = false;
    // An exception from the body is caught here so that Close below still runs; the output is open
    // by now and must not stay so.
    try {
        complete = writeBody(w, d, draft, count, maxUnten, maxOben, maxPassRan);
    } catch (...) {
        complete = false;
    }
    // Closed before the outcome is judged, so an incomplete report is closed as well and a failure
    // in closing counts.
    const bool closed = out.Close(0) != 0;
    if (!complete || !closed || w.Failed()) return fail();
    return true;
}

void RovaReportLoadTable(RovaReportWriter& w, const CRovaData& d) {
    const auto T = RovaReportWriter::T;
    const bool platte = d.m_Flaebem != 0;
    annotation(w, d, 3);
    w.Paragraph(3, T("Schnittgrößen"));
    w.Paragraph(0, T("\\b die eingegebenen Schnittgrößen sind auch Nachweisschnittgrößen !"));
    if (platte) {
        // Eleven columns: three for number, action and name, then eight values. The unit row
        // follows the same split, with five cells in kN/m and three in kNm.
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
        // Nine columns: three for number, action and text, then three forces in kN and three
        // moments in kNm.
        w.Table({1.2, 3.0, 2.8, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5});
        w.HeaderRows(1);
        for (const char* t : {"\\qc Lk.", "\\qc Einwirkung", "\\qc Last-", "\\qc N", "\\qc V\\sub y", "\\qc V\\sub z",
                              "\\qc T", "\\qc M\\sub y", "\\qc M\\sub z"})
            w.Text(T(t));
        for (const char* t : {"\\qc Nr.", "\\qc -", "\\qc text"}) w.Text(T(t));
        for (int i = 0; i < 3; ++i) w.Text("\\qc kN");
        for (int i = 0; i < 3; ++i) w.Text("\\qc kNm");
    }
    // Ends the heading rows; what follows is data, one row per collective.
    w.HeaderRows(0);
    for (const CRovaData::RovaLasten& k : d.m_RovaLastdaten) {
        w.Int("\\qc @0", k.Nummer);
        w.Text(T(actionText(k.Gruppe)));
        w.Text(k.Lasttext);
        // A plate uses eight of the values and a beam the first six. Their order in Werte() has to
        // match the column headings above.
        const auto werte = k.Werte();
        for (std::size_t i = 0; i < (platte ? 8u : 6u); ++i) w.Number("\\qc @1", werte[i]->GetValue());
    }
    w.EndTable();
    // The check table follows directly, so one call from writeBody produces both.
    RovaReportCheckTable(w, d);
}

void RovaReportCheckTable(RovaReportWriter& w, const CRovaData& d) {
    const auto T = RovaReportWriter::T;
    annotation(w, d, 4);
    w.Paragraph(3, T("Nachweistabelle"));
    w.Table({1.0, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5});
    w.HeaderRows(1);
    for (const char* t : {"\\qc Lk.", "\\qc M+N", "\\qc V+T", "\\qc Bemessung", "\\qc Spgn. ZI", "\\qc Spgn. ZII",
                          "\\qc Rissbreite"})
        w.Text(T(t));
    w.HeaderRows(0);
    for (const CRovaData::RovaLasten& k : d.m_RovaLastdaten) {
        w.Int("\\qc @0", k.Nummer);
        // Schalter() must deliver the switches in the order of the six check headings; with the
        // collective number they fill the seven columns. Any value other than 0 counts as switched
        // on.
        for (const int* s : k.Schalter()) w.Text(*s ? T("\\qc ja") : std::string("\\qc -"));
    }
    w.EndTable();
}

void RovaReportPlateDefinition(RovaReportWriter& w, const CRovaData& d) {
    const auto T = RovaReportWriter::T;
    w.Table({1.0, 3.0, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5});
    // Cells simply follow one another, so blanks must fill each row up to the ten columns: 2 + 3 +
    // 5. One cell too few would shift all the rows after it.
    auto blanks = [&](int n) {
        for (int i = 0; i < n; ++i) w.Text("");
    };
    w.Text("2");
    w.Text(T("Stahl BSt 500 S"));
    // The values are the design yield strength and strains of the plate's steel.
    for (const char* t : {"f{\\sub yd}", "ε{\\sub yd}", "ε{\\sub su}"}) w.Text(t);
    blanks(5);
    blanks(2);
    for (const char* t : {"MN/m²", "‰", "‰"}) w.Text(t);
    blanks(5);
    blanks(2);
    for (double v : {434.78, -2.17, 25.00}) w.Text(FormatTextV("%.2f", v));
    blanks(5);
    w.EndTable();

    w.EmptyParagraph();
    w.Paragraph(0, T("\\b Definition der Schlaffstahlgruppen"));
    w.Paragraph(0, FormatTextV(T("Winkel x-u=  %.2lf Grad"), d.m_alfa_u.GetValue()));
    w.Paragraph(0, FormatTextV(T("Winkel x-v=  %.2lf Grad"), d.m_alfa_v.GetValue()));
    w.Table({4.0, 3.0, 3.0, 3.0, 3.0});
    w.HeaderRows(1);
    for (const char* t : {"Lage und Richtung", "Durchmesser", "Abstand", "Betondeckung", "vorhanden as"}) w.Text(T(t));
    for (const char* t : {"[-]", "[mm]", "[cm]", "[cm]", "[cm²/m]"}) w.Text(t);
    w.HeaderRows(0);
    // The spacing and cover are references into d, so a row reads the position's own values and
    // must not outlive it.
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
        // The diameter follows from the index: 0 gives 6 mm and 4 gives 2 * 4 + 6 = 14 mm, in step
        // with the areas in kPlattenStabFlaeche.
        w.Int("@0", 2 * l.index + 6);
        w.Number("@2", abstand);
        w.Number("@2", l.deckung.GetValue());
        w.Number("@2", PlattenBewehrung(l.index, abstand));
    }
    w.EndTable();
}

void RovaReportPlateBending(RovaReportWriter& w, int collectiveNumber, int record, const CRovaData& d) {
    const auto T = RovaReportWriter::T;
    // at() throws for an index beyond the results; RovaWriteReport catches that and reports a
    // failed document.
    const CRovaData::RovaErg& e = d.m_Nachweis.at(static_cast<std::size_t>(record));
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
    // The values follow the headings: moment and normal force for u, then for v, then bottom and
    // top steel for u and for v.
    for (double v : {e.m_Flae_M_u, e.m_Flae_N_u, e.m_Flae_M_v, e.m_Flae_N_v, e.m_Flae_asunten_u, e.m_Flae_asoben_u,
                     e.m_Flae_asunten_v, e.m_Flae_asoben_v})
        w.Number("@2", v);
    w.EndTable();
    // What each layer needs beside what the plate holds, and the verdict.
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
        // Uses the same function as the layer table in the input part, so both places show the
        // same steel area.
        const double vorh = PlattenBewehrung(l.index, l.abstand);
        // The margin is half a unit of the second decimal, so values that look alike in print do
        // not fail. With 5.267 provided, a need of 5.270 passes because the limit is 5.272; both
        // print as 5.27.
        const bool ok = l.erf <= vorh + 0.005;
        // A single layer that falls short turns the overall verdict, but each layer still gets its
        // own line.
        alle = alle && ok;
        w.Paragraph(0, FormatTextV(T("%s: erf. = %.2f cm²/m %s vorh. = %.2f cm²/m: "), T(l.name), l.erf,
                                   ok ? "≤" : ">", vorh) +
                           T(ok ? "erfüllt" : "\\cf6 nicht erfüllt"));
    }
    w.Paragraph(0, T(alle ? "\\b Nachweis erfüllt" : "\\cf6 \\b Nachweis nicht erfüllt"));
}

void RovaReportPlateShear(RovaReportWriter& w, int collectiveNumber, int record, const CRovaData& d) {
    const auto T = RovaReportWriter::T;
    const CRovaData::RovaErg& e = d.m_Nachweis.at(static_cast<std::size_t>(record));
    // The shear forces of the collective the record belongs to.
    const CRovaData::RovaLasten* k = collectiveOf(d, e.m_Nummer);
    // Under SIA 262 the fifth column shows a stress in MN/m² instead of a resistance in kN/m,
    // though both come from m_Schub_Vrct. Heading, unit and the comparison further down all depend
    // on this flag.
    const bool sia = d.KernelCode() == kBemSia262;
    w.EmptyParagraph();
    w.Paragraph(3, FormatTextV(T("Schubbemessung für LastKollektiv %d"), collectiveNumber));
    for (const char* t : {"Index u = Bewehrungsrichtung u", "Index v = Bewehrungsrichtung v",
                          "Index w = Schubbewehrung durch senkrechte Bügel",
                          "Index l = Schubbewehrung durch angegebene Längsbewehrung"})
        w.Paragraph(0, T(t));
    w.EmptyParagraph();
    // Wide enough that no unit wraps onto a second line.
    w.Table({1.5, 1.5, 1.5, 1.2, 1.5, 1.5, 1.5, 1.6, 1.6, 1.6, 1.6});
    w.HeaderRows(1);
    for (const char* t : {"v\\sub x", "v\\sub y", "v\\sub ed", "cot θ", sia ? "τ\\sub cd" : "v\\sub rct",
                          "v\\sub rdc", "v\\sub rdmax", "as u,l", "as u,w", "as v,l", "as v,w"})
        w.Text(T(t));
    for (const char* t : {"[kN/m]", "[kN/m]", "[kN/m]", "[-]", sia ? "[MN/m²]" : "[kN/m]", "[kN/m]", "[kN/m]",
                          "[cm²/m]", "[cm²/m]", "[cm²/m]", "[cm²/m]"})
        w.Text(t);
    w.HeaderRows(0);
    // In a plate position the collective's N and Vy hold the shear forces in x and y. Without a
    // collective, zeros keep the row at its eleven cells; writeBody has already ruled that case
    // out for its own calls.
    for (double v : {k ? k->N.GetValue() : 0.0, k ? k->Vy.GetValue() : 0.0, e.m_Schub_qr, e.m_Schub_Alfa,
                     e.m_Schub_Vrct, e.m_Schub_Vrdc, e.m_Schub_Vrdmax, e.m_Schub_asxl, e.m_Schub_asxq, e.m_Schub_asyl,
                     e.m_Schub_asyq})
        w.Number("@2", v);
    w.EndTable();
    // The acting shear beside the resistances, and the verdict.
    const double ved = e.m_Schub_qr;
    // Left out for SIA 262, where m_Schub_Vrct is a stress and can't be set against a force per
    // metre. Both texts take the same two numbers in the same order, so they share the arguments.
    if (!sia)
        w.Paragraph(0, FormatTextV(T(ved > e.m_Schub_Vrct
                                         ? "v{\\sub ed} = %.2f kN/m > v{\\sub rct} = %.2f kN/m: Schubbewehrung erforderlich"
                                         : "v{\\sub ed} = %.2f kN/m ≤ v{\\sub rct} = %.2f kN/m: keine Schubbewehrung "
                                           "erforderlich"),
                                   ved, e.m_Schub_Vrct));
    // The verdict rests on the upper limit alone, and equality passes. With 120 acting, 80 as v
    // rct and 600 as v rdmax, the report says that shear reinforcement is required and the check
    // is still fulfilled.
    const bool ok = ved <= e.m_Schub_Vrdmax;
    w.Paragraph(0, FormatTextV(T(ok ? "v{\\sub ed} = %.2f kN/m ≤ v{\\sub rdmax} = %.2f kN/m: \\b Nachweis erfüllt"
                                    : "\\cf6 v{\\sub ed} = %.2f kN/m > v{\\sub rdmax} = %.2f kN/m: \\b Nachweis nicht "
                                      "erfüllt"),
                               ved, e.m_Schub_Vrdmax));
}
