/*
 * Turns the material data of a concrete or steel grade into the parameters of a stress-strain
 * curve, reduced by partial factors for design or unreduced for serviceability. Each pair of
 * design functions shares one routine per material, and a flag picks the rules for the accidental
 * situation. That routine reads its values into locals, checks what it divides by, and only then
 * assigns the reference outputs. Nothing is kept between calls. An undefined code returns 0 from
 * the design functions but -1 from the serviceability ones.
 */
#include "kernel/Kennlinien.h"

#include <algorithm>
#include <cmath>

#include "kernel/KernelMaterial.h"
#include "kernel/MaterialWerte.h"

namespace {

int BetonKennlinie(bool variante2, int norm, int fertigteil, int form, int kurve, int ibeton, double& fck,
                   double& fcd, double& epsc2, double& epsc2u, double& ecm, double& n, double k,
                   int aussergewoehnlich) {
    // k multiplies the partial factor. Anything below 0.1, so also 0 or a negative value, counts
    // as not given.
    if (k < 0.1) k = 1.0;
    n = 2.0;
    if (!KernelHasMaterials(norm)) return 0;
    const KernelMaterial m = KernelBeton(norm, ibeton);

    if (norm == kBemDin1045) {
        // The data hold MN/m², the outputs are kN/m², hence the factor 1000.
        const double fckN = m.Value("beta_r") * 1000.0;
        const double e = m.Value("E");
        double eps2 = m.Value("epsilon_d"), nN = n;
        if (kurve == 2) {
            eps2 = -1.35, nN = 1.0;
        } else if (kurve == 1) {
            // Linear up to beta_R: the strain where beta_R is reached, in per mille.
            if (!KernelDivisorPositiv(m, "E", e)) return -1;
            // kN/m² over MN/m² gives per mille directly: beta_r 21 and E 30000 make -21000 / 30000
            // = -0.7.
            eps2 = -fckN / e, nN = 1.0;
        }
        // This code has no partial factor here: f_ck and f_cd are the same value, and k, form,
        // fertigteil and the situation have no effect.
        fck = fckN, fcd = fckN, ecm = e, epsc2 = eps2, n = nN;
        epsc2u = m.Value("epsilon_u");
        return 0;
    }

    // Parabola-rectangle (curve 0, 1) or the curve for non-linear analysis (2).
    const double eps2 = m.Value(kurve == 2 ? "epsilon_c1" : "epsilon_c2");
    const double eps2u = m.Value(kurve == 2 ? "epsilon_c1u" : "epsilon_c2u");
    const double fckN = m.Value("fck") * 1000.0;

    const char* gammaKey = "gamma_cg";
    double gammaC = 0.0;
    // The variant leaves this false, so under codes other than DIN 1045-1 it stays with gamma_cg
    // or gamma_cgf even in an accidental situation.
    const bool aussergew = variante2 ? false : aussergewoehnlich == 1;
    if (variante2 && norm == kBemDin1045_1 && aussergewoehnlich != 0) {
        // The fixed factor applies to precast parts as well and needs no divisor check.
        gammaC = 1.3;
    } else {
        if (aussergew) gammaKey = fertigteil ? "gamma_caf" : "gamma_ca";
        else if (fertigteil) gammaKey = "gamma_cgf";
        gammaC = m.Value(gammaKey);
        if (!KernelDivisorPositiv(m, gammaKey, gammaC)) return -1;
    }

    // Reduction alpha for long-term effects (DIN 1045-1 9.1.6 (2): 0.85);
    // SIA 262:2003 (2), (3) reduces the strength itself by eta_fc.
    double alpha = 1.0;
    if (norm == kBemDin1045_1 || norm == kBemEc2De) alpha = form > 1 ? 0.80 : 0.85;
    if (variante2 && norm == kBemEc2Gb) alpha = form > 1 ? 0.80 : 1.0;
    // SiaEtaFc is given the strength in MN/m², so the factor 1000 is taken out again.
    if (norm == kBemSia262) alpha = SiaEtaFc(fckN / 1000.0);
    // With f_ck 30000, alpha 0.85, gamma 1.5 and k 1 this gives 17000 kN/m².
    double fcdN = alpha * fckN / (gammaC * k);
    // Replaces the value above: 8 MN/m² are added to f_ck and alpha drops out, while gamma and k
    // still divide.
    if (variante2 && norm == kBemDin1045_1 && kurve == 2) fcdN = (fckN + 8000.0) / (gammaC * k);

    fck = fckN, fcd = fcdN, epsc2 = eps2, epsc2u = eps2u, ecm = m.Value("Ecm");
    // The exponent of the parabola falls above C50/60 (EC2 Table 3.1, DIN
    // 1045-1 Table 9: 1.4 at C90/105); the database holds it per grade. The
    // curve for non-linear analysis keeps the parabola.
    if (kurve != 2) {
        // A grade without a positive exponent keeps the 2.0 set at the start.
        const double nGrade = m.Value("n");
        if (nGrade > 0.0) n = nGrade;
    }
    return 0;
}

int StahlKennlinie(bool variante2, int norm, int istahl, double& fyd, double& epsyd, double& epssu, double& es,
                   double& fyk, double k, int aussergewoehnlich) {
    if (std::fabs(k) < 0.1) k = 1.0;
    if (!KernelHasMaterials(norm)) return 0;
    const KernelMaterial m = KernelStahl(norm, istahl);
    const double e = m.Value("E");

    if (norm == kBemDin1045) {
        // beta_s goes in undivided, and fyk is left untouched on this path.
        const double fydN = m.Value("beta_s") * 1000.0;
        if (!KernelDivisorPositiv(m, "E", e)) return -1;
        epssu = m.Value("epsilon_szul"), es = e, fyd = fydN, epsyd = -fydN / e;
        return 0;
    }

    const double fykN = m.Value("fyk");
    double teiler = 1.0;
    if (variante2 && norm == kBemDin1045_1 && aussergewoehnlich != 0) {
        // Accidental situation of the variant: neither gamma_s nor k.
        teiler = 1.0;
    } else {
        // The variant gets here for codes other than DIN 1045-1 too, and then takes gamma_sg
        // whatever the situation.
        const char* key = !variante2 && aussergewoehnlich == 1 ? "gamma_sa" : "gamma_sg";
        const double gammaS = m.Value(key);
        if (!KernelDivisorPositiv(m, key, gammaS)) return -1;
        teiler = gammaS * k;
    }
    // f_yk 500 with gamma 1.15 and k 1 gives 434783 kN/m²; with E 200000 the yield strain further
    // down is then -2.174 per mille.
    const double fydN = fykN * 1000.0 / teiler;
    if (norm == kBemSia262) {
        // SIA 262 gives the design yield strain itself.
        epssu = m.Value("epsilon_szul"), epsyd = -m.Value("epsilon_yd"), es = e, fyk = fykN, fyd = fydN;
        // E is no divisor on this path, so it returns ahead of the modulus check.
        return 0;
    }
    if (!KernelDivisorPositiv(m, "E", e)) return -1;
    epssu = m.Value("epsilon_szul"), es = e, fyk = fykN, fyd = fydN, epsyd = -fydN / e;
    return 0;
}

}  // namespace

