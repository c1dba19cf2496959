#pragma once
// The rich-text viewer box of a preview's output page: it loads an RTF file
// and saves it again unchanged, has the long properties a caller sets by
// dispatch id, and shows the document's text.
// Placeholder in its display: it paints the plain text only, not the
// formatting; it is to stand on the rich-edit control (platform/richedit),
// as the README's list of what the system does not do says.
#include <map>
#include <string>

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

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Replaces the document by the file; FALSE when it cannot be read (the document stays).
    BOOL LoadFile(const std::string& path, short fileType = kFileTypeRtf);
    // Writes the document as it was loaded (RTF) or its plain text; FALSE when it cannot be written.
    BOOL SaveFile(const std::string& path, short fileType = kFileTypeRtf) const;
    void SetLongProperty(int dispatchId, long value);
    long GetLongProperty(int dispatchId) const;
    const std::string& GetRtf() const { return m_rtf; }
    std::string GetPlainText() const;

    void OnPaint() override;

private:
    std::string m_rtf;
    std::map<int, long> m_properties;
};
