/*
 * Keeps one cross-section record: reads it from text, writes it back, and derives areas, torsion
 * values and drawing lines from it. Reading parses into a copy that replaces the object only when
 * the whole text was accepted, and writing emits the fields in the same order, so the two must be
 * changed together. The geometry is not cached: each query checks the counts first and then builds
 * the outline from werte in local buffers. The counts guard the fixed arrays, which is why
 * CheckCounts comes before a query that builds an outline.
 */
#include "kernel/CMquer.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "kernel/KernelGlobals.h"
#include "kernel/MaterialWerte.h"
#include "kernel/Umriss.h"
#include "system/CallerMessages.h"

namespace {

// Appended to the reader's message, hence the leading blank. It holds because ReadFromFile leaves
// the object alone on failure.
const char* const kNichtUebernommen = " Der Querschnitt wird nicht übernommen.";

// Token reader of the record text: whitespace, line ends included, separates
// the numbers. The first failure is kept, with the block it happened in.
class Leser {
public:
    explicit Leser(FILE* f) : m_f(f) {}

    // Keeps only the pointer, so the name must outlive the reader; the callers pass string
    // literals.
    void Block(const char* name) { m_block = name; }
    // The empty message doubles as the success flag, so every refusal has to set a text.
    bool Ok() const { return m_fehler.empty(); }
    const std::string& Fehler() const { return m_fehler; }

    bool Int(int& v) {
        std::string t;
        if (!Token(t)) return false;
        char* end = nullptr;
        errno = 0;
        const long l = std::strtol(t.c_str(), &end, 10);
        // strtol stops at the first foreign character, so "12.5" leaves end on the point and is
        // refused. ERANGE catches overflow where long has 32 bits and the result is clamped to the
        // limit; the comparison with the INT32 limits does so where long is wider.
        if (*end || end == t.c_str() || errno == ERANGE || l < INT32_MIN || l > INT32_MAX) return Falsch(t);
        v = static_cast<int>(l);
        return true;
    }
    // Finite numbers only: infinity and "not a number" are refused.
    bool Double(double& v) {
        std::string t;
        if (!Token(t)) return false;
        char* end = nullptr;
        const double d = std::strtod(t.c_str(), &end);
        // strtod accepts "nan" and "inf" and turns "1e999" into infinity, so the finite test has
        // to follow the conversion.
        if (*end || end == t.c_str() || !std::isfinite(d)) return Falsch(t);
        v = d;
        return true;
    }
    // A count that governs the items after it: 0 to max.
    bool Anzahl(int& v, const char* feld, int max) {
        if (!Int(v)) return false;
        // On a range failure v already holds the refused number. With nkant = 500 the field
        // becomes 500, and only the r.Ok() in the conditions of the loops over it keeps them from
        // running past the arrays.
        if (v < 0 || v > max) {
            m_fehler = fmt::format("Querschnittsdaten fehlerhaft: {} = {} liegt nicht zwischen 0 und {}.", feld, v, max);
            return false;
        }
        return true;
    }

private:
    // The next whole token, however long: a number is never cut in two.
    bool Token(std::string& t) {
        // After the first failure nothing more is consumed, so callers can chain reads without
        // testing each one, and the first message survives.
        if (!Ok()) return false;
        int c = std::fgetc(m_f);
        while (c != EOF && std::isspace(c)) c = std::fgetc(m_f);
        // Only an end of file before a token is an error; the last number may end the file without
        // a line break.
        if (c == EOF) {
            m_fehler = fmt::format("Querschnittsdaten unvollständig ({}).", m_block);
            return false;
        }
        for (; c != EOF && !std::isspace(c); c = std::fgetc(m_f)) t += static_cast<char>(c);
        // The separator goes back, so the file stands directly behind the token for whoever reads
        // on.
        if (c != EOF) std::ungetc(c, m_f);
        return true;
    }
    bool Falsch(const std::string& t) {
        // A long token is cut for the message, never in the middle of a UTF-8 character.
        std::string shown = t.substr(0, 40);
        // Bytes of the form 10xxxxxx continue a character. If "ü" occupies bytes 39 and 40, the
        // cut at 40 would drop only its second byte; the loop then shortens to 39, where the first
        // dropped byte starts a character.
        while (!shown.empty() && shown.size() < t.size() && (static_cast<unsigned char>(t[shown.size()]) & 0xC0) == 0x80)
            shown.pop_back();
        if (shown.size() < t.size()) shown += "...";
        m_fehler = fmt::format("Querschnittsdaten fehlerhaft ({}): \"{}\" ist keine gültige Zahl.", m_block, shown);
        return false;
    }

