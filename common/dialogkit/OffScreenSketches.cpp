/*
 * Owns a hidden popup window with the 2D graph controls and one 3D control as its children,
 * created in the constructor and destroyed before their parent. A failed creation raises no error;
 * it shows as null from View2D or View3D.
 */
#include "dialogkit/OffScreenSketches.h"

COffScreenSketches::COffScreenSketches(int count2D, int width, int height) {
    // The parent has no WS_VISIBLE: neither it nor its children reach a screen.
    const CRect rect(0, 0, width, height);
    // Without the parent m_views2D stays empty, so View2D answers null for every index.
    if (!m_parent.CreateWnd(nullptr, 0, rect, "", WS_POPUP)) return;
    // A control that fails leaves a null in its slot, so later controls keep their index.
    for (int i = 0; i < count2D; ++i) {
        auto view = std::make_unique<CQuorvis2D>();
        if (view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, &m_parent, static_cast<UINT>(100 + i)))
            m_views2D.push_back(std::move(view));
        else
            m_views2D.push_back(nullptr);
    }
    m_view3D.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, &m_parent, 99);
}

COffScreenSketches::~COffScreenSketches() {
    for (auto& view : m_views2D)
        if (view && view->GetSafeHwnd()) view->DestroyWindow();
    if (m_view3D.GetSafeHwnd()) m_view3D.DestroyWindow();
    if (m_parent.GetSafeHwnd()) m_parent.DestroyWindow();
}

CQuorvis2D* COffScreenSketches::View2D(int i) {
    if (i < 0 || i >= static_cast<int>(m_views2D.size())) return nullptr;
    CQuorvis2D* view = m_views2D[static_cast<std::size_t>(i)].get();
    return view && view->GetSafeHwnd() ? view : nullptr;
}

CQuorvis3D* COffScreenSketches::View3D() { return m_view3D.GetSafeHwnd() ? &m_view3D : nullptr; }

void COffScreenSketches::RestoreView3D(const std::vector<float>& stored) {
    CQuorvis3D* view = View3D();
    if (!view || stored.empty()) return;
    const LONG count = view->GetViewParamCount();
    // The call gets a bare pointer without a length: for 12 parameters, 10 stored values are
    // refused.
    if (count > 0 && stored.size() >= static_cast<std::size_t>(count)) view->SetViewParams(stored.data());
}
