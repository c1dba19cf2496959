#pragma once
// The base of every module page, preview dialog and sketch page: control
// anchors, a tool-tip table keyed by control id, the sketch context-menu
// commands over the sketch settings, a radio-group exchange; beside it the
// linking of a page's grids and the default-values document of a module.
#include <string>
#include <vector>

#include "grid/CQVIGridCtrl.h"
#include "qvdom/qvdom.h"
#include "windowhelpers/CResizeCtrl.h"
#include "win/CWnd.h"

class CBaseData;
class SteuData;

class CDlgBase : public CDialog {
    DECLARE_DYNAMIC(CDlgBase)
public:
    CDlgBase() = default;
    explicit CDlgBase(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

    // The module data object the page works on.
    virtual void AttachData(CBaseData* data) = 0;
    // 3D sketch pages keep and restore their view here.
    virtual void SavePerspective() {}
    virtual void RestorePerspective() {}

    BOOL OnInitDialog() override { return CDialog::OnInitDialog(); }
    void OnOK() override { CDialog::OnOK(); }
    void OnCancel() override { CDialog::OnCancel(); }

    // The table keeps the text pointer it is given: the text must outlive the entry.
    void AddToolTip(int controlId, const char* text);
    // Leaves exactly one entry for the id.
    void SetToolTip(int controlId, const char* text);
    void RemoveToolTip(int controlId);
    // The need-text request of the dialog's tool tip: the first entry of the
    // control answers; TRUE when a text was handed out.
    BOOL OnToolTipNeedText(NMHDR* notification);
    void ToolTipsOff() { EnableToolTips(FALSE); }
    void ToolTipsOn() { EnableToolTips(TRUE); }

    // The 3D pages' context-menu commands: 10 keeps and 20 restores the view,
    // 30 to 180 act on the 3D fields as ToggleGraphicsOption does on the 2D
    // ones. FALSE for any other command (nothing changed).
    BOOL OnGraphicsMenuCommand(int command, SteuData* settings);
    // A group of four radio buttons whose exchanged variable is the button
    // index: saving maps the index to val0..val3; loading picks the last
    // button whose value matches (button 0 when none does).
    BOOL ExchangeRadioValue(BOOL save, int* value, int* buttonIndex, int val0, int val1, int val2, int val3);

    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;

    struct ToolTipEntry {
        int controlId;
        const char* text;
    };
    const std::vector<ToolTipEntry>& GetToolTips() const { return m_toolTips; }

protected:
    CResizeCtrl m_resize;

private:
    std::vector<ToolTipEntry> m_toolTips;
};

// The 2D pages' context-menu commands: 30 and 70 to 180 (every 10) and 1030 to
// 1046 invert their 2D flag; 40, 50 and 60 raise, reset and lower the font
// scale (a scale lowered below 0 becomes 1.0). FALSE for any other command.
BOOL ToggleGraphicsOption(int command, SteuData* settings);

// Links every grid with each of the others: for every grid, in index order,
// each other grid is appended to its list of linked grids (links made
// earlier remain). When a cell of one becomes selected, every grid linked
// with it drops its row highlight and its cell selection; the typed grids
// keep the links (CQVIGridCtrl::AddLinkedGrid) and let go of a destroyed one.
void LinkGridList(const std::vector<CQVIGridCtrl*>& grids);
template <class... Grids>
void LinkGrids(int count, Grids*... grids) {
    std::vector<CQVIGridCtrl*> list{grids...};  // typed grids only
    if (count >= 0 && static_cast<std::size_t>(count) < list.size()) list.resize(static_cast<std::size_t>(count));
    LinkGridList(list);
}
// What a typed grid does when one of its cells became selected: each linked
// grid drops its row highlight and its cell selection. Nothing for a grid
// that is no typed grid.
void DropLinkedSelections(CGridCtrl* selected);

// The module's default-values document in the template folder:
// "<common data>\Vorlagen\QV-<program>[_<module>] Vorbelegung.qvx", or below
// the folder the user's setting "VorlagenDir" names.
std::string GetDefaultValuesPath(const char* program, const char* module);
// Copies the template to the target with its times, clears the copy's
// read-only flag and opens it; the caller closes the document. 0 when there
// is no template or the copy fails.
QVDOMHANDLE OpenDefaultValuesDocument(const char* program, const char* module, const char* targetPath);
