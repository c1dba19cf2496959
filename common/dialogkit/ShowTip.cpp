/*
 * Holds the library's one pointer to the host's tip routine and calls through it only once it is
 * set.
 */
#include "dialogkit/ShowTip.h"

TYPE_SHOWRTFTIP g_showRtfTip = nullptr;

void ShowRtfTip(const char* file) {
    if (g_showRtfTip) g_showRtfTip(file);
}
