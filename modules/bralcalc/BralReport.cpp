/*
 * Turns a finished BralDesign into the printed report. WriteReport opens the output on the draft's
 * path and has one Writer put out input, model, checks and pictures in that order; closing the
 * output then decides success. Nothing is designed again here: the verdicts rest on the same
 * utilisations and the same NotChecked and Holds that filled failedChecks, so the two have to stay
 * in step. A table lasts as long as its Table object, so text meant to follow it must come after
 * that object's scope. Table and picture failures collect in one flag, read after the output is
 * closed.
 */
#include "bralcalc/BralReport.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "bralcalc/BralInput.h"
#include "bralcalc/BralModels.h"
#include "bralcalc/BralSketch.h"
#include "frame/OutputDocument.h"
#include "frame/ReportDraft.h"
#include "system/FormatText.h"
#include "winsys/paths.h"

namespace bralcalc {

namespace {

// Lengths in m are multiplied by this for print, 0.15 m giving 15 cm. The constant of the same
// name in BralModels.cpp is the inverse, 0.01, so an expression cannot move between the two files
// unchanged.
constexpr double kCm = 100.0;  // cm per m
constexpr double kPictureWidth_cm = 16.0;

// Rounds for print only, two decimals giving the format "%.2f". The verdicts compare the unrounded
// values, so a utilisation of 1.004 prints as 1.00 and still reads as not met.
std::string num(double value, int decimals) { return FormatTextV("%." + std::to_string(decimals) + "f", value); }

// Two decimals become "@2", the form in which NumberCell is given its precision.
std::string decimals(int n) { return "@" + std::to_string(n); }

// A column's heading with the unit of the field it shows, as its row
// declares it: "Fv [kN]".
template <class R>
std::string headed(const char* name, const RecordBinder<R>& rows, double R::*field) {
    // The field must be one the binder has a row for, since its declaration is dereferenced at
    // once.
    return std::string(name) + " [" + rows.DeclarationOf(field)->unit + "]";
}
using Last = LastRecord<double>;
using Bewe = BeweRecord<double>;

// The symbol of an input as the report writes it: the dialog's spelled-out
// Greek letters as letters (the safety factors ν_a and ν_d, the strut angle θ).
std::string reportSymbol(const std::string& symbol) {
    // The braces form an RTF group, which keeps the subscript to this one letter. Symbols not
    // listed here pass through unchanged.
    if (symbol == "nya") return "ν{\\sub a}";
    if (symbol == "nyd") return "ν{\\sub d}";
    if (symbol == "th") return "θ";
    return symbol;
}

// One table: widths in cm, a header row, then cells left to right. A table
// end the output refuses marks the report as failed.
class Table {
public:
    // Cells follow one another without any call that ends a row, so the heading and each later row
    // must supply exactly as many cells as there are widths; one too few would shift everything
    // after it. The flag is the Writer's own, held by reference, so a Table must not outlive its
    // Writer.
    Table(CRtfOutput& out, bool& failed, std::initializer_list<double> widths,
          std::initializer_list<std::string> heading)
        : m_out(out), m_failed(failed) {
        const std::vector<double> w(widths);
        m_out.BeginTable(static_cast<int>(w.size()), w.data());
        m_out.HeaderRows(1);
        for (const std::string& h : heading) m_out.TextCell(h);
        m_out.HeaderRows(0);
    }
    // A destructor can return nothing, so a refused table end goes into the shared flag. The flag
    // is only set here, never cleared, and an earlier failure therefore survives later tables that
    // end well.
    ~Table() {
        if (!m_out.EndTable()) m_failed = true;
    }
    // A copy would end the same table a second time.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    Table& Text(const std::string& text) {
        m_out.TextCell(text);
        return *this;
    }
    Table& Number(double value, int n) {
        m_out.NumberCell(decimals(n), value);
        return *this;
    }
    Table& Int(int value) {
        m_out.IntCell("@0", value);
        return *this;
    }

private:
    CRtfOutput& m_out;
    bool& m_failed;
};

// The sections of the report, written through one output.
class Writer {
public:
    explicit Writer(CRtfOutput& out) : m_out(out) {}
    // Final only once the last Table is destroyed and the pictures are written, as both can still
    // set the flag.
    bool Failed() const { return m_failed; }

