#pragma once
// The library's application object: made once when the library is loaded,
// it readies the rich-edit control the pages and the preview show text in,
// and pre-translates the messages of the library's own windows for the host.
#include "win/CWnd.h"

class CDlgRovaApp {
public:
    // Registers the rich-edit control; when that fails, says so (a warning,
    // not translated) and the library goes on loading.
    CDlgRovaApp();

    // Offers a message to the library's windows, from the window it is for
    // up through its parents to the library's main dialog or preview, as
    // the message loop of the library would; TRUE when one of them handled
    // it. A message for a window outside the library is left alone (FALSE).
    BOOL PreTranslateMessage(MSG* msg);
};
