#pragma once
// A strip of 1 m width as a single-span beam with elastically fixed ends:
// loads in kN/m over parts of the span and line loads across the strip
// (kN per metre of width) at a point; moments kNm/m (sagging positive),
// shear forces and reactions kN/m. Bending stiffness constant.
//
// Degree of fixity eta (0 pinned, 1 fixed) of an end: a rotational spring
// c = eta / (1 - eta) * 2 EI / l. With equal eta at both ends the end moment is
// eta times the moment of full fixity (q l²/12 under a uniform load, so
// 50 % gives q l²/24); one end fixed and the other pinned gives q l²/8.
#include <vector>

namespace stovcalc {

struct BeamLoad {
    double x0 = 0.0, x1 = 0.0;  // m from the start; x1 == x0: a line load across the strip at x0
    double value = 0.0;         // kN/m over [x0, x1]; kN/m (per metre of width) at a point
};

class Beam {
public:
    Beam(double span_m, double fixityStart, double fixityEnd);

    // Loads outside the span are cut to it.
    void Add(double x0, double x1, double value);
    void AddPoint(double x, double value);
    // A beam with every load of this one times f plus every load of other
    // times g (same span and fixities).
    Beam Combined(double f, const Beam& other, double g) const;

    double Span() const { return m_l; }
    const std::vector<BeamLoad>& Loads() const { return m_loads; }

    // Rotations of the simply supported beam at both ends, times EI.
    void SimpleEndRotations(double& start, double& end) const;
    // Hogging end moments as negative numbers.
    double MomentStart() const { return -m_xStart; }
    double MomentEnd() const { return -m_xEnd; }
    double ReactionStart() const;
    double ReactionEnd() const;
    double Moment(double x) const;
    // Shear force just right of x (just left of the end at x = l).
    double Shear(double x) const;
    // Largest moment over the span and where it occurs (the start when every
    // moment is negative).
    double MaxMoment(double& at) const;
    double TotalLoad() const;

private:
    void solve();
    double simpleMoment(double x) const;
    double simpleReactionStart() const;

    double m_l;
    double m_etaStart, m_etaEnd;
    std::vector<BeamLoad> m_loads;
    double m_xStart = 0.0, m_xEnd = 0.0;  // hogging end moments (magnitudes)
};

}  // namespace stovcalc