    void writeMaterials(const BralInput& in, const BralDesign& d);
    void writeGeometry(const BralInput& in);
    void writeLoads(const BralInput& in, const BralDesign& d);
    void writeChosenBars(const BralInput& in, const BralDesign& d);
    void writeModel(const BralDesign& d);
    void writeTies(const BralDesign& d);
    void writeTieVerdicts(const BralDesign& d);
    void writeStrut(const BralDesign& d, double sdsn);
    void writeBearing(const BralDesign& d);
    void writeLinks(const BralDesign& d);
    void reinforcementVerdict(const TieDesign& t, const std::string& name, const char* symbol);
    void writePictures(const BralInput& in, const ReportDraft& draft);
    // Headings use negative paragraph levels: -2 for a chapter, -3 for a section in it, -4 below
    // that. Level 0 is running text.
    void heading(int level, const std::string& text) { m_out.Paragraph(level, text); }
    void line(const std::string& text) { m_out.Paragraph(0, text); }
    // What was checked and its verdict in words ("erfüllt", or in red "nicht erfüllt").
    void verdict(bool ok, const std::string& what) {
        // The blank after \cf6 ends the RTF control word; without it the first characters of the
        // text could be read as part of it.
        line((ok ? "" : "\\cf6 ") + what + (ok ? ": erfüllt" : ": nicht erfüllt"));
    }
    // A check that was not made, in red: it never reads as met.
    void notProven(const std::string& what) { line("\\cf6 " + what + ": nicht nachgewiesen"); }

private:
    // The Table is built directly in the caller's variable, so returning it needs no copy and its
    // destructor runs once, at the end of the caller's scope.
    Table table(std::initializer_list<double> widths, std::initializer_list<std::string> head) {
        return Table(m_out, m_failed, widths, head);
    }

