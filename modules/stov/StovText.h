#pragma once
// The texts of the stairs module in the translation dictionaries ("QVI
// Eingabe", "kostra_i_stov": StovTranslate, which stands with the
// calculation's texts because the sketches there write them too), and the
// host's help-tip routine that its pages hand their tip files to.
#include <string>
#include <string_view>

#include "dialogkit/ShowTip.h"
#include "frame/ModuleText.h"
#include "stovcalc/StovText.h"
