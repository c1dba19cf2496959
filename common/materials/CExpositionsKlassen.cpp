/*
 * Turns the chosen exposure classes into texts, a minimum concrete grade, a nominal cover and a
 * report table. Each group is one integer field that indexes both its text list and its column of
 * the strength tables, with 0 for not chosen. ReadDom fills the fields or records a fault, and a
 * standing fault keeps WriteDom from overwriting the element it came from. The grade methods turn
 * the fields into a required fck and search the shared mateHandler for a concrete that reaches it.
 * WriteRtf builds its rows from the same per-group method, so the report follows any change made
 * there.
 */
#include "materials/CExpositionsKlassen.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdlib>

#include "frame/InputFaults.h"
#include "helpers/DesignCodes.h"
#include "helpers/MaterialValues.h"
#include "lingora/lingora.h"
#include "materials/CMateHandler.h"
#include "rtf/qvirtfx.h"
#include "system/FormatText.h"

namespace {

// The position in each list is the class index that documents store, so entries may only be added
// at the end. The list sizes also serve as the upper bounds in ReadDom, and the German wording is
// the key by which WriteRtf looks up translations.
const std::vector<std::string> kX0 = {"X0 - irrelevant", "X0 - Kein Korrosions- oder Angriffsrisiko"};
const std::vector<std::string> kXC = {"XC  - irrelevant", "XC1 - Trocken oder ständig nass",
                                      "XC2 - Nass, selten trocken", "XC3 - Mäßige Feuchte",
                                      "XC4 - Wechselnd nass und trocken"};
const std::vector<std::string> kXD = {"XD  - irrelevant", "XD1 - Mäßige Feuchte", "XD2 - Nass, selten trocken",
                                      "XD3 - Wechselnd nass und trocken"};
const std::vector<std::string> kXS = {"XS  - irrelevant", "XS1 - Salzhaltige Luft", "XS2 - Unter Wasser",
                                      "XS3 - Tidebereiche etc."};
const std::vector<std::string> kXF = {"XF  - irrelevant", "XF1 - Mäßige Wassersättigung ohne Taumittel",
                                      "XF2 - Mäßige Wassersättigung mit Taumittel oder Meerwasser",
                                      "XF3 - Hohe Wassersättigung ohne Taumittel",
                                      "XF4 - Hohe Wassersättigung mit Taumittel oder Meerwasser"};
const std::vector<std::string> kXA = {"XA  - irrelevant", "XA1 - Chemisch schwach angreifende Umgebung",
                                      "XA2 - Chemisch mäßig angreifende Umgebung und Meeresbauwerke",
                                      "XA3 - Chemisch stark angreifende Umgebung"};
const std::vector<std::string> kXM = {"XM  - irrelevant", "XM1 - Mäßige Verschleißbeanspruchung",
                                      "XM2 - Schwere Verschleißbeanspruchung",
                                      "XM3 - Extreme Verschleißbeanspruchung"};
const std::vector<std::string> kW = {
    "W  - irrelevant",
    "W0 - Beton, der nach normaler Nachbehandlung nicht längere Zeit feucht und nach dem Austrocknen während der "
    "Nutzung weitgehend trocken bleibt.",
    "WF - Beton, der während der Nutzung häufig oder längere Zeit feucht ist.",
    "WA - Beton, der zusätzlich zu der Beanspruchung nach Klasse WF häufiger oder langzeitiger Alkalizufuhr von "
    "außen ausgesetzt ist.",
    "WS - Beton, der hoher dynamischer Beanspruchung und direktem Alkalieintrag ausgesetzt ist."};

// Minimum fck in N/mm² per class, index = class field (0 = not chosen): the
// minimum strength classes of DIN 1045-1 Tabelle 3, and the table used for EC2
// and the other codes (for X0 to XF3 and XA those of EN 1992-1-1 Table E.1N,
// XA1 C30/37 among them; XF4 and XM, which it does not list, as DIN 1045-1
// Tabelle 3 has them).
struct StrengthTable {
    // Each array must be as long as its text list, for example xc[5] for indices 0 to 4. W has no
    // column and so never raises the required fck.
    int x0[2], xc[5], xd[4], xs[4], xf[5], xa[4], xm[4];
};
constexpr StrengthTable kDin10451 = {{0, 12},          {0, 16, 16, 20, 25}, {0, 30, 35, 35},
                                     {0, 30, 35, 35},  {0, 25, 25, 25, 30}, {0, 25, 35, 35},
                                     {0, 30, 30, 35}};
// The values do not always grow with the index: XF2 asks for 25 where XF1 asks for 30. The
// requirement must therefore be looked up for the exact class.
constexpr StrengthTable kEc2 = {{0, 12},         {0, 20, 25, 30, 30}, {0, 30, 30, 35}, {0, 30, 35, 35},
                                {0, 30, 25, 30, 30}, {0, 30, 30, 35}, {0, 30, 30, 35}};

// The array length comes from the argument's type, so one function covers columns of different
// sizes. An index outside the column yields 0, which means no requirement; the class fields are
// public and can hold any number.
template <std::size_t N>
int at(const int (&table)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : 0;
}

std::string lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can have for letters outside ASCII.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Design-code name of the concrete lists: "EC2" under EC2, else DIN 1045-1.
std::string materialNorm(DesignCode norm) { return StandsUnderEc2(norm) ? "EC2" : "DIN 1045-I"; }

// The first concrete of the list (priority order) whose fck reaches the requirement.
std::string weakestConcrete(DesignCode norm, const std::string& subcategory, double required) {
    std::vector<std::string> names;
    const std::string normName = materialNorm(norm);
    mateHandler.GetObjectNames("Beton", subcategory, normName, names);
    // The result is the weakest concrete only if the list comes in order of rising fck, as the
    // search stops at the first match. With fck 20, 25, 30 and a requirement of 25 the second name
    // is returned. A requirement of 0 is met by the first entry, so a name comes back even when no
    // class asks for one.
    for (const std::string& name : names) {
        const double fck = MaterialNumber(mateHandler.GetObject("Beton", subcategory, normName, name).GetValue("fck"));
        if (fck >= required) return name;
    }
    // No concrete in the list is strong enough; callers get an empty name rather than the
    // strongest one.
    return {};
}

// Text at a class index; an index outside the list gives an empty text.
std::string textAt(const std::vector<std::string>& texts, int index) {
    // Debug builds stop here on a bad index; with NDEBUG the check below still prevents a read
    // past the end.
    assert(index >= 0 && static_cast<std::size_t>(index) < texts.size());
    return index >= 0 && static_cast<std::size_t>(index) < texts.size() ? texts[static_cast<std::size_t>(index)]
                                                                         : std::string();
}

}  // namespace