    // Borrowed: the reader does not close it.
    FILE* m_f;
    const char* m_block = "";
    std::string m_fehler;
};

// For types below 6 neckp counts single values; from 6 on it counts points, each of which takes
// two places in werte.
int MaxWerte(int qtyp) { return qtyp < 6 ? kMquerWerte : kMquerPunkte; }

// Type 3 gives up one pair of its values to the reference point and its partner, so it may have
// one point fewer than type 2.
int MaxAuspPunkte(int typ) { return typ == 3 ? kMquerPolygonAusp - 1 : kMquerPolygonAusp; }

// Counts the edge rows of group 1 (bottom) and group 2 (top). Type 7 reports one of each, whatever
// its rows say. nkant must have passed the count check, because it is used as the index limit.
void CountGroups(const CMquer& q, int& unten, int& oben) {
    unten = oben = 0;
    for (int i = 0; i < q.nkant; ++i) {
        if (q.kgruppe[i] == 1) ++unten;
        if (q.kgruppe[i] == 2) ++oben;
    }
    if (q.qtyp == 7) unten = oben = 1;
}

// Outline and holes of a record, in buffers large enough for every record
// whose counts passed CheckCounts.
struct Umrisse {
    double y[kUmrissMaxPunkte] = {};
    double z[kUmrissMaxPunkte] = {};
    int n = 0;
    int nZusatz = 0;
    // Goes in with the point counts of the polygon holes and comes back with those of the built
    // holes.
    int anz[kMaxAusp] = {};
    // Hole k starts at index k * kAuspMaxPunkte, whatever the size of the holes before it.
    double auspY[kMaxAusp * kAuspMaxPunkte] = {};
    double auspZ[kMaxAusp * kAuspMaxPunkte] = {};
};

// Builds the record's outline; shows the refusal and returns false when the
// record's counts or hole references do not fit.
bool BuildOutline(const CMquer& q, Umrisse& u, int modus, int kappenseite, int zwischenpunkte, bool mitAusp) {
    // The counts come first because QuerUmriss fills the fixed buffers of Umrisse, which are only
    // large enough for checked counts.
    std::string fehler = q.CheckCounts();
    if (fehler.empty()) {
        // Only polygon holes bring their point count; circles and rectangles get theirs when built.
        for (int k = 0; k < q.nausp; ++k) u.anz[k] = q.ausptyp[k] == 2 || q.ausptyp[k] == 3 ? q.auspanz[k] : 0;
        // Without mitAusp the hole count goes in as 0, so a caller that needs only the outline
        // gets no holes built.
        if (QuerUmriss(q.qtyp, 0, q.neckp, q.werte, mitAusp ? q.nausp : 0, q.ausptyp, &q.auspwerte[0][0], u.y, u.z,
                       u.n, u.nZusatz, u.anz, u.auspY, u.auspZ, modus, kappenseite, zwischenpunkte) != 0)
            fehler = "Querschnittsdaten fehlerhaft: eine Aussparung bezieht sich auf einen Punkt außerhalb des Umrisses.";
        // Without an outline no hole is built.
        if (u.n == 0) std::memset(u.anz, 0, sizeof u.anz);
    }
    if (fehler.empty()) return true;
    TellCaller(fehler);
    return false;
}

// Area of the outline points with the given numbers (counted from 1).
double TeilFlaeche(const double* y, const double* z, std::initializer_list<int> nummern) {
    // Limits a list to 16 numbers; the longest one used here has six. The order of the numbers is
    // the order of the corners, and the last is joined to the first.
    double ty[16], tz[16];
    int n = 0;
    for (int i : nummern) {
        ty[n] = y[i - 1];
        tz[n] = z[i - 1];
        ++n;
    }
    QuerWerteRec rec;
    QuerWerte(rec, n, ty, tz, 0, nullptr, nullptr, nullptr);
    return rec.a;
}

}  // namespace

