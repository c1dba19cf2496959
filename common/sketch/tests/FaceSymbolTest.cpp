// The face symbol at (10, 20) of size 10, read from the calls the 2D and 3D
// controls logged. Worked by hand from its layout: ears 3.4 left and right
// and 3.4 up, 4.5 across; the face 10; the mouth 1 down, 6; its cover 0.7
// up, 7; the eyes 2.4 left and right and 2 up, 2 across. In 3D the discs
// reach from 0.03, 0, -0.03, -0.06, -0.09 in front of the centre to 3.37,
// 3.4, 3.43, 3.46, 3.49 behind it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CallLogCheck.h"
#include "sketch/CDrawStyle.h"
#include "sketch/Primitives.h"
#include "sketch/sketches/FaceSymbol.h"

using namespace sketchtest;

namespace {

struct Disc {
    double x, y, r;
    int colour;
};

const std::vector<Disc> kFace{{6.6, 23.4, 2.25, 0x000000}, {13.4, 23.4, 2.25, 0x000000}, {10, 20, 5, 0x3CA0FC},
                              {10, 19, 3, 0x4040C0},       {10, 20.7, 3.5, 0x3CA0FC},    {7.6, 22, 1, 0xC04040},
                              {12.4, 22, 1, 0xC04040}};

std::string Pen(int colour, int fillStyle) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "SetPen(0x%06X, 0, %d, 1)", colour, fillStyle);
    return buf;
}

}  // namespace

