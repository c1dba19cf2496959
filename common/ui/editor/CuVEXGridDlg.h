#pragma once
// The table dialog of the editor page: the table being made or changed as
// a sketch in the 2D graph control, its row and column counts, its total
// width with three ways of spreading a change, column edges dragged with
// the mouse, columns deleted and split from the sketch's menu, and the
// column layout saved to and loaded from table templates (".ttp").
#include <string>
#include <vector>

#include "graphics/CQuorvis2D.h"
#include "ui/editor/CRtfTableRow.h"
#include "win/CDialog.h"

class CuVEXGridDlg : public CDialog {
    DECLARE_DYNAMIC(CuVEXGridDlg)
public:
    static constexpr UINT IDD = 11503;
    static constexpr UINT kPreview = 11522;
    using Row = COleRichEditCtrl::CRtfTableRow;

    explicit CuVEXGridDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void DrawPreview();
    // The preview's events: an object picked, dragged by dx (cm), a menu command.
    void Select(LONG object);
    void DragEdge(double dx);
    void ColumnCommand(LONG id);
    // "Jetzt ändern": the typed row and column counts.
    void ApplyCounts();
    // "Gesamtbreite jetzt ändern".
    void ChangeTotalWidth();
    void LoadTemplate();
    void SaveTemplate();
    // The folder of the table templates.
    static std::string TemplateFolder();

    std::vector<Row> rows;
    std::string widthLabel;
    double newWidth = 16.0;  // cm
    int widthMode = 0;       // 0 all evenly, 1 first column, 2 last column
    int columnCount = 0;
    int rowCount = 0;
    CQuorvis2D preview;
    int selectedObject = 0;

private:
    int ColumnsOfFirstRow() const;
    void Tell(const char* text);
};

// Twips of centimetres (integer part of cm / 2.54 x 1440 + 0.5) and back.
int CmToTwips(double cm);
double TwipsToCm(int twips);

void RegisterGridDialogResources();
