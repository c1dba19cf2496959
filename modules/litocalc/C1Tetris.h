#pragma once
// Stacking of the load blocks of a sketch: every block occupies an interval
// along a reference line and is put on the lowest level at which its band
// overlaps no band placed before on that level, like stacking pieces. Bands
// are compared as pixel regions on a grid of 0.01 drawing units, so bands
// that only touch do not overlap.
#include <vector>

#include "draw/CGdiObject.h"

// The corners of the band that lies parallel to the segment (x1, y1)-(x2, y2)
// at the distance offset, width1 deep at the first point and width2 deep at
// the second, on the side +1 or -1. Only style 1 is known: returns 1, or 0
// with the outputs unchanged for any other style.
int ComputeBandCorners(int x1, int y1, int x2, int y2, int style, int side, int offset, int width1, int width2,
                       POINT& out0, POINT& out1, POINT& out2, POINT& out3);

class C1Tetris {
public:
    // One band: a quadrilateral whose corners follow one another round it.
    class C1Rect {
    public:
        C1Rect() = default;
        // Corners in placement units (drawing units times 10000); each is
        // stored times 0.01, truncated toward zero, and the region is built.
        C1Rect(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3);
        // A copy takes the corners and the scale; it builds its own region
        // when it is first compared.
        C1Rect(const C1Rect& other);
        C1Rect& operator=(const C1Rect& other);

        // 1 when the two bands share area, else 0. A band with two equal
        // corners never overlaps; two bands with the same corners always do.
        int Overlaps(const C1Rect& other) const;

        POINT m_corners[4];
        double m_scale = 0.01;

    private:
        bool IsDegenerate() const;
        bool SameCornersAs(const C1Rect& other) const;
        void BuildRegion() const;

        mutable CRgn m_region;  // empty until built
    };

    C1Tetris();
    ~C1Tetris();
    C1Tetris(const C1Tetris&) = delete;
    C1Tetris& operator=(const C1Tetris&) = delete;

    // Places the interval from min(a, b) - width/2 to max(a, b) + width/2 on
    // the horizontal line from (x1, 0) to (x2, 0) with the level spacing step;
    // returns the block's distance from the line (drawing units): 0 on the
    // first level, step on the second and so on.
    double PlaceInterval(double x1, double x2, double a, double b, double step, double width);
    // The general placement: the interval [lo, hi] (distances along the line
    // of the given length from its left point), side +1 or -1, the offset of
    // the first level start (placement units).
    double PlaceLabel(int style, double x1, double y1, double x2, double y2, double length, double lo, double hi,
                      double step, int side, double start);

    std::vector<C1Rect> m_bands;  // placed bands in placing order; starts with 150 elements
    std::vector<int> m_levels;    // level of each placed band
    int m_count = 0;              // bands placed

    static constexpr int kInitialSize = 150;
    static constexpr int kGrowth = 100;
};