TEST(DrawFaceSymbol2D, SevenCirclesInFivePens) {
    struct Case {
        const char* what;
        bool clear, refresh;
    };
    const Case cases[] = {{"cleared and refreshed", true, true}, {"neither", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        DrawFaceSymbol2D(&v.view2D, 10, 20, 10, c.clear, c.refresh);
        const Calls& calls = v.Calls2D();
        // Each circle filled, then outlined in the same colour: the pen before
        // each of its two arcs says which pass it is.
        std::size_t disc = 0, pass = 0;
        for (std::size_t i = 1; i < calls.size(); ++i) {
            if (calls[i].rfind("DrawArc(", 0) != 0) continue;
            ASSERT_LT(disc, kFace.size());
            const Disc& d = kFace[disc];
            char arc[128];
            std::snprintf(arc, sizeof arc, "DrawArc(%g, %g, %g, %g, %g, %g)", d.x, d.y, d.x + d.r, d.y, d.x + d.r, d.y);
            EXPECT_TRUE(SameCall(calls[i], arc));
            EXPECT_EQ(calls[i - 1], Pen(d.colour, pass == 0 ? 0 : 3)) << "disc " << disc;
            if (++pass == 2) pass = 0, ++disc;
        }
        EXPECT_EQ(disc, kFace.size());
        // The five group pens, solid, each sent once before the group's first
        // circle sends it again for its filled pass.
        Calls groupPens;
        for (std::size_t i = 0; i + 2 < calls.size(); ++i)
            if (calls[i].rfind("SetPen(", 0) == 0 && calls[i + 1] == calls[i] &&
                calls[i + 2].rfind("DrawArc(", 0) == 0 && (i == 0 || calls[i - 1] != calls[i]))
                groupPens.push_back(calls[i]);
        EXPECT_EQ(groupPens,
                  (Calls{Pen(0x000000, 0), Pen(0x3CA0FC, 0), Pen(0x4040C0, 0), Pen(0x3CA0FC, 0), Pen(0xC04040, 0)}));
        EXPECT_EQ(Count(calls, "Clear"), c.clear ? 1 : 0);
        if (c.clear) EXPECT_EQ(calls.front(), "Clear()");
        if (c.refresh) {
            ASSERT_GE(calls.size(), 2u);
            EXPECT_EQ(calls[calls.size() - 2], "Refresh()");
            EXPECT_EQ(calls.back(), "SetViewWindow(0, 0, 0, 0)");
        } else {
            EXPECT_EQ(Count(calls, "Refresh"), 0);
            EXPECT_EQ(Count(calls, "SetViewWindow"), 0);
        }
    }
}

TEST(CDrawStyleFaceSymbol3D, DiscsAlongZ) {
    struct Case {
        const char* what;
        double z;
        bool detail;
        Calls extrusions;
        int points;
    };
    const Case cases[] = {
        {"at z = 0",
         0,
         true,
         {"ExtrudeProfile([6.6 23.4 0.03], [6.6 23.4 3.37], 1, 1, 0)",
          "ExtrudeProfile([13.4 23.4 0.03], [13.4 23.4 3.37], 2, 2, 0)",
          "ExtrudeProfile([10 20 0], [10 20 3.4], 3, 3, 0)", "ExtrudeProfile([10 19 -0.03], [10 19 3.43], 4, 4, 0)",
          "ExtrudeProfile([10 20.7 -0.06], [10 20.7 3.46], 5, 5, 0)",
          "ExtrudeProfile([7.6 22 -0.09], [7.6 22 3.49], 6, 6, 0)",
          "ExtrudeProfile([12.4 22 -0.09], [12.4 22 3.49], 7, 7, 0)"},
         28},
        // The back levels are measured from the centre's z, as every other coordinate.
        {"at z = 5, low detail",
         5,
         false,
         {"ExtrudeProfile([6.6 23.4 5.03], [6.6 23.4 8.37], -1, -1, 0)",
          "ExtrudeProfile([13.4 23.4 5.03], [13.4 23.4 8.37], -2, -2, 0)",
          "ExtrudeProfile([10 20 5], [10 20 8.4], -3, -3, 0)", "ExtrudeProfile([10 19 4.97], [10 19 8.43], -4, -4, 0)",
          "ExtrudeProfile([10 20.7 4.94], [10 20.7 8.46], -5, -5, 0)",
          "ExtrudeProfile([7.6 22 4.91], [7.6 22 8.49], -6, -6, 0)",
          "ExtrudeProfile([12.4 22 4.91], [12.4 22 8.49], -7, -7, 0)"},
         14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Views v;
        CDrawStyle style;
        style.current.profileDetail = c.detail;
        style.DrawFaceSymbol3D(&v.view3D, MakeXYZ(10, 20, c.z), 10, false, false);
        const Calls& calls = v.Calls3D();
        EXPECT_TRUE(SameCalls(Named(calls, "ExtrudeProfile"), c.extrusions));
        const Calls profiles = Named(calls, "DefineProfile");
        ASSERT_EQ(profiles.size(), kFace.size());
        for (std::size_t i = 0; i < profiles.size(); ++i) {
            const Call p = ParseCall(profiles[i]);
            EXPECT_EQ(p.numbers[0], c.points);
            EXPECT_TRUE(Near(p.numbers[1], kFace[i].r)) << profiles[i];  // the first point on the x axis
        }
        // Five colours without fill, the eye colour left in the style.
        EXPECT_TRUE(SameCalls(Named(calls, "SetColor"),
                              {"SetColor(0x000000, 1, \"Arial\", 16, 1)", "SetColor(0x3CA0FC, 1, \"Arial\", 16, 1)",
                               "SetColor(0x4040C0, 1, \"Arial\", 16, 1)", "SetColor(0x3CA0FC, 1, \"Arial\", 16, 1)",
                               "SetColor(0xC04040, 1, \"Arial\", 16, 1)"}));
        EXPECT_EQ(style.current.colour, 0xC04040);
        EXPECT_EQ(style.current.fillColour, 0);
        EXPECT_EQ(Count(calls, "Clear"), 0);
        EXPECT_EQ(Count(calls, "Refresh"), 0);
    }
}

// Cleared, the 3D control gets the program-wide background before the first colour.
TEST(CDrawStyleFaceSymbol3D, ClearSendsTheBackground) {
    const int kept = Graph3DBackgroundColour();
    for (int background : {0xFFFFFF, 0xC0C0C0}) {
        SCOPED_TRACE(background);
        SetGraph3DBackgroundColour(background);
        Views v;
        CDrawStyle style;
        style.DrawFaceSymbol3D(&v.view3D, MakeXYZ(10, 20, 0), 10, true, true);
        const Calls& calls = v.Calls3D();
        ASSERT_GE(calls.size(), 3u);
        char expected[64];
        std::snprintf(expected, sizeof expected, "SetBackground(0x%06X)", background);
        EXPECT_EQ(calls[0], "Clear(0, 1, 1)");
        EXPECT_EQ(calls[1], expected);
        EXPECT_EQ(calls[2], "SetColor(0x000000, 1, \"Arial\", 16, 1)");
        EXPECT_EQ(calls.back(), "Refresh()");
    }
    SetGraph3DBackgroundColour(kept);
}

TEST(FaceSymbol, DrawsNothingWithoutAControl) {
    DrawFaceSymbol2D(nullptr, 0, 0, 1, true, true);
    CDrawStyle style;
    style.DrawFaceSymbol3D(nullptr, MakeXYZ(0, 0, 0), 1, true, true);
    EXPECT_EQ(style.current.colour, 0);
}
