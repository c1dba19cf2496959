#pragma once
// "Material" (dialog 516), the material page the stairs and the corbel module
// share: the concrete (group, grade and, for the stairs flights, the final
// creep coefficient) and the reinforcing steel of the module's two kinds of
// members, chosen from the material database under the position's design
// code. The dialog works on a copy of the module data that only OK puts
// back. The code is written once over the module's data, page and grid
// bases; each module names its classes (CStovMateDlg with CStovMateGrid01
// and CStovMateGrid02, CBralMateDlg with CBralMateGrid01 and
// CBralMateGrid02) and says through MateDlgTraits where its material
// fields are and how its page is labelled:
//
//   template <> struct MateDlgTraits<Data> {
//       static constexpr const char* kContext, *kModuleKey;  // translation
//       static constexpr const char* kRows[2];               // row labels
//       static constexpr bool kCreep;                        // creep column of row 1
//       static MateFields Fields(Data&);
//   };
#include <string>
#include <vector>

#include "helpers/CDouble.h"
#include "lingora/lingora.h"
#include "materials/CMateHandler.h"
#include "dialogkit/ModuleDlgBases.h"

// The material fields of a module's data: row 1 and row 2 of the page.
struct MateFields {
    std::string* gruppe[2];  // concrete group ("Normalbeton", ...)
    std::string* guete[2];   // concrete grade
    std::string* stahl[2];   // reinforcing steel
    CDouble* creep;          // final creep coefficient of row 1, per mille; null without
};

template <class Data>
struct MateDlgTraits;

// Controls of template 516.
struct MateDlgControls {
    enum {
        IDD = 516,
        kConcreteGroup = 11064,  // "Beton"
        kConcreteGrid = 11065,   // "GridNum01"
        kSteelGroup = 11066,     // "Betonstahl"
        kSteelGrid = 11067,      // "GridNum02"
        kEditor = 11068,         // "Materialeditor"
    };
    // Registers the template with the current resources on first use.
    static void RegisterTemplate();
};

// A name list of the database; " " when it is empty, so that every list
// offers one option.
inline std::vector<std::string> MateOptions(int count, std::vector<std::string> names) {
    if (count <= 0 || names.empty()) return {" "};
    return names;
}

// The concrete grid: per row "Gruppe", "Betongüte" and, in a module with a
// creep coefficient, "Endkriechzahl" (row 2 read-only). An empty group or
// grade takes the database's first and is stored at once; a new group
// resets the grade to the first of the group.
template <class Data, class GridBase>
class CMateGrid01 : public GridBase {
public:
    using Traits = MateDlgTraits<Data>;
    static constexpr int kGroupColumn = 1, kGradeColumn = 2, kCreepColumn = 3;

    void InitGrid() override {
        const int columns = Traits::kCreep ? 4 : 3;
        this->Init(3, columns, 1, 0);
        this->SetCellTextCentered(0, kGroupColumn, text("Gruppe").c_str());
        this->SetCellTextCentered(0, kGradeColumn, text(Traits::kCreep ? "Betongüte" : "Spezifikation").c_str());
        if (Traits::kCreep) {
            this->SetCellTextCentered(0, kCreepColumn, text("Endkriechzahl").c_str());
            const int widths[] = {30, 40, 30, 30};
            for (int c = 0; c < 4; ++c) this->SetColumnWidthPercent(c, widths[c]);
        } else {
            const int widths[] = {30, 60, 40};
            for (int c = 0; c < 3; ++c) this->SetColumnWidthPercent(c, widths[c]);
        }
        for (int row = 1; row <= 2; ++row) this->SetCellText(row, 0, text(Traits::kRows[row - 1]));
        this->AdjustLayout();
    }

