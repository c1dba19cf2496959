#pragma once
// Graph controls for the pictures of a report, off the screen: 2D controls
// and one 3D control as children of a hidden parent that is never shown (as
// the off-screen image library makes its 2D control). A report picture is
// drawn into a control nobody else draws into, from the data alone, so that
// a report holds the same pictures with a screen and without one.
#include <memory>
#include <vector>

#include "graphics/CQuorvis2D.h"
#include "graphics/CQuorvis3D.h"
#include "win/CWnd.h"

class COffScreenSketches {
public:
    // count2D 2D controls and one 3D control, each width x height pixels.
    COffScreenSketches(int count2D, int width, int height);
    ~COffScreenSketches();
    COffScreenSketches(const COffScreenSketches&) = delete;
    COffScreenSketches& operator=(const COffScreenSketches&) = delete;

    // The 2D control i and the 3D control; null where one could not be made.
    CQuorvis2D* View2D(int i);
    CQuorvis3D* View3D();
    // The 3D control takes the stored view of the position ("perspektive3d"),
    // as the preview does on reading it; nothing when too few values are stored.
    void RestoreView3D(const std::vector<float>& stored);

private:
    CWnd m_parent;
    std::vector<std::unique_ptr<CQuorvis2D>> m_views2D;
    CQuorvis3D m_view3D;
};
