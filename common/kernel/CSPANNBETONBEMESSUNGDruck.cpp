// The design record's part of the calculation report: materials in use,
// tendons, and the points the section core used.
#include <string>
#include <vector>

#include "kernel/CSPANNBETONBEMESSUNG.h"
#include "kernel/Kennlinien.h"
#include "kernel/KernelRtf.h"
#include "kernel/MaterialWerte.h"
#include "kernel/TendonTable.h"
#include "lingora/lingora.h"
#include "system/FormatText.h"

namespace {

std::string T(std::string_view german) {
    return LINGORA_Translate("QVI Ausgabe", "kostra_o_dravik", "Dravik", german);
}

std::string twoDecimals(double value) { return FormatTextV("%.2f", value); }

// Group type codes of the core (Part of the section set-up): outline corners
// of the main part and of the topping, holes from -11 down, bars, tendons.
constexpr int kTypEckpunkt = -1;
constexpr int kTypEckpunktAufbeton = -2;
constexpr int kTypLoch = -11;
constexpr int kTypStab = 1;
constexpr int kTypSpannSV = 2;
constexpr int kTypSpannNV = 3;

constexpr double kMaterialWidths[10] = {1.0, 3.0, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5};
constexpr double kPointWidths[13] = {1.0, 1.5, 1.35, 1.35, 1.35, 1.35, 0.2, 1.0, 1.5, 1.35, 1.35, 1.35, 1.35};

// The tables are filled cell by cell with no call that ends a row, so blank cells move the
// position on. The counts passed here have to make each row add up to the table's column count.
void blanks(CRtfOutput& out, int n) {
    for (int i = 0; i < n; ++i) out.TextCell(" ");
}

// Values of a tendon's data: modulus, proof stress and tensile strength.
std::string tendonLine(int material, const char* kind, int tendon) {
    // Entries 1 to 3 of the array are printed. material is the running number in the report, while
    // tendon is the index looked up in the table.
    double values[TendonTable::kValues] = {};
    g_tendonTable.GetValues(tendon, values);
    return FormatTextV(T("Mat.Nr. %d: Spannstahl(%s): "), material, kind) +
           FormatTextV("E{\\sub p} = %.0f MN/m² , ", values[1]) + FormatTextV("β{\\sub s} = %.1f MN/m² , ", values[2]) +
           FormatTextV("β{\\sub z} = %.1f MN/m² , ", values[3]);
}

}  // namespace

