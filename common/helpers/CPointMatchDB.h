#pragma once
// Snapping of a point entered in a 2D editor (model coordinates, metres) to
// the nearest stored point within a catch radius, or else to a square grid.
#include <string>
#include <vector>

#include "winsys/windef.h"

class CPointMatchDB {
public:
    // No points, no grid, catch radius 0.1 (as after Reset).
    CPointMatchDB() = default;
    virtual ~CPointMatchDB() = default;

    // No points, no grid, catch radius 0.1.
    void Reset();
    void AddPoint(double x, double y, int id);
    // Square grid of this spacing; 0 switches the grid off.
    void SetGrid(double spacing);
    // Separate spacings are not supported yet: changes nothing, tells the user.
    void SetGrid(double spacingX, double spacingY);
    void SetCatchRadius(double radius);

    // The nearest stored point strictly inside the catch radius gives its
    // coordinates and returns its id (with a grid only when it lies no farther
    // than one grid spacing); otherwise the grid point (halves away from
    // zero) and 1; without grid and point the input and 0. An id of 0 or 1
    // therefore reads like no snap or a grid snap.
    int Match(double x, double y, double& xOut, double& yOut) const;

private:
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<int> m_ids;
    double m_gridX = 0.0;
    double m_gridY = 0.0;  // kept with x; the snap uses the x spacing for both
    double m_catchRadius = 0.1;
};

// Sorts in place by byte order (case-sensitive): ascending when the flag is
// set, descending when it is 0. Equal strings may change places.
void SortStringVector(std::vector<std::string>& strings, BOOL ascending);
