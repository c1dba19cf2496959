#pragma once
// A rectangular plate a × b, simply supported along x = 0, x = a and y = 0,
// with the edge y = b free (or, for comparison with the tables of plates
// supported on all four edges, simply supported), under a uniform load and
// line loads along the free edge. Solved by Lévy's single series (Timoshenko
// and Woinowsky-Krieger, Theory of Plates and Shells, §§ 30, 45):
//   w = Σ_m f_m(y) sin(α_m x), α_m = m π / a, D ∇⁴w = p,
// each f_m the particular part p_m / (D α_m⁴) plus four decaying exponentials
// fitted to the edge conditions: w = 0 and M_y = 0 at y = 0; at the free edge
// M_y = 0 and the Kirchhoff shear V_y equal to the edge load.
// Units: lengths m, loads kN/m² and kN/m, moments kNm/m, forces kN/m;
// deflections are given times D. Moments sagging positive.
#include <vector>

namespace stovcalc {

class Plate {
public:
    enum class FarEdge { Free, SimplySupported };

    struct Values {
        double w = 0.0;    // deflection times D (kNm)
        double mx = 0.0, my = 0.0;
        double mxy = 0.0;  // twisting moment (magnitude is what the corners need)
        double qx = 0.0, qy = 0.0;  // transverse shear forces
        double vx = 0.0, vy = 0.0;  // Kirchhoff edge forces (support reaction at x = 0 and y = 0)
    };

    Plate(double a_m, double b_m, double nu, FarEdge farEdge = FarEdge::Free, int harmonics = 250);

    void AddUniform(double p);
    // A line load r (kN/m) along the free edge from x0 to x1.
    void AddEdgeLoad(double x0, double x1, double r);

    Values At(double x, double y) const;
    double A() const { return m_a; }
    double B() const { return m_b; }

private:
    struct Harmonic {
        double alpha = 0.0;
        double load = 0.0;  // particular part p_m / α⁴
        double c[4] = {};   // coefficients of e^{-αy}, αy e^{-αy}, e^{-α(b-y)}, α(b-y) e^{-α(b-y)}
    };
    void solve();

    double m_a, m_b, m_nu;
    FarEdge m_far;
    std::vector<double> m_pm;  // sine coefficients of the area load
    std::vector<double> m_rm;  // sine coefficients of the edge load
    std::vector<Harmonic> m_h;
};

}  // namespace stovcalc
