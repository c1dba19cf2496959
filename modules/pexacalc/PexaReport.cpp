#include "pexacalc/PexaReport.h"

#include <algorithm>
#include <cmath>

#include "frame/ReportDraft.h"
#include "kernel/Kennlinien.h"
#include "kernel/KernelRtf.h"
#include "kernel/MaterialWerte.h"
#include "pexacalc/PexaCalc.h"
#include "pexacalc/PexaGeometry.h"
#include "pexacalc/PexaRanges.h"
#include "pexacalc/PexaText.h"
#include "system/CLogFile.h"
#include "system/FormatText.h"
#include "winsys/paths.h"

namespace {

std::string reportText(std::string_view german) { return PexaReportText(german); }

// The load table's columns, the load case's arrays in the report's order; a
// base slab adds its ground pressure. Units come from the load case's row
// (PexaRanges.h).
using LastSpalte = CDouble (PexaCalcRecord::*)[kPexaMaxLastfaelle];
constexpr LastSpalte kLastSpalten[] = {&PexaCalcRecord::mx,  &PexaCalcRecord::my,      &PexaCalcRecord::mxy,
                                       &PexaCalcRecord::Ved, &PexaCalcRecord::faktdyn, &PexaCalcRecord::fakt};
constexpr LastSpalte kPressungSpalte = &PexaCalcRecord::Pressung;

// The unit line of a column of the load table: the load case row's unit.
std::string unitColumn(LastSpalte spalte) {
    const FieldRange* f = PexaLoadCaseFields().DeclarationOf(PexaLoadCaseFields().KeyOf(spalte));
    return std::string("\\qc [") + (f ? f->unit : "") + "]";
}

}  // namespace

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
    CPexaReport report(r, output ? *output : CRtfOutput::Library(), settings);
    return report.Write(doc, draft);
}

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

CPexaReport::CPexaReport(const PexaCalcRecord& record, CRtfOutput& output, const PexaReportSettings& settings)
    : r(record), m_settings(settings), m_out(output) {}

std::string CPexaReport::T(std::string_view german) const { return PexaText("Drucken", german); }

template <class... Args>
std::string CPexaReport::F(std::string_view german, const Args&... args) const {
    return FormatTextV(T(german), args...);
}

template <class... Args>
std::string CPexaReport::U(std::string_view format, const Args&... args) const {
    return FormatTextV(format, args...);
}

std::string CPexaReport::Einheit(CDouble PexaCalcRecord::*member) const {
    const FieldRange* f = PexaSystemFields().DeclarationOf(member);
    return f ? PexaReportUnit(*f) : std::string();
}

void CPexaReport::Para(std::string_view text, int level) { m_out.Paragraph(level, text); }

void CPexaReport::Table(std::initializer_list<double> widths) {
    m_out.BeginTable(static_cast<int>(widths.size()), widths.begin());
}

void CPexaReport::EndTable() {
    if (!m_out.EndTable()) m_failed = true;
}

