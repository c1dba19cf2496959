#pragma once
// Dialogs: windows made from a template that places controls by id, with
// keyboard navigation (Tab order, default button, Escape), data exchange
// between controls and members (DDX/DDV), and modal runs. A modal run goes
// through the screen's loop: headless, it takes what a user does from the
// test's script (or the dialog's default action) while posted messages and
// timers keep arriving; on a real screen it waits for the user.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win/CWnd.h"

class CDialog;

// Dialog template styles
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;
constexpr int IDC_STATIC = -1;

namespace win {

// One control of a template: its window class ("Button", "Edit", "Static",
// "ComboBox", "ListBox", "msctls_updown32", "SysTabControl32",
// "SysTreeView32", or a registered class such as a grid's), id, place and
// size in dialog units, styles (WS_CHILD and WS_VISIBLE are implied unless
// the item says hidden) and text.
struct DialogItem {
    std::string className;
    int id = IDC_STATIC;
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    bool hidden = false;
};

// A dialog template: caption, size in dialog units, styles, the dialog font
// (it sets the dialog units: a quarter of the average character width, an
// eighth of the character height), and the controls in tab order.
struct DialogTemplate {
    std::string caption;
    int x = 0, y = 0, cx = 186, cy = 95;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    DWORD exStyle = 0;
    std::string fontFace = "MS Shell Dlg";
    int fontPointSize = 8;
    std::vector<DialogItem> items;
};

// Items as a resource script writes them; each returns the item for a template's list.
WIN_API DialogItem PushButton(std::string text, int id, int x, int y, int cx, int cy, DWORD style = WS_TABSTOP);
WIN_API DialogItem DefPushButton(std::string text, int id, int x, int y, int cx, int cy, DWORD style = WS_TABSTOP);
WIN_API DialogItem EditText(int id, int x, int y, int cx, int cy, DWORD style = ES_AUTOHSCROLL | WS_TABSTOP);
WIN_API DialogItem LText(std::string text, int id, int x, int y, int cx, int cy, DWORD style = 0);
WIN_API DialogItem RText(std::string text, int id, int x, int y, int cx, int cy, DWORD style = 0);
WIN_API DialogItem GroupBox(std::string text, int id, int x, int y, int cx, int cy, DWORD style = 0);
WIN_API DialogItem AutoCheckBox(std::string text, int id, int x, int y, int cx, int cy, DWORD style = WS_TABSTOP);
WIN_API DialogItem AutoRadioButton(std::string text, int id, int x, int y, int cx, int cy, DWORD style = 0);
WIN_API DialogItem ComboBox(int id, int x, int y, int cx, int cy, DWORD style = CBS_DROPDOWNLIST | WS_TABSTOP);
WIN_API DialogItem ListBox(int id, int x, int y, int cx, int cy, DWORD style = LBS_NOTIFY | WS_BORDER | WS_TABSTOP);
WIN_API DialogItem Control(std::string text, int id, std::string className, DWORD style, int x, int y, int cx, int cy,
                           DWORD exStyle = 0);

// Templates belong to a module's resources (its instance; null for the
// process). A dialog looks in the current resources first, then in the process's.
WIN_API void RegisterDialogTemplate(HINSTANCE resources, UINT id, DialogTemplate dialogTemplate);
WIN_API const DialogTemplate* FindDialogTemplate(UINT id);

namespace test {
// What a user does in the next modal run of a dialog: the handler gets the
// running dialog and acts on it (the input calls of win/Input.h, EndDialog,
// OnOK, OnCancel); a dialog it leaves open is cancelled. The key is the
// dialog's run-time class name, or its template id as decimal text.
using ModalScript = std::function<void(CDialog&)>;
WIN_API void ScriptModal(std::string key, ModalScript script);
struct ModalRun {
    std::string className;
    UINT templateId;
    INT_PTR result;
    bool scripted;
};
WIN_API const std::vector<ModalRun>& ModalLog();
WIN_API void ResetModals();
}  // namespace test

}  // namespace win

