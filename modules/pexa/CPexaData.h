#pragma once
// The data object of the punching-shear module: its calculation record and
// the element "system" under "input" of a position document. Every data
// object owns its record, so a silent calculation of another position never
// touches what an open dialog shows, and the record's formula numbers always
// evaluate with the parser of the object that owns them. On the frame's
// road the object calculates its own record in this process (the module's
// routine, given the object), so the results land in its record.
//
// Draw2D and Draw3D draw the punching sketch (pexacalc/PexaSketch.h) into the
// preview's graph controls the data object names (`m_vorschau`); a control
// whose window is destroyed leaves every data object at once, so nothing
// draws into it afterwards. Redraw takes
// the main dialog's pages into the record first (a data object without main
// dialog draws only).
#include <string>
#include <vector>

#include "basedata/CBaseData.h"
#include "frame/InputFaults.h"
#include "pexacalc/PexaRecord.h"
#include "pexacalc/PexaSketch.h"

class CQuorvis2D;
class CQuorvis3D;
class ModuleMainDialog;
class ModulePreviewDialog;

// The preview's graph controls the sketch draws into (not owned; either may
// be missing).
struct PexaVorschau {
    CQuorvis2D* pGraph2D = nullptr;
    CQuorvis3D* pGraph3D = nullptr;
};

class CPexaData : public CBaseData {
public:
    static constexpr int kAnmerkungen = 5;

    CPexaData();
    // Base behaviour, then every formula number of the record evaluates with
    // this object's parser.
    void UpdateVariables() override;
    ~CPexaData() override;
    // The frame's calculation, then the record's numbers bound to this
    // object's parser again; finished as the frame says, checks passed.
    CalcResult Calculate(BOOL bOutput, BOOL bRedraw) override;
    // The road's routine: the module's, on this object's record (defined
    // with the calculation entry, PexaEntry.cpp, which reads positions
    // into data objects of this class).
    CCalcDLL::CallResult CallCalcRoutine(const std::string& library, const std::string& routine,
                                         int withOutput) override;
    void ReadData(QVDOMHANDLE doc) override;
    void WriteData(QVDOMHANDLE doc) override;
    void Reset() override;
    void Redraw(int flag) override;
    // The sketch in the area 250 x 250 with margin 10, when `m_vorschau`
    // names the 2D (3D) control; every control it names is drawn.
    void Draw2D(int flag) override;
    void Draw3D(int flag) override;
    // The results of a position whose stored calculation is up to date (the
    // frame does not calculate it again, and the results live in the record
    // only): the record's results are calculated anew from the same input,
    // the document stays as it is. False, and no results, for a stored stop
    // or without stored results.
    bool RecalculateUpToDateResults();
    // What reading found (a value the calculation needs that the file does
    // not hold, a count that disagrees with its rows), then the counts,
    // indices, dimensions and loads outside their ranges; the rest is
    // checked by the calculation, which says why it stops.
    bool CheckInput(std::vector<std::string>& messages, int flag) override;

    int m_Typ = 0;             // the slab type, kept equal to the record's
    int Ausgabe_Eingabe = 1;   // report: print the input
    int Ausgabe_Ergebnis = 1;  // report: print the results
    CDouble len;
    CDouble width;
    std::string m_anmerkungen[kAnmerkungen];  // one per tab of the main dialog
    PexaCalcRecord m_record;
    PexaCalcRecord* m_pRecord = &m_record;
    PexaVorschau m_vorschau;  // the preview's graph controls the sketch draws into
    ModuleMainDialog* m_pMainDlg = nullptr;     // the main dialog; not owned
    ModulePreviewDialog* m_pPreview = nullptr;  // the preview; not owned
    // What the last reading found that the calculation cannot take; emptied by Reset.
    InputFaults m_readFaults;

    // The preview's drawing area and margin.
    static constexpr int kSketchArea = 250;
    static constexpr int kSketchMargin = 10;

    static constexpr const char* kProgName = "PEXA";
    static constexpr const char* kModuleName = "B1";
    // The module of the ground slab ("Bodenplatte", slab type 1).
    static constexpr const char* kModuleBodenplatte = "B2";

private:
    bool m_exchangingPages = false;  // Redraw is taking the pages into the record
    // The header names the code the record calculates with.
    void adoptNorm();
    // Notes what "system" lacks of the values the calculation takes for
    // this column, reinforcement and head, and counts that disagree with
    // their rows.
    void noteReadFaults(QVDOMHANDLE system);
};

// The surfaces the preview draws the sketch on: the graph controls named, the
// 2D one taking no picks, and the device context when given.
PexaSketchSurfaces PexaPreviewSurfaces(const PexaVorschau& controls, HDC hdc = nullptr);

// The teller of what the calculation says outside a calculation routine (the
// sketch's perimeters, the up-to-date results): a message box with OK.
void PexaShowMessage(const std::string& text);
