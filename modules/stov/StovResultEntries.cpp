// The stairs result tree: the headers "Läufe" and "Podeste", then for every
// flight and landing its node and the entries of its bending reinforcement,
// support reactions, shear checks, crack checks and fire checks, each with
// the rows the results page lists. Numbers are shown as the calculation wrote
// them, with two decimals and their unit; a value the document does not hold
// is shown as not available rather than as a number. Every entry names the
// result it shows as the calculation names it ("podest/0/brand/mxr"), so that
// its tick is the stored verdict's.
#include "stov/StovResultTree.h"

#include <cassert>
#include <initializer_list>
#include <iterator>

#include "helpers/TextFunctions.h"
#include "lingora/lingora.h"

namespace {

// Each unit starts with its own blank because number() joins value and unit without a separator. A
// new unit without that blank would stick to the digits.
const char* const kCm2m = " cm²/m";
const char* const kKnm = " kN/m";
const char* const kKNm = " kNm";
const char* const kNmm2 = " N/mm²";
const char* const kMm = " mm";
const char* const kGrad = " °";
const char* const kCm = " cm";

// Always appends the unit, so callers must already know that the value exists; where it may be
// missing, numberIf() is the one to call.
std::string number(double value, const char* unit) { return FormatDouble(value, 2) + unit; }

std::string notAvailable() { return TranslateStovData("nicht verfügbar"); }

// The flag decides, not the value: a stored 0 with its flag set is shown as a number, while
// without the flag the value is ignored, whatever it holds.
std::string numberIf(double value, bool present, const char* unit) {
    return present ? number(value, unit) : notAvailable();
}

// The five rows of one shear support ("ved <suffix>" ... "asw <suffix>"). A
// support the document lacks, or a force missing under both names (still the
// reader's default), is not available.
void appendSchubRows(std::vector<ResultRow>& rows, const StovSchubResult& s, double missing, const char* suffix) {
    // The suffix becomes part of the label before translation, so the text looked up is the whole
    // "ved unten" and not "ved" alone. A new suffix therefore needs five translated labels of its
    // own.
    const std::string sfx = std::string(" ") + suffix;
    // The exact comparison only works while missing is the very constant the reader put in as its
    // default. Flights pass kSchubFehltLauf and landings kSchubFehltPode; with the wrong one, the
    // default would be shown as if it were a calculated force.
    auto force = [&](double v) { return s.bVorhanden && v != missing ? number(v, kKnm) : notAvailable(); };
    rows.push_back(MakeSTRVector(TranslateStovData("ved" + sfx), force(s.ved)));
    rows.push_back(MakeSTRVector(TranslateStovData("vrd1" + sfx), force(s.vrd1)));
    rows.push_back(MakeSTRVector(TranslateStovData("vrd2" + sfx), force(s.vrd2)));
    rows.push_back(MakeSTRVector(TranslateStovData("vrd3" + sfx), force(s.vrd3)));
    // The reinforcement depends on the support's flag alone and is not compared with missing,
    // unlike the four forces above.
    rows.push_back(MakeSTRVector(TranslateStovData("asw" + sfx), numberIf(s.asw, s.bVorhanden, kCm2m)));
}

// The load and the restraint part are independent: a point may fill both, giving four plus five
// rows, or only one of them. With neither flag set the list is empty, and the entry then has no
// rows.
std::vector<ResultRow> rissRows(const StovRissResult& r) {
    std::vector<ResultRow> rows;
    auto row = [&](const char* label, std::string value) {
        rows.push_back(MakeSTRVector(TranslateStovData(label), std::move(value)));
    };
    // Within the part each number has its own flag, so one missing value leaves its row in place
    // with the not-available text and does not shift the rows below it.
    if (r.bLast) {
        row("Last: M perm.", numberIf(r.last_m_quasistaendig, r.has_last_m_quasistaendig, kKNm));
        row("Last: Stahlspannung", numberIf(r.last_sigma_s, r.has_last_sigma_s, kNmm2));
        row("Last: Grenzdurchmesser", numberIf(r.last_ds1_stern, r.has_last_ds1_stern, kMm));
        row("Last: modifizierter Grenzdurchm.", numberIf(r.last_ds1, r.has_last_ds1, kMm));
    }
    if (r.bZwang) {
        // The type is text from the result and is shown as it was read, neither translated nor
        // checked for being present.
        row("Zwang: Typ", r.zwang_typ);
        row("Zwang: Stahlspannung", numberIf(r.zwang_sigma_s, r.has_zwang_sigma_s, kNmm2));
        row("Zwang: Grenzdurchmesser", numberIf(r.zwang_ds1_stern, r.has_zwang_ds1_stern, kMm));
        row("Zwang: modifizierter Grenzdurchm.", numberIf(r.zwang_ds1, r.has_zwang_ds1, kMm));
        row("Zwang: Bewehrung", numberIf(r.zwang_asz, r.has_zwang_asz, kCm2m));
    }
    return rows;
}

// Gives seven rows for every point, so the entries of different points line up. The first three
// are texts passed through as read; the four numbers each fall back to the not-available text
// through their own flag. The utilisation has no unit, hence the empty string.
std::vector<ResultRow> brandRows(const StovBrandStelle& b) {
    return {
        MakeSTRVector(TranslateStovData("Innen-/Außenbauteil"), b.ort),
        MakeSTRVector(TranslateStovData("Expositionsklasse"), b.expo),
        MakeSTRVector(TranslateStovData("Feuerwiderstandsklasse"), b.fwk),
        MakeSTRVector(TranslateStovData("Brandfall-Bemessungsmoment"), numberIf(b.mdfi, b.has_mdfi, kKNm)),
        MakeSTRVector(TranslateStovData("Ausnutzungsgrad"), numberIf(b.ausnutzungsgrad, b.has_ausnutzungsgrad, "")),
        MakeSTRVector(TranslateStovData("Kritische Temperatur"), numberIf(b.t_crit, b.has_t_crit, kGrad)),
        MakeSTRVector(TranslateStovData("Mindest-Bewehrungsabstand"), numberIf(b.u_min, b.has_u_min, kCm)),
    };
}

// Group rows of the fire results: the utilisation of each present point.
const char* const kBrandGroupLabels[StovBrandResult::kStellen] = {
    "Feld Ausnutzung",      "oben Ausnutzung",        "unten Ausnutzung",     "Ohne Lauf Ausnutzung",
    "Mit Lauf Ausnutzung",  "M.x Rand Ausnutzung",    "M.x Mitte Ausnutzung", "M.y Mitte Ausnutzung",
    "M.1 Drill Ausnutzung", "M.2 Drill Ausnutzung"};

// A point entry of a group: which record, which id point, which path piece.
struct PointEntry {
    // Selects the record in the member's array (stelle for fire, risse for cracks). It is a
    // different numbering from point, which only goes into the entry's id, so the two must not be
    // swapped.
    int index;  // into the member's points
    int point;
    // The German path below the member, starting with a backslash. add() translates it as one
    // text, so "\Brandschutz\Feld" is looked up whole and its translation has to begin like that
    // of "\Brandschutz" for the point to lie under its group.
    const char* piece;
};

// The entries of one flight or landing: its prefix "Läufe\<name>" or
// "Podeste\<name>" and its index go into every entry.
class MemberEntries {
public:
    // key: the member's result as the calculation names it where it stores a
    // check that does not hold ("lauf", "podest").
    MemberEntries(ResultTree& tree, const char* head, const char* key, const std::string& name, int index)
        : m_tree(tree), m_prefix(TranslateStovData(head) + name), m_key(std::string(key) + "/" + std::to_string(index)),
          m_index(index) {}

