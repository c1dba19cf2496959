#pragma once
// kostra edit: the checks before a position opens on the screen, and the
// frame it opens in.
#include <memory>
#include <string>

namespace host {

class CEditFrame;

// Checks the position (a file of a known program whose module is there),
// the screen (KOSTRA_DISPLAY=gtk and an X display), converts an older
// position for its module, opens it (for reading only where it cannot be
// saved) and shows the frame. kDone with the frame; kFailed after the line
// naming the cause, nothing written.
int OpenForEditing(const std::string& path, std::unique_ptr<CEditFrame>& frame);

}  // namespace host