    CRtfOutput& m_out;
    bool m_failed = false;
};

void Writer::writeMaterials(const BralInput& in, const BralDesign& d) {
    const CodeValues& code = ValuesOf(d.code);
    heading(-3, "Baustoffe");
    {
        Table t = table({3.0, 3.0, 3.0, 3.0, 5.0}, {"Baustoff", "Sorte", "Kennwert [MN/m²]", "Bemessung [MN/m²]", "Regel"});
        // Each material fills its five cells over two statements: three cells here, then the
        // design value and the rule.
        t.Text("Beton").Text(in.concrete.name).Text("fck = " + num(in.concrete.strength, 1));
        t.Text("fcd = " + num(d.concrete.fcd, 2)).Text(std::string(code.fcdClause) + ", γ_c = " +
                                                        num(code.gammaC, 2) + " (" + code.gammaClause + ")");
        t.Text("Betonstahl").Text(in.steel.name).Text("fyk = " + num(in.steel.strength, 1));
        t.Text("fyd = " + num(d.fyd, 2)).Text("fyd = fyk / γ_s, γ_s = " + num(code.gammaS, 2) + " (" +
                                               code.gammaClause + ")");
    }
    if (!in.concrete.normName.empty() || !in.steel.normName.empty())
        line("Werkstoffdaten aus der Materialdatenbank (" + in.concrete.normName + ").");
}

void Writer::writeGeometry(const BralInput& in) {
    heading(-3, "Geometrie");
    Table t = table({8.0, 2.0, 3.0, 2.0}, {"Größe", "Symbol", "Wert", "Einheit"});
    for (const GeomField& f : GeomFields()) {
        // Variant::Unknown on a field marks it as shared by both variants, so it is kept; a field
        // of the other variant is left out.
        if (f.variant != in.variant && f.variant != Variant::Unknown) continue;
        // Shared fields print with three decimals, those of one variant with two. An empty unit
        // becomes a dash, so the row still has its four cells.
        t.Text(f.label)
            .Text(reportSymbol(f.symbol))
            .Number(in.*f.value, f.variant == Variant::Unknown ? 3 : 2)
            .Text(*f.unit ? f.unit : "-");
    }
}

void Writer::writeLoads(const BralInput& in, const BralDesign& d) {
    heading(-3, "Belastung");
    {
        // The units come from the permanent load's fields and stand for the variable load's row as
        // well.
        Table t = table({3.5, 5.0, 2.0, 3.0, 3.0}, {"Einwirkung", "Bezeichnung", "γ", headed("Fv", LastRows<double>(), &Last::fvg),
                                                    headed("Fh", LastRows<double>(), &Last::fhg)});
        t.Text("ständig").Text(ReportTypedText(in.nameg)).Number(in.gamg, 2).Number(in.fvg, 2).Number(in.fhg, 2);
        t.Text("veränderlich").Text(ReportTypedText(in.nameq)).Number(in.gamq, 2).Number(in.fvq, 2).Number(in.fhq, 2);
    }
    // HEd is printed as the loads give it, sign included, while the design uses d.HEd, which is
    // cut off at 0. With 1.35 × (-20) + 1.5 × 10 the line shows -12.00 kN and the design works
    // with 0.
    line("FEd = γ_g Fv,g + γ_q Fv,q = " + num(d.FEd, 2) + " kN; HEd = γ_g Fh,g + γ_q Fh,q = " +
         num(d.HEdInput, 2) + " kN.");
    if (d.HEdInput < 0)
        line("HEd wirkt zum Auflager hin und entlastet das Zugband; bemessen wird mit HEd = 0.");
    // A notched beam end has no column above it.
    if (d.variant != Variant::Corbel) return;
    heading(-4, "Stützenlasten (nur berichtet)");
    {
        Table t = table({3.5, 5.0, 3.0, 3.0}, {"Einwirkung", "Bezeichnung", headed("N", LastRows<double>(), &Last::sfvg),
                                               headed("M", LastRows<double>(), &Last::smg)});
        t.Text("ständig").Text(ReportTypedText(in.snameg)).Number(in.sfvg, 2).Number(in.smg, 2);
        t.Text("veränderlich").Text(ReportTypedText(in.snameq)).Number(in.sfvq, 2).Number(in.smq, 2);
    }
    line("Die Stützenlasten belasten die Stütze, nicht das Stabwerk der Konsole.");
}

void Writer::writeChosenBars(const BralInput& in, const BralDesign& d) {
    heading(-3, "Gewählte Bewehrung");
    const bool corbel = in.variant == Variant::Corbel;
    // A corbel has the "aufhaengung" tie only when its suspension share is above 0, so the ties
    // themselves are asked rather than the variant.
    const auto hasTie = [&d](const char* key) {
        return std::any_of(d.ties.begin(), d.ties.end(), [key](const TieDesign& t) { return t.key == key; });
    };
    struct Row {
        const char* name;
        double diameter, area;
        bool checked;  // the model has this reinforcement and checks it against what is chosen
    };
    // One input field names different steel by variant: doz is the corbel's top tie but the nib's
    // bottom tie. The last column has to match the ties designCorbel and designBeamEnd create and
    // the one link direction that is checked, so exactly one of the two link rows is true. The
    // last row has no counterpart in either model.
    const Row rows[] = {
        {corbel ? "Zugband oben" : "Zugband unten in der Ausklinkung", in.doz, in.asoz, true},
        {corbel ? "Zugband unten" : "Zugband im Balken", in.duz, in.asuz, !corbel},
        {corbel ? "Schrägaufhängung" : "Aufhängung", in.ds, in.ass, hasTie("aufhaengung")},
        {"Bügel lotrecht", in.dv, in.asv, d.links.richtung == 1},
        {"Bügel horizontal", in.dh, in.ash, d.links.richtung != 1},
        {corbel ? "Bügel horizontal über der Konsole" : "Zugband oben in der Ausklinkung", in.dhs, in.ashs, false},
    };
    // Collected while the rows are written but printed only after the table has ended.
    std::string unchecked;
    {
        Table t = table({7.0, 3.0, 3.0}, {"Lage", headed("ds", BeweRows<double>(), &Bewe::doz),
                                          headed("As gewählt", BeweRows<double>(), &Bewe::asoz)});
        for (const Row& r : rows) {
            t.Text(r.name).Number(r.diameter, 0).Number(r.area, 2);
            // A diameter or an area alone is enough to be named. With horizontal links governing,
            // a dv of 8 mm puts "Bügel lotrecht" on the list.
            if (!r.checked && (r.diameter > 0 || r.area > 0)) unchecked += (unchecked.empty() ? "" : ", ") + std::string(r.name);
        }
    }
    // What was chosen for a reinforcement the model does not have is not
    // checked: said, so that it never reads as met.
    if (!unchecked.empty())
        line("Nicht nachgewiesen, da nicht Teil des Stabwerks oder der maßgebenden Bügelrichtung: " + unchecked + ".");
}

const char* kindName(MemberKind k) {
    // There is no default case, so a MemberKind added later has to be given its word here; until
    // then its table cell would be blank.
    switch (k) {
        case MemberKind::Tie: return "Zugband";
        case MemberKind::Strut: return "Druckstrebe";
        case MemberKind::Chord: return "Druckgurt";
    }
    return "";
}

void Writer::writeModel(const BralDesign& d) {
    const StrutTieModel& m = d.model;
    heading(-2, "Stabwerkmodell");
    const CodeValues& code = ValuesOf(d.code);
    line(std::string(code.method) + "; " + (d.variant == Variant::Corbel ? code.corbelRule : code.beamRule) + ".");
    if (d.variant == Variant::Corbel) {
        // The HEd in this formula is the designed one, never negative. For ac = 20 cm, aH = 8 cm,
        // HEd = 40 kN and FEd = 200 kN, x1 = 20 + 8 × 40 / 200 = 21.60 cm; with d3 = 3 cm and 45°
        // the lever arm is (21.6 + 3) × 1 = 24.60 cm.
        line("x vom Stützenanschnitt zur Last, z von der Konsolenoberkante nach oben. Die Lagerkraft (FEd, HEd) "
             "greift auf der Lagerplatte an, HEd aH = " + num(d.leverHorizontal * kCm, 2) +
             " cm über dem Zugband; ihre Wirkungslinie schneidet die Zugbandebene bei x1 = ac + aH HEd / FEd = " +
             num(d.loadNodeX * kCm, 2) + " cm. Innerer Hebelarm z0 = (x1 + d3) tan θ = " +
             num(d.leverArm * kCm, 2) + " cm.");
        if (d.suspensionShare > 0)
            line("Die Schrägaufhängung trägt den Anteil " + num(d.suspensionShare * 100, 2) +
                 " % von FEd in die Stütze oberhalb; sie ist wie die Druckstrebe geneigt.");
    } else {
        // Here leverHorizontal lies below the tie, not above it as for the corbel, and HEd moves
        // the node towards the end face. With lA = 30, aA = 12 and d1 = 5 cm, HEd = 20 kN and a
        // support force of 100 kN, xA = 30 - 12 - 5 × 20 / 100 = 17.00 cm.
        line("x von der Stirnfläche des Trägers, z von der Trägeroberkante nach oben. Die Auflagerkraft greift "
             "an der Unterseite der Ausklinkung an, d1 = " + num(d.leverHorizontal * kCm, 2) +
             " cm unter dem Zugband; ihre Wirkungslinie schneidet die Zugbandebene bei xA = " +
             num(d.loadNodeX * kCm, 2) + " cm. Die Druckstrebe der Ausklinkung steigt um " +
             num(d.leverArm * kCm, 2) + " cm bis zum Obergurt; dort steht die lotrechte Aufhängung, von ihrem Fuß "
             "geht die erste Druckstrebe des Balkens unter derselben Neigung aus.");
    }
    heading(-3, "Knoten");
    {
        Table t = table({1.5, 10.0, 2.5, 2.5}, {"Knoten", "Bedeutung", "x [cm]", "z [cm]"});
        // z counts upwards from the top edge, so nodes inside the concrete print negative: a tie 5
        // cm below the top stands at -5.00.
        for (const StNode& n : m.nodes)
            t.Text(n.name).Text(n.role + (n.support ? " (Lager des Modells)" : "")).Number(n.x * kCm, 2).Number(
                n.z * kCm, 2);
    }
    heading(-3, "Stäbe");
    {
        Table t = table({4.5, 3.0, 1.5, 1.5, 2.5, 3.0},
                {"Stab", "Art", "von", "nach", "Neigung [°]", "Kraft [kN]"});
        // from and to are indices into m.nodes, as AddNode returned them. Forces keep the model's
        // sign here, whereas the strut section prints the same strut as positive: 200 kN at 45°
        // without suspension is -282.84 here and 282.84 there.
        for (const StMember& s : m.members)
            t.Text(s.role)
                .Text(kindName(s.kind))
                .Text(m.nodes[s.from].name)
                .Text(m.nodes[s.to].name)
                .Number(m.Inclination(s), 2)
                .Number(s.force, 2);
    }
    line("Kräfte: Zug positiv, Druck negativ.");
    heading(-3, "Knotengleichgewicht und Lagerkräfte");
    {
        Table t = table({1.5, 4.0, 4.0}, {"Knoten", "Rx [kN]", "Rz [kN]"});
        // Reaction takes the node's index, hence the counted loop. Free nodes have no reaction and
        // are covered by the residual below.
        for (int i = 0; i < static_cast<int>(m.nodes.size()); ++i) {
            if (!m.nodes[i].support) continue;
            const Vec2 r = m.Reaction(i);
            t.Text(m.nodes[i].name).Number(r.x, 2).Number(r.z, 2);
        }
    }
    // The member forces are set from closed formulas, so this residual shows whether they balance.
    // Six decimals keep a small imbalance visible that two would round to zero.
    line("Größter Rest der Gleichgewichtsbedingungen an den freien Knoten: " + num(m.LargestResidual(), 6) +
         " kN.");
}

// Where the provided area of a reinforcement comes from, for its row.
std::string providedSource(const TieDesign& t) {
    // The typed area is asked first because it also takes precedence over the diameter in
    // reinforcement(), where no bars are counted then.
    if (t.Typed()) return "gewählt";
    if (t.diameter > 0) return "n Ø" + num(t.diameter, 0);
    return "-";
}

// The required area against the provided: met, not met, or not made.
void Writer::reinforcementVerdict(const TieDesign& t, const std::string& name, const char* symbol) {
    // Must come before Holds, which is false for a check not made as well and would turn it into
    // "nicht erfüllt".
    if (NotChecked(t)) {
        notProven(name + ": erf. " + symbol + " = " + num(t.area, 2) + " cm², weder Stabdurchmesser noch Fläche gewählt");
        return;
    }
    // Holds allows 0.005 cm², so the sign agrees with the printed figures: 4.524 required against
    // 4.520 provided prints as 4.52 ≤ 4.52 and is met.
    const bool ok = Holds(t);
    verdict(ok, name + ": erf. " + symbol + " = " + num(t.area, 2) + " cm² " + (ok ? "≤" : ">") + " vorh. As = " +
                    num(t.provided, 2) + " cm²" + (t.Typed() ? " (gewählt)" : ""));
}

void Writer::writeTies(const BralDesign& d) {
    const CodeValues& code = ValuesOf(d.code);
    heading(-3, "Zugbänder");
    line(std::string("As = Z / fyd, fyd = ") + num(d.fyd, 2) + " MN/m² (" + code.gammaClause +
         "). Vorhanden ist die als gewählt eingegebene Fläche; ohne sie n Stäbe des gewählten Durchmessers, "
         "n = aufgerundet As / As,Stab.");
    // This table ends when the function returns, so no paragraph can be added below the loop; the
    // verdicts follow from writeTieVerdicts.
    Table t = table({4.6, 2.1, 2.4, 1.6, 1.1, 2.2, 2.6},
                    {"Zugband", "Z [kN]", "erf. As [cm²]", "ds [mm]", "n", "vorh. As [cm²]", "vorh. aus"});
    // For 8.00 cm² and 16 mm bars of 2.01 cm² each, 8.00 / 2.01 = 3.98 is rounded up to 4 bars,
    // 8.04 cm² provided.
    for (const TieDesign& tie : d.ties) {
        t.Text(tie.label).Number(tie.force, 2).Number(tie.area, 2);
        if (tie.diameter > 0) t.Number(tie.diameter, 0);
        else t.Text("-");
        // The count stays 0 when an area was typed, when no diameter was chosen or when nothing is
        // required; the dash keeps the cell filled.
        if (tie.bars > 0) t.Int(tie.bars);
        else t.Text("-");
        if (tie.provided > 0) t.Number(tie.provided, 2);
        else t.Text("-");
        t.Text(providedSource(tie));
    }
}

// Each tie's required area beside the area provided.
void Writer::writeTieVerdicts(const BralDesign& d) {
    for (const TieDesign& tie : d.ties) {
        // A tie in compression needs no steel: with a suspension share of 0.6, FEd = 200 kN, 45°
        // and no HEd, the corbel's top tie gets (1 - 1.2) × 200 = -40 kN and area 0. It gets the
        // plain line only if nothing was chosen either; chosen steel is still given a verdict,
        // which is then met.
        if (tie.area > 0 || tie.diameter > 0 || tie.Typed())
            reinforcementVerdict(tie, tie.label, "As");
        else
            line(tie.label + ": Z = " + num(tie.force, 2) + " kN, keine Bewehrung erforderlich.");
    }
    line(BarArrangementNotChecked(d) + ".");
}

// sdsn is not kept in StrutCheck, so the caller has to pass the same value the capacity was
// divided by, or the printed calculation would not add up.
void Writer::writeStrut(const BralDesign& d, double sdsn) {
    const CodeValues& code = ValuesOf(d.code);
    const StrutCheck& s = d.strut;
    heading(-3, "Druckstrebe");
    // The code values hold the limits as tangents, so they are turned into degrees: a tangent of
    // 1.0 prints as 45.00°.
    line("Neigung θ = " + num(s.theta, 2) + "°, zulässig " +
         num(std::atan(code.tanThetaMin) * 180.0 / M_PI, 2) + "° bis " +
         num(std::atan(code.tanThetaMax) * 180.0 / M_PI, 2) + "° (" + code.thetaClause + ").");
    if (d.variant == Variant::BeamEnd)
        line("Lagerlänge a1 = " + num(s.bearingLength * kCm, 2) +
             " cm: das längste mittige Lager zwischen Stirnfläche und einspringender Ecke (keine Lagerplatte "
             "eingegeben).");
    // With a1 = 15 cm, u = 10 cm and 45°, the width is 15 × 0.7071 + 10 × 0.7071 = 17.68 cm.
    line("Strebenbreite am Knoten: a = a1 sin θ + u cos θ = " + num(s.bearingLength * kCm, 2) + " sin θ + " +
         num(s.tieZone * kCm, 2) + " cos θ = " + num(s.width * kCm, 2) + " cm (u = 2 d).");
    line("Festigkeit der Druckstrebe " + num(d.concrete.strut, 2) + " MN/m² (" + code.strutClause +
         "), des Knotens mit verankertem Zugband " + num(d.concrete.nodeCCT, 2) + " MN/m² (" + code.nodeClause +
         "); maßgebend " + num(s.sigma, 2) + " MN/m².");
    // The product is in MN and the result in kN, so a factor of 1000 lies between them: 12 MN/m² ×
    // 0.1768 m × 0.30 m / 1.0 gives 636.48 kN.
    line("Aufnehmbar: σ a b / ν{\\sub d} = " + num(s.sigma, 2) + " MN/m² × " + num(s.width, 4) + " m × " +
         num(s.thickness, 4) + " m / " + num(sdsn, 3) + " = " + num(s.capacity, 2) + " kN; aufzunehmen " +
         num(s.force, 2) + " kN; Ausnutzungsgrad " + num(s.utilisation, 2) + ".");
    // Exactly 1.0 is met, the complement of the "> 1.0" by which failedChecks lists the strut.
    verdict(s.utilisation <= 1.0, "Druckstrebe: F = " + num(std::fabs(s.force), 2) + " kN " +
                                      (s.utilisation <= 1.0 ? "≤" : ">") + " F_Rd = " + num(s.capacity, 2) + " kN");
    // Equal to the nib strut's force, because the hanger passes on the whole support force and
    // both struts have the same inclination.
    if (d.variant == Variant::BeamEnd)
        line("Erste Druckstrebe im Balken hinter der Aufhängung: " + num(s.inBeam, 2) + " kN.");
}

void Writer::writeBearing(const BralDesign& d) {
    // Only the corbel sets hasBearing. For the beam end the reason stands among the notes under
    // "Nicht berechnet".
    if (!d.hasBearing) return;
    const BearingCheck& b = d.bearing;
    heading(-3, "Auflagerpressung");
    // The area is converted from m² to cm² for print: 200 kN on 15 × 20 cm is 300.0 cm² and 6.67
    // MN/m².
    line("σ = FEd / (bxL byL) = " + num(d.FEd, 2) + " kN / " + num(b.area * 1e4, 1) + " cm² = " + num(b.vorh, 2) +
         " MN/m²; zulässig Knotenfestigkeit / ν{\\sub a} = " + num(b.zul, 2) + " MN/m² (" + ValuesOf(d.code).nodeClause +
         "); Ausnutzungsgrad " + num(b.utilisation, 2) + ".");
    verdict(b.utilisation <= 1.0, "Auflagerpressung: σ = " + num(b.vorh, 2) + " MN/m² " +
                                      (b.utilisation <= 1.0 ? "≤" : ">") + " σ_Rd = " + num(b.zul, 2) + " MN/m²");
}

void Writer::writeLinks(const BralDesign& d) {
    const LinkDesign& l = d.links;
    heading(-3, "Bügel");
    line(l.rule + ".");
    line(std::string("Richtung: ") + (l.richtung == 1 ? "lotrecht (1)" : "horizontal (2)") + ", As,main = " +
         num(l.asMain, 2) + " cm².");
    // Set only for vertical links under a code that asks for them above VRd,c alone; otherwise
    // there is no resistance to show.
    if (l.resistanceUsed)
        line("VRd,c = " + num(l.resistance, 2) + " kN (" + ValuesOf(d.code).vrdcClause + "), FEd = " +
             num(d.FEd, 2) + " kN: " + (l.required ? "Bügel erforderlich." : "keine Bügel erforderlich."));
    // Only the governing direction is reported, the other has a required area of 0. A load
    // distance of exactly half the depth still counts as horizontal: 25 cm at a depth of 50 cm
    // gives direction 2.
    const TieDesign& b = l.richtung == 1 ? l.vertical : l.horizontal;
    // The full stop is part of this text, so the sentence below is closed in each case, also when
    // nothing was chosen.
    std::string provided = ".";
    if (b.Typed())
        provided = ", vorh. As = " + num(b.provided, 2) + " cm² (gewählt).";
    else if (b.diameter > 0)
        provided = ", ds " + num(b.diameter, 0) + " mm: n = " + std::to_string(b.bars) + ", vorh. As = " +
                   num(b.provided, 2) + " cm².";
    line("erf. As,lnk = " + num(b.area, 2) + " cm²" + provided);
    // Silent when no links are required and none were chosen, as can happen with FEd at or below
    // VRd,c.
    if (b.area > 0 || b.diameter > 0 || b.Typed()) reinforcementVerdict(b, "Bügel", "As,lnk");
}

void Writer::writePictures(const BralInput& in, const ReportDraft& draft) {
    // With both sketches switched off, neither the heading nor the drawing takes place.
    if (!in.skizze2d && !in.skizze3d) return;
    heading(-2, "Skizzen");
    const ReportPictures pictures = DrawReportPictures(in, draft);
    const std::pair<int, std::string> asked[] = {{in.skizze2d, pictures.picture2D}, {in.skizze3d, pictures.picture3D}};
    for (const auto& [on, file] : asked) {
        // Asked before the file name is looked at, so that an empty name for an unwanted picture
        // does not fail the report.
        if (!on) continue;
        // A picture asked for that could not be written fails the report
        // rather than leave it out unnoticed.
        if (file.empty())
            m_failed = true;
        else
            m_out.Picture(file, 1, kPictureWidth_cm, 0);
    }
}

}  // namespace