    // check: the entry's result below the member's ("brand/mxr"); empty for the member itself.
    void add(int kind, int point, const char* piece, int icon, std::vector<ResultRow> rows, const std::string& check,
             bool expanded = false) {
        ResultEntry e;
        // The member's index goes into the id and, through m_key, into the check name, so both
        // point at the same flight or landing.
        e.id = MakeResultId(kind, point, m_index);
        // A null piece stands for the member's own node, whose path is the bare prefix. Only the
        // piece is translated here; the member's name in the prefix stays as the user's document
        // has it.
        e.path = piece ? m_prefix + TranslateStovData(piece) : m_prefix;
        e.icon = icon;
        e.expanded = expanded;
        e.rows = std::move(rows);
        // For flight 0 an empty check gives "lauf/0" and "biegung/feld" gives
        // "lauf/0/biegung/feld". These names are never translated, since they have to match the
        // calculation's names in every language.
        e.check = check.empty() ? m_key : m_key + "/" + check;
        // The entry is moved away here and must not be touched afterwards. brand() relies on it
        // being the last one in the tree's list right after this call.
        m_tree.AddEntry(std::move(e));
    }

    // "\Brandschutz" with the utilisation rows, then the listed points.
    void brand(int kind, const StovBrandResult& b, std::initializer_list<int> groupPoints,
               std::initializer_list<PointEntry> entries) {
        // Without fire results there is no group node either, so the member shows no fire branch
        // at all.
        if (!b.bVorhanden) return;
        std::vector<ResultRow> rows;
        // The order of this list is the order of the rows. It may name points that get no entry of
        // their own below, which then appear only as a utilisation row in the group.
        for (int i : groupPoints) {
            const StovBrandStelle& s = b.stelle[i];
            // An absent point is dropped without a row; a present one whose utilisation is missing
            // keeps its row with the not-available text.
            if (!s.bVorhanden) continue;
            rows.push_back(MakeSTRVector(TranslateStovData(kBrandGroupLabels[i]),
                                         numberIf(s.ausnutzungsgrad, s.has_ausnutzungsgrad, "")));
        }
        // The group is added even when no point supplied a row, because the calculation's result
        // for the fire check as a whole is shown on this node.
        add(kind, kPointGroup, "\\Brandschutz", kIconGroup, std::move(rows), "brand");
        for (const PointEntry& p : entries) {
            if (!b.stelle[p.index].bVorhanden) continue;
            add(kind, p.point, p.piece, kIconCheck, brandRows(b.stelle[p.index]),
                std::string("brand/") + StovBrandResult::kNames[p.index]);
            // Without the axis distance the point needs, its check is not made.
            m_tree.m_entries.back().made = b.stelle[p.index].has_u_min;
        }
    }

private:
    // Held by reference, so the tree has to outlive this object; the functions below create it as
    // a local for one member and let it go on return.
    ResultTree& m_tree;
    std::string m_prefix;
    std::string m_key;
    int m_index;
};

// Shows the value without asking whether it was present. Callers may build such rows early, but
// they must put them into an entry only when the flag of that result is set.
ResultRow asRow(const char* label, double value) { return MakeSTRVector(TranslateStovData(label), number(value, kCm2m)); }
ResultRow knRow(const char* label, double value) { return MakeSTRVector(TranslateStovData(label), number(value, kKnm)); }

// Adds the entries of one flight, each group ahead of its points. The index i is the flight's
// position in m_laufResults and so ends up in every id and check name; it must not be a number
// taken from elsewhere.
void addLaufEntries(ResultTree& tree, const StovLaufResult& r, int i) {
    MemberEntries m(tree, "Läufe\\", "lauf", r.bezeichnung, i);
    // The flight's own node: no piece, no rows and an empty check, so its tick belongs to
    // "lauf/<i>" itself. It is the only entry of the flight that starts expanded.
    m.add(kKindLauf, kPointGroup, nullptr, kIconFolder, {}, "", true);

    if (r.bBiegung) {
        const std::vector<ResultRow> feld = {asRow("As1 Feld", r.feld_as1), asRow("As2 Feld", r.feld_as2)};
        const std::vector<ResultRow> unten = {asRow("As1 Einspannung unten", r.einspannung_unten_as1),
                                              asRow("As2 Einspannung unten", r.einspannung_unten_as2)};
        const std::vector<ResultRow> oben = {asRow("As1 Einspannung oben", r.einspannung_oben_as1),
                                             asRow("As2 Einspannung oben", r.einspannung_oben_as2)};
        // The group starts with the field rows and takes on each fixed end only if it was
        // calculated. With the upper end alone fixed it has four rows: As1 and As2 of the field,
        // then As1 and As2 of the upper end.
        std::vector<ResultRow> all = feld;
        if (r.bEinspannungUnten) all.insert(all.end(), unten.begin(), unten.end());
        if (r.bEinspannungOben) all.insert(all.end(), oben.begin(), oben.end());
        // The lists are passed by copy, not moved, because feld, unten and oben are needed again
        // for the entries of the single points.
        m.add(kKindLaufBiegung, kPointGroup, "\\Biegebewehrung", kIconFolder, all, "biegung");
        m.add(kKindLaufBiegung, kPointFeld, "\\Biegebewehrung\\Feld", kIconCheck, feld, "biegung/feld");
        if (r.bEinspannungUnten)
            m.add(kKindLaufBiegung, kPointUnten, "\\Biegebewehrung\\Einspannung unten", kIconCheck, unten,
                  "biegung/einspannung_unten");
        if (r.bEinspannungOben)
            m.add(kKindLaufBiegung, kPointOben, "\\Biegebewehrung\\Einspannung oben", kIconCheck, oben,
                  "biegung/einspannung_oben");
    }
    if (r.bAuflager) {
        m.add(kKindLaufAuflager, kPointGroup, "\\Auflager", kIconCheck,
              {knRow("g unten", r.unten_g), knRow("q unten", r.unten_q), knRow("g oben", r.oben_g),
               knRow("q oben", r.oben_q)},
              "auflager");
    }
    // Both supports are always listed, five rows each. One that the document lacks keeps its five
    // rows, all not available, so the list has ten rows in every case.
    if (r.bSchub) {
        std::vector<ResultRow> rows;
        appendSchubRows(rows, r.schub_unten, kSchubFehltLauf, "unten");
        appendSchubRows(rows, r.schub_oben, kSchubFehltLauf, "oben");
        m.add(kKindLaufSchub, kPointGroup, "\\Schub am Auflager", kIconCheck, std::move(rows), "schub");
    }

    if (r.bRisse) {
        // Indexed by the position in r.risse, as is kNames below. Both must keep the order field,
        // lower end, upper end, and need a further text if kRissPunkte grows beyond three.
        static const char* const kGroupLabels[] = {"Feld Bewehrung", "Einsp. unten Bewehrung",
                                                   "Einsp. oben Bewehrung"};
        std::vector<ResultRow> rows;
        for (int p = 0; p < StovLaufResult::kRissPunkte; ++p) {
            const StovRissResult& point = r.risse[p];
            // Only the restraint part yields a reinforcement, so a point checked for load alone
            // adds nothing to the group's rows but still gets its own entry below.
            if (point.bZwang)
                rows.push_back(MakeSTRVector(TranslateStovData(kGroupLabels[p]),
                                             numberIf(point.zwang_asz, point.has_zwang_asz, kCm2m)));
        }
        m.add(kKindLaufRisse, kPointGroup, "\\Rissesicherheit", kIconGroup, std::move(rows), "risse");
        const PointEntry points[] = {{StovLaufResult::kRissFeld, kPointFeld, "\\Rissesicherheit\\Feld"},
                                     {StovLaufResult::kRissEinspannungUnten, kPointUnten,
                                      "\\Rissesicherheit\\Einspannung unten"},
                                     {StovLaufResult::kRissEinspannungOben, kPointOben,
                                      "\\Rissesicherheit\\Einspannung oben"}};
        // Completes the check name: the point at index kRissFeld gives "risse/feld", which add()
        // turns into "lauf/0/risse/feld" for the first flight.
        static const char* const kNames[] = {"feld", "einspannung_unten", "einspannung_oben"};
        for (const PointEntry& p : points) {
            if (r.risse[p.index].bVorhanden)
                m.add(kKindLaufRisse, p.point, p.piece, kIconCheck, rissRows(r.risse[p.index]),
                      std::string("risse/") + kNames[p.index]);
        }
    }

    using B = StovBrandResult;
    // Eight points may contribute a utilisation row to the group, but only field, upper end and
    // lower end have entries of their own for a flight.
    m.brand(kKindLaufBrand, r.brand, {B::kFeld, B::kObenRechts, B::kUntenLinks, B::kMxr, B::kMxm, B::kMym, B::kMdrill1, B::kMdrill2},
            {{B::kFeld, kPointFeld, "\\Brandschutz\\Feld"},
             {B::kObenRechts, kPointOben, "\\Brandschutz\\oben"},
             {B::kUntenLinks, kPointUnten, "\\Brandschutz\\unten"}});
}

// With and without the flight: bending, supports and shear.
void addPodeMitOhneLauf(MemberEntries& m, const StovPodeResult& r) {
    if (r.bBiegung) {
        const std::vector<ResultRow> mit = {asRow("As1 mit Lauf", r.mit_lauf_as1), asRow("As2 mit Lauf", r.mit_lauf_as2)};
        const std::vector<ResultRow> ohne = {asRow("As1 ohne Lauf", r.ohne_lauf_as1),
                                             asRow("As2 ohne Lauf", r.ohne_lauf_as2)};
        // The group lists the landing without the flight first, its entries with the flight first.
        std::vector<ResultRow> all;
        // Each case has its own flag, so the group holds four rows if both were calculated, two if
        // only one was, and none otherwise.
        if (r.bOhneLauf) all.insert(all.end(), ohne.begin(), ohne.end());
        if (r.bMitLauf) all.insert(all.end(), mit.begin(), mit.end());
        m.add(kKindPodeBiegung, kPointGroup, "\\Biegebewehrung", kIconFolder, std::move(all), "biegung");
        if (r.bMitLauf)
            m.add(kKindPodeBiegung, kPointMitLauf, "\\Biegebewehrung\\mit Lauf", kIconCheck, mit, "biegung/mit_lauf");
        if (r.bOhneLauf)
            m.add(kKindPodeBiegung, kPointOhneLauf, "\\Biegebewehrung\\ohne Lauf", kIconCheck, ohne,
                  "biegung/ohne_lauf");
    }
    // The two inner flags choose the rows independently: with both set the entry has eight rows,
    // the four without the flight first.
    if (r.bAuflager) {
        std::vector<ResultRow> rows;
        if (r.bAuflagerOhneLauf) {
            // Without the flight the landing has one pair of reactions, on either side.
            rows.push_back(knRow("g links ohne Lauf", r.g_ohne));
            rows.push_back(knRow("q links ohne Lauf", r.q_ohne));
            rows.push_back(knRow("g rechts ohne Lauf", r.g_ohne));
            rows.push_back(knRow("q rechts ohne Lauf", r.q_ohne));
        }
        if (r.bAuflagerMitLauf) {
            // With the flight the two sides may differ, so unlike above each side shows its own
            // pair of values.
            rows.push_back(knRow("g links mit Lauf", r.g_links_mit));
            rows.push_back(knRow("q links mit Lauf", r.q_links_mit));
            rows.push_back(knRow("g rechts mit Lauf", r.g_rechts_mit));
            rows.push_back(knRow("q rechts mit Lauf", r.q_rechts_mit));
        }
        m.add(kKindPodeAuflager, kPointGroup, "\\Auflager", kIconCheck, std::move(rows), "auflager");
    }
    if (r.bSchub) {
        std::vector<ResultRow> rows;
        if (r.bSchubOhneLauf) appendSchubRows(rows, r.schub_ohne_lauf, kSchubFehltPode, "ohne Lauf");
        // Left and right share one flag and are therefore listed together. With the case without
        // the flight as well, the entry has three times five, that is fifteen rows.
        if (r.bSchubLinksRechts) {
            appendSchubRows(rows, r.schub_links, kSchubFehltPode, "links");
            appendSchubRows(rows, r.schub_rechts, kSchubFehltPode, "rechts");
        }
        m.add(kKindPodeSchub, kPointGroup, "\\Schub am Auflager", kIconCheck, std::move(rows), "schub");
    }
}

// The landing as a plate: bending at five points, supports and shear at the side and at the back.
void addPodePlatte(MemberEntries& m, const StovPodeResult& r) {
    if (r.bBiegung) {
        // Keeps all that belongs to one bending point in one record, so that the group and the
        // point's own entry cannot disagree about its flag, values or labels.
        struct Point {
            bool flag;
            double as1, as2;
            const char *label1, *label2;
            int point;
            const char* piece;
            const char* key;
        };
        const Point points[] = {
            {r.bMxRand, r.mx_rand_as1, r.mx_rand_as2, "As1 M.x Rand", "As2 M.x Rand", kPointMxRand,
             "\\Biegebewehrung\\M.x Rand", "biegung/mx_rand"},
            {r.bMxMitte, r.mx_mitte_as1, r.mx_mitte_as2, "As1 M.x Mitte", "As2 M.x Mitte", kPointMxMitte,
             "\\Biegebewehrung\\M.x Mitte", "biegung/mx_mitte"},
            {r.bMyMitte, r.my_mitte_as1, r.my_mitte_as2, "As1 M.y Mitte", "As2 M.y Mitte", kPointMyMitte,
             "\\Biegebewehrung\\M.y Mitte", "biegung/my_mitte"},
            {r.bM1Drill, r.m1_drill_as1, r.m1_drill_as2, "As1 M.1 Drill", "As2 M.1 Drill", kPointM1Drill,
             "\\Biegebewehrung\\M.1 Drill", "biegung/m1_drill"},
            {r.bM2Drill, r.m2_drill_as1, r.m2_drill_as2, "As1 M.2 Drill", "As2 M.2 Drill", kPointM2Drill,
             "\\Biegebewehrung\\M.2 Drill", "biegung/m2_drill"},
        };
        std::vector<ResultRow> all;
        // Two passes are needed: the group goes into the tree before its points, yet its rows come
        // from all of them. With three flagged points it lists six rows, and three entries follow.
        for (const Point& p : points) {
            if (!p.flag) continue;
            all.push_back(asRow(p.label1, p.as1));
            all.push_back(asRow(p.label2, p.as2));
        }
        m.add(kKindPodeBiegung, kPointGroup, "\\Biegebewehrung", kIconFolder, std::move(all), "biegung");
        for (const Point& p : points) {
            if (p.flag)
                m.add(kKindPodeBiegung, p.point, p.piece, kIconCheck, {asRow(p.label1, p.as1), asRow(p.label2, p.as2)},
                      p.key);
        }
    }
    if (r.bAuflager) {
        m.add(kKindPodeAuflager, kPointGroup, "\\Auflager", kIconCheck,
              {knRow("g seitlich", r.seitlich_g), knRow("q seitlich", r.seitlich_q), knRow("g hinten", r.hinten_g),
               knRow("q hinten", r.hinten_q)},
              "auflager");
    }
    // Side and back are always both listed, ten rows in all; a support without results shows them
    // as not available.
    if (r.bSchub) {
        std::vector<ResultRow> rows;
        appendSchubRows(rows, r.schub_seitlich, kSchubFehltPode, "seitlich");
        appendSchubRows(rows, r.schub_hinten, kSchubFehltPode, "hinten");
        m.add(kKindPodeSchub, kPointGroup, "\\Schub am Auflager", kIconCheck, std::move(rows), "schub");
    }
}

// The landing's counterpart of addLaufEntries(). The two forms below give their groups the same
// ids and paths, so these stay unique within a landing only if at most one of bMitOhneLauf and
// bPlatte is set.
void addPodeEntries(ResultTree& tree, const StovPodeResult& r, int j) {
    MemberEntries m(tree, "Podeste\\", "podest", r.bezeichnung, j);
    m.add(kKindPode, kPointGroup, nullptr, kIconFolder, {}, "", true);
    if (r.bMitOhneLauf) addPodeMitOhneLauf(m, r);
    if (r.bPlatte) addPodePlatte(m, r);

    if (r.bRisse) {
        using P = StovPodeResult;
        // Covers the points of both forms of landing in one table; those the landing does not have
        // are skipped by their flags. The position in this table also selects the label in
        // groupLabels, so the two must be extended and reordered together.
        const PointEntry points[] = {
            {P::kRissMitLauf, kPointMitLauf, "\\Rissesicherheit\\mit Lauf"},
            {P::kRissOhneLauf, kPointOhneLauf, "\\Rissesicherheit\\ohne Lauf"},
            {P::kRissMxRand, kPointMxRand, "\\Rissesicherheit\\Mx Rand"},
            {P::kRissMxMitte, kPointMxMitte, "\\Rissesicherheit\\Mx Mitte"},
            {P::kRissMyMitte, kPointMyMitte, "\\Rissesicherheit\\My Mitte"},
            {P::kRissM1Drill, kPointM1Drill, "\\Rissesicherheit\\M1 Drill"},
            {P::kRissM2Drill, kPointM2Drill, "\\Rissesicherheit\\M2 Drill"},
        };
        const char* const groupLabels[] = {"Bewehrung (mit Lauf)", "Bewehrung (ohne Lauf)", "Bewehrung (Mx Rand)",
                                           "Bewehrung (Mx Mitte)", "Bewehrung (My Mitte)", "Bewehrung (M1 Drill)",
                                           "Bewehrung (M2 Drill)"};
        std::vector<ResultRow> rows;
        // k counts along the table and picks the label, while points[k].index picks the record.
        // The two numbers need not be equal, so neither can stand in for the other.
        for (std::size_t k = 0; k < std::size(points); ++k) {
            const StovRissResult& point = r.risse[points[k].index];
            if (point.bZwang)
                rows.push_back(MakeSTRVector(TranslateStovData(groupLabels[k]),
                                             numberIf(point.zwang_asz, point.has_zwang_asz, kCm2m)));
        }
        m.add(kKindPodeRisse, kPointGroup, "\\Rissesicherheit", kIconGroup, std::move(rows), "risse");
        // Here the check name comes from kRissNames by the record's index, not by the position in
        // the table, so reordering the table does not change which verdict an entry shows.
        for (const PointEntry& p : points) {
            if (r.risse[p.index].bVorhanden)
                m.add(kKindPodeRisse, p.point, p.piece, kIconCheck, rissRows(r.risse[p.index]),
                      std::string("risse/") + P::kRissNames[p.index]);
        }
    }

    using B = StovBrandResult;
    // All ten fire points may add a utilisation row, but only seven get entries: field, upper and
    // lower point appear for a landing in the group's rows alone.
    m.brand(kKindPodeBrand, r.brand,
            {B::kFeld, B::kObenRechts, B::kUntenLinks, B::kOhneStov, B::kMitStov, B::kMxr, B::kMxm, B::kMym, B::kMdrill1,
             B::kMdrill2},
            {{B::kOhneStov, kPointOhneLauf, "\\Brandschutz\\Ohne Lauf"},
             {B::kMitStov, kPointMitLauf, "\\Brandschutz\\Mit Lauf"},
             {B::kMxr, kPointMxRand, "\\Brandschutz\\M.x Rand"},
             {B::kMxm, kPointMxMitte, "\\Brandschutz\\M.x Mitte"},
             {B::kMym, kPointMyMitte, "\\Brandschutz\\M.y Mitte"},
             {B::kMdrill1, kPointM1Drill, "\\Brandschutz\\M.1 Drill"},
             {B::kMdrill2, kPointM2Drill, "\\Brandschutz\\M.2 Drill"}});
}

// The check name here is the bare key, "lauf" or "podest", without an index. The node thus stands
// for all flights or all landings, while "lauf/0" names the first flight.
void addHeader(ResultTree& tree, int kind, const char* text, const char* key) {
    ResultEntry e;
    e.id = MakeResultId(kind, kPointGroup, 0);
    e.path = TranslateStovData(text);
    e.check = key;
    e.icon = kIconFolder;
    e.expanded = true;
    tree.AddEntry(std::move(e));
}

}  // namespace

