#pragma once
// A modal box that shows one short information text and closes itself when
// its display time has passed, or when the user presses OK.
#include <string>

#include "win/CWnd.h"

class CShortInfoDlg : public CDialog {
    DECLARE_DYNAMIC(CShortInfoDlg)
public:
    static constexpr UINT IDD = 508;
    static constexpr UINT kTextControlId = 13368;
    static constexpr UINT kTimerId = 4660;

    explicit CShortInfoDlg(CWnd* parent = nullptr);

    void SetInfo(const std::string& text, UINT milliseconds);
    const std::string& GetInfo() const { return m_text; }
    UINT GetDisplayTime() const { return m_milliseconds; }

    // Puts the text into its control and starts the display timer.
    BOOL OnInitDialog() override;

protected:
    // Timer messages: the display timer ends the box as OK does.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::string m_text;
    UINT m_milliseconds = 1000;
    CWnd m_textControl;
};