    void InitRow(int row) override {
        if (!this->m_pData || row < 1 || row > 2) return;
        MateFields f = Traits::Fields(*this->m_pData);
        this->SetCellTypeFormat(row, kGroupColumn, GridBase::kDropList, "");
        this->SetCellTypeFormat(row, kGradeColumn, GridBase::kDropList, "");
        if (Traits::kCreep) {
            this->SetCellTypeFormat(row, kCreepColumn, GridBase::kCDouble, "");
            if (row == 1)
                this->SetCellFormat(row, kCreepColumn, "%lf", "%.2lf ‰", 1.0);
            else
                this->SetCellReadOnly(row, kCreepColumn, TRUE);
        }
        this->SetCellAlignment(row, 0, 0);
        this->SetCellReadOnly(row, 0, TRUE);
        mateHandler.OpenStandardDb(TRUE);
        mateHandler.OpenUserDb(TRUE);
        std::vector<std::string> names;
        const int n = mateHandler.GetSubcategoryNames("Beton", names);
        const std::vector<std::string> groups = MateOptions(n, names);
        std::string& group = *f.gruppe[row - 1];
        if (group.empty()) group = groups.front();
        this->SetComboItems(row, kGroupColumn, groups);
        this->SetComboText(row, kGroupColumn, group);
        const std::vector<std::string> grades = gradesOf(group);
        std::string& grade = *f.guete[row - 1];
        if (grade.empty()) grade = grades.front();
        this->SetComboItems(row, kGradeColumn, grades);
        this->SetComboText(row, kGradeColumn, grade);
        if (Traits::kCreep && row == 1 && f.creep) this->SetCellCDouble(row, kCreepColumn, *f.creep);
        this->AdjustLayout();
    }

    // A group chosen that differs from the stored one: the grade becomes the
    // first of the new group and the row is built anew.
    void OnComboSelChanged(int row, int column, int) override {
        if (!this->m_pData || column != kGroupColumn || row < 1 || row > 2) return;
        MateFields f = Traits::Fields(*this->m_pData);
        const std::string chosen = this->GetComboText(row, kGroupColumn);
        if (chosen == *f.gruppe[row - 1]) return;
        const std::vector<std::string> grades = gradesOf(chosen);
        *f.gruppe[row - 1] = chosen;
        *f.guete[row - 1] = grades.front();
        InitRow(row);
    }

    void ExchangeData(BOOL save) override {
        if (!this->m_pData || !this->IsInitialised()) return;
        MateFields f = Traits::Fields(*this->m_pData);
        for (int row = 1; row <= 2; ++row) {
            if (save) {
                *f.gruppe[row - 1] = this->GetComboText(row, kGroupColumn);
                *f.guete[row - 1] = this->GetComboText(row, kGradeColumn);
            } else {
                this->SetComboText(row, kGroupColumn, *f.gruppe[row - 1]);
                this->SetComboText(row, kGradeColumn, *f.guete[row - 1]);
            }
        }
        if (Traits::kCreep && f.creep) {
            if (save)
                *f.creep = this->GetCellCDouble(1, kCreepColumn);
            else
                this->SetCellCDouble(1, kCreepColumn, *f.creep);
        }
        this->InvalidateAll(TRUE);
    }

private:
    static std::string text(const char* german) {
        return LINGORA_Translate("QVI Eingabe", Traits::kModuleKey, Traits::kContext, german);
    }
    std::vector<std::string> gradesOf(const std::string& group) {
        std::vector<std::string> names;
        const int n = mateHandler.GetObjectNames("Beton", group, this->m_pData->GetNormName(),
                                                 names);
        return MateOptions(n, names);
    }
};

// The steel grid: "Spezifikation" of the two rows; an empty steel takes the
// database's first and is stored at once.
template <class Data, class GridBase>
class CMateGrid02 : public GridBase {
public:
    using Traits = MateDlgTraits<Data>;
    static constexpr int kSteelColumn = 1;

    void InitGrid() override {
        this->Init(3, 2, 1, 0);
        this->SetCellTextCentered(0, kSteelColumn, text("Spezifikation").c_str());
        this->SetColumnWidthPercent(0, 30);
        this->SetColumnWidthPercent(kSteelColumn, 40);
        for (int row = 1; row <= 2; ++row) this->SetCellText(row, 0, text(Traits::kRows[row - 1]));
        this->AdjustLayout();
    }

