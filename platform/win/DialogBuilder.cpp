/*
 * Fills in a dialog template step by step and hands it to the template table. The setters change
 * the one template held by the builder and return the builder itself, so calls can be chained.
 * Registering passes on the template as it stands, so it comes last in a chain.
 */
#include "win/DialogBuilder.h"

#include <utility>

namespace win {

namespace {
constexpr const char* kModuleFont = "MS Sans Serif";
constexpr int kModuleFontPoints = 8;
}  // namespace

DialogBuilder::DialogBuilder(std::string caption, int cx, int cy) {
    m_template.caption = std::move(caption);
    m_template.cx = cx;
    m_template.cy = cy;
}

DialogBuilder DialogBuilder::Page(int cx, int cy) {
    DialogBuilder b("", cx, cy);
    // Style replaces the whole style word, default included, so the full set of bits is given
    // here.
    b.Style(WS_CHILD | DS_CONTROL | DS_SETFONT).Font(kModuleFont, kModuleFontPoints);
    return b;
}

DialogBuilder DialogBuilder::Modal(std::string caption, int cx, int cy) {
    DialogBuilder b(std::move(caption), cx, cy);
    b.Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER)
        .Font(kModuleFont, kModuleFontPoints);
    return b;
}

DialogBuilder& DialogBuilder::Caption(std::string caption) {
    m_template.caption = std::move(caption);
    return *this;
}

DialogBuilder& DialogBuilder::Style(DWORD style) {
    m_template.style = style;
    return *this;
}

DialogBuilder& DialogBuilder::Font(std::string face, int pointSize) {
    m_template.fontFace = std::move(face);
    m_template.fontPointSize = pointSize;
    return *this;
}

DialogBuilder& DialogBuilder::Controls(std::vector<DialogItem> items) {
    // The items came in by value, so their contents can be moved out; a second call adds to the
    // first one's controls.
    m_template.items.insert(m_template.items.end(), std::make_move_iterator(items.begin()),
                            std::make_move_iterator(items.end()));
    return *this;
}

void DialogBuilder::Register(UINT id, HINSTANCE resources) const { RegisterDialogTemplate(resources, id, m_template); }

DialogItem Hidden(DialogItem item) {
    item.hidden = true;
    return item;
}

}  // namespace win