int HoleBetonKennlinie(int norm, int fertigteil, int form, int kurve, int ibeton, double& fck, double& fcd,
                       double& epsc2, double& epsc2u, double& ecm, double& n, double k, int aussergewoehnlich) {
    return BetonKennlinie(false, norm, fertigteil, form, kurve, ibeton, fck, fcd, epsc2, epsc2u, ecm, n, k,
                          aussergewoehnlich);
}

int HoleBetonKennlinie2(int norm, int fertigteil, int form, int kurve, int ibeton, double& fck, double& fcd,
                        double& epsc2, double& epsc2u, double& ecm, double& n, double k, int aussergewoehnlich) {
    return BetonKennlinie(true, norm, fertigteil, form, kurve, ibeton, fck, fcd, epsc2, epsc2u, ecm, n, k,
                          aussergewoehnlich);
}

int HoleStahlKennlinie(int norm, int istahl, double& fyd, double& epsyd, double& epssu, double& es, double& fyk,
                       double k, int aussergewoehnlich) {
    return StahlKennlinie(false, norm, istahl, fyd, epsyd, epssu, es, fyk, k, aussergewoehnlich);
}

int HoleStahlKennlinie2(int norm, int istahl, double& fyd, double& epsyd, double& epssu, double& es, double& fyk,
                        double k, int aussergewoehnlich) {
    return StahlKennlinie(true, norm, istahl, fyd, epsyd, epssu, es, fyk, k, aussergewoehnlich);
}

// A limit of zero or less counts as not given and yields 25. So 20 stays 20, 50 becomes 25 and 0
// becomes 25.
double StahlGrenzdehnungBemessung(double epssu) {
    constexpr double kGrenze = 25.0;
    return epssu > 0.0 ? std::min(kGrenze, epssu) : kGrenze;
}

int HoleBetonGebrauch(int norm, int ibeton, double phi, double& f, double& eps1, double& ec) {
    if (!KernelHasMaterials(norm)) return -1;
    const KernelMaterial m = KernelBeton(norm, ibeton);
    const bool din1045 = norm == kBemDin1045;
    const char* eKey = din1045 ? "E" : "Ecm";
    const double e = m.Value(eKey);
    if (!KernelDivisorPositiv(m, eKey, e)) return -1;
    // A negative creep coefficient counts as 0, so the modulus is never raised above its
    // short-term value.
    const double kriechen = 1.0 + std::max(phi, 0.0);
    ec = e / kriechen;
    // The stretch cancels the reduced modulus in f. With E 30000, a strain of -3.5 and phi 2, ec
    // is 10000, eps1 is -10.5 and f is 105000, the same f as for phi 0.
    eps1 = m.Value(din1045 ? "epsilon_u" : "epsilon_c2u") * kriechen;
    // A modulus in MN/m² times a strain in per mille is a stress in kN/m².
    f = ec * std::fabs(eps1);
    return 0;
}

int HoleStahlGebrauch(int norm, int istahl, double& fyk, double& epsyk, double& es) {
    if (!KernelHasMaterials(norm)) return -1;
    const KernelMaterial m = KernelStahl(norm, istahl);
    const double e = m.Value("E");
    if (!KernelDivisorPositiv(m, "E", e)) return -1;
    // Here fyk is in kN/m², whereas HoleStahlKennlinie returns it in MN/m². A caller using both
    // must convert.
    fyk = m.Value(norm == kBemDin1045 ? "beta_s" : "fyk") * 1000.0;
    es = e;
    epsyk = -fyk / e;
    return 0;
}