    void InitRow(int row) override {
        if (!this->m_pData || row < 1 || row > 2) return;
        MateFields f = Traits::Fields(*this->m_pData);
        this->SetCellTypeFormat(row, kSteelColumn, GridBase::kDropList, "");
        this->SetCellAlignment(row, 0, 0);
        this->SetCellReadOnly(row, 0, TRUE);
        std::vector<std::string> names;
        const int n = mateHandler.GetObjectNames("Stahl", "Betonstahl",
                                                 this->m_pData->GetNormName(), names);
        const std::vector<std::string> steels = MateOptions(n, names);
        std::string& steel = *f.stahl[row - 1];
        if (steel.empty()) steel = steels.front();
        this->SetComboItems(row, kSteelColumn, steels);
        this->SetComboText(row, kSteelColumn, steel);
        this->AdjustLayout();
    }

    void ExchangeData(BOOL save) override {
        if (!this->m_pData || !this->IsInitialised()) return;
        MateFields f = Traits::Fields(*this->m_pData);
        for (int row = 1; row <= 2; ++row) {
            if (save)
                *f.stahl[row - 1] = this->GetComboText(row, kSteelColumn);
            else
                this->SetComboText(row, kSteelColumn, *f.stahl[row - 1]);
        }
        this->InvalidateAll(TRUE);
    }

private:
    static std::string text(const char* german) {
        return LINGORA_Translate("QVI Eingabe", Traits::kModuleKey, Traits::kContext, german);
    }
};

// The dialog: the two grids on the working copy; OK copies it back into the
// data the dialog was attached to, Cancel leaves that data as it was.
// "Materialeditor" runs the material editor on the steel of row 1 as the
// attached data holds it.
template <class Data, class DlgBase, class Grid01, class Grid02>
class CMateDlg : public DlgBase, public MateDlgControls {
public:
    using Traits = MateDlgTraits<Data>;

    explicit CMateDlg(CWnd* parent = nullptr) : DlgBase(MateDlgControls::IDD, parent) { RegisterTemplate(); }

    BOOL OnInitDialog() override {
        DlgBase::OnInitDialog();
        LINGORA_HWNDTranslate("QVI Eingabe", Traits::kModuleKey, Traits::kContext, this->m_hWnd);
        if (this->m_pData) m_copy = *this->m_pData;
        this->AttachGrid(&m_grid01, &m_copy);
        this->AttachGrid(&m_grid02, &m_copy);
        LinkGrids(2, &m_grid01, &m_grid02);
        return FALSE;
    }
    void DoDataExchange(CDataExchange* dx) override {
        DlgBase::DoDataExchange(dx);
        DDX_Control(dx, kConcreteGrid, m_grid01);
        DDX_Control(dx, kSteelGrid, m_grid02);
    }
    void OnOK() override {
        this->UpdateData(TRUE);
        m_grid01.ExchangeData(TRUE);
        m_grid02.ExchangeData(TRUE);
        if (this->m_pData) *this->m_pData = m_copy;
        CDialog::OnOK();
    }
    void OnCancel() override { CDialog::OnCancel(); }
    // A run nobody answers changes nothing.
    void OnDefaultModalAction() override { OnCancel(); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kEditor) {
            OnMaterialEditor();
            return TRUE;
        }
        return DlgBase::OnCommand(wParam, lParam);
    }
    void OnMaterialEditor() {
        this->UpdateData(TRUE);
        mateHandler.OpenStandardDb(TRUE);
        mateHandler.OpenUserDb(TRUE);
        if (this->m_pData) {
            // A copy: the editor's name mapping must not rewrite the data.
            const std::string steel = *Traits::Fields(*this->m_pData).stahl[0];
            mateHandler.EditObject("Stahl", "Betonstahl", this->m_pData->GetNormName(), steel, ScreenDialogue());
        }
        this->UpdateData(FALSE);
        this->Invalidate();
    }

    Grid01 m_grid01;
    Grid02 m_grid02;
    Data m_copy;  // the working copy the grids edit
};
