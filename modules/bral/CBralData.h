#pragma once
// The data object of a corbel position: a corbel on a column ("B1",
// "Konsole") or a notched beam end ("B2", "Ausklinkung"). It holds the
// sketch settings, materials, geometry, loads and chosen reinforcement, read
// from and written to the module's part of "input", checks them before the
// outside corbel calculation runs, and reads that calculation's results.
//
// It has the 2D and 3D sketches and the result sketches drawn into the graph
// controls the preview registers; the calculation library draws them from
// the geometry and the result record (bralcalc/BralSketch.h). It reaches the
// main dialog CBralDlg through BralMainDialog and the preview CBralPreviewDlg
// through BralPreviewWindow, without owning either.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basedata/CBaseData.h"
#include "bral/BralMainDialog.h"
#include "bral/BralPreviewWindow.h"
#include "bral/BralResult.h"
#include "bralcalc/BralFields.h"
#include "bralcalc/BralSketch.h"
#include "bralcalc/SketchDimensions.h"
#include "frame/InputFaults.h"
#include "helpers/CDouble.h"
#include "helpers/FieldRange.h"
#include "ui/SteuData.h"

class CQuorvis2D;
class CQuorvis3D;
namespace graph2d {
class Canvas;
}
namespace graph3d {
class Canvas;
}

class CBralData : public CBaseData {
public:
    // Tabs of the main dialog; also the ids of the page annotations and the
    // tabs of plausibility messages.
    enum Tab { kTabVar = 0, kTabSteu = 1, kTabGeom = 2, kTabLast = 3, kTabBewe = 4, kTabResu = 5 };

    // Materials, stored as the references of "mate".
    class BralMate {
    public:
        // Reads the four references of "mate" under "input", offering an
        // embedded material the database lacks to the user database; nothing
        // without "mate".
        void ReadData(QVDOMHANDLE input);
        void WriteData(QVDOMHANDLE input, NormCode norm);
        void Reset();

        std::string beton_konsole_gruppe, beton_konsole;  // concrete of the corbel: group and grade
        std::string beton_balken_gruppe, beton_balken;    // concrete of the beam
        std::string betonstahl_konsole;                   // reinforcing steel of the corbel
        std::string betonstahl_balken;                    // reinforcing steel of the beam
    };

    // Geometry, element "geom" (bralcalc/BralFields.h: its members and rows).
    class BralGeom : public bralcalc::GeomRecord<CDouble> {
    public:
        void ReadData(QVDOMHANDLE element);
        // The keys of the element the calculation of the variant (corbel or
        // beam end) takes and the element does not hold.
        static std::vector<const char*> AbsentInput(QVDOMHANDLE element, bool corbel);
        void WriteData(QVDOMHANDLE element);
        void Reset();
        // The 27 formula numbers, "breite_s" to "sdsn" in document order.
        std::vector<CDouble*> Numbers();
        // The number stored under a key of the record; nothing for a text
        // or a key it does not store.
        std::optional<double> StoredValue(std::string_view key) const;
        // The declaration of a formula number of the record (format, unit,
        // range); null without one.
        static const FieldRange* DeclarationOf(CDouble BralGeom::*field);
    };

    // Loads, element "last" (bralcalc/BralFields.h: its members and rows).
    class BralLast : public bralcalc::LastRecord<CDouble> {
    public:
        void ReadData(QVDOMHANDLE element);
        // The keys of the element the calculation of the variant (corbel or
        // beam end) takes and the element does not hold.
        static std::vector<const char*> AbsentInput(QVDOMHANDLE element, bool corbel);
        void WriteData(QVDOMHANDLE element);
        void Reset();
        // The 10 formula numbers, "gamg" to "smq" in document order.
        std::vector<CDouble*> Numbers();
        // The number stored under a key of the record; nothing for a text
        // or a key it does not store.
        std::optional<double> StoredValue(std::string_view key) const;
        // The declaration of a formula number of the record (format, unit,
        // range); null without one.
        static const FieldRange* DeclarationOf(CDouble BralLast::*field);
    };

