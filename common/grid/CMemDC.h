#pragma once
// An off-screen context for one paint: the grid draws into a bitmap the
// size of the area to paint, and the bitmap reaches the screen in one copy
// when the context goes. On a printer the target context is drawn on directly.
#include "draw/CDC.h"

class CMemDC : public CDC {
public:
    // The target's clip box is the area drawn; drawing keeps the target's
    // logical coordinates.
    explicit CMemDC(CDC* target);
    // Copies the bitmap into the target (SRCCOPY), or lets go of a printer target.
    ~CMemDC() override;
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

private:
    CBitmap m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
    CDC* m_target = nullptr;
    CRect m_rect;
    BOOL m_memory = FALSE;  // FALSE: the target (a printer) is drawn on directly
};