void CMquer::Loeschen() {
    norm = qtyp = neckp = kappenseite = ibeton = iaufbeton = istahl = 0;
    // The one setting here whose cleared value is 1 and not 0.
    zwischenpunkte = 1;
    std::memset(werte, 0, sizeof werte);
    nausp = 0;
    for (int k = 0; k < 5; ++k) {
        ausptyp[k] = 0;
        for (int i = 0; i < 4; ++i) auspwerte[k][i] = 0.0;
    }
    nkant = kantinfo = 0;
    for (int i = 0; i < 20; ++i) {
        kstahl[i] = kwert2[i] = kgruppe[i] = kstab[i] = kwert5[i] = kwert6[i] = 0;
        ke[i] = kas[i] = kc0[i] = kwert9[i] = kwert10[i] = 0.0;
        stabi1[i] = stabi2[i] = stabi3[i] = 0;
        stab1[i] = stab2[i] = stab3[i] = stab4[i] = stab5[i] = 0.0;
        rh[i] = 0;
        tks[i] = dphi[i] = deps[i] = t0[i] = ts[i] = 0.0;
    }
    nstab = 0;
    balken = schub4 = schub5 = schub6 = 0;
    cottheta = schub8 = 0.0;
    ntors = 0;
    teff = 0.0;
    nkriech = zement = 0;
}

// Returns the text of the first violation, or an empty string when all counts fit; showing it is
// left to the caller. nausp is tested before the loop that uses it as its limit, and only hole
// types 2 and 3 have a point count to test.
std::string CMquer::CheckCounts() const {
    auto ausserhalb = [](const char* feld, int v, int max) {
        return fmt::format("Querschnittsdaten fehlerhaft: {} = {} liegt nicht zwischen 0 und {}.", feld, v, max);
    };
    if (neckp < 0 || neckp > MaxWerte(qtyp)) return ausserhalb("neckp", neckp, MaxWerte(qtyp));
    if (nausp < 0 || nausp > 5) return ausserhalb("nausp", nausp, 5);
    for (int k = 0; k < nausp; ++k)
        if ((ausptyp[k] == 2 || ausptyp[k] == 3) && (auspanz[k] < 0 || auspanz[k] > MaxAuspPunkte(ausptyp[k])))
            return ausserhalb("auspanz", auspanz[k], MaxAuspPunkte(ausptyp[k]));
    if (ntors < 0 || ntors > kMquerReihen) return ausserhalb("ntors", ntors, kMquerReihen);
    if (nkant < 0 || nkant > kMquerReihen) return ausserhalb("nkant", nkant, kMquerReihen);
    if (nstab < 0 || nstab > kMquerReihen) return ausserhalb("nstab", nstab, kMquerReihen);
    if (nkriech < 0 || nkriech > kMquerReihen) return ausserhalb("nkriech", nkriech, kMquerReihen);
    return {};
}