    // Chosen reinforcement, element "bewe" (bralcalc/BralFields.h: its
    // members and rows). Rows 1 to 6 of the reinforcement page.
    class BralBewe : public bralcalc::BeweRecord<CDouble> {
    public:
        void ReadData(QVDOMHANDLE element);
        // The keys of the element the calculation of the variant (corbel or
        // beam end) takes and the element does not hold.
        static std::vector<const char*> AbsentInput(QVDOMHANDLE element, bool corbel);
        void WriteData(QVDOMHANDLE element);
        void Reset();
        // The 12 formula numbers, "doz" to "ashs" in document order.
        std::vector<CDouble*> Numbers();
        // The number stored under a key of the record; nothing for a text
        // or a key it does not store.
        std::optional<double> StoredValue(std::string_view key) const;
        // The declaration of a formula number of the record (format, unit,
        // range); null without one.
        static const FieldRange* DeclarationOf(CDouble BralBewe::*field);
    };

    CBralData();
    ~CBralData() override;
    // The base's variables, then the 49 formula numbers of geometry, loads
    // and reinforcement evaluate with the position's parser.
    void UpdateVariables() override;
    void Reset() override;
    // What a new position starts with beyond the reset: the output
    // switches, safety and partial factors, materials and code the module
    // names as its defaults (the material database's default grades).
    void SetNewPositionDefaults();
    // Reads the position (ReadDocument).
    void ReadData(QVDOMHANDLE doc) override;
    // Reads the position; FALSE when it has no "input", which leaves the
    // records as reset. The variant follows the module name: "B1" a corbel,
    // "B2" a beam end, anything else neither. A material the database lacks
    // for the design code stays as the position names it (the plausibility
    // check refuses it by name); a value the variant's calculation takes
    // that the file does not hold is noted (m_readFaults).
    BOOL ReadDocument(QVDOMHANDLE doc);
    // The four materials checked against the database of a design code the
    // person has just chosen on the control page: one the database lacks
    // under it becomes the first of its kind. Reading a position never calls
    // it (an unknown material is refused by name there). A number that is
    // no design code checks nothing.
    void ValidateMaterials();
    // "input" with the frame's content and the module's elements written
    // anew, what else it held kept; no result element.
    void WriteData(QVDOMHANDLE doc) override;
    // The frame's results, then the result record from the root. The chosen
    // areas stay as typed: an area typed as chosen is what the calculation
    // checks, so none is filled in from a result.
    void ReadResults(QVDOMHANDLE doc) override;
    // The required area (cm²) of the reinforcement page's rows 1 to 6 (index
    // 0 to 5), designed by the corbel calculation for the input as it
    // stands; none where the model has no such reinforcement (the links of
    // the other direction among them) or the input cannot be designed.
    // Shown read-only beside the chosen areas. Changes no data.
    std::array<std::optional<double>, 6> RequiredAreas();
    // The module reports nothing through the message list: TRUE.
    bool CheckInput(std::vector<std::string>& messages, int flag) override;
    // The corbel, beam and load checks into the list; TRUE when no error.
    bool CheckPlausibility(CPlauCtrlV2& list, int flag) override;
    // The list shown before a calculation (ReviewPlausibilityList).
    bool ReviewPlausibility(std::vector<std::string>& messages, int& cancelled) override;
    // A labelled dimension of the 2D sketch was clicked: highlights it and,
    // for the items 1 to 17, brings its geometry cell before the user.
    void ShowInputItem(CQuorvis2D* graph, int item);
    // The frame's slot of a pick in a 2D sketch.
    void DrawResultSketch(CQuorvis2D* graph, int item) override { ShowInputItem(graph, item); }

    // Empties the record, then reads "result" under the element when there is one.
    void ReadResultRecord(QVDOMHANDLE element);
    // Empty texts, every value and count 0, every present flag FALSE.
    void ClearResultRecord();

