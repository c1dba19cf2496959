/*
 * Fallback answers for an area without a shape of its own: not empty, yet with no boundary, no
 * crossings and no points inside, and centred on the plane's origin until a derived class
 * overrides them.
 */
#include "geometry/CGVFlaeche.h"

CGVFlaeche::CGVFlaeche() { m_nType = TypeCode; }

CGVFlaeche::CGVFlaeche(const CGVFlaeche& a) : CGVEbene(a) { m_nType = TypeCode; }

CGVFlaeche& CGVFlaeche::operator=(const CGVFlaeche& a) {
    CGVEbene::operator=(a);
    return *this;
}

CGVFlaeche::~CGVFlaeche() = default;

BOOL CGVFlaeche::IsEmpty() const { return FALSE; }

BOOL CGVFlaeche::IsOnBoundary(const CGVPunkt&, double*, BOOL) const { return FALSE; }

int CGVFlaeche::IntersectLine(const CGVGerade&, std::vector<CGVPunkt>&) const { return 0; }

BOOL CGVFlaeche::Contains(const CGVPunkt&) const { return FALSE; }

CGVPunkt CGVFlaeche::GetCentre() const { return CGVPunkt(m_Origin); }
