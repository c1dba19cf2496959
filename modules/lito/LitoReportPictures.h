#pragma once
// The pictures of the watertight-concrete report as the module draws them:
// the system view (with the slab's loads) and the reinforcement, each drawn
// by the data object's drawings into an off-screen 2D control (640 x 480,
// hidden), into the cleared control with a margin around the drawing, and
// saved as a metafile. The report (litocalc/LitoReport.h) inserts
// the file.
#include <string>

#include "graphics/CQuorvis2D.h"
#include "litocalc/LitoReport.h"

class CLitoData;

class LitoReportPictures {
public:
    // The control is made at once and lives as long as this object.
    explicit LitoReportPictures(CLitoData& data);
    ~LitoReportPictures();
    LitoReportPictures(const LitoReportPictures&) = delete;
    LitoReportPictures& operator=(const LitoReportPictures&) = delete;

    // Draws the picture into the file; false when there is no control to draw in.
    bool Draw(LitoPicture picture, const std::string& file);
    // Draw as the report calls it, for as long as this object lives.
    LitoPictureDrawer Drawer();

private:
    CLitoData& m_data;
    int m_handle;
    CQuorvis2D m_view;
    bool m_attached = false;
};
