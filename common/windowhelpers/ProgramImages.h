#pragma once
// The program image list as the windows draw it: one 16x16 picture for every
// entry of the program database's image list (CProgDB::GetImageList), in its
// order, so that CProgDB::GetIconIndex gives the index into both. The
// program's icon resources are not shipped: each picture is a small
// pictogram drawn here (a folder for 519, a sheet with a tick for 520, a
// sheet with a red cross for 522 and with a grey question mark for 523, a
// stack of sheets for 104, a coloured tile marked with its place for the
// others).
#include "win/CImageList.h"

// Built on first use from g_ProgDB, then the same list.
CImageList& GetProgramImages();
