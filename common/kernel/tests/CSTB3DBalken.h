#pragma once
// Builder of the crack and shear tests: a rectangular section placed as the
// design driver places it (bottom edge at z = 0, top edge at z = -h), one bar
// near each edge, and a strain plane given by its edge strains.
#include <algorithm>

#include "CSTB3DTestSection.h"
#include "kernel/CSTB3D.h"

namespace stbtest {

class Balken {
public:
    // b, h and the axis distances au, ao in cm; bar areas in cm².
    // zugdehnung: tensile peak strain of the concrete (0 = no concrete tension).
    Balken(double b, double h, double asu, double au, double aso, double ao, double zugdehnung = 0.0, double n = 2.0)
        : q(zugdehnung, n), m_b(b), m_h(h) {
        q.Polygon(Rechteck(b, h, 0.0, -h / 2.0));
        q.Stab(0.0, -au, asu);
        q.Stab(0.0, -(h - ao), aso);
        rec().m_au = au;
        rec().m_ao = ao;
    }

    CSTB3D& rec() { return q.rec; }

    // Strains (per mille) at the top and the bottom edge; the stresses of all
    // points and the neutral axis follow as after a strain-state run.
    Balken& Dehnung(double oben, double unten) {
        CSTB3D& r = rec();
        r.m_ky = 0.0;
        r.m_kz = (unten - oben) / (m_h / 100.0);
        r.m_eps0 = unten;
        r.m_eps1b = std::min(oben, unten);
        r.m_eps2b = std::max(oben, unten);
        r.Spannungen(r.m_eps0, r.m_eps2b);
        r.Nullinie(r.m_b0, r.m_azug);
        return *this;
    }

    Querschnitt q;
    double m_b, m_h;
};

}  // namespace stbtest
