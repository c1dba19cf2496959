// The description of a section record in the report: type, concrete and its
// material values, corner coordinates, holes, shear parameters, torsion box,
// edge reinforcement, creep and shrinkage values, gross section values,
// topping, and the road-safety devices of a cap. Texts stand as written.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/CMquer.h"
#include "kernel/KernelRtf.h"
#include "kernel/MaterialWerte.h"
#include "kernel/Umriss.h"
#include "system/CallerMessages.h"
#include "system/FormatText.h"

namespace {

// Types count from 1 in the record, so the cap is the last of the seven names in TypText.
// BeschreibungRtf tests for it twice: to skip the concrete tables and to take its own ending.
constexpr int kTypKappe = 7;
// Selectors of HoleBetonWert in the order of the material table's columns.
constexpr int kBetonSpalten[7] = {kBetonEcm, kBetonFck, kBetonFcd, kBetonFcm, kBetonFctm, kBetonFctk005, kBetonFctk095};
// Edge rows whose area lies below this (cm²) are left out of the table.
constexpr double kMinKantenFlaeche = 0.001;
// Sections above this area (cm²) are given in m.
constexpr double kFlaecheInMetern = 100.0;
// Points of a cap polygon are numbered from here, the second polygon's from the next.
constexpr int kKappenNummern[2] = {41, 61};
// Printed as text below a cap polygon; no value in the report is computed from it.
constexpr double kWichteBeton = 25.0;  // kN/m³

// qtyp counts from 1, so type 2 reads entry 1, "Plattenbalken". A value outside 1 to 7 gives an
// empty text, and the heading then ends after its colon.
const char* TypText(int qtyp) {
    static const char* const kTexte[7] = {"Rechteck", "Plattenbalken",     "Kreis/-ring", "Hohlkasten",
                                          "Doppel-T", "Allg. Querschnitt", "Kappe"};
    return qtyp >= 1 && qtyp <= 7 ? kTexte[qtyp - 1] : "";
}

// Unlike qtyp, the hole type counts from 0: 0 is a circle and 3 a polygon relative to an outline
// point. Other values leave the cell with the blank its format adds.
const char* AusspText(int typ) {
    static const char* const kTexte[4] = {"Kreis", "Rechteck", "Polygon", "Polygon relativ"};
    return typ >= 0 && typ <= 3 ? kTexte[typ] : "";
}

// The texts begin with a blank because they are appended straight to the line with the concrete
// grade. An unknown model adds nothing to that line.
std::string KriechModellText(int modell) {
    switch (modell) {
        case 0: return " [Kriechen und Schwinden nach Heft 525]";
        case 1: return " [nach DIN Fb 102]";
        case 2: return " [nach DIN 1045-1]";
        default: return "";
    }
}

// A group without a name of its own is shown by its number, so an unexpected value stays visible
// in the table.
std::string GruppenText(int gruppe) {
    switch (gruppe) {
        case 0: return "\\qc --";
        case 1: return "\\qc A{\\sub S,u}";
        case 2: return "\\qc A{\\sub S,o}";
        default: return FormatTextV("\\qc %d", gruppe);
    }
}

// The stage names of the creep rows; rows beyond them are named by number.
std::vector<std::string> StufenNamen(int ortbeton) {
    // The position in this list is the index of the creep row. Without ortbeton there are six
    // names and "Verbund/Lösen Lagersys." belongs to row 1; with ortbeton equal to 1 there are
    // eight, and the same name moves to row 3. The two extra names must therefore go in before the
    // others are appended.
    std::vector<std::string> namen = {"V1,G1 Lastbeginn"};
    if (ortbeton == 1) namen.insert(namen.end(), {"Ortbeton Lastbeginn", "Ortbeton Lastbeginn 2BA"});
    namen.insert(namen.end(), {"Verbund/Lösen Lagersys.", "Vorspannung 2", "Ausbaulast", "Verkehrslast", "Endsystem"});
    return namen;
}

// Called after BeginTable. Cells carry no column number, so both lists need exactly one text per
// column; one text too few would shift the cells after it. The second HeaderRows call has to come
// before the first body cell.
void Kopf(CRtfOutput& out, std::initializer_list<const char*> zeile1, std::initializer_list<const char*> zeile2) {
    out.HeaderRows(1);
    for (const char* t : zeile1) out.TextCell(t);
    for (const char* t : zeile2) out.TextCell(t);
    out.HeaderRows(0);
}

// Points numbered from `erste`, four to a table row.
bool PunktTabelle(CRtfOutput& out, const std::vector<double>& y, const std::vector<double>& z, int erste) {
    // Four groups of number, y and z make the twelve columns. The two header loops and the three
    // cells per point below depend on this grouping.
    const double breiten[12] = {1.0, 1.5, 1.5, 1.0, 1.5, 1.5, 1.0, 1.5, 1.5, 1.0, 1.5, 1.5};
    out.BeginTable(12, breiten);
    out.HeaderRows(1);
    for (int i = 0; i < 4; ++i) {
        out.TextCell("\\qc Pkt.");
        out.TextCell("\\qc y");
        out.TextCell("\\qc z");
    }
    for (int i = 0; i < 4; ++i) {
        out.TextCell("\\qc -");
        out.TextCell("\\qc cm");
        out.TextCell("\\qc cm");
    }
    out.HeaderRows(0);
    // Cells are written one after another and the rows follow from the column count: five points
    // from 41 give 41 to 44 in the first row and 45 in the second. z must hold at least as many
    // values as y.
    for (std::size_t i = 0; i < y.size(); ++i) {
        out.IntCell("\\qc @0", erste + static_cast<int>(i));
        out.NumberCell("\\qc @1", y[i]);
        out.NumberCell("\\qc @1", z[i]);
    }
    // EndTable returning 0 becomes false here, which the caller turns into its -1.
    return out.EndTable() != 0;
}

// An index from the record may lie outside the list of the current design code. It then yields a
// single blank instead of a read beyond the filled entries.
std::string Name(const char (*namen)[kNamenLaenge], int anzahl, int i) {
    return i >= 0 && i < anzahl ? std::string(namen[i]) : std::string(" ");
}

}  // namespace

