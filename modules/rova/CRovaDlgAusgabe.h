#pragma once
// "Ausgabesteuerung" (dialog 9072): what the report of a cross-section
// position contains and whether the calculation first finds the largest
// reinforcement of all checks. The opener copies the data's seven output
// switches in and, only after OK, back out.
#include "win/CDialog.h"

class CRovaData;

class CRovaDlgAusgabe : public CDialog {
    DECLARE_DYNAMIC(CRovaDlgAusgabe)
public:
    static constexpr UINT IDD = 9072;
    enum {
        kTabEingabe = 22281,
        kGrafQuer = 22282,
        kTabNachweis = 22283,
        kBerechnung = 22284,
        kGrafSpann = 22285,
        kGrafDehn = 22286,
        kZusammenfassung = 22287,
    };

    explicit CRovaDlgAusgabe(CWnd* parent = nullptr);
    ~CRovaDlgAusgabe() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // The result switches kept consistent: each clicked box has already
    // changed its state when its handler runs.
    void OnGrafDehn();
    void OnGrafSpann();
    void OnTabNachweis();
    void OnZusammenfassung();

    // The seven switches with the data's "Ausgabe" values; copies back.
    void CopyFrom(const CRovaData& data);
    void CopyTo(CRovaData& data) const;

    CRovaData* m_pData = nullptr;
    int m_TabEingabe = 0;
    int m_GrafQuer = 0;
    int m_Berechnung = 0;
    int m_TabNachweis = 0;
    int m_GrafSpann = 0;
    int m_GrafDehn = 0;
    int m_Zusammenfassung = 0;
};
