#pragma once
// The editor window of the calculation document: the rich-edit control with
// an object callback (pictures may be pasted; other objects are kept as
// they are stored, never taken in from the clipboard), and what the editor
// page needs of it: RTF in and out through an RTF buffer, the selection,
// character and paragraph formats, find and replace, zoom, a new document
// from the template, tables, and a few keys (Tab, Ctrl+F, Ctrl+K, Ctrl+U).
#include <string>
#include <vector>

#include "calcdoc/CRtfBuffer.h"
#include "richedit/CRichEditCtrl.h"

class COleRichEditCtrl : public CRichEditCtrl {
public:
    class CRtfTableRow;  // one row of an RTF table (ui/editor/CRtfTableRow.h)

    // The callback through which the control asks for storage and whether
    // it may take data. It takes text, RTF and static pictures only; it lets
    // no pasted or dropped object in.
    class IExRichEditOleCallback : public IRichEditOleCallback {
    public:
        // The root storage is a temporary one; null when it cannot be made
        // (objects then get no storage).
        IExRichEditOleCallback();
        HRESULT QueryInterface(REFIID iid, void** object) override;
        ULONG AddRef() override;
        ULONG Release() override;
        // "REOLEStorage<n>" inside the root; the failure's code when it cannot be made.
        HRESULT GetNewStorage(IStorage** storage) override;
        HRESULT GetInPlaceContext(void** frame, void** doc, void* frameInfo) override;
        HRESULT ShowContainerUI(BOOL show) override;
        // Only a static picture may come in.
        HRESULT QueryInsertObject(CLSID* clsid, IStorage* storage, LONG cp) override;
        HRESULT DeleteObject(void* object) override;
        // Text, RTF and static pictures; E_FAIL for any other format.
        HRESULT QueryAcceptData(COleDataObject* data, CLIPFORMAT* format, DWORD reco, BOOL really,
                                HGLOBAL metaPicture) override;
        HRESULT ContextSensitiveHelp(BOOL enterMode) override;
        HRESULT GetClipboardData(CHARRANGE* range, DWORD reco, void** dataObject) override;
        HRESULT GetDragDropEffect(BOOL drag, DWORD keyState, DWORD* effect) override;
        HRESULT GetContextMenu(WORD selectionType, void* object, CHARRANGE* range, HMENU* menu) override;

        IStorage* rootStorage = nullptr;
        int storageCount = 0;
        int refCount = 0;

    protected:
        ~IExRichEditOleCallback() override;
    };

    COleRichEditCtrl();
    ~COleRichEditCtrl() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    int OnCreate(LPCREATESTRUCT createStruct) override;
    // Ctrl and the wheel zoom the control; the parent gets the wheel message too.
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;
    // Called after every RTF stream-in.
    virtual void OnStreamInDone();

    // --- RTF streams ------------------------------------------------------------------------
    // The buffer's one block replaces the selection or everything; any other
    // buffer makes a new document.
    void StreamInRtf(CRtfBuffer& rtf, BOOL bSelection);
    // The selection or everything as RTF, one block.
    void StreamOutRtf(CRtfBuffer& rtf, BOOL bSelection);
    // An RTF resource of the library (registered with RegisterRtfResource)
    // into the whole document; the stream-in's result, 0 when there is none.
    long StreamInResource(UINT id, const char* type);
    static void RegisterRtfResource(UINT id, const char* type, std::string rtf);

    // --- selection ---------------------------------------------------------------------------
    // TRUE when start and end differ.
    BOOL GetSelection(long& start, long& end) const;
    void SetSelection(long start, long end);
    // Plain text or RTF in place of the selection, undoable.
    void ReplaceSelection(const std::string& text);
    void Redo();

    // --- character formats (the selection, or the control's default format) ----------------
    // Colour, background, face and height are delivered only when their mask bits are set.
    void GetCharFormat(DWORD& mask, DWORD& effects, COLORREF& colour, COLORREF& backColour, std::string& face,
                       LONG& height_twips, BOOL bDefault);
    void SetEffects(DWORD mask, DWORD effects, BOOL bDefault);
    void SetFaceName(const std::string& name, BOOL bDefault);  // at most 31 characters
    void SetHeight(LONG height_twips, BOOL bDefault);
    void SetTextColor(COLORREF colour, BOOL bDefault);
    void SetBackColor(COLORREF colour, BOOL bDefault);

    // --- paragraph formats (the paragraphs of the selection) -----------------------------------
    void GetParaFormat(DWORD& mask, WORD& alignment, short& tabCount, LONG tabs[MAX_TAB_STOPS], WORD& numbering,
                       WORD& numberingStyle, WORD& numberingTab, LONG& startIndent, LONG& offset, LONG& rightIndent,
                       LONG& spaceBefore, BYTE& lineSpacingRule, LONG& lineSpacing, LONG& spaceAfter, short& style);
    void SetAlignment(WORD alignment);
    void SetIndents(LONG startIndent, LONG offset);
    void SetNumbering(WORD numbering, WORD style, WORD tab);
    void SetLineSpacing(BYTE rule);
    void SetTabs(short count, const LONG tabs[MAX_TAB_STOPS]);
    // n = 1: the normal style; 2 and up: heading n - 1 (bold).
    void SetParagraphStyle(int n);

    // --- zoom -------------------------------------------------------------------------------------
    // Percent; 100 when the control reports no zoom.
    int GetZoomPercent();
    void SetZoomPercent(int percent);

    // Empties the control into the new-document template's text, with a
    // fixed line width, key and selection events, Arial at 10 points.
    void NewDocument();

    // --- find and replace ----------------------------------------------------------------------
    // From the selection: downwards from its end (bDown) or upwards from its
    // start; any case unless bMatchCase; parts of words unless bWholeWord.
    BOOL Find(const std::string& text, BOOL bSilent, BOOL bMatchCase = FALSE, BOOL bWholeWord = FALSE,
              BOOL bDown = TRUE);
    void Replace(const std::string& findText, const std::string& replacement, BOOL bConfirm, BOOL bAll,
                 BOOL bMatchCase = FALSE, BOOL bWholeWord = FALSE, BOOL bDown = TRUE);

    // --- tables --------------------------------------------------------------------------------------
    void InsertTable(int rows, int cols, const std::vector<int>& colWidths_twips, const std::vector<std::string>& cellTexts);
    // In the selection, every "cellx" of an old boundary becomes the new one of the same index.
    void SetTableCellWidths(const std::vector<int>& oldRight_twips, const std::vector<int>& newRight_twips);
    // Every table row of the selection written anew from its parsed record.
    void NormalizeTables();

    IExRichEditOleCallback* callback = nullptr;
    BOOL callbackSet = FALSE;

private:
    // The selection's RTF changed by edit, streamed back in its place.
    void RewriteSelection(const std::function<void(std::string&)>& edit);
};

// The translated text of the editor's control ("OleRichEditCtrl") and its caption.
std::string TranslateEditorText(const char* context, const char* text);
constexpr const char* kEditorCaption = "QV-uVEX";