// Material numbers run on through the whole report: the concrete is 1, the steels start at 2 and
// the tendons follow. With two steels printed, the first tendon is number 4. The point table
// refers back to these numbers, so a change to the order here has to be carried through there.
int CSPANNBETONBEMESSUNG::DruckeMaterialDefinition(CRtfOutput& out) const {
    bool ok = true;
    RtfEmptyLines(1, out);
    out.Paragraph(0, T("\\b Definition der Materialgruppen"));
    out.BeginTable(10, kMaterialWidths);
    out.HeaderRows(0);

    char betonNamen[kMaxBetonNamen][kNamenLaenge] = {};
    char stahlNamen[kMaxStahlNamen][kNamenLaenge] = {};
    int anzBeton = 0, anzStahl = 0;
    HoleMaterialNamen(m_Norm, betonNamen, stahlNamen, anzBeton, anzStahl);
    const int grade = m_BetGuete[0];
    // A grade outside the name list gives an empty name; the concrete rows are printed all the
    // same.
    const std::string concrete = grade >= 0 && grade < anzBeton ? betonNamen[grade] : "";

    // Concrete: design curve values and the tabulated strengths.
    double fck = 0, fcd = 0, epsc2 = 0, epsc2u = 0, ecm = 0, n = 0;
    HoleBetonKennlinie(m_Norm, 0, 0, 1, grade, fck, fcd, epsc2, epsc2u, ecm, n, m_FaktorBeton, 0);
    out.TextCell("1");
    out.TextCell(FormatTextV(T("Beton %s"), concrete));
    // The strains are those of the design curve (eps_c2, eps_c2u); the last
    // two strengths the 5 % and 95 % fractiles of the tensile strength.
    for (const char* label : {"f{\\sub ck}", "f{\\sub cd}", "ε{\\sub c2}", "ε{\\sub c2u}", "f{\\sub cm}", "f{\\sub ctm}",
                              "f{\\sub ctk;0.05}", "f{\\sub ctk;0.95}"})
        out.TextCell(label);
    // Number, name and eight labels fill the first row of ten. Two blanks in front of the units,
    // and again in front of the values, keep both under their labels.
    blanks(out, 2);
    for (const char* unit : {"MN/m²", "MN/m²", "‰", "‰", "MN/m²", "MN/m²", "MN/m²", "MN/m²"}) out.TextCell(unit);
    blanks(out, 2);
    // The two strengths are scaled by 0.001 to match the MN/m² heading, so 30000 prints as 30.00;
    // the strains go out as delivered.
    for (double value : {fck * 0.001, fcd * 0.001, epsc2, epsc2u}) out.TextCell(twoDecimals(value));
    for (int selector : {kBetonFcm, kBetonFctm, kBetonFctk005, kBetonFctk095})
        out.TextCell(twoDecimals(HoleBetonWert(m_Norm, grade, selector, 1, 0, m_FaktorBeton, 0)));

    // Every reinforcing steel that a reinforcement point or the plate design
    // uses, numbered on from 2.
    int material = 2;
    if (m_NSb > 0 || m_StahlDerPlatte >= 0) {
        const int steels = HoleAnzahlStaehle(m_Norm);
        for (int k = 0; k < steels && k < kMaxStaehle; ++k) {
            // A steel gets its rows when a point uses it (m_Sb_Stsor not negative) or when it is
            // the plate's steel. Without points m_Sb_Stsor is not consulted, and the default -1 of
            // m_StahlDerPlatte matches no k.
            if (!(m_NSb > 0 && m_Sb_Stsor[k] >= 0) && k != m_StahlDerPlatte) continue;
            double fyd = 0, epsyd = 0, epssu = 0, es = 0, fyk = 0;
            HoleStahlKennlinie(m_Norm, k, fyd, epsyd, epssu, es, fyk, m_FaktorStahl, 0);
            const std::string name = k < anzStahl ? stahlNamen[k] : "";
            out.TextCell(std::to_string(material++));
            out.TextCell(FormatTextV(T("Stahl %s"), name));
            for (const char* label : {"f{\\sub yk}", "ε{\\sub yd}", "ε{\\sub su}"}) out.TextCell(label);
            // Five of the seven blanks complete the row after number, name and three labels; the
            // other two stand below number and name in the next row. The blanks after the units
            // work the same way.
            blanks(out, 7);
            for (const char* unit : {"MN/m²", "‰", "‰"}) out.TextCell(unit);
            blanks(out, 7);
            // The limit strain the design takes: the section design's, or the
            // steel's own where the plate design at a node takes it.
            const double grenze = m_StahlGrenzeDerPlatte ? epssu : StahlGrenzdehnungBemessung(epssu);
            for (double value : {fyk, epsyd, grenze}) out.TextCell(twoDecimals(value));
            blanks(out, 5);
        }
    }
    ok = out.EndTable() != 0 && ok;

    // Tendons go on with the material numbers after the steels.
    const int firstTendon = material;
    for (int i = 0; i < m_NSpSV && i < kMaxSV; ++i) out.Paragraph(0, tendonLine(material++, "SV", m_SpSVMat[i]));
    for (int i = 0; i < m_NSpNV && i < kMaxNV; ++i) out.Paragraph(0, tendonLine(material++, "NV", m_SpNVMat[i]));

    // Without stored groups there are no points to describe, so the report ends after the tendon
    // lines with the outcome of the first table.
    if (m_GrafikN == 0) return ok ? 0 : -1;

    RtfEmptyLines(1, out);
    out.Paragraph(0, T("\\b Definition der Schlaffstahlgruppen"));
    out.Paragraph(0, T("(0) Grundbew., wird nicht verändert (1) untere Bew., wird evtl. erhöht (2) obere Bew.,  "
                       "wird evtl. erhöht"));
    RtfEmptyLines(1, out);
    out.Paragraph(0, T("\\b Beschreibung der Punkte"));
    out.BeginTable(13, kPointWidths);
    out.HeaderRows(1);
    // Two points share a printed row: six cells, a separator and six more cells make up the 13
    // columns.
    for (int half = 0; half < 2; ++half) {
        for (const char* title : {"\\qc Pkt.", "\\qc Typ"}) out.TextCell(T(title));
        out.TextCell("\\qc Y");
        out.TextCell("\\qc Z");
        for (const char* title : {"\\qc Mat.", "\\qc A\\sub 0"}) out.TextCell(T(title));
        if (half == 0) out.TextCell("|");
    }
    for (int half = 0; half < 2; ++half) {
        out.TextCell(T("\\qc Nr."));
        out.TextCell("\\qc -");
        out.TextCell("\\qc cm");
        out.TextCell("\\qc cm");
        out.TextCell(T("\\qc Nr."));
        out.TextCell("\\qc cm\\super 2");
        if (half == 0) out.TextCell("|");
    }
    out.HeaderRows(0);

    int running = 0;
    // Runs on across the groups instead of restarting in each, so the bar groups have to come in
    // the order of the m_Sb arrays for steel and area to belong to the printed position.
    int bar = 0;
    int tendonMaterial = firstTendon;
    for (int g = 0; g < m_GrafikN && g < kMaxGruppen; ++g) {
        const int type = m_GrafikTyp[g];
        for (int j = 0; j < m_GrafikNpkt[g]; ++j) {
            // The core counts its points from 1.
            const int p = m_GrafikIndex[g] - 1 + j;
            // A skipped point does not advance running, so the printed numbers stay consecutive
            // and the left and right halves keep alternating.
            if (p < 0 || p >= CSTB3D::kMaxPunkte) continue;
            out.IntCell("\\qc @0", running + 1);
            auto place = [&] {
                // Coordinates are stored in metres and printed in cm: 0.35 becomes 35.
                out.NumberCell("\\qc @1", m_GrafikY[p] * 100.0);
                out.NumberCell("\\qc @1", m_GrafikZ[p] * 100.0);
            };
            // Corners and holes both belong to the concrete: they show material 1 and a blank in
            // place of an area.
            if (type == kTypEckpunkt || type == kTypEckpunktAufbeton || type <= kTypLoch) {
                out.TextCell(T(type == kTypEckpunkt ? "Eckp.(B)" : type == kTypEckpunktAufbeton ? "Eckp.(AB)" : "Loch"));
                place();
                out.IntCell("\\qc @0", 1);
                out.TextCell(" ");
            } else if (type == kTypStab && bar < kMaxSb) {
                out.TextCell("BSt(" + std::to_string(m_Sb_Stgru[bar]) + ")");
                place();
                const int steel = m_Sb_Stg[bar];
                // An index outside the steel table prints material 0 instead of reading past
                // m_StahlMat.
                out.IntCell("\\qc @0", steel >= 0 && steel < kMaxStaehle ? m_StahlMat[steel] : 0);
                out.NumberCell("\\qc @1", m_Sb_A[bar] * 10000.0);
                ++bar;
            } else if (type == kTypSpannSV || type == kTypSpannNV) {
                out.TextCell(type == kTypSpannSV ? "PSt(SV)" : "PSt(NV)");
                place();
                // Each tendon point takes the next number. This agrees with the tendon lines above
                // as long as the SV points come before the NV points, in the same order as there.
                out.IntCell("\\qc @0", tendonMaterial++);
                out.NumberCell("\\qc @1", m_GrafikAs[p] * 10000.0);
            } else {
                // Reached by an unknown type and also by a bar beyond kMaxSb. Five blanks replace
                // the cells after the number, so the following points stay in their columns.
                blanks(out, 5);
            }
            // running counts from 0, so an even value is the left half: points 1, 3 and 5 are
            // followed by the separator, points 2, 4 and 6 complete the row.
            if (running % 2 == 0) out.TextCell("|");
            ++running;
        }
    }
    // EndTable stands to the left of && so that it is called even when the first table has already
    // failed; otherwise this table would stay open.
    ok = out.EndTable() != 0 && ok;
    return ok ? 0 : -1;
}

void CSPANNBETONBEMESSUNG::DruckeErfAs(CRtfOutput& out) const {
    std::string text;
    // The index is held below the sizes of both m_Sb_A and m_GrMark. Areas are kept in m² and
    // multiplied by m_Bwf and 10000 for cm²: 0.0005 m² with m_Bwf = 1 prints as 5.0.
    for (int i = 0; i < m_NSb && i < kMaxSb && i < kMaxGruppen; ++i)
        if (m_GrMark[i] == 1)
            text += FormatTextV("(%d) %.1f, ", i + m_NpktQuer, m_Bwf * m_Sb_A[i] * 10000.0);
    if (!text.empty()) out.Paragraph(0, T("erf.As in folgenden Punkten cm{\\super 2}: ") + text);
}
