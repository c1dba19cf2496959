#pragma once
// The rich-text viewer box of a preview's output page: a window holding a
// rich-edit control (its inner window) that shows an RTF file with its
// formatting. The box loads a file through the control's stream-in and keeps
// its bytes, so that saving writes the file back unchanged; it has the long
// properties a caller sets by dispatch id, a text property (the window text:
// plain text, or RTF when it starts with "{\rtf") and a background colour.
//
// Properties 5 and 8 are the start and the length of the selection; the
// rich-edit control has no selection yet, so they are kept and select
// nothing (the control always shows its document from the start).
#include <map>
#include <string>

#include "richedit/CRichEditCtrl.h"
#include "win/CWnd.h"

class CRichTextViewer : public CWnd {
    DECLARE_DYNAMIC(CRichTextViewer)
public:
    static constexpr int kDispLoadFile = 37;
    static constexpr int kDispSaveFile = 38;
    static constexpr int kDispSelLength = 8;  // the long properties LoadRichTextFile resets
    static constexpr int kDispSelStart = 5;
    static constexpr short kFileTypeRtf = 0;
    static constexpr short kFileTypeText = 1;
    static constexpr UINT kInnerId = 1;  // control id of the rich-edit control in the box

    // The box and its rich-edit control, which fills the box's client area;
    // a document loaded before is shown at once.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Replaces the document by the file (RTF, or plain text for
    // kFileTypeText); FALSE when it cannot be read (the document stays).
    BOOL LoadFile(const std::string& path, short fileType = kFileTypeRtf);
    // Writes the document as it was loaded (RTF) or its plain text; FALSE
    // when it cannot be written.
    BOOL SaveFile(const std::string& path, short fileType = kFileTypeRtf) const;
    void SetLongProperty(int dispatchId, long value);
    long GetLongProperty(int dispatchId) const;
    // The colour behind the text (the system's window colour until set).
    void SetBackColor(COLORREF colour);
    // Repaints the box with its rich-edit control now.
    void Refresh();

    // The document as SaveFile writes it in RTF.
    const std::string& GetRtf() const { return m_rtf; }
    // The text as the control answers it (paragraphs separated by "\r\n").
    std::string GetPlainText() const;
    // The inner window; it has a window once the box has.
    CRichEditCtrl& GetRichEditCtrl() { return m_rich; }

    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Hands the kept document to the control: RTF, or the plain text it was made from.
    void ShowDocument();

    std::string m_rtf;     // the file's bytes (RTF), or the RTF of a plain text
    std::string m_plain;   // the plain text shown, when the document came as plain text
    bool m_isPlain = false;
    std::map<int, long> m_properties;
    bool m_ownBackColour = false;
    COLORREF m_backColour = 0;
    CRichEditCtrl m_rich;
};

// Loads the RTF file into the viewer box, repaints it and resets its
// selection properties (8 and 5).
void LoadRichTextFile(CRichTextViewer* viewer, const std::string& path);
// Saves the viewer box's document as an RTF file.
void SaveRichTextFile(CRichTextViewer* viewer, const std::string& path);
