#pragma once
// "System" (page 9009 of the cross-section main dialog): the kind of
// section, its dimensions in the section grid, the materials, the plate
// reinforcement for plates and shells, and the design inputs reached from
// here (edge reinforcement picked in the preview, the shear section). The
// values live in the data object; the page keeps only its radio selection.
#include "windowhelpers/CResizeCtrl.h"
#include "rova/CRovaDlgPlatteGrid.h"
#include "rova/CRovaDlgSystemGrid.h"
#include "rova/CRovaMateGrid.h"
#include "ui/CDlgBase.h"

class CRovaData;

class CRovaDlgSystem : public CDlgBase {
    DECLARE_DYNAMIC(CRovaDlgSystem)
public:
    static constexpr UINT IDD = 9009;
    enum {
        kRechteck = 22250,
        kPlattenbalken = 22251,
        kKreisring = 22252,
        kKreis = 22253,
        kDoppelT = 22254,
        kAllgemein = 22255,
        kPlatte = 22262,
        kMateGrid = 22032,
        kSectionGrid = 22031,
        kPlateGrid = 22033,
        kKantenbewehrung = 22256,
        kEinzelbewehrung = 22257,
        kSchubquerschnitt = 22258,
        kKriechen = 22259,
        kAussparungen = 22260,
        kBemessungsangaben = 22261,
        kPlatePicture = 22300,
        // What the design starts from, and the plate's choice of it.
        kStartText = 22263,
        kNetzBemessen = 22264,
        // Which layer of each face of a plate lies outside.
        kLagenText = 22265,
    };
    // The plate's picture.
    static constexpr UINT kPlateBitmap = 9076;

    explicit CRovaDlgSystem(CWnd* parent = nullptr);
    ~CRovaDlgSystem() override;

    // The data object must be a CRovaData; any other is ignored.
    void AttachData(CBaseData* data) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // TRUE: the selected kind into "Querschnitt". FALSE: the kind from the
    // data and the radio buttons the module offers enabled. Both: the plate
    // grid and picture in plate mode, the design buttons otherwise.
    void UpdateKindControls(BOOL bSave);
    // The main dialog's exchange on each tab change: the radio group, then
    // the section, material and plate grids. The radio group's result.
    BOOL UpdatePage(BOOL bSave);
    // Anchors the controls once (the section grid's again for "B4"), then
    // places them for the client size.
    void LayoutControls();

    void OnKindRectangle();
    void OnKindTBeam();
    void OnKindCircle();
    void OnKindRing();
    void OnKindPlate();
    void OnKindDoubleT();
    void OnKindGeneral();
    // "1. Kantenbewehrung": with every dimension entered, the preview's 2D
    // page waits for an edge to be picked.
    void OnEdgeReinforcement();
    // "3. Schubquerschnitt": the shear parameters dialog.
    void OnShearSection();
    // The plate's "Netz bemessen" box: the mesh a minimum the design raises,
    // or the reinforcement provided.
    void OnMeshDesigned();
    // The line under the kinds that says what reinforcement the design
    // starts from: the default edge bars a section gets while it has none,
    // the edge bars entered (those the design raises and the basic ones),
    // the plate's mesh as a minimum or as provided, or no design at all.
    void ShowStartReinforcement();
    // That line's text for the data as they stand.
    static std::string StartReinforcementText(const CRovaData& d);
    // A plate's layers: of each face, the one with the smaller cover lies
    // outside and the other on it; with equal covers both are said to lie at
    // one depth. Refreshed with the line above.
    static std::string LayerOrderText(const CRovaData& d);
    void OnSingleBars() {}
    void OnCreepShrinkage() {}
    void OnOpenings() {}

    CRovaDlgPlatteGrid m_plateGrid;
    CRovaDlgSystemGrid m_sectionGrid;
    CRovaMateGrid m_mateGrid;
    CResizeCtrl m_layout;
    int m_nKind = 0;  // the radio index of the group that starts at 22250
    CRovaData* m_pData = nullptr;

private:
    // The common road of the kind handlers with a set-up routine.
    void ChangeKind(int kind, void (CRovaDlgSystemGrid::*setUp)());
    // The texts under the kinds (what the design starts from, the plate's
    // mesh box, its layers' order) one under the other in the column left
    // of the grids, each as tall as its text wraps there: at their
    // template's height they were cut off.
    void StackColumnTexts();
    // The radio group, the kind controls and the three grids into the data.
    void StoreAll();
    void Show(int id, bool visible);
};
