#pragma once
// "Allgemeine Einstellungen" (template 517): the general output settings of a
// position: the free text line, the first page number, the page break after
// the preface tables and, where a module offers it, thicker graphic lines.
// It edits the data object the caller sets; without one it changes nothing.
#include <string>

#include "win/CSpinButtonCtrl.h"
#include "win/CWnd.h"

class CBaseData;

namespace dlgallg {
constexpr UINT kTemplateId = 517;
constexpr int kFreeText = 11071;
constexpr int kFirstPage = 11072;
constexpr int kSpin = 11073;
constexpr int kPageBreak = 11075;
constexpr int kThickLines = 11138;
constexpr int kHelp = 9;
constexpr int kMaxFirstPage = 16960;
void RegisterTemplate();
}  // namespace dlgallg

class CDlgAllg : public CDialog {
    DECLARE_DYNAMIC(CDlgAllg)
public:
    explicit CDlgAllg(CWnd* parent = nullptr);

    CSpinButtonCtrl m_spin;
    int m_firstPage = 0;
    std::string m_freeText;
    BOOL m_pageBreak = FALSE;
    BOOL m_thickLines = FALSE;
    CBaseData* m_pData = nullptr;        // set by the caller; not owned
    BOOL m_bOfferThickLines = FALSE;     // whether check box 11138 is shown

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    // Opens the help on the output settings in the user's input language.
    void OnHelp();
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
};
