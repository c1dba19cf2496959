#pragma once
// "Einwirkungskombinationen" (dialog 9073): for which design situations the
// loads page forms load combinations, and whether the collectives may be
// changed by hand. The opener copies the seven switches in before DoModal
// and back only after OK.
#include "win/CDialog.h"

class CRovaData;

class CRovaDlgEinwirkung : public CDialog {
    DECLARE_DYNAMIC(CRovaDlgEinwirkung)
public:
    static constexpr UINT IDD = 9073;
    enum {
        kTragSV = 22287,
        kTragA = 22288,
        kSelten = 22289,
        kStaendig = 22290,
        kHaeufig = 22291,
        kNichtHaeufig = 22292,
        kManuell = 11132,
    };

    explicit CRovaDlgEinwirkung(CWnd* parent = nullptr);
    ~CRovaDlgEinwirkung() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

    // The seven switches from the data ("Einwirkungen", "LKManuell"), and back.
    void CopyFrom(const CRovaData& data);
    void CopyTo(CRovaData& data) const;

    int m_TragSV = 0;
    int m_TragA = 0;
    int m_staendig = 0;
    int m_haeufig = 0;
    int m_nichthaeufig = 0;
    int m_selten = 0;
    int m_LKManuell = 0;
};