// Clearing the group is enough to drop a read fault, since the other fault members are only looked
// at while the group is set. After that WriteDom writes to an existing element again.
void CExpositionsKlassen::Reset() {
    X0 = XC = XD = XS = XF = XA = XM = W = 0;
    m_faultGroup.clear();
    std::fill(std::begin(reserved), std::end(reserved), 0);
}

void CExpositionsKlassen::GetKlassenTexte(DesignCode norm, const std::string& group, std::vector<std::string>& texts,
                                          int) const {
    // Clearing first means that an unknown group, or "xm" outside DIN 1045-1, ends with an empty
    // list instead of the caller's old texts.
    texts.clear();
    const std::string g = lower(group);
    if (g == "x0") texts = kX0;
    else if (g == "xc") texts = kXC;
    else if (g == "xd") texts = kXD;
    else if (g == "xs") texts = kXS;
    else if (g == "xf") texts = kXF;
    else if (g == "xa") texts = kXA;
    else if (g == "xm") { if (IsDin1045_1(norm)) texts = kXM; }
    else if (g == "w") texts = kW;
}

std::string CExpositionsKlassen::GetGruppenText(DesignCode norm, const std::string& group, int) const {
    const std::string g = lower(group);
    if (g == "x0") return "1 Kein Korrosions- oder Angriffsrisiko";
    if (g == "xc") return "2 Korrosion durch Karbonatisierung";
    if (g == "xd") return "3 Bewehrungskorrosion ausgelöst durch Chloride, ausgenommen Meerwasser";
    if (g == "xs") return "4 Bewehrungskorrosion durch Chloride aus Meerwasser";
    if (g == "xf") return "5 Betonangriff durch Frost ohne Taumittel";
    if (g == "xa") return "6 Betonangriff durch chemischen Angriff der Umgebung";
    if (g == "xm") return IsDin1045_1(norm) ? "7 Betonangriff durch Verschleißbeanspruchung" : "";
    // W is numbered after XM, which exists only under DIN 1045-1. It is therefore number 8 there
    // and moves up to 7 under EC2; for other codes it has no heading.
    if (g == "w") {
        if (IsDin1045_1(norm)) return "8 Betonkorrosion infolge Alkali-Kieselsäurereaktion";
        if (IsEc2(norm)) return "7 Betonkorrosion infolge Alkali-Kieselsäurereaktion";
    }
    return {};
}

