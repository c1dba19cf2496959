#pragma once
// The search and replace dialogs of the editor page. Their texts and three
// options (match case, whole word, direction) are kept in the document, so
// that F3 and Alt+F3 repeat the last search or replacement.
#include <string>

#include "win/CDialog.h"

class CuVEXDlgSearch : public CDialog {
    DECLARE_DYNAMIC(CuVEXDlgSearch)
public:
    static constexpr UINT IDD = 11510;
    explicit CuVEXDlgSearch(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int matchCase = 0;   // 11558
    int direction = 0;   // 11560 "Aufwärts" 0, 11561 "Abwärts" 1
    std::string searchText;  // 11557
    int wholeWord = 0;   // 11559
    int wholeText = 1;   // 11562 "Gesamter Text"
};

class CuVEXDlgReplace : public CDialog {
    DECLARE_DYNAMIC(CuVEXDlgReplace)
public:
    static constexpr UINT IDD = 11511;
    explicit CuVEXDlgReplace(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int replaceAll = 0;  // 11565
    int wholeText = 1;   // 11562
    int matchCase = 0;   // 11558
    int ask = 0;         // 11564
    int direction = 1;   // 11560 / 11561
    std::string searchText;   // 11557
    std::string replaceText;  // 11563
    int wholeWord = 0;   // 11559
};

void RegisterSearchDialogResources();