std::string OutputDocumentName(const std::string& positionPath) { return GetOutputDocumentName(positionPath); }

// Expects the design that Design filled from this same input, since both are printed side by side.
// On false, failure holds the message for the user; on true it is left untouched.
bool WriteReport(QVDOMHANDLE doc, const ReportDraft& draft, const BralInput& in, const BralDesign& d,
                 CRtfOutput& out, std::string* failure) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (!root || !draft.IsValid()) {
        *failure = "Die Position hat keinen Dateinamen; kein Ausgabedokument.";
        return false;
    }
    const std::string cannot = "Das Ausgabedokument " + win::ToNativePath(draft.Target()) + " kann nicht geschrieben werden.";
    const bool corbel = d.variant == Variant::Corbel;
    const std::string title = corbel ? "Konsole" : "Ausgeklinktes Trägerende";
    const ReportHeader header = PositionReportHeader(doc, title, "BRAL");
    // The output is written to the draft's path, while the failure messages name the target
    // document.
    out.SetOutputFile(draft.Path());
    if (!out.Open("", 0, 0, header.startPage, header.block)) {
        *failure = cannot;
        return false;
    }
    Writer w(out);
    // A failure here does not stop the report; the sections are still written and the result is
    // counted in after closing.
    bool written = InsertStoredVariableTable(out, doc, draft, "vardef.rtf");

    const std::string name = corbel ? in.bral_bez : in.balk_bez;
    w.heading(-2, title + (name.empty() ? std::string() : ": " + ReportTypedText(name)));
    // The name belongs to the code the design was made by, the number is the one stored in the
    // position.
    w.line("Bemessungsnorm: " + std::string(ValuesOf(d.code).name) + " (Normnummer " + std::to_string(in.norm.Number()) +
           "); Modell: " + d.typ + ".");
    w.heading(-2, "Eingabe");
    w.writeMaterials(in, d);
    w.writeGeometry(in);
    w.writeLoads(in, d);
    w.writeChosenBars(in, d);
    w.writeModel(d);
    w.heading(-2, "Bemessung und Nachweise");
    w.writeTies(d);
    w.writeTieVerdicts(d);
    w.writeStrut(d, in.sdsn);
    w.writeBearing(d);
    w.writeLinks(d);
    // The texts arrive complete, including those for checks that were not made, so they take no
    // verdict word here.
    if (!d.failedChecks.empty()) {
        w.heading(-2, "Nicht erfüllte Nachweise");
        for (const UnsatisfiedCheck& f : d.failedChecks) w.line("\\cf6 " + f.text + ".");
    }
    // Needs no test for an empty list, because finishDesign adds at least two notes to each
    // design.
    w.heading(-2, "Nicht berechnet");
    for (const std::string& n : d.notComputed) w.line(n + ".");
    w.writePictures(in, draft);
    // Close stands first in the condition so that it runs even when an earlier step failed; placed
    // behind the other tests it would be skipped and the output left open.
    written = out.Close(0) != 0 && written && !w.Failed();
    if (!written) {
        // A full disk names itself, as it does for the position's save.
        *failure = ReportNoRoomMessage(win::ToNativePath(draft.Target()));
        // An empty answer means that lack of room was not the cause, so the general message takes
        // its place.
        if (failure->empty()) *failure = cannot;
    }
    return written;
}

}  // namespace bralcalc
