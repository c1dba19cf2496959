#pragma once
// An ordered pair of space points (pkt, then post), asked for points at a
// percentage of the way between them.
#include <vector>

#include "helpers/XYRecords.h"

class XYZChain {
public:
    // From (0, 0, 0) to (1, 1, 1).
    XYZChain();
    XYZChain(XYZ pkt, XYZ post);

    void Set(XYZ pkt, XYZ post);
    void SetPkt(XYZ pkt);
    // Only the first point is taken; the second point has no effect.
    void SetPkt(XYZ pkt, XYZ unused);
    void SetPost(XYZ post);
    XYZ GetPkt() const { return m_pkt; }
    XYZ GetPost() const { return m_post; }

    // pkt + (post - pkt) * p / 100 per coordinate, eps 1e-4; p outside 0 to
    // 100 extrapolates.
    XYZ PointAtPercent(double p) const;

private:
    XYZ m_pkt;
    XYZ m_post;
};

using XYZChainVector = std::vector<XYZChain>;
