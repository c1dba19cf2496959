#pragma once
// A data object whose sketches go into a 2D and a 3D view of a test window,
// and readers of the views' call logs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CallLog.h"
#include "graph2d/Control.h"
#include "graph3d/Control.h"
#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "rova/CRovaData.h"
#include "win/CWnd.h"

namespace rova_test {

using calllog::Calls;
using calllog::Joined;
using calllog::Named;
using calllog::Numbers;
using calllog::Texts;

class SketchTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::test::Reset();
        ASSERT_TRUE(m_host.CreateWnd(nullptr, 0, CRect(0, 0, 660, 500), "Skizzen", WS_VISIBLE));
        ASSERT_TRUE(m_view2D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &m_host, 1));
        ASSERT_TRUE(m_view3D.Create(nullptr, "", WS_CHILD, CRect(0, 0, 640, 480), &m_host, 2));
        m_data.m_pGraph2D = &m_view2D;
        m_data.m_pGraph3D = &m_view3D;
    }
    void TearDown() override { win::test::Reset(); }

    // The calls of one 2D or 3D sketch of the data object.
    Calls Draw2D() {
        m_view2D.GetControl()->ClearCalls();
        m_data.Draw2D(0);
        return m_view2D.GetControl()->Calls();
    }
    Calls Draw3D() {
        m_view3D.GetControl()->ClearCalls();
        m_data.Draw3D(0);
        return m_view3D.GetControl()->Calls();
    }

    CWnd m_host;
    CQuorvis2D m_view2D;
    CQuorvis3D m_view3D;
    CRovaData m_data;
};

// Places each edge reinforcement on its edge of the outline the last 2D
// sketch left, as the edge-reinforcement dialog does: from outline point k
// to the next, over the edge's length less twice the edge distance
// (circles and rings: the whole chord).
inline void PlaceEdgeBars(CRovaData& d) {
    const std::size_t n = d.rec.ein.m_Punkte.size();
    if (n == 0) return;
    const bool round = d.rec.ein.m_Querschnitt == CRovaData::kKreis || d.rec.ein.m_Querschnitt == CRovaData::kKreisring;
    const std::size_t offset = d.rec.ein.m_Querschnitt == CRovaData::kKreis       ? 1
                               : d.rec.ein.m_Querschnitt == CRovaData::kKreisring ? 2
                                                                                  : 0;
    for (CRovaData::QData::S_Rand& r : d.rec.ein.m_Rand) {
        const std::size_t k = static_cast<std::size_t>(r.kante) % n;
        r.y1 = d.rec.ein.m_Punkte[k].y;
        r.z1 = d.rec.ein.m_Punkte[k].z;
        r.y2 = d.rec.ein.m_Punkte[(k + 1) % n].y;
        r.z2 = d.rec.ein.m_Punkte[(k + 1) % n].z;
        const double length = d.rec.ein.m_Liniendaten.at(k + offset).GetValue();
        r.laenge = round ? length : length - 2 * r.c;
    }
}

}  // namespace rova_test
