/*
 * Reads a profile's dimensions and section values from the document, derives elastic and plastic
 * moduli, and appends the resistances for one fixed steel grade. Input lengths are in cm, so areas
 * times kFy give kN, and moduli times kFy give kNcm.
 */
#include "fenrolix/fenrolix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kFy = 23.5;  // kN/cm², S235 (EN 1993-1-1 table 3.1)

}  // namespace

int Fenrolix(QVDOMHANDLE document, int) {
    const QVDOMHANDLE root = QVDOM_GetRootElement(document);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    const QVDOMHANDLE profile = QVDOM_FindFirstChild(input, "profile");
    const QVDOMHANDLE p = QVDOM_FindFirstChild(profile, "fenrolix");
    // Leaves before anything is written, so a document without a profile gets no empty result
    // element.
    if (!p) return 0;
    auto get = [&](const char* name) { return QVDOM_GetDouble(p, name); };
    const double A = get("A"), Iy = get("Ayy"), Iz = get("Azz"), It = get("Ito") + get("Itg");
    const double hs = get("hs"), ts = get("ts"), bo = get("bo"), to = get("to"), bu = get("bu"), tu = get("tu");
    const int ptyp = static_cast<int>(get("Ptyp"));
    const double h = hs + to + tu, b = std::max({bo, bu, ts});
    // The largest radius over all plates stands for the root fillet; with none given it stays 0
    // and the fillet terms vanish.
    double r = 0.0;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(p, "blech"); e; e = QVDOM_FindNextChild(e, "blech"))
        for (const char* k : {"r0", "r1", "r2", "r3"}) r = std::max(r, QVDOM_GetDouble(e, k));
    // Elastic moduli about the mid-height and mid-width.
    const double Wy = h > 0 ? Iy / (h / 2.0) : 0.0;
    const double Wz = b > 0 ? Iz / (b / 2.0) : 0.0;
    // Plastic moduli: plates and root fillets of an I-section with equal
    // flanges; every other shape is taken with its elastic modulus.
    double Wply = Wy, Wplz = Wz;
    if (ptyp == 0 && std::fabs(bo - bu) < 1e-9 && std::fabs(to - tu) < 1e-9) {
        // Area between a square of side r and its quarter circle: r = 1.5 gives 0.483 cm².
        const double fillet = (1.0 - std::numbers::pi / 4.0) * r * r;
        // Distance of that area's centroid from the two straight sides, about 0.223 r.
        const double arm = r * (10.0 - 3.0 * std::numbers::pi) / (12.0 - 3.0 * std::numbers::pi);
        // Flanges, web, then four fillets. With bo = 10, to = 1, hs = 20, ts = 0.6 and r = 0 this
        // is 210 + 60 = 270 cm³, hence Mply = 63.45 kNm.
        Wply = 2.0 * bo * to * (hs + to) / 2.0 + ts * hs * hs / 4.0 + 4.0 * fillet * (hs / 2.0 - arm);
        Wplz = 2.0 * to * bo * bo / 4.0 + hs * ts * ts / 4.0 + 4.0 * fillet * (ts / 2.0 + arm);
    }
    const QVDOMHANDLE result = QVDOM_AddChildElement(root, "result");
    QVDOM_SetDouble(result, "A", A);
    QVDOM_SetDouble(result, "Iy", Iy);
    QVDOM_SetDouble(result, "Iz", Iz);
    QVDOM_SetDouble(result, "Wy", Wy);
    QVDOM_SetDouble(result, "Wz", Wz);
    // Dimensions are written in mm, ten times the input, while A, the moduli and the moments of
    // inertia stay in cm units.
    QVDOM_SetDouble(result, "bo", bo * 10.0);
    QVDOM_SetDouble(result, "bu", bu * 10.0);
    QVDOM_SetDouble(result, "h", h * 10.0);
    QVDOM_SetDouble(result, "to", to * 10.0);
    QVDOM_SetDouble(result, "tu", tu * 10.0);
    QVDOM_SetDouble(result, "s", ts * 10.0);
    QVDOM_SetDouble(result, "It", It);
    QVDOM_SetDouble(result, "Mply", Wply * kFy / 100.0);  // kNcm to kNm
    QVDOM_SetDouble(result, "Mplz", Wplz * kFy / 100.0);
    QVDOM_SetDouble(result, "Npl", A * kFy);
    // EN 1993-1-1 6.2.6 (2): Vpl = Av fy / √3.
    QVDOM_SetDouble(result, "Qply", get("Byy") * kFy / std::sqrt(3.0));
    QVDOM_SetDouble(result, "Qplz", get("Bzz") * kFy / std::sqrt(3.0));
    return 1;
}
