#pragma once
// The pictures of a rich-edit document as the control shows them: the
// picture group as read ("{\pict\emfblip ...}", a PNG, a device-independent
// bitmap, in a "\shppict" group or alone) drawn from its data.
#include <string>

#include "draw/Recording.h"

namespace richedit {

// The picture of an object's RTF group, at its own size; null when the group
// holds no picture the control can draw (an embedded object, a JPEG, damaged
// data), which is then shown as a framed box. The pointer stays valid while
// the group's text is drawn again (pictures are kept for a few paints).
const draw::Recording* PictureOfGroup(const std::string& group);

}  // namespace richedit
