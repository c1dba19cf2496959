#pragma once
// The host's window around one position on the screen: a tool strip
// (Speichern, Berechnen, Vorschau, Schließen) above the module's main dialog
// and its preview, and below them the tip area where the help tips the
// module sends through "RegisterShowRtfTip" appear. The frame owns the
// position document and the module's dialogs; it saves the position with
// its fingerprint through the atomic save, starts the calculation as the
// host does ("SilentCalc"), opens the report, and asks before unsaved
// changes are lost.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "qvdom/qvdom.h"
#include "richedit/CRichEditCtrl.h"
#include "win/CWnd.h"

class CProgInfo;
class CCurrentDirGuard;

namespace host {

// The part of the frame where the module's main dialog is seen: the dialog
// keeps at least the room its pages need, and where the frame has less, the
// part scrolls it (scroll bars, the wheel).
class CDialogViewport : public CWnd {
public:
    // The dialog and the room it needs; placed anew.
    void Hold(CWnd* content, CSize need);
    // The dialog sized to the part (at least to its need) and moved by the
    // scrolled distance; the scroll bars shown where it does not fit.
    void Place();
    CPoint Scrolled() const { return CPoint(m_x, m_y); }

    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    int Scroll(int bar, UINT code, UINT pos, int now, int page, int most);
    CWnd* m_content = nullptr;
    CSize m_need;
    int m_x = 0, m_y = 0;
    bool m_placing = false;
};

class CEditFrame : public CWnd {
public:
    // The tool strip's buttons.
    static constexpr UINT kSave = 101, kCalculate = 102, kPreview = 103, kClose = 104;
    static constexpr UINT kTipArea = 110;
    // The frame's line beside the tool strip: what came of the last save or
    // calculation.
    static constexpr UINT kStatusLine = 111;

    // The position to edit: its file, its program record, the open document
    // (the frame closes it), and why it cannot be saved (empty when it can).
    struct Position {
        std::string path;
        CProgInfo* info = nullptr;
        QVDOMHANDLE doc = 0;
        std::string readOnlyReason;
        // The lock that says the position is being edited (a descriptor the
        // frame closes); -1 without one.
        int editLock = -1;
    };

    CEditFrame();
    ~CEditFrame() override;

    // Makes the frame, asks the module for its main dialog (and preview) in
    // it, hands it the position and shows the frame. FALSE after the line
    // naming why; the document is then closed.
    BOOL Open(const Position& position);
    // Runs the loop until the frame is closed; the exit status.
    int Run();

    // What the tool strip does.
    // GetData into the document and the save; false after the message box that says why not.
    bool Save();
    // The calculation as the host starts it; a calculated position is saved
    // with its results, handed to the dialog afresh (on the tab the person
    // was on) and its report opened; the line says what came of it as calc
    // does ("gerechnet", "aktuell", and every check the stored verdict names
    // as not satisfied), and a box lists those checks, one a line. A refused
    // one stays as it is on the disk, and why is told in a box (on the line
    // when the module has shown its own).
    void Calculate();
    // Shows or hides the preview (when the module made one).
    void TogglePreview();
    // Closes the frame, after asking "Änderungen speichern?" when the
    // position has unsaved changes; false when the user kept it open.
    bool Close();

    // The module's input as it now stands differs from the one last saved or
    // opened; results, exported values and fingerprints a calculation left do
    // not count.
    bool HasChanges();

    CWnd* MainDialog() const { return m_dialog; }
    // The part of the frame the dialog is seen in.
    CDialogViewport& DialogArea() { return m_viewport; }
    CWnd* Preview() const { return m_preview; }
    CRichEditCtrl& TipArea() { return m_tip; }
    // The help-tip file last shown in the tip area; empty before the first.
    const std::string& TipFile() const { return m_tipFile; }
    // What the frame's line shows.
    std::string StatusLine() const;
    // The person changed a value in the module's windows: what the line says
    // of the last calculation is taken off it.
    void InputChanged();
    QVDOMHANDLE Document() const { return m_doc; }
    bool ReadOnly() const { return !m_readOnlyReason.empty(); }

    // The routine the host registers with "RegisterShowRtfTip": shows the
    // help-tip file in the tip area of the open frame.
    static void ShowRtfTip(const char* file);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnEnable(BOOL enable) override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    // Saves the document as it stands; false after the message box that says why not.
    bool SaveDocument();
    // GetData into the document; false when the module refused a field (its
    // box has named it, and the field has the focus): nothing is taken.
    bool TakeInput();
    void Layout();
    // Embeds a module window as a child of the parent (the frame or the part
    // the dialog is seen in).
    void Embed(CWnd* window, CWnd* parent);
    void ShowTip(const std::string& file);
    // The document's digest after GetData: what "unsaved changes" compares.
    std::array<unsigned char, 16> CurrentDigest();
    void Remember() { m_saved = CurrentDigest(); }
    void Message(const std::string& text, UINT type);
    // The line printed (with print) and shown in the frame's line.
    void Tell(const std::string& line, bool print = true);
    // The report handed to the viewer the output settings name; without one,
    // to the desktop's program for RTF files (xdg-open), asked without
    // waiting: the line says where the report is under the verdict, and the
    // frame takes clicks; where the opener finds no program, the line says
    // so once it has decided, never a box.
    void OpenReport(const std::string& report);
    // The line's row of the report: "Ausgabe: <report>" and, when it could
    // not be opened, why; under the outcome while the line shows it.
    void ReportOnLine(const std::string& report, const std::string& failure);
    // Says on the line (and prints) that no program opens the report.
    void NoViewer(const std::string& report);
    void DestroyModuleWindows();

    std::string m_path;
    CProgInfo* m_info = nullptr;
    QVDOMHANDLE m_doc = 0;
    std::string m_readOnlyReason;
    int m_editLock = -1;
    CDialogViewport m_viewport;  // holds the dialog
    CWnd* m_dialog = nullptr;   // the module's; deleted by the frame
    CWnd* m_preview = nullptr;  // the module's; deleted by the frame
    bool m_previewShown = false;
    CSize m_dialogSize, m_previewSize;  // as the module made them
    CRichEditCtrl m_tip;
    int m_viewer = 0;           // the desktop's opener while it runs
    std::string m_viewerFile;   // the report it was given
    std::chrono::steady_clock::time_point m_viewerStarted;
    std::string m_tipFile;
    std::string m_outcome;      // what the line says of the last calculation
    bool m_outcomeOnLine = false;  // the line shows the last calculation's outcome
    CFont m_font;
    // The height of the strip above the module's windows: the buttons' or
    // two rows of the line's text, whichever is more; it never changes.
    int m_strip = 0;
    // While the module calculates: how often a window of its own (a box, the
    // list of what it refuses) took the frame's clicks.
    bool m_calculating = false;
    int m_modalOverFrame = 0;
    std::array<unsigned char, 16> m_saved{};
    // While the frame is open the current directory is the position's
    // folder: the positions of its project, whose values the module's
    // takeover dialogs offer, lie there.
    std::unique_ptr<CCurrentDirGuard> m_projectFolder;
};

}  // namespace host
