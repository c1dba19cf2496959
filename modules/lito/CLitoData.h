#pragma once
// The data object of the watertight-concrete module: one base slab or one wall
// on a base slab, with its design code, concrete and steel, exposure classes,
// five remark lines (one per tab of the main dialog) and the crack-width
// record. It reads and writes the module's part of a position document.
//
// The sketches of the preview are not drawn yet: Draw2D and Draw3D are empty
// until the module's drawings are built, and Redraw exchanges no dialog pages
// until the main dialog exists.
#include <string>
#include <vector>

#include "basedata/CBaseData.h"
#include "helpers/DesignCodes.h"
#include "lito/CRissBem.h"
#include "materials/CExpositionsKlassen.h"

class CLitoDlg;
class CLitoPreviewDlg;

class CLitoData : public CBaseData {
public:
    static constexpr int kRemarkLines = 5;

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
    void Redraw(int flag) override;
    void Draw2D(int flag) override;
    void Draw3D(int flag) override;
    // The module checks its input in the calculation itself: always true.
    bool CheckInput(std::vector<std::string>& messages, int flag) override;

    int m_nBetonID = 3;       // "BetonID": concrete in the code's list
    int m_nBiegeStahlID = 0;  // "BiegeStahlID": reinforcing steel in the code's list
    int m_nNorm = kBemDin1045_1;  // "Norm": the kernel's DIN 1045-1, EC2 or SIA 262:2003
    CExpositionsKlassen m_expositionsKlassen;
    std::vector<std::string> m_anmerkungen;  // "Anmerkung_0" to "Anmerkung_4"
    CRissBem m_rissBem;
    CLitoDlg* m_pMainDlg = nullptr;         // not owned
    CLitoPreviewDlg* m_pPreviewDlg = nullptr;  // not owned

    static constexpr const char* kProgName = "LITO";
    static constexpr const char* kModuleName = "B1";

private:
    // The header names the code the record calculates with (the document's
    // numbering of m_nNorm).
    void adoptNorm();
};
