#pragma once
// The control-values page "Steuerwerte" of the punching-shear dialog: design
// code with its national annex, kind of punching reinforcement, bend-up
// angle and slab type, and the output settings. Its choices become the
// record's codes (`Norm`, `IbTyp`, `Sauf`) at every exchange.
//
// The pictures of the design codes lie over one another; the code shows one.
#include <functional>

#include "dialogkit/CDesignCodeChooser.h"
#include "win/CDialog.h"

class CPexaData;

class CPexaSteuer : public CDialog {
    DECLARE_DYNAMIC(CPexaSteuer)
public:
    static constexpr UINT IDD = 26005;
    // Code choice: radio group "DIN 1045-1", "DIN EN 1992", "SIA 262", "DIN EN 1992 / NA".
    static constexpr int kNormId = 14238;
    static constexpr int kNormEnId = 14239;
    static constexpr int kNormSiaId = 14240;
    static constexpr int kNormNaId = 14328;
    static constexpr int kLandId = 14329;  // country of the national annex
    // Reinforcement kind: radio group.
    static constexpr int kArtId = 26008;
    static constexpr int kArtSchubId = 26009;
    static constexpr int kArtBeidesId = 26011;
    static constexpr int kArtDuebelId = 26012;
    static constexpr int kSaufLabelId = 26007;
    static constexpr int kSaufId = 26010;  // "Schubaufbiegung unter:"
    // Slab type: radio group "Deckenplatte", "Bodenplatte"; shown, not edited.
    static constexpr int kTypId = 14241;
    static constexpr int kTypBodenId = 14242;
    // Pictures of the codes, over one another.
    static constexpr int kBildDin = 14244;
    static constexpr int kBildEn = 14245;
    static constexpr int kBildSia = 14246;
    static constexpr int kBildNaDe = 14247;
    static constexpr int kBildNaAndere = 14248;
    static constexpr int kAllgemeinesId = 14208;
    static constexpr int kAusgabeId = 26031;

    // The values of the reinforcement kind.
    enum { kArtLaengs = 0, kArtSchub = 1, kArtBeides = 2, kArtDuebel = 3 };

    explicit CPexaSteuer(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // TRUE: the page's choices into the data; FALSE: the data into the
    // page's members (the controls follow with UpdateData). Both redraw.
    void UpdatePage(BOOL save);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

    // The code choice, with the country of the annex: 0 "Deutschland",
    // 1 "Frankreich", 2 "Großbritannien".
    CDesignCodeChooser m_codes;
    int m_art = kArtLaengs;  // reinforcement kind
    int m_typ = -1;        // slab type: 0 floor slab, 1 base slab
    CPexaData* m_pData = nullptr;  // the main dialog's; not owned
    // What a change of the design code asks of the system page: the load
    // factors adapted to it. Set by the main dialog.
    std::function<void()> m_adaptLoadFactors;

private:
    // After the person chose a kind of punching reinforcement (or a code
    // without the chosen kind): the stud-rail diameter and pattern and the
    // bend-up angle the kind does not use are cleared.
    void ClearValuesOfOtherKinds();
    void OnCodeChanged();
    void OnLandChanged();
    void OnSaufChanged();
    void ShowItem(int id, bool visible);
    void EnableItem(int id, bool enabled);
};
