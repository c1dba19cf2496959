/*
 * Answers single questions about concrete, reinforcing steel and bars by fetching the name list or
 * material from KernelMaterial on each call and deriving the wanted value from its stored
 * properties. Nothing is kept between calls, so an index is meaningful only as long as the lists
 * behind it stay the same. DIN 1045 branches off early in the concrete and steel lookups because
 * it has its own property names and no partial factors here. Concrete and steel indices are
 * clamped by the lookup beneath, whereas bar indices are checked here and refused.
 */
#include "kernel/MaterialWerte.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "kernel/KernelMaterial.h"
#include "system/CallerMessages.h"

namespace {

// Key of the concrete's partial factor gamma_c: the last that applies of
// basic, precast, accidental, accidental precast. Only 1 means accidental.
const char* GammaCSchluessel(int fertigteil, int aussergewoehnlich) {
    if (aussergewoehnlich == 1) return fertigteil ? "gamma_caf" : "gamma_ca";
    return fertigteil ? "gamma_cgf" : "gamma_cg";
}

// Copies a name into a fixed row, cut to size - 1 bytes without splitting a
// UTF-8 character.
void CopyName(char* ziel, int size, const std::string& name) {
    size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
    // name[n] is the first byte left out. While it is a continuation byte the cut moves back to
    // the start of that character: "aä" in a row of 3 bytes would be cut inside the ä, so only "a"
    // is kept. The size must be at least 1 for the terminator.
    if (n < name.size())
        while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    std::memcpy(ziel, name.data(), n);
    ziel[n] = '\0';
}

int IndexIn(const std::vector<std::string>& namen, const std::string& name) {
    for (size_t i = 0; i < namen.size(); ++i)
        if (namen[i] == name) return static_cast<int>(i);
    // An absent name and an empty list give the same 0 as a match on the first entry, so the
    // caller cannot tell them apart.
    return 0;
}

// The bar's name at the index; false outside the list.
bool StabName(int istab, std::string& name) {
    const std::vector<std::string> namen = KernelStabNamen();
    if (istab < 0 || istab >= static_cast<int>(namen.size())) return false;
    name = namen[static_cast<size_t>(istab)];
    return true;
}

}  // namespace

