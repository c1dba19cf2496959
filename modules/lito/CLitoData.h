#pragma once
// The data object of the watertight-concrete module: one base slab or one wall
// on a base slab, with its design code, concrete and steel, exposure classes,
// five remark lines (one per tab of the main dialog) and the crack-width
// record. It reads and writes the module's part of a position document.
//
// Draw2D and Draw3D draw the system sketches into the preview's controls
// (nothing without a preview); the six drawings draw the record's sketches
// (litocalc/LitoSketch.h) into the control they are given.
#include <string>
#include <vector>

#include "basedata/CBaseData.h"
#include "frame/InputFaults.h"
#include "helpers/DesignCodes.h"
#include "litocalc/LitoRecord.h"
#include "litocalc/LitoReport.h"
#include "materials/CExpositionsKlassen.h"

class ModuleMainDialog;
class CQuorvis2D;
class CQuorvis3D;
namespace graph2d {
class Canvas;
}
namespace graph3d {
class Canvas;
}
class LitoPreviewDialog;

// What the report takes (LitoReportData: code, concrete, steel, exposure
// classes, remark lines, the record and an older file's default) is the
// calculation library's; the data object reads, writes, checks and draws it.
class CLitoData : public CBaseData, public LitoReportData {
public:
    CLitoData();
    // Base behaviour, then every formula number of the record evaluates with
    // the position's parser.
    void UpdateVariables() override;
    ~CLitoData() override;
    // Reset, the base part, then "input"/"system"/"Rissdaten", the exposure
    // classes, the remark lines and "result" (each only when present).
    void ReadData(QVDOMHANDLE doc) override;
    // The base part, then the remark lines, the exposure classes, one
    // "system" with its "Rissdaten" and one "result" (zero results when
    // nothing was calculated).
    void WriteData(QVDOMHANDLE doc) override;
    // The base reset, then code 1, concrete 3, steel 0, no exposure class,
    // five empty remark lines and the record's defaults.
    void Reset() override;
    // What a new position starts with beyond the reset: the output
    // switches, safety and partial factors, materials and code the module
    // names as its defaults (the material database's default grades).
    void SetNewPositionDefaults();
    // The colours, the main dialog's pages into the data (when there is a
    // main dialog), then both sketches.
    void Redraw(int flag) override;
    // The system sketch (with loads) into the preview's 2D control, the 3D
    // sketch into its 3D control, each cleared first; nothing without a preview.
    void Draw2D(int flag) override;
    void Draw3D(int flag) override;
    // The drawings (lengths in m). The system and 3D sketches neither clear
    // nor repaint the control; the reinforcement sketches clear it, fit the
    // view and repaint. Geometry below 0.001 m draws nothing.
    void DrawSlabSystem(graph2d::Canvas* view, BOOL withLoads);
    void DrawWallSystem(graph2d::Canvas* view, BOOL unused);
    void DrawSlab3D(graph3d::Canvas* view);
    void DrawWall3D(graph3d::Canvas* view);
    void DrawSlabReinforcement(graph2d::Canvas* view);
    void DrawWallReinforcement(graph2d::Canvas* view);
    // What reading found (a value the calculation needs that the file does
    // not hold), the indices, dimensions, loads and temperatures outside
    // their ranges, an exposure class outside its list and a damaged
    // material database; the rest is checked by the calculation, which says
    // why it stops.
    bool CheckInput(std::vector<std::string>& messages, int flag) override;
    // The module's routine, which names in its report the default this
    // reading took for a value of an older file.
    CCalcDLL::CallResult CallCalcRoutine(const std::string& library, const std::string& routine,
                                         int withOutput) override;
    // The code, concrete and steel of "system" are the ones calculated; the
    // record under it keeps copies ("Norm", "BetonID", "StahlID" of
    // "Rissdaten"). Where a position read holds copies that disagree, neither
    // is taken for the other in silence: the copy is written back as the file
    // had it, and the input check refuses the position naming both, until
    // the person chooses that value anew on the pages (ChosenAnew).
    enum class Stored { Norm, Beton, Stahl };
    // Why the stored copies cannot be calculated, one line each; empty when they agree.
    std::vector<std::string> StoredCopiesMessages() const;
    void ChosenAnew(Stored which);

    ModuleMainDialog* m_pMainDlg = nullptr;  // the main dialog; not owned
    LitoPreviewDialog* m_pPreviewDlg = nullptr;  // the preview; not owned
    // What the last reading found that the calculation cannot take; emptied by Reset.
    InputFaults m_readFaults;

    static constexpr const char* kProgName = "LITO";
    static constexpr const char* kModuleName = "B1";

private:
    bool m_exchangingPages = false;  // Redraw is taking the pages into the data
    // The copies of "Rissdaten" read that disagree with "system"; -1 where they agree.
    int m_rissNormRead = -1;
    int m_rissBetonRead = -1;
    int m_rissStahlRead = -1;
    // A list entry's name for a message, "" outside the list.
    std::string materialName(Stored which, int index) const;
    // The header names the code the record calculates with (the document's
    // numbering of m_nNorm).
    void adoptNorm();
};