// The highest requirement of all groups governs: XC4 with XD2 under the DIN table gives max(25,
// 35) = 35. The table is chosen by another test than in GetMinBetongueteUndCnom, which takes kEc2
// only for EC2 with its recommended values, so a change to one choice does not reach the other.
std::string CExpositionsKlassen::GetMinBetonguete(DesignCode norm, const std::string& subcategory, int nationalAnnex) const {
    const StrengthTable& t = IsDin1045_1(norm) || (IsGermanAnnex(norm) && nationalAnnex == 0) ? kDin10451 : kEc2;
    const int required = std::max({at(t.x0, X0), at(t.xc, XC), at(t.xd, XD), at(t.xs, XS), at(t.xf, XF),
                                   at(t.xa, XA), at(t.xm, XM)});
    return weakestConcrete(norm, subcategory, required);
}

// Looks at the one group asked for and ignores the classes chosen in the others. The cover and the
// strength requirement come out of the same switch, then the concrete is looked up.
std::string CExpositionsKlassen::GetMinBetongueteUndCnom(DesignCode norm, int group, double cmin_mm, double& cnom_mm,
                                                         const std::string& subcategory, int) const {
    // EC2 with its recommended values takes the strength classes of EN
    // 1992-1-1 Annex E, Table E.1N; the other codes those of DIN 1045-1.
    const StrengthTable& t = IsEc2Recommended(norm) ? kEc2 : kDin10451;
    const double c = cmin_mm;
    int required = 0;
    if (IsEc2Recommended(norm)) {
        // EN 1992-1-1 4.4.1: c_nom = c_min + delta c_dev, delta c_dev = 10 mm
        // (4.4.1.3 (1)P), c_min = max(c_min,b; c_min,dur; 10 mm) (4.2) with
        // c_min,dur of Table 4.4N for the structural class S4 (4.4.1.2 (5)).
        double dur = 10.0;
        // Only the groups XC, XD and XS raise the durability cover. XF, XA and XM affect the grade
        // alone and leave dur at 10, and an unknown group asks for neither.
        switch (group) {
            case 0: required = X0 == 1 ? 12 : 0; break;
            case 1:
                required = at(t.xc, XC);
                dur = XC == 1 ? 15.0 : XC == 2 || XC == 3 ? 25.0 : XC == 4 ? 30.0 : 10.0;
                break;
            case 2: required = at(t.xd, XD); dur = XD == 1 ? 35.0 : XD == 2 ? 40.0 : XD == 3 ? 45.0 : 10.0; break;
            case 3: required = at(t.xs, XS); dur = XS == 1 ? 35.0 : XS == 2 ? 40.0 : XS == 3 ? 45.0 : 10.0; break;
            case 4: required = at(t.xf, XF); break;
            case 5: required = at(t.xa, XA); break;
            case 6: required = at(t.xm, XM); break;
            default: break;
        }
        // For XC3 and a c_min of 20 this gives max(20, 25, 10) + 10 = 35; a c_min of 30 governs
        // itself and gives 40.
        cnom_mm = std::max({c, dur, 10.0}) + 10.0;
        if (subcategory != "Normalbeton" && subcategory != "Leichtbeton") return {};
        return weakestConcrete(norm, subcategory, required);
    }
    // This start value stays for X0, XF, XA, XM and for XC without a class; the cases below
    // replace it where a minimum cover applies.
    double cnom = c + 15.0;
    switch (group) {
        case 0: required = X0 == 1 ? 12 : 0; break;
        case 1:
            required = at(t.xc, XC);
            // XC1 has the smaller allowance of 10. A c_min of 8 gives max(8, 10) + 10 = 20 for
            // XC1, but max(8, 20) + 15 = 35 for XC3 and max(8, 25) + 15 = 40 for XC4.
            if (XC == 1) cnom = std::max(c, 10.0) + 10.0;
            else if (XC == 2 || XC == 3) cnom = std::max(c, 20.0) + 15.0;
            else if (XC == 4) cnom = std::max(c, 25.0) + 15.0;
            break;
        // The cover does not depend on which XD class is chosen: up to a c_min of 40 it is 40 + 15
        // = 55. XS below follows the same rule.
        case 2: required = at(t.xd, XD); cnom = std::max(c, 40.0) + 15.0; break;
        case 3: required = at(t.xs, XS); cnom = std::max(c, 40.0) + 15.0; break;
        case 4: required = at(t.xf, XF); break;
        case 5: required = at(t.xa, XA); break;
        case 6: required = at(t.xm, XM); break;
        default: break;
    }
    // The cover is written before the sub-category is checked, so the caller gets it even when the
    // returned name is empty.
    cnom_mm = cnom;
    if (subcategory != "Normalbeton" && subcategory != "Leichtbeton") return {};
    return weakestConcrete(norm, subcategory, required);
}