// Packs the three parts into one number: kind in the top 8 bits, point in the next 8, index in the
// lower 16. Kind 3, point 2 and index 5 give 0x03020005, which is 50462725.
std::int32_t MakeResultId(int kind, int point, int index) {
    assert(kind >= 0 && kind <= 0xFF && point >= 0 && point <= 0xFF);
    // Holds the index below the member limit, which in turn must not exceed 65536, or a large
    // index would run into the point's bits. Asserts vanish in builds with NDEBUG; there the loops
    // in ReadStovResults() keep the limit.
    assert(index >= 0 && index < kMaxResultMembers);
    // Shifted as unsigned because a kind from 0x80 on reaches the top bit, which a signed int may
    // not hold. Such ids come out negative, so a negative id is not a sign of an error.
    const std::uint32_t id = (static_cast<std::uint32_t>(kind) << 24) | (static_cast<std::uint32_t>(point) << 16) |
                             static_cast<std::uint32_t>(index);
    return static_cast<std::int32_t>(id);
}

std::string TranslateStovData(const std::string& german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_stov", "StovData", german);
}

// The entries and the results they were made from have to go together, since the index in an id is
// a position in one of these two lists.
void StovResultTree::Clear() {
    ResultTree::Clear();
    m_laufResults.clear();
    m_podeResults.clear();
}