double HoleBetonWert(int norm, int ibeton, int auswahl, int kriechmodell, int fertigteil, double k,
                     int aussergewoehnlich) {
    // k has two roles. For DIN 1045 it carries a strength in thousandths of MN/m², so 35000 stands
    // for 35; for the other codes it multiplies gamma_c. Zero, negative and very small values
    // count as 1.
    if (k < 0.1) k = 1.0;
    // Only model 0 changes a result below; an unknown model falls back to 1 and so to the stored
    // E_cm.
    if (kriechmodell < 0 || kriechmodell > 2) kriechmodell = 1;
    if (!KernelHasMaterials(norm)) return 0.0;
    const KernelMaterial m = KernelBeton(norm, ibeton);

    if (norm == kBemDin1045) {
        // DIN 1045:1988 designs with the calculation strength beta_R itself.
        const double fck = m.Value("beta_r");
        // No partial factor is applied in this branch: f_ck and f_cd are the same number, and f_cm
        // and E_c0m follow from k alone, not from the chosen concrete.
        switch (auswahl) {
        case kBetonFck:
        case kBetonFcd:
            return fck;
        case kBetonFcm:
            return k / 1000.0;
        case kBetonEcm:
            return m.Value("E");
        case kBetonEc0m:
            return 9500.0 * std::pow(k / 1000.0, 0.3333);
        default:
            return 0.0;
        }
    }

    const double fck = m.Value("fck");
    const double fctm = m.Value("fctm");
    // Mean strength f_cm = f_ck + 8 (DIN 1045-1 Tab. 9, EC2 Tab. 3.1) and the
    // tangent modulus E_c0m = 9500 f_cm^(1/3) (DIN 1045-1 9.1.3).
    const double fcm = fck + 8.0;
    const double ec0m = 9500.0 * std::pow(fcm, 0.3333);
    const char* gammaSchluessel = GammaCSchluessel(fertigteil, aussergewoehnlich);
    const double gammaC = m.Value(gammaSchluessel);
    const double gamma = gammaC * k;
    // f_cd = alpha f_ck / gamma_c with the reduction alpha of the code:
    // DIN 1045-1 9.1.6 (2) alpha = 0.85, the German annex to EN 1992-1-1
    // 3.1.6 (1)P alpha_cc = 0.85 (the same as the design curve takes),
    // SIA 262:2003 (2) eta_fc = (30 / f_ck)^(1/3) <= 1 (3), otherwise the
    // recommended 1.0.
    const double alpha = (norm == kBemDin1045_1 || norm == kBemEc2De) ? 0.85
                         : norm == kBemSia262                        ? SiaEtaFc(fck)
                                                                     : 1.0;
    // Evaluated only when a selector asks for f_cd, so a bad partial factor raises its message
    // only where the value depends on it. The check on gammaC covers gamma too, as k has been kept
    // from zero and below. With f_ck 30, alpha 0.85, gamma_c 1.5 and k 1 the result is 17.0.
    auto fcd = [&] { return KernelDivisorPositiv(m, gammaSchluessel, gammaC) ? alpha * fck / gamma : 0.0; };
    switch (auswahl) {
    case kBetonFck:
        return fck;
    case kBetonFcd:
        return fcd();
    case kBetonFcm:
        return fcm;
    // For f_ck 30 the mean strength is 38 and E_c0m about 31,900, so the factor 0.886 gives an
    // E_cm of about 28,300. Any other code or creep model returns the stored modulus.
    case kBetonEcm:
        // Creep after "Heft 525": E_cm = alpha_i E_c0m with
        // alpha_i = 0.8 + 0.2 f_cm / 88 (DIN 1045-1 9.1.3).
        if (norm == kBemDin1045_1 && kriechmodell == 0) return ec0m * (0.8 + 0.2 * fcm / 88.0);
        return m.Value("Ecm");
    case kBetonFctm:
        return fctm;
    // The factors 0.7 and 1.3 give the 5 % and 95 % quantiles of the tensile strength: f_ctm 2.9
    // yields 2.03 and 3.77.
    case kBetonFctk005:
        return 0.7 * fctm;
    case kBetonFctk095:
        return 1.3 * fctm;
    case kBetonTau:
        if (norm == kBemDin1045_1) return fcd();
        if (norm == kBemSia262) {
            const double tau = m.Value("tau_cd");
            // An absent tau_cd reads as 0 and is answered with 1.0, as is any value below 0.0001.
            return tau < 0.0001 ? 1.0 : tau;
        }
        return 0.0;
    case kBetonGammaC:
        return gamma;
    case kBetonEc0m:
        return ec0m;
    default:
        return 0.0;
    }
}

double HoleStahlWert(int norm, int istahl, int auswahl, int aussergewoehnlich) {
    if (!KernelHasMaterials(norm)) return 0.0;
    const KernelMaterial m = KernelStahl(norm, istahl);
    if (norm == kBemDin1045) {
        // Both selectors return the stored beta_s, without a partial factor.
        if (auswahl == kStahlFyd || auswahl == kStahlFyk) return m.Value("beta_s");
        return 0.0;
    }
    const double fyk = m.Value("fyk");
    // Returns before the partial factor is read, so asking for f_yk cannot raise the refusal. For
    // f_yd, 500 with a factor of 1.15 gives about 434.8.
    if (auswahl == kStahlFyk) return fyk;
    if (auswahl != kStahlFyd) return 0.0;
    const char* key = aussergewoehnlich == 1 ? "gamma_sa" : "gamma_sg";
    const double gammaS = m.Value(key);
    return KernelDivisorPositiv(m, key, gammaS) ? fyk / gammaS : 0.0;
}

