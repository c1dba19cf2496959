#pragma once
// Expectations the test programs of several libraries share: points compared
// coordinate by coordinate within a tolerance, and the texts of a log such as
// the message boxes shown. Templates, so that this folder links no library of
// the system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kostra::testing {

// A point or vector of the geometry classes (members m_x, m_y, m_z) at (x, y, z).
template <class P>
    requires requires(const P& p) { p.m_x + p.m_y + p.m_z; }
void ExpectPoint(const P& p, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(p.m_x, x, tol);
    EXPECT_NEAR(p.m_y, y, tol);
    EXPECT_NEAR(p.m_z, z, tol);
}

template <class P, class Q>
    requires requires(const Q& q) { q.m_x + q.m_y + q.m_z; }
void ExpectPoint(const P& p, const Q& q, double tol = 1e-12) {
    ExpectPoint(p, q.m_x, q.m_y, q.m_z, tol);
}

// The member text of every entry of a log, in order.
template <class Log>
std::vector<std::string> TextsOf(const Log& log) {
    std::vector<std::string> texts;
    for (const auto& entry : log) texts.push_back(entry.text);
    return texts;
}

}  // namespace kostra::testing
