/*
 * Stores two points as given, eps included, and computes points between them on request, so the
 * setters have nothing to refresh.
 */
#include "helpers/XYZChain.h"

XYZChain::XYZChain() : m_pkt(MakeXYZ(0.0, 0.0, 0.0)), m_post(MakeXYZ(1.0, 1.0, 1.0)) {}
XYZChain::XYZChain(XYZ pkt, XYZ post) : m_pkt(pkt), m_post(post) {}

void XYZChain::Set(XYZ pkt, XYZ post) {
    m_pkt = pkt;
    m_post = post;
}
void XYZChain::SetPkt(XYZ pkt) { m_pkt = pkt; }
void XYZChain::SetPkt(XYZ pkt, XYZ) { m_pkt = pkt; }
void XYZChain::SetPost(XYZ post) { m_post = post; }

XYZ XYZChain::PointAtPercent(double p) const {
    // With the default points, p = 25 gives f = 0.25 and the point (0.25, 0.25, 0.25).
    const double f = p / 100.0;
    return MakeXYZ(m_pkt.x + (m_post.x - m_pkt.x) * f, m_pkt.y + (m_post.y - m_pkt.y) * f,
                   m_pkt.z + (m_post.z - m_pkt.z) * f);
}