    void SetMainDlg(BralMainDialog* dlg) { m_pMainDlg = dlg; }
    void SetPreviewDlg(BralPreviewWindow* dlg) { m_pPreviewDlg = dlg; }

    // --- report pictures -------------------------------------------------------
    // The 2D and 3D sketches the control values ask for ("skizze2d",
    // "skizze3d"), each drawn in a control off the screen from the data
    // alone and written beside the position (Save2DPicture, Save3DPicture);
    // their names go into the sketch settings. The report draws its own
    // pictures and does not read these files.
    void WriteReportPictures();
    // Before a calculation document is made (the results page's button, and
    // "SilentCalc" of the host): the report pictures.
    void BeforeCreateOutput() override;

    // --- sketches ------------------------------------------------------------
    // The sketches are drawn by the calculation library (bralcalc/BralSketch.h)
    // from the geometry's values; these hand it the data object's records.
    // Colours, values, labels and derived sizes from the geometry: an unset
    // (zero) value takes its proportional size, its label its symbol.
    void FillSketchDimensions(SketchDimensions& dims);
    // Every point of both sketches (SketchPoint) from the filled record.
    void BuildSketchPoints(SketchPointTable& points, SketchDimensions dims);
    // The lettering scales and the 3D dimension switch of the control values.
    bralcalc::SketchOptions SketchOptions() const;
    // The refresh after a change: draws what the preview's selected tab shows,
    // then invalidates the three controls. Nothing without a preview.
    void Redraw(int flag) override;
    // The side and front views with their dimensions and the sketch menu
    // into the 2D control; nothing drawn without one.
    void Draw2D(int flag) override;
    // The bodies, extruded over their widths, and the sketch menu into the 3D
    // control; nothing drawn without one. Clears the 2D control, whose view
    // fits the text height.
    void Draw3D(int flag) override;
    // The 3D control's axes for the corbel's bodies: their y (up in the side
    // view) up on the screen, their z (from the front face backwards) away
    // from the viewer. The preview's control and the report's each take them
    // before the first sketch.
    static void SetSketchAxes3D(graph3d::Canvas& view);
    // The diagram of the check the result code names (BralResultCode) into the
    // result control; another code draws nothing. Changes no data.
    void DrawResultSketch(int code);
    // One diagram each; each returns at once without the result control.
    void DrawResuKonsoleZugband();
    void DrawResuKonsoleDruckstrebe();
    void DrawResuKonsoleAuflager();
    void DrawResuKonsoleBuegel();
    void DrawResuBalkenZugband();
    void DrawResuBalkenDruckstrebe();
    void DrawResuBalkenBuegel();
    void DrawResuBalkenAufhaengung();

    // Copies the parser's variables, the header, the settings, materials,
    // records and results; graph controls and dialogs stay.
    CBralData& operator=(const CBralData& other);
    CBralData(const CBralData&) = delete;

    SteuData steu;
    BralMate mate;
    BralGeom geom;
    BralLast last;
    BralBewe bewe;
    BralResult result;

    // Graph controls of the preview, set by "CreatePreviewDlg", or the report
    // pictures' scene canvases while they are drawn; not owned.
    CQuorvis2D* m_pResultGraph = nullptr;
    graph3d::Canvas* m_p3DGraph = nullptr;
    graph2d::Canvas* m_p2DGraph = nullptr;
    BralMainDialog* m_pMainDlg = nullptr;      // not owned
    BralPreviewWindow* m_pPreviewDlg = nullptr;  // not owned
    // What the last reading found that the calculation cannot take; emptied
    // by Reset. The plausibility check lists it first.
    InputFaults m_readFaults;

    static constexpr const char* kProgName = "BRAL";
    static constexpr const char* kModuleKonsole = "B1";
    static constexpr const char* kModuleBalken = "B2";

private:
    // Every formula number of geometry, loads and reinforcement (49).
    std::vector<CDouble*> numbers();
    // Notes what "input" lacks of the elements and values the variant's
    // calculation takes.
    void noteReadFaults(QVDOMHANDLE input);
};