// The single-paragraph form of the values that BeschreibungRtf sets as a table; it is used there
// for the topping.
int BetonKennwerteRtf(int ibeton, int norm, int fertigteil, int kriechmodell, CRtfOutput& out) {
    double v[7];
    // The values arrive in the order of kBetonSpalten, and the format text below names them in
    // that same order. Changing one without the other would put a value behind the wrong symbol.
    for (int i = 0; i < 7; ++i) v[i] = HoleBetonWert(norm, ibeton, kBetonSpalten[i], kriechmodell, fertigteil, 1.0, 0);
    out.Paragraph(0, FormatTextV("Materialkennwerte in MN/m{\\super 2}:E-Modul %.0f, f{\\sub ck} %.2f, f{\\sub cd} %.2f, "
                                 "f{\\sub cm} %.2f, f{\\sub ctm} %.2f, f{\\sub ctk;0,05} %.2f, f{\\sub ctk;0,95} %.2f",
                                 v[0], v[1], v[2], v[3], v[4], v[5], v[6]));
    return 0;
}

// Geometry and name tables are gathered first, then the sections are written from top to bottom. A
// table that fails does not stop the report: the failure is kept in ok and the remaining sections
// still follow. A cap leaves halfway, after its devices and polygons.
int CMquer::BeschreibungRtf(CRtfOutput& out) const {
    // This has to come first, because the loops below use nausp, ntors, nkant and nkriech as array
    // bounds without checking them all again.
    if (const std::string fehler = CheckCounts(); !fehler.empty()) {
        TellCaller(fehler);
        return -1;
    }
    // Step 1: outline, holes, section and torsion values, name tables.
    std::vector<double> y(kUmrissMaxPunkte), z(kUmrissMaxPunkte);
    // One flat block for all holes: the points of hole k begin at k * kAuspMaxPunkte.
    std::vector<double> auspY(kMaxAusp * kAuspMaxPunkte), auspZ(kMaxAusp * kAuspMaxPunkte);
    int anz[kMaxAusp] = {};
    // auspanz counts for polygon holes alone. Loeschen keeps these counts, so a circle or
    // rectangle may still carry an old one, and 0 is passed for it instead.
    for (int k = 0; k < nausp && k < kMaxAusp; ++k) anz[k] = ausptyp[k] == 2 || ausptyp[k] == 3 ? auspanz[k] : 0;
    int n = 0, nZusatz = 0;
    if (QuerUmriss(qtyp, 0, neckp, werte, nausp, ausptyp, &auspwerte[0][0], y.data(), z.data(), n, nZusatz, anz,
                   auspY.data(), auspZ.data(), 0, kappenseite, zwischenpunkte) != 0 ||
        n == 0)
        std::fill(std::begin(anz), std::end(anz), 0);
    // When the outline failed, the hole point counts have been set to 0 above; without any outline
    // point the number of holes passed below is 0 as well.
    QuerWerteRec werteBrutto;
    QuerWerte(werteBrutto, n, y.data(), z.data(), n > 0 ? nausp : 0, anz, auspY.data(), auspZ.data());
    // Starts at zero and the return value is not examined. If nothing is filled in, A_0 and p_0
    // print as 0.00 and the I_T part is left out, since it needs a positive value.
    double torsion[6] = {};
    TorsionsWerte(torsion, zwischenpunkte);
    char beton[kMaxBetonNamen][kNamenLaenge] = {}, stahl[kMaxStahlNamen][kNamenLaenge] = {};
    int anzBeton = 0, anzStahl = 0;
    HoleMaterialNamen(norm, beton, stahl, anzBeton, anzStahl);
    char staebe[kMaxStabNamen][3] = {};
    const int anzStaebe = HoleStabNamen(staebe);
    bool ok = true;

    // Step 2: the type.
    out.Paragraph(0, FormatTextV("\\b Querschnittstyp: %s", TypText(qtyp)));
    RtfEmptyLines(1, out);

    // Step 3: the concrete and its material values.
    if (qtyp != kTypKappe) {
        // ibeton is looked up in the list of the record's own design code, so the same index can
        // stand for another grade under another norm.
        const std::string name = Name(beton, anzBeton, ibeton);
        // A topping grade marks the section itself as a precast part: the line gets the note on
        // γ_c, and the table below asks for its values with the precast flag 1.
        std::string text = iaufbeton >= 1
                               ? FormatTextV("\\b Betongüte %s [\\b Beachte: γ{\\sub c} = 1.35 für Fertigteil !]", name)
                               : FormatTextV("\\b Betongüte %s", name);
        out.Paragraph(0, text + KriechModellText(kriechmodell));
        out.Paragraph(0, " ");
        out.Paragraph(0, "\\b Materialkennwerte");
        const double breiten[7] = {2.0, 2.0, 2.0, 2.0, 2.0, 2.0, 2.0};
        out.BeginTable(7, breiten);
        Kopf(out, {"E-Modul", "f{\\sub ck}", "f{\\sub cd}", "f{\\sub cm}", "f{\\sub ctm}", "f{\\sub ctk;0,05}",
                   "f{\\sub ctk;0,95}"},
             {"[MN/m²]", "[MN/m²]", "[MN/m²]", "[MN/m²]", "[MN/m²]", "[MN/m²]", "[MN/m²]"});
        for (int s : kBetonSpalten)
            out.NumberCell("@2", HoleBetonWert(norm, ibeton, s, kriechmodell, iaufbeton >= 1 ? 1 : 0, 1.0, 0));
        // The call stands left of && on purpose: with ok in front, an earlier failure would skip
        // EndTable and leave this table open.
        ok = out.EndTable() != 0 && ok;
    }

    // Step 4: the corners of the outline.
    RtfEmptyLines(1, out);
    out.Paragraph(0, "\\b Eckpunktkoordinaten des Aussenquerschnitts");
    // The buffers have room for the largest outline, so just the first n points are copied. With n
    // equal to 0 the table consists of its header.
    ok = PunktTabelle(out, std::vector<double>(y.begin(), y.begin() + n), std::vector<double>(z.begin(), z.begin() + n),
                      1) &&
         ok;

    if (qtyp == kTypKappe) {
        // Step 6: the road-safety devices of a cap and its two polygons.
        RtfEmptyLines(1, out);
        out.Paragraph(0, "\\b Leiteinrichtung und Randbegrenzung");
        // The load werte[11] decides whether a device exists at all; werte[10] merely selects its
        // wording: 0 deformable, positive rigid, negative the neutral term.
        if (werte[11] != 0.0) {
            const char* art = werte[10] == 0.0  ? "deformierbare Leiteinrichtung"
                              : werte[10] > 0.0 ? "starre Leiteinrichtung"
                                                : "Leiteinrichtung";
            out.Paragraph(0, FormatTextV("%s mit q = %.2f kN/m", art, werte[11]));
        } else {
            out.Paragraph(0, "keine Leiteinrichtung");
        }
        // One non-zero value of the three is enough. With werte[13] = 0, werte[14] = 1 and
        // werte[15] = 100 the line reads "Geländer mit h = 100.0 cm und q = 1.00 kN/m".
        if (werte[13] != 0.0 || werte[14] != 0.0 || werte[15] != 0.0) {
            const char* art = werte[13] > 0.0 ? "Lärmschutzwand" : "Geländer";
            out.Paragraph(0, FormatTextV("%s mit h = %.1f cm und q = %.2f kN/m", art, werte[15], werte[14]));
        } else {
            out.Paragraph(0, "kein Geländer oder Lärmschutzwand nach RIZ Kap.");
        }
        // Counts the polygons printed, not the holes: if hole index 2 is skipped, the polygon of
        // index 3 is numbered from 41. The loop makes at most two passes, so the index stays
        // within kKappenNummern.
        int polygon = 0;
        // A cap's polygons sit at hole indices 2 and 3. With nausp = 3 the loop ends after the
        // first of them, and with fewer it does not run.
        for (int k = 2; k < 4 && k < nausp; ++k) {
            const int m = anz[k];
            if (m <= 3) continue;
            std::vector<double> py(auspY.begin() + k * kAuspMaxPunkte, auspY.begin() + k * kAuspMaxPunkte + m);
            std::vector<double> pz(auspZ.begin() + k * kAuspMaxPunkte, auspZ.begin() + k * kAuspMaxPunkte + m);
            // The duplicate test works on copies, so that py and pz keep their points for the
            // table. A polygon whose count changes in the test is not printed.
            std::vector<double> ty = py, tz = pz;
            if (EntferneDoppelpunkte(m, ty.data(), tz.data()) != m) continue;
            // The first point, then the others in reverse order.
            std::reverse(py.begin() + 1, py.end());
            std::reverse(pz.begin() + 1, pz.end());
            RtfEmptyLines(1, out);
            ok = PunktTabelle(out, py, pz, kKappenNummern[polygon++]) && ok;
            out.Paragraph(0, FormatTextV("\\b spez. Gewicht: γ = %.2f kN/m{\\super 3}", kWichteBeton));
        }
        // The hole, shear, reinforcement, creep and section tables below are not meant for a cap.
        return ok ? 0 : -1;
    }

    // Step 5: holes.
    if (nausp > 0) {
        RtfEmptyLines(1, out);
        out.Paragraph(0, "\\b Aussparungen");
        const double breiten[6] = {1.0, 2.0, 1.5, 1.5, 1.5, 1.75};
        out.BeginTable(6, breiten);
        Kopf(out, {"\\qc Nr.", "\\qc Typ", "\\qc y\\sub M", "\\qc Z\\sub M", "\\qc B/R", "\\qc D"},
             {"\\qc -", "\\qc -", "\\qc cm", "\\qc cm", "\\qc cm", "\\qc cm"});
        // The first four values of the hole are printed as stored, whatever its type; further
        // values of a polygon hole do not appear in this table.
        for (int k = 0; k < nausp; ++k) {
            out.IntCell("\\qc @0", k + 1);
            out.TextCell(FormatTextV(" %s", AusspText(ausptyp[k])));
            for (int i = 0; i < 4; ++i) out.NumberCell("\\qc @1", auspwerte[k][i]);
        }
        ok = out.EndTable() != 0 && ok;
    }

    // Shear parameters.
    RtfEmptyLines(1, out);
    out.Paragraph(0, "\\b Schubbemessungsparameter");
    out.Paragraph(0, FormatTextV("Stahlgüte %s\n", Name(stahl, anzStahl, istahl)));
    // For these two design codes the line on the strut inclination is left out. For the others,
    // cottheta = 0 stands for a variable inclination and is not printed as a number.
    if (norm != kBemDin1045 && norm != kBemSia262)
        out.Paragraph(0, cottheta != 0.0 ? FormatTextV("Neigungswinkel der Druckstreben ctg θ = %.2f", cottheta)
                                         : std::string("Nachweis mit variabler Druckstrebenneigung"));
    out.Paragraph(0, balken ? "Balkenquerschnitt, d.h. Mindestbewehrung für Bügel mit Längsbewehrung"
                            : "Plattenquerschnitt, d.h. keine Mindestbewehrung ");

    // Torsion box.
    if (ntors > 0) {
        RtfEmptyLines(1, out);
        out.Paragraph(0, FormatTextV("\\b Torsionshohlkasten mit t{\\sub eff} = %.1f cm (Mittellinie)", teff));
        ok = PunktTabelle(out, std::vector<double>(ytors, ytors + ntors), std::vector<double>(ztors, ztors + ntors), 1) &&
             ok;
    }
    RtfEmptyLines(1, out);
    // Written even when the record has no torsion box points.
    out.Paragraph(0, FormatTextV("A{\\sub 0} = %.2f cm{\\super 2} p{\\sub 0} = %.2f cm", torsion[0], torsion[1]));

    // Edge reinforcement: the rows of at least 0.001 cm².
    if (std::any_of(kas, kas + nkant, [](double a) { return a > 0.0; })) {
        RtfEmptyLines(1, out);
        out.Paragraph(0, "\\b Kantenbewehrung");
        const double breiten[7] = {1.5, 2.2, 1.5, 1.5, 1.5, 1.5, 1.5};
        out.BeginTable(7, breiten);
        Kopf(out, {"\\qc Kante", "\\qc Typ", "\\qc Dm", "\\qc e", "\\qc c\\sub 0", "\\qc A\\sub s", "\\qc Gruppe"},
             {"\\qc -", "\\qc -", "\\qc mm", "\\qc cm", "\\qc cm", "\\qc cm\\super 2", "\\qc -"});
        for (int i = 0; i < nkant; ++i) {
            // A skipped row does not renumber the others, because the edge number comes from i.
            // With nkant = 4 and no steel in the second row, the table shows 1 -> 2, 3 -> 4 and 4
            // -> 1.
            if (kas[i] < kMinKantenFlaeche) continue;
            // The last row's edge closes the outline.
            out.TextCell(FormatTextV("%d -> %d", i + 1, i + 1 == nkant ? 1 : i + 2));
            out.TextCell("\\qc " + Name(stahl, anzStahl, kstahl[i]));
            // kstab counts from 0; an index outside the bar list leaves the diameter blank.
            out.TextCell("\\qc " + std::string(kstab[i] >= 0 && kstab[i] < anzStaebe ? staebe[kstab[i]] : " "));
            out.NumberCell("\\qc @1", ke[i]);
            out.NumberCell("\\qc @1", kc0[i]);
            out.NumberCell("\\qc @1", kas[i]);
            out.TextCell(GruppenText(kgruppe[i]));
        }
        ok = out.EndTable() != 0 && ok;
    }

    // Creep and shrinkage: the stages whose time is positive, with the sums up to each.
    if (nkriech > 0) {
        const std::vector<std::string> namen = StufenNamen(ortbeton);
        RtfEmptyLines(1, out);
        out.Paragraph(0, "\\b Kriech- und Schwindbeiwerte");
        const double breiten[7] = {4.5, 2.2, 1.5, 1.5, 1.5, 1.5, 1.5};
        out.BeginTable(7, breiten);
        Kopf(out, {"\\qc Zeit-", "\\qc Luftfeuchte", "\\qc T", "\\qc t{\\sub 0}", "\\qc φ(T,t{\\sub 0})",
                   "\\qc t{\\sub s}", "\\qc ε(T,t{\\sub s})"},
             {"\\qc punkt", "\\qc %", "\\qc d", "\\qc d", "\\qc -", "\\qc d", "\\qc *1e-5"});
        double phi = 0.0, eps = 0.0;
        for (int i = 0; i < nkriech; ++i) {
            // The sums must grow before the row can be skipped, since a stage without a time still
            // contributes. With dphi of 0.5, 0.3 and 0.2 and tks[1] = 0, the printed sums are
            // 0.500 and 1.000.
            phi += dphi[i];
            eps += deps[i];
            if (tks[i] <= 0.0) continue;
            // Named by row index, so skipped stages do not shift the names of later ones.
            out.TextCell(i < static_cast<int>(namen.size()) ? namen[static_cast<std::size_t>(i)]
                                                             : FormatTextV("Stufe %d", i + 1));
            out.IntCell("\\qc @0", rh[i]);
            out.NumberCell("\\qc @0", tks[i]);
            out.NumberCell("\\qc @0", t0[i]);
            out.NumberCell("\\qc @3", phi);
            out.NumberCell("\\qc @0", ts[i]);
            // Scaled to the unit in the header: a strain sum of 0.00012 prints as 12.00.
            out.NumberCell("\\qc @2", eps * 100000.0);
        }
        ok = out.EndTable() != 0 && ok;
    }

    // Gross section values: m units for sections above 100 cm².
    RtfEmptyLines(1, out);
    out.Paragraph(0, "\\b Querschnittswerte (brutto)");
    out.Paragraph(0, FormatTextV("e{\\sub y} = %.1f cm, e{\\sub z} = %.1f cm", werteBrutto.ys, werteBrutto.zs));
    const double it = torsion[3];
    // Both sides carry the same factor, so this compares cm² with cm²: exactly 100 cm² stays in
    // cm, while 250 cm² prints as 0.025 m². Areas are scaled by 1e-4, moments of inertia by 1e-8.
    if (werteBrutto.a * 1e-4 > kFlaecheInMetern * 1e-4) {
        std::string text = FormatTextV("A = %.3f m{\\super 2}, I{\\sub y} = %.5f m{\\super 4}, I{\\sub z} = %.5f "
                                       "m{\\super 4}",
                                       werteBrutto.a * 1e-4, werteBrutto.iy * 1e-8, werteBrutto.iz * 1e-8);
        if (it > 0.0) text += FormatTextV(", I{\\sub T} = %.5f m{\\super 4}", it * 1e-8);
        out.Paragraph(0, text);
    } else {
        std::string text = FormatTextV("A = %.1f cm{\\super 2}, I{\\sub y} = %.1f cm{\\super 4}, I{\\sub z} = %.1f "
                                       "cm{\\super 4}",
                                       werteBrutto.a, werteBrutto.iy, werteBrutto.iz);
        if (it > 0.0) text += FormatTextV(", I{\\sub T} = %.1f cm{\\super 4}", it);
        out.Paragraph(0, text);
    }

    // Topping.
    if (iaufbeton > 0) {
        // The thickness sits at a different place per type: werte[2] for a rectangle, werte[12]
        // for T-beam and I-section. Other types have none and print 0.0.
        const double d = qtyp == 1 ? werte[2] : (qtyp == 2 || qtyp == 5) ? werte[12] : 0.0;
        RtfEmptyLines(1, out);
        out.Paragraph(0, FormatTextV("\\b Aufbeton d = %.1f cm", d));
        out.Paragraph(0, FormatTextV("Betongüte %s\n", Name(beton, anzBeton, iaufbeton)));
        // Precast flag 0, whereas the section's own concrete was looked up with 1 because of this
        // topping.
        BetonKennwerteRtf(iaufbeton, norm, 0, kriechmodell, out);
    }
    return ok ? 0 : -1;
}
