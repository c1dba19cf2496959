#pragma once
// What the corbel data object and main dialog ask of the preview window:
// which tab it shows, so that a sketch refresh draws only what can be seen,
// a tab selected as the main dialog asks for it, the tab it returns to from
// its result tab, and the stored 3D view restored: the kit's preview
// interface, nothing beyond it. The preview implements it; the data object
// holds it without owning it.
#include "dialogkit/DialogLinks.h"

class BralPreviewWindow : public ModulePreviewDialog {};