// Rebuilds the whole tree from the document. Clearing comes first, so a document without a
// "result" element leaves an empty tree and not the entries of the previous calculation.
void StovResultTree::ReadStovResults(QVDOMHANDLE root) {
    Clear();
    const QVDOMHANDLE result = QVDOM_FindFirstChild(root, "result");
    if (!result) return;

    // Members beyond what an id can address are left out rather than given
    // ids that point at another member.
    if (const QVDOMHANDLE lauf = QVDOM_FindFirstChild(result, "lauf")) {
        // The header depends on the "lauf" element alone and appears even if no flight follows in
        // it.
        addHeader(*this, kKindLauf, "Läufe", "lauf");
        // The size is tested before a flight is appended, so the last index given out is
        // kMaxResultMembers - 1, the largest one MakeResultId() accepts.
        for (QVDOMHANDLE g = QVDOM_FindFirstChild(lauf, "laufgruppe");
             g && m_laufResults.size() < static_cast<std::size_t>(kMaxResultMembers);
             g = QVDOM_FindNextChild(g, "laufgruppe")) {
            // The record is appended first and then filled in place, which makes its index the new
            // size less one: the first flight gets 0.
            m_laufResults.emplace_back();
            m_laufResults.back().Read(g);
            addLaufEntries(*this, m_laufResults.back(), static_cast<int>(m_laufResults.size() - 1));
        }
    }
    // Landings are read independently of the flights and count from 0 again; the kind in the id
    // and the "podest" key tell them apart from the flight with the same index.
    if (const QVDOMHANDLE podest = QVDOM_FindFirstChild(result, "podest")) {
        addHeader(*this, kKindPode, "Podeste", "podest");
        for (QVDOMHANDLE g = QVDOM_FindFirstChild(podest, "podestgruppe");
             g && m_podeResults.size() < static_cast<std::size_t>(kMaxResultMembers);
             g = QVDOM_FindNextChild(g, "podestgruppe")) {
            m_podeResults.emplace_back();
            m_podeResults.back().Read(g);
            addPodeEntries(*this, m_podeResults.back(), static_cast<int>(m_podeResults.size() - 1));
        }
    }
    // Each check's tick from the verdict stored with these results.
    MarkStoredVerdict(root);
}