// The resources dialogs, strings and menus are taken from.
WIN_API HINSTANCE AfxGetResourceHandle();
WIN_API void AfxSetResourceHandle(HINSTANCE resources);

namespace win {

// The resources of the shared library that holds the given address (its
// instance handle); null when the address lies in no loaded library.
WIN_API HINSTANCE ModuleResources(const void* addressInModule);

// Makes the given resources current while it lives and then restores the
// ones before. A module's entry points run under their own resources, so
// its templates, pictures and menus never meet another module's of the same
// id; the window layer does the same for every message to a window, with
// the resources current when the window was made.
class WIN_API ResourceScope {
public:
    explicit ResourceScope(HINSTANCE resources);
    ~ResourceScope();
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    HINSTANCE m_before;
};

}  // namespace win

// A dialog: modeless through Create, modal through DoModal. Its controls
// come from its template (a template that is not registered gives an empty
// dialog). OnInitDialog runs once, on WM_INITDIALOG.
class WIN_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    UINT GetTemplateId() const { return m_templateId; }
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL CreateIndirect(const win::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    // The next DoModal runs on this template instead of a registered one
    // (the template id still names the dialog in the modal log and scripts).
    BOOL InitModalIndirect(const win::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    // Runs the dialog until EndDialog; returns its result (-1 when it cannot
    // be made). The owner is disabled meanwhile.
    virtual INT_PTR DoModal();
    // Ends a modal run with the result (any value, -1 included); a later call
    // in the same run gives the result instead, as in MFC. Destroys a
    // modeless dialog.
    void EndDialog(int result);
    bool IsModalRunning() const { return m_modalLoop; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // What an unattended modal run does when no script says otherwise: press
    // the default button (OK).
    virtual void OnDefaultModalAction() { OnOK(); }

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL ContinueModal() override;
    void EndModalLoop(int result) override;

private:
    // Makes the window and its controls from the template; WM_INITDIALOG.
    BOOL CreateFromTemplate(const win::DialogTemplate& t, CWnd* parent, bool modal);

    UINT m_templateId = 0;
    CWnd* m_parentWnd = nullptr;
    std::shared_ptr<const win::DialogTemplate> m_modalIndirect;  // set by InitModalIndirect
    bool m_inModalRun = false;  // from the start of DoModal until its result is taken
};

// Data exchange between a dialog's controls and its members. A failed check
// shows its message, gives its control the focus and makes the remaining
// exchange calls of the run do nothing.
class WIN_API CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL saveAndValidate) : m_pDlgWnd(dlg), m_bSaveAndValidate(saveAndValidate) {}
    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
    bool m_failed = false;

    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    void Fail();
};

WIN_API void DDX_Text(CDataExchange* dx, int id, int& value);
WIN_API void DDX_Text(CDataExchange* dx, int id, UINT& value);
WIN_API void DDX_Text(CDataExchange* dx, int id, long& value);
WIN_API void DDX_Text(CDataExchange* dx, int id, short& value);
WIN_API void DDX_Text(CDataExchange* dx, int id, double& value);
WIN_API void DDX_Text(CDataExchange* dx, int id, float& value);
WIN_API void DDX_Text(CDataExchange* dx, int id, std::string& value);
WIN_API void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button of the group that starts at id; -1 for none.
WIN_API void DDX_Radio(CDataExchange* dx, int id, int& value);
WIN_API void DDX_CBIndex(CDataExchange* dx, int id, int& index);
WIN_API void DDX_CBString(CDataExchange* dx, int id, std::string& value);
WIN_API void DDX_CBStringExact(CDataExchange* dx, int id, std::string& value);
WIN_API void DDX_LBIndex(CDataExchange* dx, int id, int& index);
WIN_API void DDX_LBString(CDataExchange* dx, int id, std::string& value);
// Attaches the control object to the dialog's control (once).
WIN_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
WIN_API void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
WIN_API void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue);
WIN_API void DDV_MinMaxLong(CDataExchange* dx, long value, long minValue, long maxValue);
WIN_API void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue);
WIN_API void DDV_MaxChars(CDataExchange* dx, const std::string& value, int count);