// Combines the groups instead of looking at one, and uses the same DIN values for every design
// code. The largest minimum cover wins, and the allowance is settled by the order of the steps: XC
// first, then the chloride classes.
double CExpositionsKlassen::GetCnom(DesignCode, double cmin_mm, int) const {
    // Minimum cover c,min and allowance delta c per class, DIN 1045-1 6.3 Tabelle 4.
    double c = cmin_mm;
    double delta = 15.0;
    if (XC == 1) {
        c = std::max(c, 10.0);
        delta = 10.0;
    } else if (XC == 2 || XC == 3) {
        c = std::max(c, 20.0);
    } else if (XC == 4) {
        c = std::max(c, 25.0);
    }
    if (XD >= 1 && XD <= 3) {
        c = std::max(c, 40.0);
        // XC1 may have lowered the allowance to 10, and a chloride class has to raise it again.
        // XC1 with XD1 and a c_min of 12 gives 40 + 15 = 55, while XC1 alone gives 12 + 10 = 22.
        delta = 15.0;
    }
    if (XS >= 1 && XS <= 3) {
        c = std::max(c, 40.0);
        delta = 15.0;
    }
    return c + delta;
}

int CExpositionsKlassen::GetRissbreitenKlasse(DesignCode, int) const {
    // Chloride classes are tested first so that they override XC1: XC1 with XS1 gives 1. XC4 and
    // no XC class fall through to the next line and give 1 too.
    if (XC == 2 || XC == 3 || (XD >= 1 && XD <= 3) || (XS >= 1 && XS <= 3)) return 1;
    return XC == 1 ? 2 : 1;
}

int CExpositionsKlassen::GetChloridFrostKlasse(int, int) const {
    return (XD >= 1 && XD <= 3) || (XF >= 1 && XF <= 4) || (XS >= 1 && XS <= 3) ? 2 : 1;
}

