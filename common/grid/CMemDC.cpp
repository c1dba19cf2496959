// The off-screen context of a paint.
#include "grid/CMemDC.h"

// Depending on the target, the constructor prepares a bitmap of the clip box's size or borrows the
// printer's handle, and the destructor undoes the same choice by m_memory.
CMemDC::CMemDC(CDC* target) : m_target(target) {
    if (!target) return;
    m_bPrinting = target->IsPrinting();
    target->GetClipBox(&m_rect);
    if (m_bPrinting) {
        Attach(target->GetSafeHdc());
        return;
    }
    m_memory = TRUE;
    CreateCompatibleDC(target);
    if (m_rect.Width() > 0 && m_rect.Height() > 0 &&
        m_bitmap.CreateCompatibleBitmap(target, m_rect.Width(), m_rect.Height()))
        m_oldBitmap = SelectObject(&m_bitmap);
    // Clip corner (100, 50) now maps to bitmap pixel (0, 0), so callers draw with unchanged
    // coordinates.
    SetWindowOrg(m_rect.left, m_rect.top);
    FillSolidRect(&m_rect, target->GetBkColor());
}

CMemDC::~CMemDC() {
    if (!m_target) return;
    if (!m_memory) {
        // The handle belongs to the target and must not be deleted with this object.
        Detach();
        return;
    }
    if (m_bitmap.GetSafeHandle())
        m_target->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                         SRCCOPY);
    if (m_oldBitmap) SelectObject(m_oldBitmap);
    DeleteDC();  // before the bitmap member goes
}
