#pragma once
// Canvases for the pictures of a report, off the screen: 2D scene canvases
// and one 3D scene canvas of a set size, with no window behind them. A report
// picture is drawn into a canvas nobody else draws into, from the data alone,
// and rendered from its scene, so that a report holds the same pictures with
// a screen and without one.
#include <memory>
#include <vector>

#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"

class COffScreenSketches {
public:
    // count2D 2D canvases and one 3D canvas, each width x height pixels.
    COffScreenSketches(int count2D, int width, int height);
    COffScreenSketches(const COffScreenSketches&) = delete;
    COffScreenSketches& operator=(const COffScreenSketches&) = delete;

    // The 2D canvas i (null past the last one) and the 3D canvas.
    graph2d::SceneCanvas* View2D(int i);
    graph3d::SceneCanvas* View3D();
    // The 3D canvas takes the stored view of the position ("perspektive3d"),
    // as the preview does on reading it; nothing when too few values are stored.
    void RestoreView3D(const std::vector<float>& stored);

private:
    std::vector<std::unique_ptr<graph2d::SceneCanvas>> m_views2D;
    graph3d::SceneCanvas m_view3D;
};
