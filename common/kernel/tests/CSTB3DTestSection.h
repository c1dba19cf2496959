#pragma once
// Builders for the section-design tests: design materials of a C30/37 concrete
// and a B500 steel after EC2, sections given as outlines and bars in cm, and
// the strip of a plate with the materials of a design code.
#include <cmath>
#include <vector>

#include "geometry/Angles.h"
#include "kernel/CSTB3D.h"
#include "kernel/Kennlinien.h"

namespace stbtest {

// EC2 3.1.7 parabola-rectangle law for C30/37: fcd = 0.85 * 30 / 1.5 MN/m²,
// eps_c2 = -2, eps_cu2 = -3.5 per mille, n = 2.
constexpr double kFcd = 0.85 * 30000.0 / 1.5;  // kN/m²
// EC2 3.2.7 B500 with a horizontal top branch: fyd = 500 / 1.15 MN/m²,
// Es = 200000 MN/m², limit strain 25 per mille as the driver uses it.
constexpr double kFyd = 500000.0 / 1.15;  // kN/m²
constexpr double kEpsYd = 500.0 / 1.15 / 200000.0 * 1000.0;
constexpr double kEpsSu = 25.0;

struct Punkt {
    double y, z;  // cm
};

class Querschnitt {
public:
    // concreteTension: tensile peak strain of the concrete (0 = switched off);
    // epsSu: limit strain of the steel (per mille).
    explicit Querschnitt(double concreteTension = 0.0, double n = 2.0, double epsSu = kEpsSu) {
        rec.SetzeMaterial(-1);
        const double beton[7] = {kFcd, -2.0, -3.5, 0.0, concreteTension, n, 33000.0};
        const double stahl[7] = {kFyd, -kEpsYd, epsSu, 0.0, kEpsYd, 1.0, 200000.0};
        rec.SetzeMaterial(1, beton);
        rec.SetzeMaterial(2, stahl);
        rec.SetzeMaterial(-2);
    }

    // Outline (counter-clockwise) or hole (clockwise), material 1.
    Querschnitt& Polygon(const std::vector<Punkt>& p, int typ = -1) {
        std::vector<double> y, z;
        for (const Punkt& q : p) {
            y.push_back(q.y);
            z.push_back(q.z);
        }
        const std::vector<double> flaeche(p.size(), -1e9);
        rec.SetzeGruppe(++gruppen, static_cast<int>(p.size()), 1, typ, y.data(), z.data(), flaeche.data(), -1);
        return *this;
    }

    // One bar of area as_cm2 at (y, z) cm, material 2, design group bemgr.
    Querschnitt& Stab(double y, double z, double as_cm2, int bemgr = 0) {
        const double flaeche = as_cm2 * 1e-4;
        rec.SetzeGruppe(++gruppen, 1, 2, 1, &y, &z, &flaeche, bemgr);
        return *this;
    }

    CSTB3D rec;
    int gruppen = 0;
};

inline std::vector<Punkt> Rechteck(double b, double h, double yc = 0.0, double zc = 0.0) {
    return {{yc - b / 2, zc - h / 2}, {yc + b / 2, zc - h / 2}, {yc + b / 2, zc + h / 2}, {yc - b / 2, zc + h / 2}};
}

// Counter-clockwise in the (y, z) plane means a positive shoelace area.
inline std::vector<Punkt> Kreis(double r, int n, double yc = 0.0, double zc = 0.0) {
    std::vector<Punkt> p;
    for (int i = 0; i < n; ++i) {
        const double w = 2.0 * kPi * i / n;
        p.push_back({yc + r * std::cos(w), zc + r * std::sin(w)});
    }
    return p;
}

inline std::vector<Punkt> Umgekehrt(std::vector<Punkt> p) { return {p.rbegin(), p.rend()}; }

// Design values of a code's concrete and steel as the kernel's material
// tables give them; ok is false when either table refused the numbers.
struct Kennwerte {
    bool ok = false;
    double fck = 0, fcd = 0, epsc2 = 0, epsc2u = 0, ecm = 0, n = 0;
    double fyd = 0, epsyd = 0, epssu = 0, es = 0, fyk = 0;
};

// A 100 x 20 cm strip of a plate, its top edge at z = 0, as group 1 of the
// record, with the concrete and steel of the design code as materials 1 and
// 2; the bars are the caller's.
inline Kennwerte PlattenStreifen(CSTB3D& rec, int norm, int beton, int stahl) {
    Kennwerte w;
    rec.SetzeMaterial(-1);
    w.ok = HoleBetonKennlinie(norm, 0, 0, 0, beton, w.fck, w.fcd, w.epsc2, w.epsc2u, w.ecm, w.n, 1.0, 0) == 0 &&
           HoleStahlKennlinie(norm, stahl, w.fyd, w.epsyd, w.epssu, w.es, w.fyk, 1.0, 0) == 0;
    const double betonKennlinie[7] = {w.fcd, w.epsc2, w.epsc2u, 0, 0, w.n, w.ecm};
    const double stahlKennlinie[7] = {w.fyd, w.epsyd, w.epssu, 0, -w.epsyd, 1, w.es};
    rec.SetzeMaterial(1, betonKennlinie);
    rec.SetzeMaterial(2, stahlKennlinie);
    rec.SetzeMaterial(-2);
    const double y[4] = {-50, -50, 50, 50}, z[4] = {0, -20, -20, 0}, poly[4] = {-1e9};
    rec.SetzeGruppe(1, 4, 1, -1, y, z, poly, -1);
    return w;
}

}  // namespace stbtest
