/*
 * Extends the file dialog with a preview of the chosen file's calculation document and copies from
 * it to the clipboard. OnInitDialog enlarges the dialog frame and creates the preview in it,
 * OnFileNameChange refills it for each file chosen, and OnFileNameOK copies the selected part or
 * the whole document. Both file handlers open the file anew, find its document through
 * FindDocumentElement and close it when done. In selectOnly mode accepting a file just records its
 * path.
 */
#include "ui/editor/CuVEXDlgImportDoc.h"

#include <algorithm>
#include <cstdlib>

#include "lingora/lingora.h"
#include "system/CFileSystem.h"
#include "ui/editor/CuVEXSubDlg.h"
#include "winsys/paths.h"

namespace {

constexpr double kPageWidth = 650.0;  // pixels of the formatting rectangle at 100 %

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The document's "rtfData" as one block of the buffer.
void ReadRtf(QVDOMHANDLE element, CRtfBuffer& rtf) {
    // Emptied first, so a document without data leaves no block at all; OnFileNameChange tells the
    // two cases apart by the block count.
    rtf.RemoveAll();
    const long length = QVDOM_GetBinDataLength(element, "rtfData");
    if (length <= 0) return;
    char* block = rtf.AllocBlock(static_cast<int>(length));
    QVDOM_GetBinData(element, "rtfData", block);
}

}  // namespace

IMPLEMENT_DYNAMIC(CuVEXDlgImportDoc, CFileDialog)

CuVEXDlgImportDoc::CuVEXDlgImportDoc(BOOL bOpenFileDialog, const char* defExt, const char* fileName, DWORD flags,
                                     const char* filter, CWnd* parent)
    : CFileDialog(bOpenFileDialog, defExt, fileName, flags, filter, parent) {
    SetWindowed(TRUE);  // the preview needs a window
}

QVDOMHANDLE CuVEXDlgImportDoc::FindDocumentElement(QVDOMHANDLE doc) {
    // A zero handle is passed down the chain, so a missing document, root or "input" ends in 0.
    const QVDOMHANDLE root = doc ? QVDOM_GetRootElement(doc) : 0;
    const QVDOMHANDLE input = root ? QVDOM_FindFirstChild(root, "input") : 0;
    if (!input) return 0;
    // Version "2.05" takes "input" itself, "2.1" the "uVEX" child. A version text that is no
    // number reads as 0 and counts as old.
    if (QVDOM_GetString(root, "progname") == "uVEX" && std::atof(QVDOM_GetString(root, "version").c_str()) < 2.099)
        return input;
    return QVDOM_FindFirstChild(input, "uVEX");
}

BOOL CuVEXDlgImportDoc::OnInitDialog() {
    CFileDialog::OnInitDialog();
    CWnd* frame = GetFrame();
    CRect r;
    frame->GetWindowRect(&r);
    const int w = r.Width(), h = r.Height();
    // it keeps its place, moved up only as far as the screen asks
    const int top = std::max(0, std::min<int>(r.top, GetSystemMetrics(SM_CYSCREEN) - (h + 500)));
    frame->SetWindowPos(nullptr, r.left, top, w + 100, h + 500, SWP_NOZORDER);
    preview.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_BORDER | ES_WANTRETURN | ES_NOHIDESEL |
                       ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE,
                   CRect(8, h - 50, 8 + w + 77, h - 50 + 510), frame, kPreview);
    preview.NewDocument();
    preview.SetReadOnly(TRUE);
    if (CWnd* ok = frame->GetDlgItem(IDOK))
        ok->SetWindowText(
            LINGORA_Translate("QVI Eingabe", "kostra_i_uVEX", "DlgImportDoc", selectOnly ? "Auswählen" : "Importieren")
                .c_str());
    return TRUE;
}

void CuVEXDlgImportDoc::OnFileNameChange() {
    if (!preview.m_hWnd) return;
    // Emptied before the file is looked at, so any early return leaves a blank preview instead of
    // the previous file's document.
    preview.NewDocument();
    preview.SetReadOnly(TRUE);
    if (Lower(GetFileExt()) != "qvx") return;
    const QVDOMHANDLE doc = QVDOM_OpenDoc(win::ToNativePath(GetPathName()));
    if (!doc) return;
    const QVDOMHANDLE element = FindDocumentElement(doc);
    if (element) {
        CRtfBuffer rtf;
        ReadRtf(element, rtf);
        if (rtf.GetBlockCount() == 1) preview.StreamInRtf(rtf, FALSE);
        RECT r;
        preview.GetRect(&r);
        // Scales the page to the width of the preview: 325 pixels give 50 %.
        preview.SetZoomPercent(static_cast<int>((r.right - r.left) / kPageWidth * 100));
        preview.EnableWindow(TRUE);
    }
    QVDOM_CloseDoc(doc);
}

BOOL CuVEXDlgImportDoc::OnFileNameOK() {
    // Reset on each attempt, so an earlier success does not stand for a file that copies nothing.
    copied = FALSE;
    if (!selectOnly) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(win::ToNativePath(GetPathName()));
        const QVDOMHANDLE element = doc ? FindDocumentElement(doc) : 0;
        if (element && preview.m_hWnd) {
            long start = 0, end = 0;
            // A part selected in the preview is copied as it stands, without asking for input
            // values.
            if (!preview.GetSelection(start, end)) {
                // the whole document, with the input values the user gives now; a
                // document of its own without owner: the other position's imported values stay behind
                CuVEXSubData other;
                other.Load(element);
                // After a cancel, or without input values, m_rtf is still as loaded and is
                // imported that way.
                if (page) page->AskInputValues(other);
                preview.StreamInRtf(other.m_rtf, FALSE);
                preview.SetSelection(0, -1);
            }
            // The copy takes the preview's selection, which is why the whole document is selected
            // above when the user chose no part.
            preview.SendMessage(WM_COPY, 0, 0);
            copied = TRUE;
        }
        // Closed last, because element belongs to this document and is read until then.
        if (doc) QVDOM_CloseDoc(doc);
    }
    chosenPath = GetPathName();
    return CFileDialog::OnFileNameOK();
}