int CMquer::ReadFromFile(FILE* f, std::string& fehler, int& anzUnten, int& anzOben) {
    // The copy starts from the present record, so rows behind the new counts keep their earlier
    // contents; only rows below a count are meaningful.
    CMquer t = *this;
    Leser r(f);
    r.Block("Kopfzeile");
    // The comma operator fixes the order from left to right, which matters twice: the tokens must
    // be taken in sequence, and the limit for neckp depends on the qtyp read just before it.
    r.Int(t.norm), r.Int(t.qtyp), r.Anzahl(t.neckp, "neckp", MaxWerte(t.qtyp)), r.Int(t.kappenseite),
        r.Int(t.zwischenpunkte);
    r.Block("Materialien");
    r.Int(t.ibeton), r.Int(t.iaufbeton), r.Int(t.istahl);
    r.Block("Abmessungen");
    // Types 6 and 7 give (y, z) pairs, the others single values.
    const int nWerte = t.qtyp < 6 ? t.neckp : 2 * t.neckp;
    for (int i = 0; i < nWerte && r.Ok(); ++i) r.Double(t.werte[i]);
    r.Block("Aussparungen");
    r.Anzahl(t.nausp, "nausp", 5);
    for (int k = 0; k < t.nausp && r.Ok(); ++k) {
        r.Int(t.ausptyp[k]);
        // A type outside 0 to 3 has no values in the text; Datei writes none for it either, so
        // both stay in step.
        if (t.ausptyp[k] == 0 || t.ausptyp[k] == 1) {
            for (int i = 0; i < 4; ++i) r.Double(t.auspwerte[k][i]);
        } else if (t.ausptyp[k] == 2 || t.ausptyp[k] == 3) {
            r.Anzahl(t.auspanz[k], "auspanz", MaxAuspPunkte(t.ausptyp[k]));
            for (int i = 0; i < t.auspanz[k] && r.Ok(); ++i)
                r.Double(t.auspwerte[k][2 * i]), r.Double(t.auspwerte[k][2 * i + 1]);
            // The tenth pair: number of the reference point and its partner.
            if (t.ausptyp[k] == 3) r.Double(t.auspwerte[k][18]), r.Double(t.auspwerte[k][19]);
        }
    }
    r.Block("Schub und Torsion");
    r.Anzahl(t.ntors, "ntors", kMquerReihen), r.Double(t.teff), r.Int(t.balken), r.Int(t.schub4), r.Int(t.schub5),
        r.Int(t.schub6), r.Double(t.cottheta), r.Double(t.schub8), r.Int(t.schub9);
    for (int i = 0; i < t.ntors && r.Ok(); ++i) r.Double(t.ytors[i]), r.Double(t.ztors[i]);
    r.Block("Kantenbewehrung");
    r.Anzahl(t.nkant, "nkant", kMquerReihen), r.Int(t.kantinfo);
    for (int i = 0; i < t.nkant && r.Ok(); ++i) {
        r.Int(t.kstahl[i]), r.Int(t.kwert2[i]), r.Int(t.kgruppe[i]), r.Int(t.kstab[i]), r.Int(t.kwert5[i]),
            r.Int(t.kwert6[i]);
        r.Double(t.ke[i]), r.Double(t.kas[i]), r.Double(t.kc0[i]), r.Double(t.kwert9[i]), r.Double(t.kwert10[i]);
    }
    r.Block("Einzelstäbe");
    r.Anzahl(t.nstab, "nstab", kMquerReihen);
    for (int i = 0; i < t.nstab && r.Ok(); ++i) {
        r.Double(t.stab1[i]), r.Double(t.stab2[i]), r.Double(t.stab3[i]);
        r.Int(t.stabi1[i]), r.Int(t.stabi2[i]), r.Int(t.stabi3[i]);
        r.Double(t.stab4[i]), r.Double(t.stab5[i]);
    }
    r.Block("Kriechen und Schwinden");
    r.Anzahl(t.nkriech, "nkriech", kMquerReihen), r.Int(t.zement);
    for (int i = 0; i < t.nkriech && r.Ok(); ++i) {
        r.Int(t.rh[i]);
        r.Double(t.tks[i]), r.Double(t.dphi[i]), r.Double(t.deps[i]), r.Double(t.t0[i]), r.Double(t.ts[i]);
    }
    // One test covers all blocks, because the reader stays failed after its first error. On this
    // way out the two group counts are not set either.
    if (!r.Ok()) {
        fehler = r.Fehler() + kNichtUebernommen;
        return -1;
    }
    // The number is read only to keep its place in the text; Datei writes a 0 there.
    t.kappenseite = 0;
    *this = t;
    CountGroups(*this, anzUnten, anzOben);
    return 0;
}

