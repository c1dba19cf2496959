/*
 * Creates the canvases once at a common size and lends them out as plain pointers; the object
 * keeps ownership, so the pointers must not outlive it.
 */
#include "sketch/OffScreenSketches.h"

COffScreenSketches::COffScreenSketches(int count2D, int width, int height) : m_view3D(width, height) {
    for (int i = 0; i < count2D; ++i) m_views2D.push_back(std::make_unique<graph2d::SceneCanvas>(width, height));
}

graph2d::SceneCanvas* COffScreenSketches::View2D(int i) {
    if (i < 0 || i >= static_cast<int>(m_views2D.size())) return nullptr;
    return m_views2D[static_cast<std::size_t>(i)].get();
}

graph3d::SceneCanvas* COffScreenSketches::View3D() { return &m_view3D; }

void COffScreenSketches::RestoreView3D(const std::vector<float>& stored) {
    if (stored.empty()) return;
    const LONG count = m_view3D.GetViewParamCount();
    // SetViewParams receives a pointer without a length, so the stored values must number at least
    // count.
    if (count > 0 && stored.size() >= static_cast<std::size_t>(count)) m_view3D.SetViewParams(stored.data());
}
