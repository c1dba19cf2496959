/*
 * Holds points in three arrays that share one index and snaps an entered position by a linear
 * search over them: a stored point near enough wins, then the grid, then the position itself.
 * Points, grid and radius stay in force between calls until they are set again or Reset drops
 * them.
 */
#include "helpers/CPointMatchDB.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "lingora/lingora.h"
#include "system/UserDialogue.h"

namespace {

// To the nearest multiple of g, halves away from zero.
double SnapToGrid(double v, double g) {
    const double q = v / g;
    // trunc cuts toward zero, so the half goes in with the sign of q: v = -0.375 and g = 0.25 give
    // q = -1.5, then -2, then -0.5.
    return std::trunc(v < 0.0 ? q - 0.5 : q + 0.5) * g;
}

}  // namespace

void CPointMatchDB::Reset() {
    std::vector<double>().swap(m_x);
    std::vector<double>().swap(m_y);
    std::vector<int>().swap(m_ids);
    m_gridX = 0.0;
    m_gridY = 0.0;
    m_catchRadius = 0.1;
}

void CPointMatchDB::AddPoint(double x, double y, int id) {
    m_x.push_back(x);
    m_y.push_back(y);
    m_ids.push_back(id);
}

void CPointMatchDB::SetGrid(double spacing) {
    m_gridX = spacing;
    m_gridY = spacing;
}

void CPointMatchDB::SetGrid(double, double) {
    ScreenDialogue().Tell(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "PointMatchDB",
                                            "SetGrid(x,y) in Vorbereitung!! Bitte SetGrid(x) benutzen"));
}

void CPointMatchDB::SetCatchRadius(double radius) { m_catchRadius = radius; }

int CPointMatchDB::Match(double x, double y, double& xOut, double& yOut) const {
    // Starting at the radius with a strict comparison shuts out a point exactly on it; of equally
    // near points the first added wins.
    double best = m_catchRadius;
    std::size_t found = m_x.size();
    for (std::size_t i = 0; i < m_x.size(); ++i) {
        const double d = std::sqrt((y - m_y[i]) * (y - m_y[i]) + (x - m_x[i]) * (x - m_x[i]));
        if (d < best) {
            best = d;
            found = i;
        }
    }
    const bool hasPoint = found < m_x.size();
    // With grid 0.05 and radius 0.1, a nearest point 0.08 away is passed over for the grid.
    if (hasPoint && (m_gridX == 0.0 || best <= m_gridX)) {
        xOut = m_x[found];
        yOut = m_y[found];
        return m_ids[found];
    }
    if (m_gridX == 0.0) {
        xOut = x;
        yOut = y;
        return 0;
    }
    xOut = SnapToGrid(x, m_gridX);
    yOut = SnapToGrid(y, m_gridX);
    return 1;
}

void SortStringVector(std::vector<std::string>& strings, BOOL ascending) {
    if (ascending)
        std::sort(strings.begin(), strings.end());
    else
        std::sort(strings.begin(), strings.end(), std::greater<>());
}