int HoleAnzahlStaehle(int norm) {
    const int n = static_cast<int>(KernelStahlNamen(norm).size());
    // The message appears on each call while the database holds too many steels, not just once.
    if (n > kMaxStaehle) {
        TellCaller(fmt::format("Achtung Sie haben mehr als {} Stahlmaterialien in Ihrer Datenbank.\nEs werden nur "
                               "die ersten {} Stahlmaterialien berücksichtigt!",
                               kMaxStaehle, kMaxStaehle));
        return kMaxStaehle;
    }
    return n;
}

int HoleMaterialNamen(int norm, char beton[][kNamenLaenge], char stahl[][kNamenLaenge], int& anzBeton,
                      int& anzStahl) {
    const std::vector<std::string> b = KernelBetonNamen(norm);
    const std::vector<std::string> s = KernelStahlNamen(norm);
    // The caller's tables need 30 concrete and 20 steel rows at most; names beyond that are
    // dropped without a message, and rows past the returned counts are left untouched.
    anzBeton = std::min(static_cast<int>(b.size()), kMaxBetonNamen);
    anzStahl = std::min(static_cast<int>(s.size()), kMaxStahlNamen);
    for (int i = 0; i < anzBeton; ++i) CopyName(beton[i], kNamenLaenge, b[static_cast<size_t>(i)]);
    for (int i = 0; i < anzStahl; ++i) CopyName(stahl[i], kNamenLaenge, s[static_cast<size_t>(i)]);
    return 0;
}

int HoleBetonIndex(int norm, const std::string& name) { return IndexIn(KernelBetonNamen(norm), name); }

int HoleStahlIndex(int norm, const std::string& name) { return IndexIn(KernelStahlNamen(norm), name); }

int HoleStahlName(int norm, int istahl, std::string& name) {
    const std::vector<std::string> namen = KernelStahlNamen(norm);
    name = istahl >= 0 && istahl < static_cast<int>(namen.size()) ? namen[static_cast<size_t>(istahl)] : " ";
    return 0;
}

double HoleStabFlaeche(int istab) {
    std::string name;
    if (!StabName(istab, name)) return 0.0;
    return KernelStab(name).Value("As");
}

double HoleStabDurchmesser(int istab, int, int inCm) {
    std::string name;
    if (!StabName(istab, name)) return 0.0;
    // The diameter comes from the bar's name, not from a stored property, so the names must begin
    // with the number: "12" gives 12 mm or 1.2 cm. The second argument has no effect.
    const double dm = std::atof(name.c_str());
    return inCm ? dm * 0.1 : dm;
}

int HoleStabName(int istab, std::string& name) {
    std::string gefunden;
    if (!StabName(istab, gefunden)) {
        name.assign(1, ' ');
        return -1;
    }
    name = gefunden;
    return std::atoi(name.c_str());
}

int HoleStabIndex(double dm_mm) {
    const std::vector<std::string> namen = KernelStabNamen();
    // The added 0.1 lets a diameter slightly below the whole number still match: 11.95 becomes 12,
    // while 11.85 becomes 11. Names are compared by their leading integer.
    const int gesucht = static_cast<int>(dm_mm + 0.1);
    for (size_t i = 0; i < namen.size(); ++i)
        if (std::atoi(namen[i].c_str()) == gesucht) return static_cast<int>(i);
    return -1;
}

int HoleStabNamen(char namen[][3]) {
    const std::vector<std::string> liste = KernelStabNamen();
    const int n = std::min(static_cast<int>(liste.size()), kMaxStabNamen);
    // Each row holds two bytes of the name and the terminator, enough for two-digit diameters.
    for (int i = 0; i < n; ++i) CopyName(namen[i], 3, liste[static_cast<size_t>(i)]);
    return n;
}