// Works in two passes: all values are read and checked into a local array, and only then copied to
// the fields. A fault in the last group thus leaves the earlier fields as they were.
BOOL CExpositionsKlassen::ReadDom(DesignCode norm, QVDOMHANDLE parent, int) {
    const QVDOMHANDLE e = QVDOM_FindFirstChild(parent, "expositionsKlassen");
    if (!e) return FALSE;
    struct Field {
        const char* name;
        int* target;
        std::size_t count;
    };
    // The order of this table decides which fault is reported when several groups are bad, as the
    // first one ends the read.
    const Field fields[] = {{"X0", &X0, kX0.size()}, {"XC", &XC, kXC.size()}, {"XD", &XD, kXD.size()},
                            {"XS", &XS, kXS.size()}, {"XF", &XF, kXF.size()}, {"XA", &XA, kXA.size()},
                            {"XM", &XM, kXM.size()}, {"W", &W, kW.size()}};
    // A stored index outside its list cannot be shown, stored back or
    // printed: such an element is refused whole, and named. So is a class
    // the element lacks or holds blank: it would read as "irrelevant", its
    // requirement dropped from the report and the class saved so. XM is
    // stored under DIN 1045-1 only.
    m_faultGroup.clear();
    m_faultPath = ElementPath(e);
    long read[std::size(fields)];
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        // Under other codes a lacking XM is accepted, but a stored one must still lie within its
        // list.
        const bool stored = std::string_view(fields[i].name) != "XM" || IsDin1045_1(norm);
        if (stored && !HoldsValue(e, fields[i].name)) {
            m_faultGroup = fields[i].name;
            m_faultKind = QVDOM_HasAttr(e, fields[i].name) ? Fault::Blank : Fault::Missing;
            return FALSE;
        }
        read[i] = QVDOM_GetInt(e, fields[i].name);
        // The range is checked on the long value, before the cast to int below could change it.
        if (read[i] < 0 || static_cast<std::size_t>(read[i]) >= fields[i].count) {
            m_faultGroup = fields[i].name;
            m_faultText = QVDOM_GetString(e, fields[i].name);
            // For XF the list has 5 entries, so the message names 4 as the highest index.
            m_faultMax = static_cast<int>(fields[i].count) - 1;
            m_faultKind = Fault::OutsideList;
            return FALSE;
        }
    }
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i].target = static_cast<int>(read[i]);
    return TRUE;
}

// The sentence is translated with its placeholders still in it and filled in afterwards. A
// translation must keep the number and order of the placeholders, and the German wording here must
// match the translation key.
std::string CExpositionsKlassen::ReadFaultMessage() const {
    if (m_faultGroup.empty()) return {};
    if (m_faultKind != Fault::OutsideList)
        return FormatTextV(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ExpoDlg",
                                             m_faultKind == Fault::Missing
                                                 ? "Die Expositionsklasse %s fehlt in \"%s\"."
                                                 : "Die Expositionsklasse %s in \"%s\" ist leer."),
                           m_faultGroup, m_faultPath);
    return FormatTextV(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ExpoDlg",
                                         "Die Expositionsklasse %s = %s liegt nicht zwischen 0 und %d."),
                       m_faultGroup, m_faultText, m_faultMax);
}

