// The drop target's record; registration comes with drag and drop.
#include "grid/CGridDropTarget.h"

IMPLEMENT_DYNAMIC(CGridDropTarget, CObject)

CGridDropTarget::CGridDropTarget() = default;
CGridDropTarget::~CGridDropTarget() = default;