// Mode 1 reads and mode -1 writes. A null file returns 0 in every mode and leaves the group counts
// as the caller had them.
int CMquer::Datei(FILE* f, int modus, int& anzUnten, int& anzOben) {
    if (!f) return 0;
    if (modus == 1) {
        std::string fehler;
        if (ReadFromFile(f, fehler, anzUnten, anzOben) == 0) return 0;
        TellCaller(fehler);
        return -1;
    }
    // Any other mode touches no file and only presets the counts: 1 and 1 for type 7, otherwise 0
    // and 0.
    if (modus != -1) {
        anzUnten = anzOben = qtyp == 7 ? 1 : 0;
        return 0;
    }
    // Checked before the first output, so a refused record leaves no partial text in the file. The
    // limits are the ones the reader applies, so counts written here are accepted on reading.
    if (const std::string fehler = CheckCounts(); !fehler.empty()) {
        TellCaller(fehler + " Der Querschnitt wird nicht geschrieben.");
        return -1;
    }
    kappenseite = 0;
    // Numbers as the shortest text that reads back exactly ("{}"): "%f" wrote
    // 1e300 as 300 digits, which no reader took whole, and lost small values.
    fmt::print(f, " {} {} {} {} {}\n", norm, qtyp, neckp, 0, zwischenpunkte);
    // The line breaks are for people only, since the reader treats them like blanks; the order of
    // the values is what has to match ReadFromFile.
    fmt::print(f, " {} {} {}\n", ibeton, iaufbeton, istahl);
    if (qtyp < 6) {
        for (int i = 0; i < neckp; ++i) fmt::print(f, " {}", werte[i]);
        fmt::print(f, "\n");
    } else {
        for (int i = 0; i < neckp; ++i) fmt::print(f, " {} {}\n", werte[2 * i], werte[2 * i + 1]);
    }
    fmt::print(f, " {}\n", nausp);
    for (int k = 0; k < nausp; ++k) {
        fmt::print(f, " {}", ausptyp[k]);
        const double* a = auspwerte[k];
        if (ausptyp[k] == 0 || ausptyp[k] == 1) {
            fmt::print(f, " {} {} {} {}\n", a[0], a[1], a[2], a[3]);
        } else if (ausptyp[k] == 2 || ausptyp[k] == 3) {
            fmt::print(f, " {}\n", auspanz[k]);
            for (int i = 0; i < auspanz[k]; ++i) fmt::print(f, " {} {}\n", a[2 * i], a[2 * i + 1]);
            if (ausptyp[k] == 3) fmt::print(f, " {} {}\n", a[18], a[19]);
        }
    }
    fmt::print(f, " {} {} {} {} {} {} {} {} {}\n", ntors, teff, balken, schub4, schub5, schub6, cottheta, schub8,
               schub9);
    for (int i = 0; i < ntors; ++i) fmt::print(f, " {} {}\n", ytors[i], ztors[i]);
    fmt::print(f, " {} {}\n", nkant, kantinfo);
    for (int i = 0; i < nkant; ++i)
        fmt::print(f, " {} {} {} {} {} {} {} {} {} {} {}\n", kstahl[i], kwert2[i], kgruppe[i], kstab[i], kwert5[i],
                   kwert6[i], ke[i], kas[i], kc0[i], kwert9[i], kwert10[i]);
    fmt::print(f, " {}\n", nstab);
    for (int i = 0; i < nstab; ++i)
        fmt::print(f, " {} {} {} {} {} {} {} {}\n", stab1[i], stab2[i], stab3[i], stabi1[i], stabi2[i], stabi3[i],
                   stab4[i], stab5[i]);
    fmt::print(f, " {} {}\n", nkriech, zement);
    for (int i = 0; i < nkriech; ++i)
        fmt::print(f, " {} {} {} {} {} {}\n", rh[i], tks[i], dphi[i], deps[i], t0[i], ts[i]);
    CountGroups(*this, anzUnten, anzOben);
    return 0;
}