void CPexaReport::Text(std::string_view text) { m_out.TextCell(text); }
void CPexaReport::Int(std::string_view format, int value) { m_out.IntCell(format, value); }
void CPexaReport::Number(std::string_view format, double value) { m_out.NumberCell(format, value); }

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
    if (!root || !draft.IsValid()) return fehler();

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
    m_seite = r.Typ == 1 ? 'u' : 'o';
    if (m_settings.printInput) {
        Para(reportText("Eingabedaten"), -1);
        PexaReportInput();
    }
    if (m_settings.printResults) {
        switch (r.Norm) {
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
    if (!m_out.Close(0) || m_failed) return fehler();
    return true;
}

// ---------------------------------------------------------------- input

void CPexaReport::PexaReportInput() {
    Para(EingabeTitel(), Heading());
    Table({10.0, 6.0});
    m_out.HeaderRows(0);
    std::string text = SystemZeilen();
    PexaReportMaterials(text);
    text += BewehrungsZeilen();
    Text(text);
    PexaReportSketchCell(m_out, m_settings.sketchPicture);
    EndTable();
    Para(SkizzenLegende());
    if (r.AnzAus > 0) PexaReportOpenings();
    PexaReportLoads();
}

std::string CPexaReport::EingabeTitel() const {
    std::string fall;
    GetColumnCaseName(fall, r.Fall);
    std::string titel = F("\\b Stützentyp: %s ", fall) + T("\\b Bemessung nach ");
    switch (r.Norm) {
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
    auto zeile = [&](const std::string& z) { text += "\\ql{" + z + "}\\par"; };
    zeile(T(r.Typ == 1 ? "Plattentyp\t\tBodenplatte" : "Plattentyp\t\tDeckenplatte"));
    zeile(F("Plattendicke\t\td{\\sub Pl} = %.1f %s", r.Plattendicke.GetValue(), Einheit(&PexaCalcRecord::Plattendicke)));
    const bool kreis = r.Fall >= kFallKreisInnen && r.Fall <= kFallKreisEcke;
    const bool wand = r.Fall == kFallWandecke || r.Fall == kFallWandende;
    const std::string bezeichnung = T(kreis ? "Stützendurchmesser" : wand ? "Wanddicke" : "Stützenbreite");
    std::string stuetze =
        U(kreis ? "%s\td{\\sub St} = %.1f %s" : "%s\t\td{\\sub St} = %.1f %s", bezeichnung, r.Dicke.GetValue(),
          Einheit(&PexaCalcRecord::Dicke));
    if (r.Fall == 1 || r.Fall == 3 || r.Fall == 5 || r.Fall == 6)
        stuetze += F("\\line Randabstand\t\tR{\\sub b} = %.1f %s", r.Rb.GetValue(), Einheit(&PexaCalcRecord::Rb));
    zeile(stuetze);
    if (r.Fall >= 0 && r.Fall <= kFallRechteckEcke) {
        std::string dicke = F("Stützendicke\t\tb{\\sub St} = %.2f %s ", r.Breite.GetValue(), Einheit(&PexaCalcRecord::Breite));
        if (r.Fall == 2 || r.Fall == 3)
            dicke += F("\\line Randabstand\t\tR{\\sub d} = %.1f %s", r.Rd.GetValue(), Einheit(&PexaCalcRecord::Rd));
        zeile(dicke);
    } else if (r.Fall == kFallKreisEcke) {
        zeile(F("\\line Randabstand\t\tR{\\sub d} = %.1f %s", r.Rd.GetValue(), Einheit(&PexaCalcRecord::Rd)));
    }
    if (r.Norm == kPexaSia262)
        zeile(F("Stützweiten:\t\tl{\\sub x} = %.2f\tl{\\sub y} = %.2f %s", r.Lx.GetValue(), r.Ly.GetValue(),
                Einheit(&PexaCalcRecord::Ly)));
    return text;
}

std::string CPexaReport::BewehrungsZeilen() const {
    std::string text;
    auto zeile = [&](const std::string& z) { text += "\\ql{" + z + "}\\par"; };
    zeile(F("Stahlrandabstände:\tc{\\sub sx,%c} = %.2f\tc{\\sub sy,%c} = %.2f %s", m_seite, r.cx.GetValue(), m_seite,
            r.cy.GetValue(), Einheit(&PexaCalcRecord::cy)));
    zeile(F("vorh. Bewehrung:\ta{\\sub sx,%c} = %.2f\ta{\\sub sy,%c} = %.2f %s", m_seite, r.Asx.GetValue(), m_seite,
            r.Asy.GetValue(), Einheit(&PexaCalcRecord::Asy)));
    // A direction entered as 0 has no bars of its own: the line shows what
    // stands in their place, and says so.
    if (r.AsxAngesetzt || r.AsyAngesetzt) {
        const std::string welche = r.AsxAngesetzt && r.AsyAngesetzt
                                       ? F("a{\\sub sx,%c} und a{\\sub sy,%c}", m_seite, m_seite)
                                       : U(r.AsxAngesetzt ? "a{\\sub sx,%c}" : "a{\\sub sy,%c}", m_seite);
        zeile(F("%s mit 0 eingegeben: angesetzt sind 0,5 %% der statischen Höhe d{\\sub m} = %.2f cm auf 1 m Breite, "
                "%.2f cm{\\super 2}/m",
                welche, r.dm, 0.5 * r.dm));
    }
    if (r.Norm == kPexaDin1045) {
        if (r.Ischub == 1)
            zeile(T("DIN 1045 Tab. 13 Z. 1a gestaffelte Bewehrung\n"));
        else
            zeile(T("DIN 1045 Tab. 13 Z. 1b nicht gestaffelte Bewehrung\n"));
    }
    if (r.Verstaerkung) {
        zeile(T("Stützenkopfverstärkung"));
        zeile(F("Höhe \t\t\tH{\\sub s}  = %.2f %s \\line Breite\t\t\tL{\\sub sx} = %.2f %s\tL{\\sub sy} = %.2f %s",
                r.KopfHoehe.GetValue(), Einheit(&PexaCalcRecord::KopfHoehe), r.KopfBreite.GetValue(),
                Einheit(&PexaCalcRecord::KopfBreite), r.KopfDicke.GetValue(), Einheit(&PexaCalcRecord::KopfDicke)));
    }
    if (r.Slf > 0 || r.Sal > 0 || r.AnzAus > 0)
        zeile(F("Summe:\t\tΔ u{\\sub i}  = %.1f cm\tΔα    = %.1f °\n", r.Slf.GetValue(),
                r.Sal.GetValue()));
    return text;
}

// What the sketch beside the input shows.
std::string CPexaReport::SkizzenLegende() const {
    std::string legende = T("Skizze: Draufsicht, Maße in cm; grün die Stütze, dunkelgrau die Fläche innerhalb des "
                            "kritischen Rundschnitts") +
                          F(" (u = %.2f m)", r.ucrit / 100.0);
    const double aussen = r.lReihe[kPexaReihen - 1];
    if (aussen > 0.0)
        legende += T(", rot der äußere Rundschnitt") + F(" im Abstand von %.1f cm vom Stützenrand", aussen);
    if (r.IbTyp == 3) legende += T(", die Dübelleisten als Reihen ihrer Dübel");
    return legende + T(", hellgrau die Platte.");
}

void CPexaReport::PexaReportMaterials(std::string& text) {
    char beton[kMaxBetonNamen][kNamenLaenge] = {};
    char stahl[kMaxStahlNamen][kNamenLaenge] = {};
    int anzBeton = 0, anzStahl = 0;
    HoleMaterialNamen(KernelCodeOf(r.Norm), beton, stahl, anzBeton, anzStahl);
    const std::string betonName = r.BetonID >= 0 && r.BetonID < anzBeton ? beton[r.BetonID] : "";
    const std::string stahlName = r.BetontahlID >= 0 && r.BetontahlID < anzStahl ? stahl[r.BetontahlID] : "";
    double fck = 0.0, fcd = 0.0, e1 = 0.0, e2 = 0.0, ecm = 0.0, n = 0.0;
    HoleBetonKennlinie(KernelCodeOf(r.Norm), 0, 0, 0, r.BetonID, fck, fcd, e1, e2, ecm, n, 0.0, 0);
    double fyd = 0.0, epsyd = 0.0, epssu = 0.0, es = 0.0, fyk = 0.0;
    HoleStahlKennlinie(KernelCodeOf(r.Norm), r.BetontahlID, fyd, epsyd, epssu, es, fyk, 0.0, 0);
    const bool neu = IsKnown(r.Norm) && r.Norm != kPexaDin1045;

    std::string b = F("Beton\t%s :\t", betonName);
    if (r.Norm == kPexaDin1045)
        b += U("β{\\sub R} = %.2f,\t", fck * 0.001) + U("β{\\sub W,N} = %.2f MN/m{\\super 2} ", PexaBetaWN1045(r.BetonID));
    else if (neu)
        b += U("f {\\sub ck} = %.2f,\t", fck * 0.001) + U("f {\\sub cd} = %.2f MN/m{\\super 2} ", fcd * 0.001);
    text += "\\ql{" + b + "}\\par";

    std::string s = F("Stahl\t%s :\t", stahlName);
    if (r.Norm == kPexaSia262)
        s += U("\tf {\\sub sd} = %.2f MN/m{\\super 2} ", fyd * 0.001);
    else if (neu)
        s += U("f {\\sub yd} = %.2f MN/m{\\super 2} ", fyd * 0.001);
    else if (r.Norm == kPexaDin1045)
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
    for (int i = 0; i < r.AussparungAnzahl(); ++i) {
        const bool kreis = r.Typaus[i] == 1;
        Int("@0", i + 1);
        Text(T(kreis ? "Kreis" : "Rechteck"));
        Number("@2", r.Baus[i].GetValue());
        if (kreis)
            Text(" ");
        else
            Number("@2", r.Daus[i].GetValue());
        Number("@2", r.Xaus[i].GetValue());
        Number("@2", r.Yaus[i].GetValue());
    }
    EndTable();
}

void CPexaReport::PexaReportLoads() {
    Para(T("\\b Durchstanzlasten und Schnittgrößen"), Heading());
    const bool boden = r.Typ != 0;
    if (!boden) {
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
    auto wert = [&](LastSpalte spalte, int i) { return (r.*spalte)[i].GetValue(); };
    for (int i = 0; i < r.LastfallAnzahl(); ++i) {
        Int("@0", i + 1);
        for (LastSpalte k : kLastSpalten) Number("@2", wert(k, i));
        if (boden) Number("@2", wert(kPressungSpalte, i));
    }
    EndTable();
}

// ---------------------------------------------------------------- results

void CPexaReport::Einwirkung(bool duebel) {
    const int lf = std::clamp(r.MassgLf, 0, kPexaMaxLastfaelle - 1);
    const double ved = r.Ved[lf].GetValue();
    std::string t = F(duebel ? "maßgebende Einwirkung %d mit A{\\sub d} = %.2f kN" : "maßgebende Einwirkung %d mit V{\\sub ed} = %.2f kN",
                      r.MassgLf + 1, ved);
    t += U(" ⇒ V{\\sub Sd} = %.2f kN", ved * r.beta);
    t += F(" (mit β = %.2f)", r.beta);
    Para(t);
}

void CPexaReport::Bodenplatte(bool spannung) {
    if (r.Typ != 1) return;
    const double s = r.Pressung[std::clamp(r.MassgLf, 0, kPexaMaxLastfaelle - 1)].GetValue();
    Para(spannung ? F("Plattentyp = Bodenplatte mit σ{\\sub 0}= %.2f kN/m² ⇒ v{\\sub Sd} = %.2f kN/m²", s, r.vEd)
                  : F("Plattentyp = Bodenplatte mit σ{\\sub 0}= %.2f kN/m² ⇒ V{\\sub Sd} = %.2f kN", s, r.vEd));
}

void CPexaReport::PexaReportReinforcement() {
    const bool boden = r.Typ == 1;
    Para(F("Nutzhöhen über der Stütze: d{\\sub x} = %.2f d{\\sub y} = %.2f cm", r.dxSt, r.dySt));
    if (r.Norm == kPexaDin1045) {
        if (!r.Neubem) return;
        Para(T("Neubemessung für vorhandeneMomente(*):"));
        Para(F(boden ? "unten:  a{\\sub sx,min} = %.2f cm{\\super 2}/m," : "oben:  a{\\sub sx,min} = %.2f cm{\\super 2}/m,",
               r.asxErf) +
             U("  a{\\sub sy,min} = %.2f cm{\\super 2}/m", r.asyErf));
        AngesetzteBewehrung();
        return;
    }
    const char* haupt = boden ? "unten:  a{\\sub sx} = %.2f cm{\\super 2}/m" : "oben:  a{\\sub sx} = %.2f cm{\\super 2}/m";
    if (!r.Neubem) {
        Para(T("vorhandene Bewehrung ohne Neubemessung für vorhandene Momente:"));
        Para(F(haupt, r.Asx.GetValue()) + U("  a{\\sub sy} = %.2f cm{\\super 2}/m", r.Asy.GetValue()));
        if (PexaBewehrungZuKlein(r)) {
            Para(T("Die Bemessung für die vorhandenen Momente erfordert mehr Bewehrung (ohne Neubemessung nicht "
                   "angesetzt):"));
            Para(F(haupt, r.asxErf) + U("  a{\\sub sy} = %.2f cm{\\super 2}/m", r.asyErf));
        }
        return;
    }
    Para(T(r.Norm == kPexaEc2 ? "Neubemessung für vorhandene Momente:"
                              : "Neubemessung für vorhandene Momente unter Berücksichtigung der Mindestmomente:"));
    Para(F(haupt, r.asxErf) + U("  a{\\sub sy} = %.2f cm{\\super 2}/m", r.asyErf));
    if (!(r.asxErf2 + r.asyErf2 < 0.00001))
        Para(F(boden ? "oben: a{\\sub sx} = %.2f cm{\\super 2}/m" : "unten: a{\\sub sx} = %.2f cm{\\super 2}/m", r.asxErf2) +
             U("  a{\\sub sy} = %.2f cm{\\super 2}/m", r.asyErf2));
    AngesetzteBewehrung();
}

// With a redesign the check starts from the larger of the entered and the
// required reinforcement; that is what it used, not the required alone.
void CPexaReport::AngesetzteBewehrung() {
    Para(F("im Nachweis angesetzt: a{\\sub sx,%c} = max(vorh., erf.) = %.2f   a{\\sub sy,%c} = %.2f cm{\\super 2}/m", m_seite,
           std::max(r.Asx.GetValue(), r.asxErf), m_seite, std::max(r.Asy.GetValue(), r.asyErf)));
}

void CPexaReport::Erhoehung() {
    if (!r.AsErh || (r.IbTyp != 0 && r.IbTyp != 2)) return;
    Para(F(r.Norm == kPexaDin1045
               ? "\\b die Längsbewehrung wurde erhöht auf: a{\\sub sx,%c} = %.2f   a{\\sub sy,%c} = %.2f cm{\\super 2}/m"
               : "\\b erhöhte Bewehrung: a{\\sub sx,%c} = %.2f   a{\\sub sy,%c} = %.2f cm{\\super 2}/m",
           m_seite, r.asx0, m_seite, r.asy0));
}

void CPexaReport::Bewehrungsgrad() {
    const double rho = r.rhol * 100.0, rmax = r.rholMax * 100.0;
    Para(F("Bewehrungsgrad ρ{\\sub l} = %.2f%%", rho) + U(" %c %.2f%%", CompareChar(rho, rmax), rmax) +
         F(" und %c 0.5%%", CompareChar(rho, 0.5)) + F(" (mit ρ{\\sub xl} = %.2f%%", r.rholx * 100.0) +
         U(" ρ{\\sub yl} = %.2f%%)", r.rholy * 100.0));
}

bool CPexaReport::Schubbewehrung(const std::string& erforderlich, const std::string& menge) {
    if (PexaErhoehungReichtNicht(r)) {
        // The check failed: no reinforcement is laid out, and none is printed.
        Para(T("\\b **** Nachweis nicht erbracht: die Erhöhung der Längsbewehrung allein reicht nicht aus ****"));
        return false;
    }
    Para(erforderlich);
    static const char* const kArt[3] = {"(Aufbiegungen unter 45°)", "(Aufbiegungen unter 60°)", "(senkrechte Bügel)"};
    Para(FormatTextV(menge, r.Asw) + T(kArt[std::clamp(r.Sauf, 0, 2)]));
    return true;
}

void CPexaReport::PexaReportHeadNote() {
    if (r.Verstaerkung && r.dri == 0.0) Para(T("\\b Nachweis im Bereich der Stützenkopfverstärkung nicht erforderlich !"));
}

void CPexaReport::PexaReportSections() {
    if (r.Norm != kPexaDin1045_1 && r.Norm != kPexaEc2 && r.Norm != kPexaEc2De) return;
    const bool fuenf = r.Norm != kPexaEc2;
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
    if (r.Norm == kPexaDin1045_1) Text("\\qc [kN/m]");
    if (r.Norm == kPexaEc2De) Text("\\qc [kN/m²]");
    Text("\\qc [cm²]");
    m_out.HeaderRows(0);
    for (int i = 0; i < std::min(r.AnzReihen, kPexaMaxSchubreihen); ++i) {
        Int("@0", i + 1);
        Number("@2", r.lReihe[i]);
        Number("@2", r.uReihe[i]);
        if (fuenf) Number("@2", r.vEdReihe[i]);
        Number("@2", r.AswReihe[i]);
    }
    EndTable();
}

// The depth the critical perimeter was built with (the check leaves it in dm).
std::string CPexaReport::Nutzhoehe() const { return F(" ,Nutzhöhe d{\\sub m} = %.2f cm", r.dm); }

std::string CPexaReport::MindestSchubbewehrung() const {
    return F("Mindestbewehrung: min ρ{\\sub w} = %.2f ‰", r.rhowMin) +
           U(" %c erf. ρ{\\sub w} = %.2f ‰", CompareChar(r.rhowMin, r.rhowErf), r.rhowErf) +
           F(" ⇒ maßgebend ρ{\\sub w} = %.2f ‰ ", r.rhow);
}

void CPexaReport::AeussererSchnitt() {
    Para(T("Äuß. Schnitt") + F(" im Abst. von %.1f cm vom Stützenrand:", r.lReihe[9]));
}

void CPexaReport::PexaReportResultDin1045() {
    Para(T("Ergebnis"), Heading());
    if (r.Nicht1045) Para(T("\\b Fall nicht in 1045 enthalten. Kritischer Rundschnitt nach 1045-1 mit 0.5*d{\\sub m}!"));
    const int lf = std::clamp(r.MassgLf, 0, kPexaMaxLastfaelle - 1);
    const double ved = r.Ved[lf].GetValue();
    Para(F("maßgebender Lastfall %d mit A = %.2f kN", r.MassgLf + 1, ved) + F(" ⇒ mit Q{\\sub R} = %.2f kN", ved * r.beta) +
         F(" (mit β = %.2f)", r.beta));
    PexaReportReinforcement();
    Para(F("krit. Rundschnitt u{\\sub i} = %.2f m ⇒ τ{\\sub R} = %.2f MN/m{\\super 2}", r.ucrit / 100.0,
           r.vEd * 10.0) +
         F(" (Faktor für τ = %.2f)", r.fakTau) + F(" ,Nutzhöhe d{\\sub m} = %.2f cm", r.dm));
    Erhoehung();
    Para(F("Bewehrungsgrad μ = %.2f%%", r.rhol) + U(" %c μ{\\sub gr} %.2f%%", CompareChar(r.rhol, r.rholMax), r.rholMax) +
         F(" und %c min μ =0.5%%", CompareChar(r.rhol, 0.5)));
    Para(F("mit κ{\\sub 1} = %.2f", r.kappa1) + U(" ⇒ τ{\\sub R,1} = %.2f MN/m{\\super 2}", r.vRdc * 10.0) +
         U(" , κ{\\sub 2} = %.2f ", r.kappa2) + U("⇒ τ{\\sub 2} = %.2f MN/m{\\super 2}", r.vRdmax * 10.0) +
         U(" (τ{\\sub 011} = %.2f ", r.tau012 * 10.0) + U(", τ{\\sub 02} = %.2f MN/m{\\super 2})", r.tau02 * 10.0));
    if (r.vRdc > r.vEd) Para(T("\\b keine Schubbewehrung nötig, da τ{\\sub r} < τ{\\sub 1}"));
    if (r.IbTyp < 3) {
        if (r.vRdmax > r.vEd && r.vEd > r.vRdc) {
            if (!Schubbewehrung(F("\\b Schubbewehrung erforderlich, da τ{\\sub R} = %.2f > τ{\\sub R,1}", r.vEd * 10.0),
                                T("erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw} = %.2f cm{\\super 2} ")))
                return;
            // What the area was designed for (DIN 1045 22.5.2.2 with 17.5.5).
            Para(F("bemessen für 0.75 · τ{\\sub R} · u{\\sub i} · d{\\sub m} = 0.75 · %.2f kN", r.vEd * r.ucrit * r.dm) +
                 U(" mit σ{\\sub s} = β{\\sub S}/1.75 = %.2f MN/m{\\super 2}", PexaStahlspannung1045(r)));
            Para(T("äuß. Schnitt") + F(" im Abst. vom %s %.1f cm :", T("Stützenrand"), r.lReihe[9]) +
                 F(" Umfang %.2f m", r.uReihe[9]) + U(" τ{\\sub R} = %.2f", r.vEdReihe[9] * 10.0) +
                 U(" %c τ{\\sub R1} = %.2f MN/m{\\super 2}", CompareChar(r.vEdReihe[9], r.vRdc), r.vRdc * 10.0));
        }
        PexaReportHeadNote();
    } else if (r.vRdmax > r.vEd) {
        PexaReportStudRails();
    }
    if (r.vEd > r.vRdmax) {
        PexaWarning(FormatTextV(T("Grenztragfähigkeit überschritten: τ_R = %.2f MN/m² > τ_2 = %.2f MN/m²"), r.vEd * 10.0,
                                r.vRdmax * 10.0));
        Para(T("\\b **** Grenztragfähigkeit überschritten, da") +
             U(" τ{\\sub R} = %.2f > τ{\\sub 2} = %.2f MN/m{\\super 2} ****", r.vEd * 10.0, r.vRdmax * 10.0));
    }
}

void CPexaReport::PexaReportResultDin10451() {
    Para(T("Ergebnis"), Heading());
    const double vsd = std::fabs(r.ucrit) < 0.000001 ? 0.0 : r.vEd / (r.ucrit / 100.0);
    auto grenzwerte = [&](bool kr) {
        Para(F("mit f{\\sub ck} = %.2f MN/m{\\super 2}", r.fck) + F(kr ? ", und kr = %.2f" : ", und k = %.2f", r.kappa) +
             F(" ⇒ Grenzwerte V{\\sub R,ct} = %.2f kN", r.vRdc) + U(", V{\\sub Rdmax} = %.2f kN", r.vRdmax));
    };
    auto kapazitaet = [&] {
        if (r.vEd > r.vRdmax)
            Para(T("\\b **** Grenztragfähigkeit überschritten, da ") +
                 U("V{\\sub Sd} = %.2f kN > V{\\sub Rdmax} = %.2f kN ****", r.vEd, r.vRdmax));
    };
    if (r.IbTyp == 3) {
        Einwirkung(true);
        Para(F("krit. Rundschnitt u{\\sub i} = %.2f m ⇒ v{\\sub Sd} = %.2f kN/m", r.ucrit / 100.0, vsd) +
             F(" ,Nutzhöhe d{\\sub m} = %.2f cm", r.dm));
        grenzwerte(false);
        if (r.vRdmax > r.vEd && r.vEd > r.vRdc) PexaReportStudRails();
        PexaReportHeadNote();
        kapazitaet();
        return;
    }
    Einwirkung(false);
    Bodenplatte(false);
    PexaReportReinforcement();
    Para(F("krit. Rundschnitt u{\\sub i} = %.2f m ⇒ v{\\sub Sd} = %.2f kN/m", r.ucrit / 100.0, vsd) + Nutzhoehe());
    Erhoehung();
    Bewehrungsgrad();
    // v_Rd,max = 1.5 v_Rd,ct (DIN 1045-1 10.5.5 (1)), both along the perimeter.
    Para(F("mit f{\\sub ck} = %.2f MN/m{\\super 2}", r.fck) + F(", und k = %.2f", r.kappa) +
         F(" ⇒ Grenzwerte V{\\sub R,ct} = %.2f kN", r.vRdc) + F(", V{\\sub Rdmax} = 1.5·V{\\sub R,ct} = %.2f kN", r.vRdmax));
    if (r.vRdc > r.vEd) Para(T("\\b **** keine Schubbewehrung nötig, da V{\\sub Sd} < V{\\sub R,ct} ****"));
    if (r.vRdmax > r.vEd && r.vEd > r.vRdc) {
        if (!Schubbewehrung(T("\\b Schubbewehrung erforderlich, da V{\\sub Sd} > V{\\sub Rd,ct}"),
                            T("erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw} = %.2f cm{\\super 2} ")))
            return;
        Para(MindestSchubbewehrung() +
             F("(mit A{\\sub crit} = %.f A{\\sub load} = %.f cm{\\super 2})", r.Acrit, r.Aload));
        Para(F("Bewehrung in einzelnen Schnitten (l{\\sub w} = %.2f, s{\\sub w} = %.2f cm):", r.lw, r.sw));
        PexaReportSections();
        AeussererSchnitt();
        // The design shear at the outer perimeter against kappa_a v_Rd,ct (DIN 1045-1 (109)).
        Para(F("Umfang = %.2f m, ", r.uReihe[9]) + U(" v{\\sub Ed,a} = %.2f kN/m", r.vEdReihe[9] * r.kappaA) +
             U(" %s v{\\sub Rd,cta} = %.2f kN/m", r.vEdReihe[9] * r.kappaA > r.vRdcta ? ">" : "≤", r.vRdcta));
    }
    PexaReportHeadNote();
    kapazitaet();
}

void CPexaReport::PexaReportResultEc2() {
    const bool de = r.Norm == kPexaEc2De;
    Para(T("Ergebnis"), Heading());
    Einwirkung(false);
    Bodenplatte(true);
    PexaReportReinforcement();
    Para(F("krit. Rundschnitt u{\\sub 1} = %.2f m ⇒ v{\\sub Sd} = %.2f kN/m²", r.ucrit / 100.0,
           std::fabs(r.ucrit) < 0.000001 ? 0.0 : r.vEd) +
         Nutzhoehe());
    Erhoehung();
    Bewehrungsgrad();
    Para(F("mit f{\\sub ck} = %.2f MN/m{\\super 2}", r.fck) + F(", und k = %.2f", r.kappa) +
         F(" ⇒ Grenzwerte v{\\sub Rd,c} = %.2f kN/m²", r.vRdc) + F(", V{\\sub Rdmax} = %.2f kN/m²", r.vRdmax));
    const bool anschnitt = PexaAnschnittUeberschritten(r);
    if (r.u0 > 0.0)
        Para(F("Nachweis am Stützenanschnitt: u{\\sub 0} = %.2f m ⇒ v{\\sub Ed,0} = %.2f kN/m²", r.u0 / 100.0, r.vEd0) +
             U(anschnitt ? " > v{\\sub Rd,max} = %.2f kN/m²" : " ≤ v{\\sub Rd,max} = %.2f kN/m²", r.vRdmax) +
             T(anschnitt ? " - nicht erfüllt" : " - erfüllt"));
    if (r.vRdc > r.vEd && !anschnitt) Para(T("\\b **** keine Schubbewehrung nötig, da v{\\sub Sd} < v{\\sub Rd,c} ****"));
    if (r.vRdmax > r.vEd && r.vEd > r.vRdc && !anschnitt) {
        if (!Schubbewehrung(T("\\b Schubbewehrung erforderlich, da v{\\sub Sd} > v{\\sub Rd,c}"),
                            T(de ? "erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw1+2} = %.2f cm{\\super 2} "
                                 : "erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw} = %.2f cm{\\super 2} ")))
            return;
        Para(MindestSchubbewehrung() +
             F("(mit A{\\sub crit} = %.f A{\\sub load} = %.f cm{\\super 2})", r.Acrit, r.Aload));
        Para(F("Bewehrung in einzelnen Schnitten (l{\\sub w} = %.2f, s{\\sub w} = %.2f cm):", r.lw, r.sw));
        PexaReportSections();
        AeussererSchnitt();
        Para(F("Umfang = %.2f m. ", r.uReihe[9]));
    }
    PexaReportHeadNote();
    if (anschnitt)
        Para(T("\\b **** Grenztragfähigkeit am Stützenanschnitt überschritten, da ") +
             U("v{\\sub Ed,0} = %.2f kN/m² > v{\\sub Rd,max} = %.2f kN/m² ****", r.vEd0, r.vRdmax));
    if (r.vEd > r.vRdmax)
        Para(T("\\b **** Grenztragfähigkeit überschritten, da ") +
             U("V{\\sub Sd} = %.2f kN/m² > v{\\sub Rdmax} = %.2f kN/m² ****", r.vEd, r.vRdmax));
}

void CPexaReport::PexaReportResultEc2De() { PexaReportResultEc2(); }

void CPexaReport::PexaReportResultSia262() {
    Para(T("Ergebnis"), Heading());
    auto kapazitaet = [&] {
        if (r.vEd > r.vRdmax)
            Para(T("\\b **** Grenztragfähigkeit überschritten, da") +
                 U(" V{\\sub Sd} = %.2f > V{\\sub Rdmax} = %.2f kN ****", r.vEd, r.vRdmax));
    };
    if (r.IbTyp == 3) {
        Einwirkung(true);
        const double vsd = std::fabs(r.ucrit) < 0.000001 ? 0.0 : r.vEd / (r.ucrit / 100.0);
        Para(F("krit. Rundschnitt u{\\sub i} = %.2f m ⇒ v{\\sub Sd} = %.2f kN/m", r.ucrit / 100.0, vsd) +
             F(" ,Nutzhöhe d{\\sub m} = %.2f cm", r.dm));
        Para(F("mit f{\\sub ck} = %.2f MN/m{\\super 2}", r.fck) + F(", und kr = %.2f", r.kappa) +
             F(" ⇒ Grenzwerte V{\\sub R,ct} = %.2f kN", r.vRdc) + U(", V{\\sub Rdmax} = %.2f kN", r.vRdmax));
        if (r.vRdmax > r.vEd && r.vEd > r.vRdc) PexaReportStudRails();
        PexaReportHeadNote();
        kapazitaet();
        return;
    }
    Einwirkung(false);
    PexaReportReinforcement();
    std::string umfang = F("krit. Rundschnitte: u{\\sub i} = %.2f m", r.ucrit / 100.0);
    if (r.uReihe[9] > 0.0) umfang += U(", u{\\sub a} = %.2f m", r.uReihe[9]);
    Para(umfang + F(" ,Nutzhöhe d{\\sub m} = %.2f cm", r.dm));
    Para(F("mit τ{\\sub cd} = %.2f MN/m{\\super 2}", r.tau012) + F(" ⇒ Grenzwert V{\\sub R} = %.2f kN", r.vRdc) +
         U(" ⇒ V{\\sub R,max} = %.2f kN", r.vRdmax));
    Erhoehung();
    Para(F("Bewehrungsgrad ρ{\\sub l} = %.2f%%", r.rhol) + U(" %c ρ{\\sub max} =%.2f%%", CompareChar(r.rhol, r.rholMax), r.rholMax) +
         F(" (mit ρ{\\sub xl} = %.2f%%", r.rholx) + U(" ρ{\\sub yl} = %.2f%%)", r.rholy));
    if (r.vRdc > r.vEd) Para(T("\\b keine Schubbewehrung nötig, da V{\\sub Sd} < V{\\sub R}"));
    if (r.vRdmax > r.vEd && r.vEd > r.vRdc) {
        if (!Schubbewehrung(T("\\b Schubbewehrung erforderlich, da V{\\sub Sd} > V{\\sub R}"),
                            T("erf. Schubbewehrung im kritischen Rundschnitt A{\\sub Sw} = %.2f cm{\\super 2} ")))
            return;
        Para(T("äuß. Schnitt") + F(" im Abst. vom Stützenrand %.1f cm :", r.lReihe[9]) + F(" Umfang %.2f m", r.uReihe[9]));
    }
    PexaReportHeadNote();
    kapazitaet();
}

void CPexaReport::PexaReportVerdict() {
    // The governing values with the names and units the code's section
    // prints: DIN 1045 shear stresses, DIN 1045-1 and SIA 262 forces, EC2
    // shear per area.
    const bool din1045 = r.Norm == kPexaDin1045, spannung = PexaIstEc2(r.Norm);
    const double f = din1045 ? 10.0 : 1.0;
    const char* einheit = din1045 ? "MN/m²" : spannung ? "kN/m²" : "kN";
    const char* ed = din1045 ? "τ{\\sub R}" : spannung ? "v{\\sub Ed}" : "V{\\sub Sd}";
    const char* max = din1045 ? "τ{\\sub 2}" : spannung ? "v{\\sub Rd,max}" : "V{\\sub Rd,max}";
    const char* c = din1045 ? "τ{\\sub R,1}" : spannung ? "v{\\sub Rd,c}" : "V{\\sub R,ct}";
    Para("");
    Para(U("%s = %.2f %s %s %s = %.2f %s", ed, r.vEd * f, einheit, r.vRdmax > r.vEd ? "<" : "≥", max, r.vRdmax * f,
           einheit) +
         U(", %s %s = %.2f %s", r.vEd > r.vRdc ? ">" : "≤", c, r.vRdc * f, einheit));
    // Where the column face was checked, its shear beside the same maximum.
    if (r.u0 > 0.0)
        Para(T("Stützenanschnitt: ") + U("v{\\sub Ed,0} = %.2f kN/m² %s v{\\sub Rd,max} = %.2f kN/m²", r.vEd0,
                                           PexaAnschnittUeberschritten(r) ? ">" : "≤", r.vRdmax));
    Para(T(PexaNachweisErfuellt(r) ? "\\b Durchstanznachweis erfüllt" : "\\cf6 \\b Durchstanznachweis nicht erfüllt"));
}

void CPexaReport::PexaReportStudRails() {
    Para("");
    Para(T("\\b Bemessung mit Dübelleisten"));
    Para(F("äußerer Rundschnitt bei l{\\sub s} = %.2f cm vom Stützenrand", r.ls));
    Para(F("Umfang u{\\sub a} = %.2f m", r.uReihe[9]));
    Para(T("Anzahl der erforderlichen Einzelanker"));
    Table({3.5, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2});
    m_out.HeaderRows(1);
    Text(T("\\qc Ankerdurchmesser"));
    for (const char* k : {"\\qc 10", "\\qc 12", "\\qc 14", "\\qc 16", "\\qc 20", "\\qc 25"}) Text(k);
    m_out.HeaderRows(0);
    const int bd = std::clamp(r.Bdur, 0, kPexaDuebel - 1);
    Text(T("\\qc Bereich C"));
    for (int k = 0; k < kPexaDuebel; ++k) Int(k == bd ? "\\b @0" : "@0", r.nic[k]);
    Text(T("\\qc Bereich D"));
    for (int k = 0; k < kPexaDuebel; ++k) Int(k == bd ? "\\b @0" : "@0", r.nDges[k]);
    EndTable();
    RtfEmptyLines(1, m_out);
    Para(F("gewählte Ausführung mit Ankerdurchmesser %d mm Einbaulänge = %.1f cm", kDuebelDurchmesser[bd], r.lEinbau));
    Para(F("%d Dübelleisten mit je %d Ankern im Bereich C und je %d Ankern im Bereich D", r.nLeisten, r.nC, r.nD));
    const double vrdsy = r.nLeisten * r.nC * 0.001 * kDuebelFlaeche[bd] * kDuebelFyd / DuebelEta(r.dm);
    const double vsd = r.Ved[std::clamp(r.MassgLf, 0, kPexaMaxLastfaelle - 1)].GetValue() * r.beta;
    if (vrdsy > vsd)
        Para(U("V{\\sub Rd,sy} = m*n*A{\\sub A}*f{\\sub yd}/η = %.2lf kN > %.2lf kN = V{\\sub Sd}", vrdsy, vsd));
    else
        Para(U("V{\\sub Rd,sy} = m*n*A{\\sub A}*f{\\sub yd}/η = %.2lf kN < %.2lf kN = V{\\sub Sd}.\\b Nachweis nicht erbracht!",
               vrdsy, vsd));
}
