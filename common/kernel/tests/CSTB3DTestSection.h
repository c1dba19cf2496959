#pragma once
// Builders for the section-design tests: design materials of a C30/37 concrete
// and a B500 steel after EC2, and sections given as outlines and bars in cm.
#include <cmath>
#include <vector>

#include "geometry/Angles.h"
#include "kernel/CSTB3D.h"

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

}  // namespace stbtest