// The place of d in werte depends on the type: index 2 for type 1, index 12 for types 2 and 5. Any
// other type returns -1 and leaves both the value and the grade unchanged.
int CMquer::SetzeAufbeton(int grade, double d) {
    if (qtyp == 1)
        werte[2] = d;
    else if (qtyp == 2 || qtyp == 5)
        werte[12] = d;
    else
        return -1;
    iaufbeton = grade;
    return grade;
}

void CMquer::HoleZeichnungsWerte2(double& bdo, double& bdu) const {
    bdo = bdu = 0.0;
    // This method does not call CheckCounts, so it limits nkant itself. If several rows belong to
    // a group the last one decides, and a group without a row gives 0.
    const int n = nkant < 0 ? 0 : nkant > kMquerReihen ? kMquerReihen : nkant;
    for (int i = 0; i < n; ++i) {
        if (kgruppe[i] == 2) bdo = kc0[i];
        if (kgruppe[i] == 1) bdu = kc0[i];
    }
    if (g_kernelTrace)
        std::fprintf(g_kernelTrace, "CMquer::HoleZeichnungsWerte2: bdo = %.2f  bdu = %.2f\n", bdo, bdu);
}

// Fills five values for types 1 and 2; for other types it returns 0 and leaves out untouched. The
// indices are positions in the point order of the outline routines, so a change of that order must
// be followed here.
int CMquer::HoleZeichnungsWerte(double* out) const {
    Umrisse u;
    if (!BuildOutline(*this, u, 1, kappenseite, zwischenpunkte, false)) return -1;
    if (qtyp == 1) {
        out[0] = std::fabs(u.y[3]), out[1] = std::fabs(u.y[1]), out[2] = std::fabs(u.y[4]);
        out[3] = std::fabs(u.y[0]), out[4] = std::fabs(u.z[1]);
    } else if (qtyp == 2) {
        out[0] = std::fabs(u.y[6]), out[1] = std::fabs(u.y[5]), out[2] = std::fabs(u.y[11]);
        out[3] = std::fabs(u.y[0]), out[4] = std::fabs(u.z[5]);
    }
    return 0;
}

void CMquer::SpiegelnPlattenbalken() {
    if (qtyp != 2) return;
    double* w = werte;
    // Has to be computed before the exchanges. It keeps the sum w[0] + w[1] + w[2]: with 20, 30,
    // 100 and w[10] = 10, w[11] = 15 it gives 125, and afterwards 15 + 10 + 125 is again 150.
    const double mitte = w[1] + w[0] + w[2] - w[11] - w[10];
    Tausche(w[0], w[11]);
    Tausche(w[1], w[10]);
    Tausche(w[3], w[9]);
    Tausche(w[4], w[8]);
    Tausche(w[5], w[7]);
    w[2] = mitte;
    // Edge row 5 (index 4) becomes row 6.
    kstahl[5] = kstahl[4], kwert2[5] = kwert2[4], kgruppe[5] = kgruppe[4], kstab[5] = kstab[4];
    kwert5[5] = kwert5[4], kwert6[5] = kwert6[4];
    ke[5] = ke[4], kas[5] = kas[4], kc0[5] = kc0[4], kwert9[5] = kwert9[4], kwert10[5] = kwert10[4];
    // The emptied row gets group 0, so CountGroups no longer counts it as bottom or top.
    kstahl[4] = kwert2[4] = kgruppe[4] = kstab[4] = kwert5[4] = kwert6[4] = 0;
    ke[4] = kas[4] = kc0[4] = kwert9[4] = kwert10[4] = 0.0;
}

