#pragma once
// The print dialog and the print information of a print job. The dialog's
// answer comes from the test's script (OK on a named test printer, or
// cancel); without a script it prints on the default test printer. The
// printer context it hands out (GetPrinterDC) belongs to the caller, who
// deletes it with DeleteDC; what is printed on it is logged (draw/CDC.h).
#include <string>
#include <vector>

#include "draw/CDC.h"
#include "win/CDialog.h"

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_COLLATE = 0x00000010;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_USEDEVMODECOPIESANDCOLLATE = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

struct PRINTDLG {
    DWORD lStructSize = sizeof(PRINTDLG);
    HWND hwndOwner = nullptr;
    HDC hDC = nullptr;
    DWORD Flags = 0;
    WORD nFromPage = 0xFFFF, nToPage = 0xFFFF;
    WORD nMinPage = 1, nMaxPage = 0xFFFF;
    WORD nCopies = 1;
};

class WIN_API CPrintDialog : public CDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL printSetupOnly,
                          DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                        PD_NOSELECTION,
                          CWnd* parent = nullptr);
    INT_PTR DoModal() override;
    // The default printer without asking.
    BOOL GetDefaults();
    HDC GetPrinterDC() const { return m_pd.hDC; }
    HDC CreatePrinterDC();
    std::string GetDeviceName() const { return m_printer; }
    int GetCopies() const { return m_pd.nCopies; }
    BOOL PrintAll() const { return !(m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }
    PRINTDLG m_pd;

private:
    std::string m_printer;
};

// What a view's printing keeps while it prints: the dialog, the pages, the
// page being printed and the area to draw it in.
struct WIN_API CPrintInfo {
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;
    CPrintDialog* m_pPD;
    BOOL m_bDirect = FALSE;
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    std::string m_strPageDesc;
    void* m_lpUserData = nullptr;
    CRect m_rectDraw;
    void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = static_cast<WORD>(page); }
    void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(page); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
    UINT GetToPage() const { return m_pPD->m_pd.nToPage; }
};

namespace win::test {
// The answer of the next print dialog: IDOK on the printer named (empty: the
// default one), or IDCANCEL.
WIN_API void ScriptPrintDialog(int answer, std::string printer = "");
struct PrintDialogRun {
    int answer;
    std::string printer;
    bool scripted;
};
WIN_API const std::vector<PrintDialogRun>& PrintDialogLog();
WIN_API void ResetPrintDialogs();
}  // namespace win::test