void CExpositionsKlassen::WriteDom(DesignCode norm, QVDOMHANDLE parent, int) const {
    // The fault blocks writing only where the element exists. A parent without one still receives
    // a new element with the current fields.
    if (!m_faultGroup.empty() && QVDOM_FindFirstChild(parent, "expositionsKlassen")) return;
    QVDOMHANDLE e = QVDOM_FindFirstChild(parent, "expositionsKlassen");
    // An existing element is reused, so repeated saving does not add a second one.
    if (!e) e = QVDOM_AddChildElement(parent, "expositionsKlassen");
    QVDOM_SetInt(e, "X0", X0);
    QVDOM_SetInt(e, "XC", XC);
    QVDOM_SetInt(e, "XD", XD);
    QVDOM_SetInt(e, "XS", XS);
    QVDOM_SetInt(e, "XF", XF);
    QVDOM_SetInt(e, "XA", XA);
    QVDOM_SetInt(e, "W", W);
    if (IsDin1045_1(norm)) QVDOM_SetInt(e, "XM", XM);
    // The texts are stored in German, untranslated. ReadDom goes by the indices alone, so these
    // strings have no influence on reading.
    QVDOM_SetString(e, "X0_String", textAt(kX0, X0));
    QVDOM_SetString(e, "XC_String", textAt(kXC, XC));
    QVDOM_SetString(e, "XD_String", textAt(kXD, XD));
    QVDOM_SetString(e, "XS_String", textAt(kXS, XS));
    QVDOM_SetString(e, "XF_String", textAt(kXF, XF));
    QVDOM_SetString(e, "XA_String", textAt(kXA, XA));
    QVDOM_SetString(e, "W_String", textAt(kW, W));
    // Under other codes an XM entry already in the element is neither updated nor removed.
    if (IsDin1045_1(norm)) QVDOM_SetString(e, "XM_String", textAt(kXM, XM));
}

void CExpositionsKlassen::WriteRtf(DesignCode norm, int level, double cmin_mm, const std::string& subcategory, int) const {
    if (X0 == 0 && XC == 0 && XD == 0 && XS == 0 && XF == 0 && XA == 0 && XM == 0 && W == 0) return;
    auto tr = [](const std::string& text) { return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "ExpoDlg", text); };
    QVIRTFX_GetProc<7>()(level, tr("Expositionsklassen"));
    const double widths[] = {11.1, 2.9, 2.0};
    QVIRTFX_GetProc<11>()(3, widths);
    QVIRTFX_GetProc<12>()(1);
    // Six cells fill a table of three columns: first the headings, then the units under them.
    QVIRTFX_GetProc<18>()(tr("\\ql Expositionsklasse"));
    QVIRTFX_GetProc<18>()(tr("min. Betongüte"));
    QVIRTFX_GetProc<18>()(tr("min. c,\\sub{nom}"));
    QVIRTFX_GetProc<18>()(" ");
    QVIRTFX_GetProc<18>()("[-]");
    QVIRTFX_GetProc<18>()("[mm]");
    QVIRTFX_GetProc<12>()(0);

    struct Row {
        const char* group;
        int field;
        int ruleGroup;  // group whose grade and c,nom the row shows
    };
    // W has no strength rule of its own; its row shows the grade the XA
    // class requires and c,nom = c,min + 15.
    // The classes W of the alkali-silica reaction are German (DAfStb
    // guideline with DIN 1045-2): EC2 with its recommended values has none.
    const Row rows[] = {{"x0", X0, 0}, {"xc", XC, 1}, {"xd", XD, 2}, {"xs", XS, 3}, {"xf", XF, 4},
                        {"xa", XA, 5}, {"xm", IsDin1045_1(norm) ? XM : 0, 6}, {"w", IsEc2Recommended(norm) ? 0 : W, 5}};
    for (const Row& row : rows) {
        if (row.field == 0) continue;
        std::vector<std::string> texts;
        GetKlassenTexte(norm, row.group, texts);
        for (std::string& t : texts) t = tr(t);
        double cnom = 0.0;
        // The call also fills cnom through its reference, so it must come before the W rule that
        // replaces the value.
        const std::string grade = GetMinBetongueteUndCnom(norm, row.ruleGroup, cmin_mm, cnom, subcategory);
        if (std::string(row.group) == "w") cnom = cmin_mm + 15.0;
        QVIRTFX_GetProc<18>()("\\ql " + textAt(texts, row.field));
        QVIRTFX_GetProc<18>()(grade);
        QVIRTFX_GetProc<15>()("@0", static_cast<int>(cnom));
    }
    QVIRTFX_GetProc<14>()();
    QVIRTFX_GetProc<7>()(0, "");
}