// The subdivision comes from the argument zp, not from the member zwischenpunkte. On -1 rec is not
// written.
int CMquer::Querschnittswerte(QuerWerteRec& rec, int zp) const {
    Umrisse u;
    if (!BuildOutline(*this, u, 1, kappenseite, zp, true)) return -1;
    QuerWerte(rec, u.n, u.y, u.z, nausp, u.anz, u.auspY, u.auspZ);
    return 0;
}

int CMquer::TorsionsWerte(double* out, int zp) const {
    // Values that do not apply stay 0: the first four without torsion points, the last two for
    // types other than 2 and 5.
    for (int i = 0; i < 6; ++i) out[i] = 0.0;
    if (const std::string fehler = CheckCounts(); !fehler.empty()) {
        TellCaller(fehler);
        return -1;
    }
    if (ntors > 0) {
        // Area by the cross-product sum and perimeter of the closed polygon; the modulo joins the
        // last point to the first. Corners (0,0), (40,0), (40,20), (0,20) give a0 = 800 and u =
        // 120; with teff = 10, st is 12 and out[3] = 4 * 800² / 12, about 213333. Clockwise points
        // make a0 negative, but out[3] is unaffected because a0 is squared.
        double a0 = 0.0, u = 0.0;
        for (int i = 0; i < ntors; ++i) {
            const int k = (i + 1) % ntors;
            a0 += (ytors[i] * ztors[k] - ytors[k] * ztors[i]) / 2;
            u += std::hypot(ytors[k] - ytors[i], ztors[k] - ztors[i]);
        }
        // Thin-walled closed section (Bredt): I_T = 4 A_0² / sum(s/t).
        const double st = u / teff;
        out[0] = a0;
        out[1] = u;
        out[2] = st;
        out[3] = 4 * a0 * a0 / st;
    }
    double y[kUmrissMaxPunkte] = {}, z[kUmrissMaxPunkte] = {};
    int start = 0, n = 0, zusatz = 0;
    if (qtyp == 2) {
        UmrissPlattenbalken(0, werte, y, z, start, n, zusatz, zp);
        // The straight line from point 3 to point 8 cuts the section in two, and points 4 to 7
        // form the other part. The numbers depend on the order in which UmrissPlattenbalken
        // delivers its points.
        out[4] = TeilFlaeche(y, z, {1, 2, 3, 8, 9, 10});
        out[5] = TeilFlaeche(y, z, {4, 5, 6, 7});
    } else if (qtyp == 5) {
        UmrissDoppelT(0, werte, y, z, start, n, zusatz, zp);
        // Same split for this type, with the cut running from point 3 to point 10.
        out[4] = TeilFlaeche(y, z, {1, 2, 3, 10, 11, 12});
        out[5] = TeilFlaeche(y, z, {4, 5, 6, 7, 8, 9});
    }
    return 0;
}

