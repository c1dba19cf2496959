#pragma once
// The base of the flights and landings pages of the stairs main dialog: the
// list of records with the input of the active one in number grids, check
// boxes of its switches, and the buttons that open the material page, the
// fire-protection dialog of the active record and the reinforcement dialog.
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "stov/CDlgBaseStov.h"
#include "win/CDialog.h"

class CStovListPageDlg : public CDlgBaseStov {
    DECLARE_DYNAMIC(CStovListPageDlg)
public:
    // The page's controls the base acts on.
    struct Controls {
        int material, brandschutz, bewehrung;
        std::vector<int> switches;  // check boxes: a click saves the page
    };

    // A click on a switch saves the page, the buttons open their dialogs.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter and Escape close nothing.
    void OnOK() override {}
    void OnCancel() override {}
    // The grids lay themselves out anew.
    void OnSize(UINT type, int cx, int cy) override;

    // TRUE: the page into the active record; FALSE: shown from it.
    virtual void UpdatePage(BOOL save) = 0;

    void OnMaterial();
    // The fire-protection dialog on the active record's fire block; then the
    // page shown anew. Nothing without an active record.
    void OnBrandschutz();
    virtual void OnBewehrung() = 0;

    // The template of such a page: a child without caption, 490 x 250, in
    // "MS Sans Serif" 8, with the given items; the item hidden stays hidden.
    // As wide as a screen 1280 pixels wide shows beside the preview: the
    // grids stand in three rows, none beyond the page's seen part.
    static constexpr int kPageWidth = 490;
    static win::DialogTemplate PageTemplate(std::vector<win::DialogItem> items, int hidden);
    // The number grids both pages show right of their list, each in its
    // group box: the end loads (titled as given) across the page, below
    // them the area loads beside the section, below those the geometry,
    // as wide as given (dialog units). The grids' ids in that order.
    static std::vector<win::DialogItem> GridGroups(const char* endLoads, std::array<int, 4> grids, int geometryWidth);

protected:
    CStovListPageDlg(UINT templateId, CWnd* parent, Controls controls);

    // The grids in their order on the page.
    virtual std::vector<CQVIGridCtrlStov*> grids() = 0;
    // The fire block of the active record; null without one.
    virtual CStovData::StovBrand* activeBrand() = 0;
    // The end of UpdatePage: "Brandschutz" enabled with the active record's
    // check, then the grids' exchange in order.
    void updateButtonsAndGrids(BOOL save);
    // The page's check boxes and the active record's switches, pair by pair:
    // TRUE copies the boxes into the record and says whether one differed;
    // FALSE shows the record's switches in the boxes (false).
    bool exchangeSwitches(std::span<int* const> page, std::span<int* const> record, BOOL save);
    // The reinforcement dialog of the page's records, after the page is saved.
    template <class Dlg>
    void openReinforcement() {
        if (!m_pData) return;
        UpdatePage(TRUE);
        Dlg dlg(this);
        dlg.AttachData(m_pData);
        dlg.DoModal();
    }

private:
    Controls m_controls;
};
