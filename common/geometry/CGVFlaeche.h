#pragma once
// A bounded area in a plane: what every kind of area answers (empty,
// boundary, crossings with a line, containment, centre). Polygon areas and
// circular arcs are the kinds.
#include "geometry/CGVEbene.h"

class CGVFlaeche : public CGVEbene {
public:
    static constexpr int TypeCode = 8;

    CGVFlaeche();
    CGVFlaeche(const CGVFlaeche& a);
    CGVFlaeche& operator=(const CGVFlaeche& a);
    ~CGVFlaeche() override;

    virtual BOOL IsEmpty() const;
    // param receives the position of p along the boundary when given.
    virtual BOOL IsOnBoundary(const CGVPunkt& p, double* param = nullptr, BOOL limitToArc = FALSE) const;
    // Replaces pts with the points where g crosses the boundary; returns
    // their number.
    virtual int IntersectLine(const CGVGerade& g, std::vector<CGVPunkt>& pts) const;
    virtual BOOL Contains(const CGVPunkt& p) const;
    virtual CGVPunkt GetCentre() const;

    using CGVEbene::IntersectLine;
};
