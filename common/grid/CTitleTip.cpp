// The title tip's record; its window comes with the grid's mouse handling.
#include "grid/CTitleTip.h"

IMPLEMENT_DYNAMIC(CTitleTip, CWnd)

CTitleTip::CTitleTip() : m_doubleClickTime(::GetDoubleClickTime()) {}

CTitleTip::~CTitleTip() = default;
