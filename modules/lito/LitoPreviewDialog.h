#pragma once
// What the watertight-concrete data object and pages ask of the preview:
// the kit's preview interface and the two controls the system sketches are
// drawn into. The preview implements it; the data object holds it without
// owning it.
#include "dialogkit/DialogLinks.h"

class CQuorvis2D;
class CQuorvis3D;

class LitoPreviewDialog : public ModulePreviewDialog {
public:
    // The control of the sketch in plan and of the 3D sketch; null while it has no window.
    virtual CQuorvis2D* Sketch2D() = 0;
    virtual CQuorvis3D* Sketch3D() = 0;
};
