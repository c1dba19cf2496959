#pragma once
// "Schubbemessungsparameter" (dialog 9070, "3. Schubquerschnitt" of the
// system page): the kind of shear check, the strut inclination cot theta and
// the wall thickness of the substitute hollow box for torsion, given as
// dm / n or directly; OK builds the box's centre line in the data object,
// Cancel removes the shear section.
#include <string>

#include "win/CDialog.h"

class CRovaData;

class CRovaDlgSchubPara : public CDialog {
    DECLARE_DYNAMIC(CRovaDlgSchubPara)
public:
    static constexpr UINT IDD = 9070;
    enum { kTeiler = 22275, kWanddicke = 22277, kCotTheta = 22278, kNachweistyp = 22279, kSpin = 22280 };

    explicit CRovaDlgSchubPara(CWnd* parent = nullptr);
    ~CRovaDlgSchubPara() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Enter moves on as Tab does; OK is reached by its button.
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Stores the shear fields and the hollow box's centre line; a ring
    // whose box would lie inside the hole keeps the dialog open. Under SIA
    // 262 a divisor below 8 or a wall above dm / 8 is corrected, with a
    // message, to the divisor 8 and the wall dm / 8.
    void OnOK() override;
    // Removes the shear section from the data.
    void OnCancel() override;

    void OnDivisorKillFocus();
    void OnThicknessKillFocus();
    void OnDivisorSpin(int position, int delta);

    // dm = min(a, b) of the section's reference sizes (cm); 0 for the kinds
    // without (double T, general section, plate).
    double ReferenceSize() const;
    // thickness = dm / n; nothing without reference sizes.
    void DivisorToThickness();
    // n = int(dm / thickness + 0.5); nothing without reference sizes.
    void ThicknessToDivisor();

    CRovaData* m_pData = nullptr;
    int m_nTeiler = 6;
    std::string m_strWanddicke;
    std::string m_strCotTheta;
    int m_nNachweistyp = 0;
    double m_dWanddicke = 0.0;  // cm
    double m_dCotTheta = 1.0;

private:
    int m_nLastTeiler = 6;  // the divisor last accepted
};
