#pragma once
// The settings sheet of the cross-section preview with its pages "Symbole",
// "Beschriftung" and "Ergebnis". The pages carry no settings of their own:
// the sheet exchanges no values with the data object and stores nothing;
// Apply, OK (through its opener) and Cancel after the "Ergebnis" page
// redraw the sketches.
#include <string>

#include "win/CPropertySheet.h"

class CRovaData;
class CRovaEinstellungen;

class CRovaPageDarstellung : public CPropertyPage {
    DECLARE_DYNCREATE(CRovaPageDarstellung)
public:
    static constexpr UINT IDD = 9040;
    enum { kOutput2D = 22207, kOutput3D = 22208 };
    CRovaPageDarstellung();
    ~CRovaPageDarstellung() override;
    void DoDataExchange(CDataExchange*) override {}
    // Each button shows only when its pointer is set (nothing sets them).
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CRovaData* m_pData = nullptr;
    void* m_pShow2DOutput = nullptr;
    void* m_pShow3DOutput = nullptr;
};

class CRovaPageBeschriftung : public CPropertyPage {
    DECLARE_DYNCREATE(CRovaPageBeschriftung)
public:
    static constexpr UINT IDD = 9041;
    CRovaPageBeschriftung();
    ~CRovaPageBeschriftung() override;
    void DoDataExchange(CDataExchange*) override {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;

    CRovaData* m_pData = nullptr;
};

class CRovaPageErgebnis : public CPropertyPage {
    DECLARE_DYNCREATE(CRovaPageErgebnis)
public:
    static constexpr UINT IDD = 9050;
    CRovaPageErgebnis();
    ~CRovaPageErgebnis() override;
    void DoDataExchange(CDataExchange*) override {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Redraws the 2D sketch, then cancels as every page does.
    void OnCancel() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;

    CRovaData* m_pData = nullptr;
    CRovaEinstellungen* m_pSheet = nullptr;
};

class CRovaEinstellungen : public CPropertySheet {
    DECLARE_DYNAMIC(CRovaEinstellungen)
public:
    // The pages in the order "Symbole", "Beschriftung", "Ergebnis".
    CRovaEinstellungen(const std::string& caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CRovaEinstellungen() override;

    // The Apply button: the pages "Beschriftung", "Symbole" and "Ergebnis"
    // that have a window apply, then both sketches are drawn anew.
    void OnApplyNow();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CRovaPageDarstellung m_pageDarstellung;
    CRovaPageBeschriftung m_pageBeschriftung;
    CRovaPageErgebnis m_pageErgebnis;
    CRovaData* m_pData = nullptr;
};

// Gives the data object to the sheet and its pages.
void AttachSettingsData(CRovaEinstellungen& sheet, CRovaData* data);
