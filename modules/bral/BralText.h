#pragma once
// The texts of the corbel module in the translation dictionaries
// (BralTranslate, kept beside the sketches in the calculation library), and
// the host's help-tip routine that its pages hand their tip files to.
#include "bralcalc/BralTranslate.h"
#include "dialogkit/ShowTip.h"
#include "frame/ModuleText.h"
