#pragma once
// The edge-reinforcement dialog as far as the preview's edge picking needs
// it: the opener hands over the data object and the picked edge and runs it
// modally. This is a placeholder: the dialog has no controls, edits no
// record and changes nothing in the data object until it is built.
#include "win/CWnd.h"

class CRovaData;

class CRovaDlgKantenBew : public CDialog {
    DECLARE_DYNAMIC(CRovaDlgKantenBew)
public:
    static constexpr UINT IDD = 9068;
    explicit CRovaDlgKantenBew(CWnd* parent = nullptr);
    ~CRovaDlgKantenBew() override;

    CRovaData* m_pData = nullptr;
    int m_nKante = -1;  // the picked edge: outline point m_nKante to the next
};
