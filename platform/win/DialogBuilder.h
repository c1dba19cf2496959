#pragma once
// A dialog template written the way a resource script's dialog statement
// reads: the kind of window (its styles and caption), its size and font are
// said once, then the controls follow in tab order.
#include <string>
#include <vector>

#include "win/CDialog.h"

namespace win {

class WIN_API DialogBuilder {
public:
    // The window's own defaults: a modal frame with caption and system menu,
    // in the system's dialog font, 186 x 95 dialog units.
    DialogBuilder() = default;
    DialogBuilder(std::string caption, int cx, int cy);

    // The modules' two kinds of dialog, in their font ("MS Sans Serif", 8 points):
    // a page inside another dialog (a tab, a preview's view), without caption or frame,
    static DialogBuilder Page(int cx, int cy);
    // and a modal dialog with caption, system menu and modal frame, centred on its owner.
    static DialogBuilder Modal(std::string caption, int cx, int cy);

    DialogBuilder& Caption(std::string caption);
    // The window's styles in place of those of its kind.
    DialogBuilder& Style(DWORD style);
    DialogBuilder& Font(std::string face, int pointSize);
    // Appends the controls after those already there, in tab order.
    DialogBuilder& Controls(std::vector<DialogItem> items);

    const DialogTemplate& Template() const { return m_template; }
    DialogTemplate Build() const { return m_template; }
    // Registers the template under the id in the given resources (by default the current ones).
    void Register(UINT id, HINSTANCE resources = AfxGetResourceHandle()) const;

private:
    DialogTemplate m_template;
};

// The control, made hidden (a resource script's NOT WS_VISIBLE).
WIN_API DialogItem Hidden(DialogItem item);

}  // namespace win
