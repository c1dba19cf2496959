#include "lito/LitoReportPictures.h"

#include <algorithm>
#include <cmath>

#include "lito/CLitoData.h"

namespace {

// The margin around a report picture, a share of its larger side.
constexpr double kPictureMargin = 0.08;

}  // namespace

LitoReportPictures::LitoReportPictures(CLitoData& data) : m_data(data) {}

bool LitoReportPictures::Draw(LitoPicture picture, const std::string& file) {
    graph2d::Canvas& view = m_view;
    const bool slab = m_data.m_rissBem.Bauteil == 0;
    // Each picture on a cleared canvas.
    view.Clear();
    switch (picture) {
        case LitoPicture::System:
            if (slab)
                m_data.DrawSlabSystem(&view, FALSE);
            else
                m_data.DrawWallSystem(&view, FALSE);
            break;
        case LitoPicture::Loads: m_data.DrawSlabSystem(&view, TRUE); break;
        case LitoPicture::Reinforcement:
            if (slab)
                m_data.DrawSlabReinforcement(&view);
            else
                m_data.DrawWallReinforcement(&view);
            break;
    }
    view.SetViewWindow(0, 0, 0, 0);
    // The drawing's extent holds its lines and points; the values of its
    // dimensions stand beside them at a size of their own. A margin keeps
    // them inside the picture.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    view.GetViewWindow(&x1, &y1, &x2, &y2);
    const double margin = kPictureMargin * std::max(std::fabs(x2 - x1), std::fabs(y2 - y1));
    if (margin > 0 && std::isfinite(margin)) view.SetViewWindow(x1 - margin, y1 - margin, x2 + margin, y2 + margin);
    view.Refresh();
    view.SaveMetafile(file);
    return true;
}

LitoPictureDrawer LitoReportPictures::Drawer() {
    return [this](LitoPicture picture, const std::string& file) { return Draw(picture, file); };
}
