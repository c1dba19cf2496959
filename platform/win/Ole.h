#pragma once
// OLE as the grid's drag and drop starts it: the start-up call of a thread,
// and the vocabulary of drop effects. Data sources, data objects and drop
// targets come with drag and drop itself.
#include "win/windef.h"

using DROPEFFECT = DWORD;
constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;
constexpr DROPEFFECT DROPEFFECT_SCROLL = 0x80000000;

class COleDataSource;
class COleDataObject;

// Starts OLE for the calling thread, as MFC's AfxOleInit; TRUE when it runs
// afterwards (also when it ran before).
WIN_API BOOL AfxOleInit();

namespace win {

// Whether OLE has been started in the calling thread.
WIN_API bool OleStarted();

namespace test {
// The next start-up fails, as on a system with broken OLE libraries.
WIN_API void FailNextOleStart();
// OLE not started, nothing set to fail (the calling thread).
WIN_API void ResetOle();
}  // namespace test

}  // namespace win