// Delivers polylines: a code other than 0 starts a new line and 0 continues it. The arrays need
// room for each contour plus one repeated closing point, since nothing here checks their size.
int CMquer::ZeichenUmriss(int& anzahl, double* y, double* z, int* codes, double* begleit, int zp) const {
    anzahl = 0;
    for (int i = 0; i < 5; ++i) begleit[i] = 0.0;
    Umrisse u;
    if (!BuildOutline(*this, u, 0, 0, zp, true)) return -1;
    auto add = [&](double py, double pz, int code) {
        y[anzahl] = py;
        z[anzahl] = pz;
        codes[anzahl] = code;
        ++anzahl;
    };
    if (qtyp != 7) {
        // The drawing stands on its lowest point.
        double zmin = 1e10;
        for (int i = 0; i < u.n; ++i) zmin = std::fmin(zmin, u.z[i]);
        if (u.n == 0) zmin = 0.0;
        // Running to i == u.n repeats the first point and closes the line: four corners give 0, 1,
        // 2, 3, 0. The test u.n > 0 keeps the modulo from dividing by zero.
        for (int i = 0; i <= u.n && u.n > 0; ++i) add(u.y[i % u.n], u.z[i % u.n] - zmin, i == 0 ? 1 : 0);
        for (int k = 0; k < nausp; ++k) {
            const double* hy = u.auspY + k * kAuspMaxPunkte;
            const double* hz = u.auspZ + k * kAuspMaxPunkte;
            const int m = u.anz[k];
            // Holes are lowered by the outline's zmin, not by their own, so they keep their place
            // in the section.
            for (int i = 0; i <= m && m > 0; ++i) add(hy[i % m], hz[i % m] - zmin, i == 0 ? 2 : 0);
        }
        return 0;
    }
    // Cap: the rectangle of the first two points down to the third point's
    // z, the cap's polygon, then its devices and additional polygons.
    add(u.y[0], u.z[0], 1);
    add(u.y[1], u.z[1], 0);
    add(u.y[1], u.z[2], 0);
    add(u.y[0], u.z[2], 0);
    add(u.y[0], u.z[0], 0);
    // Code 1 starts a second line at the same corner.
    add(u.y[0], u.z[0], 1);
    add(u.y[0], u.z[2], 0);
    add(u.y[3], u.z[3], 0);
    add(u.y[4], u.z[4], 0);
    add(u.y[5], u.z[5], 0);
    add(u.y[0], u.z[0], 0);
    // Works on a copy, so removing duplicate points does not disturb u. Returns the point count
    // before and after the removal.
    auto loch = [&](int k, double* hy, double* hz) {
        const int m = u.anz[k];
        for (int i = 0; i < m; ++i) hy[i] = u.auspY[k * kAuspMaxPunkte + i], hz[i] = u.auspZ[k * kAuspMaxPunkte + i];
        return std::pair<int, int>{m, EntferneDoppelpunkte(m, hy, hz)};
    };
    double hy[kAuspMaxPunkte], hz[kAuspMaxPunkte];
    if (nausp >= 1) {
        // A rectangle that has collapsed, for instance to zero width, has fewer than four distinct
        // points. It is then not drawn and its begleit entry stays 0.
        if (loch(0, hy, hz).second == 4) {
            const int erster = werte[10] == 0.0 ? 1201 : 1101;
            // Runs through the corners backwards and returns to the first one drawn.
            const int folge[5] = {3, 2, 1, 0, 3};
            for (int i = 0; i < 5; ++i) add(hy[folge[i]], hz[folge[i]], i == 0 ? erster : 0);
            begleit[1] = werte[11];
        }
    }
    if (nausp >= 2) {
        if (loch(1, hy, hz).second == 4) {
            // Adding 0.1 before the truncation makes a stored 0.9999999 count as 1 instead of 0.
            const int erster = static_cast<int>(werte[13] + 0.1) != 0 ? 2301 : 2401;
            const int folge[5] = {3, 2, 1, 0, 3};
            for (int i = 0; i < 5; ++i) add(hy[folge[i]], hz[folge[i]], i == 0 ? erster : 0);
            begleit[2] = werte[14];
        }
    }
    // Only the third and fourth hole are handled here. Each needs at least four points with no
    // duplicates; it is drawn backwards, and its first point is not repeated at the end.
    for (int k = 2; k < 4 && k < nausp; ++k) {
        const auto [vorher, nachher] = loch(k, hy, hz);
        if (vorher > 3 && nachher == vorher) {
            for (int i = vorher - 1; i >= 0; --i) add(hy[i], hz[i], i == vorher - 1 ? 1 : 0);
            begleit[k + 1] = -25.0;
        }
    }
    return 0;
}

// Looked up anew on each call, so it follows later changes of norm or ibeton.
double CMquer::HoleEModul() const { return HoleBetonWert(norm, ibeton, kBetonEcm, 1, 0, 1.0, 0); }
