#pragma once
// The pictures of the watertight-concrete report as the module draws them:
// the system view (with the slab's loads) and the reinforcement, each drawn
// by the data object's drawings on a 2D scene canvas of 640 x 480 pixels with
// no window, cleared first, with a margin around the drawing, and saved as a
// metafile. The report (litocalc/LitoReport.h) inserts
// the file.
#include <string>

#include "graphscene/Canvas2D.h"
#include "litocalc/LitoReport.h"

class CLitoData;

class LitoReportPictures {
public:
    explicit LitoReportPictures(CLitoData& data);
    LitoReportPictures(const LitoReportPictures&) = delete;
    LitoReportPictures& operator=(const LitoReportPictures&) = delete;

    // Draws the picture into the file; true.
    bool Draw(LitoPicture picture, const std::string& file);
    // Draw as the report calls it, for as long as this object lives.
    LitoPictureDrawer Drawer();

private:
    CLitoData& m_data;
    graph2d::SceneCanvas m_view{640, 480};
};
