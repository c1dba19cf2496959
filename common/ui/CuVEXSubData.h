#pragma once
// The calculation document of a position: a free RTF page with formulas,
// macros and exported values, kept in the position document as "uVEX".
//
// This is the part the module frame works with: the page's text, its empty
// flag and page number; the rest of the element is kept and written back
// unchanged.
#include <string>

#include "qvdom/qvdom.h"
#include "system/ElementKeeper.h"
#include "ui/CRtfBuffer.h"

class CBaseData;
class CWnd;

class CuVEXSubData {
public:
    CuVEXSubData();
    virtual ~CuVEXSubData();

    void Reset();
    // Reads the page from its "uVEX" element.
    void Load(QVDOMHANDLE uvex);
    // Writes the page into "uVEX" and its exported values below "exports".
    void Save(QVDOMHANDLE uvex, QVDOMHANDLE exports);
    void UpdateVariables(int flag);
    // Runs the page's formulas; returns the start page, 1 for -1.
    int Recalculate(CRtfBuffer& rtf, unsigned formulaColor, CuVEXSubData* data, int startPage);

    int m_bIsEmpty = 1;          // "isEmpty"
    int m_bPasteOnLoad = 0;      // the editor page pastes the text in once more when it next loads it
    int m_nPage = 1;             // "iPage"
    CRtfBuffer m_rtf;            // "rtfData"
    CBaseData* m_pOwner = nullptr;
    CWnd* m_pPage = nullptr;     // the editor page showing the document, if any

private:
    ElementKeeper m_kept{"uVEX"};
};

// Writes an RTF text into the file named like fileName with its last four
// characters replaced by ".rtf".
bool WriteDocumentRtf(const std::string& fileName, int startPage, int page, const char* version,
                      const std::string& rtfText);
