#pragma once
// The data object of a stairs position: its flights ("Läufe") and landings
// ("Podeste"), the materials, the crack-check input and the sketch settings,
// read from and written to the module's part of "input", and the checks a
// position must pass before the outside stairs calculation runs.
//
// The results the outside calculation writes under "result" are read into
// the result tree, which the results page shows.
//
// The 2D and 3D system sketches of the active flight or landing are drawn
// into the preview's graph controls from one sketch record, a picked
// dimension leads to the grid cell where it is entered, and the check
// selected in the result tree is drawn as a result sketch; the preview's
// page on screen is redrawn after a change.
//
// Reading a document with a preview restores the stored 3D view; with a
// main dialog a plausibility message leads to its grid cell.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basedata/CBaseData.h"
#include "frame/InputFaults.h"
#include "helpers/CDouble.h"
#include "helpers/FieldRange.h"
#include "helpers/XYRecords.h"
#include "stov/StovDialogLinks.h"
#include "stov/StovResultTree.h"
#include "stovcalc/StovSketch.h"
#include "ui/SteuData.h"

class CQuorvis2D;
class CQuorvis3D;
namespace graph2d {
class Canvas;
}
namespace graph3d {
class Canvas;
}

class CStovData : public CBaseData {
public:
    // Tabs of the main dialog; also the ids of the page annotations and the
    // tabs of plausibility messages.
    enum Tab { kTabVar = 0, kTabSteu = 1, kTabLauf = 2, kTabPode = 3, kTabResu = 4 };

    // The fire-protection block at the end of every flight and landing record,
    // which the fire dialog edits as a whole.
    struct StovBrand {
        int kind = 0;   // 0 flight, 1 landing; set on reading
        int brand = 0;  // fire check on ("Nachweis führen")
        int ort = 0;    // 0 "innen", 1 "außen"
        int fwk = 0;    // 0 "F 30-A" ... 4 "F 180-A"
    };

    // Kinds of a flight's end and a landing's edge.
    enum EndKind { kAuflager = 0, kLinienlast = 1, kFehlt = 2 };

    // One flight: a slab of horizontal length "geom_laenge" made of a lower
    // landing portion "lpu", the inclined part and an upper landing portion "lpo".
    // Loads kN/m and kN/m², depths cm, lengths and widths m, riser and tread
    // cm, fixity %, reinforcement cm²/m.
    class StovLauf {
    public:
        StovLauf() = default;
        StovLauf(const StovLauf& other) = default;
        StovLauf& operator=(const StovLauf& other) = default;
        ~StovLauf();
        // Reads the fields of a "laufgruppe"; the fire kind becomes 0.
        void ReadData(QVDOMHANDLE element);
        void WriteData(QVDOMHANDLE element);
        // The keys of the element the calculation takes that it does not
        // hold (read as they were): switches, loads, section, geometry,
        // chosen reinforcement, an end load's g and q when it is given or
        // its flight and end when it comes from a flight, the fire class and
        // place when the fire check is on. A position before the flight
        // loads stood apart holds the loaded lengths from which the landing
        // parts and load distances are derived, instead of those.
        std::vector<const char*> AbsentInput(QVDOMHANDLE element, bool beforeLoadsApart) const;
        // Every formula number: the four end loads, then "last_putz_lauf" to
        // "bewe_gew_as_min" with the required reinforcement (36).
        std::vector<CDouble*> Numbers();
        // The number stored under a key of the record (an integer, a formula
        // number's value); nothing for a key it does not store.
        std::optional<double> StoredValue(std::string_view key) const;
        // The declaration of a formula number of the record (its range and
        // unit in the module's table); null without one.
        static const FieldRange* DeclarationOf(CDouble StovLauf::*field);

        std::string bezeichnung;
        int skizze = 0, skizze2d = 0, skizze3d = 0, skizzeemf = 0;
        int risse = 0;
        int durch = 0;
        int lauf_u_typ = 0;
        CDouble lauf_u_g, lauf_u_q;
        int lauf_u_lauf = 0, lauf_u_auflager = 0;
        int lauf_o_typ = 0;
        CDouble lauf_o_g, lauf_o_q;
        int lauf_o_lauf = 0, lauf_o_auflager = 0;
        CDouble last_putz_lauf, last_putz_podest, last_nutz_lauf, last_nutz_podest;
        CDouble quer_h, quer_d;
        CDouble geom_laenge, geom_breite, geom_steigung, geom_auftritt;
        CDouble geom_u_c_unbe, geom_u_cl, geom_u_c_be, geom_u_einsp;
        CDouble geom_o_c_unbe, geom_o_cl, geom_o_c_be, geom_o_einsp;
        CDouble lpu, lpo, alu, alo;
        // Required reinforcement beside the chosen one; not stored.
        CDouble bewe_unten_erf_as1, bewe_unten_erf_as2, bewe_mitte_erf_as1, bewe_mitte_erf_as2;
        CDouble bewe_oben_erf_as1, bewe_oben_erf_as2, bewe_erf_as_min;
        CDouble bewe_unten_gew_as1, bewe_unten_gew_as2, bewe_mitte_gew_as1, bewe_mitte_gew_as2;
        CDouble bewe_oben_gew_as1, bewe_oben_gew_as2, bewe_gew_as_min;
        StovBrand brand{0};
    };

    // One landing: length "geom_laenge" along the flights, width
    // "geom_breite", the flights' width "geom_stov_breite" and their edge
    // distance "geom_abst".
    class StovPode {
    public:
        StovPode() = default;
        StovPode(const StovPode& other) = default;
        StovPode& operator=(const StovPode& other) = default;
        ~StovPode();
        // Reads the fields of a "podegruppe"; the fire kind becomes 1.
        void ReadData(QVDOMHANDLE element);
        void WriteData(QVDOMHANDLE element);
        // The keys of the element the calculation takes that it does not
        // hold, as for a flight.
        std::vector<const char*> AbsentInput(QVDOMHANDLE element) const;
        // The four edge loads, then "last_putz" to "bewe_gew_as_min" with the
        // required reinforcement (30).
        std::vector<CDouble*> Numbers();
        // The number stored under a key of the record (an integer, a formula
        // number's value); nothing for a key it does not store.
        std::optional<double> StoredValue(std::string_view key) const;
        static const FieldRange* DeclarationOf(CDouble StovPode::*field);

        std::string bezeichnung;
        int skizze = 0, skizze2d = 0, skizze3d = 0, skizzeemf = 0;
        int risse = 0;
        int lagerungsart = 0;  // 0 "2-seitig gelagert", 1 "3-seitig gelagert"
        int rand_l_typ = 0;
        CDouble rand_l_g, rand_l_q;
        int rand_l_lauf = 0, rand_l_auflager = 0;
        int rand_r_typ = 0;
        CDouble rand_r_g, rand_r_q;
        int rand_r_lauf = 0, rand_r_auflager = 0;
        CDouble last_putz, last_nutz;
        CDouble quer_h, quer_d;
        CDouble geom_laenge, geom_breite, geom_stov_breite, geom_abst;
        // Required reinforcement beside the chosen one; not stored.
        CDouble bewe_mxr_erf_as1, bewe_mxr_erf_as2, bewe_mxm_erf_as1, bewe_mxm_erf_as2;
        CDouble bewe_mym_erf_as1, bewe_mym_erf_as2, bewe_md1_erf_as1, bewe_md1_erf_as2;
        CDouble bewe_md2_erf_as1, bewe_md2_erf_as2, bewe_erf_as_min;
        CDouble bewe_mxr_gew_as1, bewe_mxr_gew_as2, bewe_mxm_gew_as1, bewe_mxm_gew_as2;
        CDouble bewe_mym_gew_as1, bewe_mym_gew_as2, bewe_md1_gew_as1, bewe_md1_gew_as2;
        CDouble bewe_md2_gew_as1, bewe_md2_gew_as2, bewe_gew_as_min;
        StovBrand brand{1};
    };

    // Crack-check input, one record for all flights and one for all landings.
    class StovRisse {
    public:
        // FALSE and no change without an element.
        BOOL ReadData(QVDOMHANDLE element);
        // The keys of the element it does not hold (every key is taken).
        static std::vector<const char*> AbsentInput(QVDOMHANDLE element);
        std::optional<double> StoredValue(std::string_view key) const;
        // The declaration of a formula number of the record; null without one.
        static const FieldRange* DeclarationOf(CDouble StovRisse::*field);
        void WriteData(QVDOMHANDLE element);
        void Reset();

        int last = 0;         // crack check for load
        int zwang = 0;        // crack check for restraint
        int rissweite = 0;    // 0..2: SIA 262 "normal", "erhöht", "hoch"; else 0.2, 0.3, 0.4 mm
        int stabbuendel = 0;  // bars in a bundle
        CDouble stabdurchmessergeschaetzt;  // estimated bar diameter, mm
        CDouble fcteff;                     // effective tensile strength, MN/m²
        int kc = 0;           // 0 "Biegezwang", 1 "zentrischer Zwang"
        int hydratation = 0;  // restraint from hydration
    };

    // Material references of the element "mate".
    class StovMate {
    public:
        // Reads the four references of "mate" under "input", offering an
        // embedded material the database lacks to the user database.
        void ReadData(QVDOMHANDLE input);
        void WriteData(QVDOMHANDLE input, NormCode norm);
        void Reset();

        std::string beton_lauf_gruppe, beton_lauf;  // concrete of the flights: group and grade
        std::string beton_pode_gruppe, beton_pode;  // concrete of the landings
        std::string betonstahl_lauf;                // reinforcing steel of the flights
        std::string betonstahl_pode;                // reinforcing steel of the landings
        CDouble epsL;  // per mille; stored as the plain ratio in "epsL" of "beton_lauf"
        // The stored ratio's text where it is no number in per mille (1e308
        // times 1000 is beyond a double): written back and named as read.
        std::string epsLStored;
        // The message of an "Endkriechzahl" outside its range, with its
        // value as read; empty within.
        std::string EpsLOutOfRange(const std::string& label) const;
    };

    CStovData();
    // The base's variables, then every formula number of the flights,
    // landings and crack records evaluates with the position's parser.
    void UpdateVariables() override;
    ~CStovData() override;
    // Reads the position. Without "input" everything stays as reset. Older
    // positions (below version 9.2) get the loads of their flights' ends
    // converted, once with a message; the active flight and landing are
    // brought into their lists; design code and load-combination code follow
    // the default code of a template; grades the material database lacks for
    // the code become its first grade.
    void ReadData(QVDOMHANDLE doc) override;
    // "input" with the frame's content and the module's elements written
    // anew, what else it held kept.
    void WriteData(QVDOMHANDLE doc) override;
    // The frame's results, then the result tree from "result" (emptied when
    // the document has none).
    void ReadResults(QVDOMHANDLE doc) override;
    void Reset() override;
    // What a new position starts with beyond the reset: the output
    // switches, safety and partial factors, materials and code the module
    // names as its defaults (the material database's default grades).
    void SetNewPositionDefaults();
    // The module reports nothing through the message list: TRUE.
    bool CheckInput(std::vector<std::string>& messages, int flag) override;
    // The flight and landing checks into the list; TRUE when no error.
    bool CheckPlausibility(CPlauCtrlV2& list, int flag) override;
    // The list shown before a calculation (ReviewPlausibilityList); warnings
    // the person let a calculation go ahead with are not asked about again
    // for the same input.
    bool ReviewPlausibility(std::vector<std::string>& messages, int& cancelled) override;

    // The load-combination code goes to the position's load combinations,
    // whose own generation is switched off (mode 3, no rules protocol).
    void ApplyLoadCombinationSettings();
    // "lknorm" as the control-values page stored it goes to the load
    // combinations (ApplyLoadCombinationSettings).
    void SetLoadNorm() { ApplyLoadCombinationSettings(); }
    // The four materials checked against the database of a design code the
    // person has just chosen on the control page: one the database lacks
    // under it becomes the first of its kind. Reading a position never calls
    // it (an unknown material is refused by name there). A number that is
    // no design code checks nothing.
    void ValidateMaterials();
    void SetMainDlg(StovMainDialog* dlg) { m_pMainDlg = dlg; }
    void SetPreviewDlg(StovPreviewDialog* dlg) { m_pPreviewDlg = dlg; }

    // --- 2D system sketches ---------------------------------------------------------
    // The sketch of the flight or landing being edited: the landing on the
    // main dialog's landings tab, the flight on every other. Draws nothing
    // without a main dialog or a preview.
    void Draw2D(int) override;
    // An element of a 2D sketch was picked: it is highlighted and the main
    // dialog moves to the grid cell where its value is entered (numbers of
    // kElementCells); any other number only moves the highlight, 0 removes it.
    void DrawResultSketch(CQuorvis2D* control, int number) override;
    // Side view, plan and the sections "Stützung" and "Feld" of the active
    // flight; forDocument draws the side-view texts at 60 % for the report.
    void DrawLauf2D(bool forDocument);
    // Plan and sections of the active landing; forDocument changes nothing.
    void DrawPode2D(bool forDocument);
    // Every view cleared, "Keine Läufe definiert..." and the like as caption
    // and 3D text (a blank when both lists hold records).
    void DrawEmptySketches();
    // The sketch options the stairs offer: none in 2D, the two perspective
    // commands in 3D. Nothing for a null control.
    void AttachSketchMenu2D(graph2d::Canvas* control);
    void AttachSketchMenu3D(graph3d::Canvas* control);

    // --- redraw and 3D system sketches ---------------------------------------------
    // The preview's page on screen brought up to date: the colours read
    // again, then on the 3D page the 2D and the 3D sketch, on the 2D page the
    // 2D sketch, on the result page the result sketch of the selected check,
    // on the output page nothing; then every graph window is invalidated.
    // Nothing at all without a preview.
    void Redraw(int option) override;
    // The 3D sketch of the landing on the main dialog's landings tab, of the
    // flight on every other; always at screen size. Nothing without a main
    // dialog or a preview.
    void Draw3D(int) override;
    // The active flight as a solid: slab, supports coloured by fixity, wall
    // blocks, load-zone boundaries, dimensions and flight loads, its name in
    // the 3D page's header; forDocument writes the texts at 60 % of the
    // record's 3D text height (the record keeps its height).
    void DrawLauf3D(bool forDocument);
    // The active landing as a solid: slab, supports, two flight stubs of a
    // fixed size with their pitch planes, dimensions; forDocument at 80 %.
    void DrawPode3D(bool forDocument);

    // --- report pictures --------------------------------------------------------------
    // The side view or plan and the 3D sketch of every flight and landing
    // that asks for them ("skizze2d", "skizze3d"), each drawn off the screen
    // from the data alone, as the calculation's report draws it for itself
    // (stovcalc::StovSketchPictures), and written beside the position as
    // "<output>_ls<name>2D.emf", "<output>_l<name>3D.bmp", "<output>_pd<name>2D.emf",
    // "<output>_p<name>3D.bmp" (names that map to one file numbered,
    // SketchFileNameParts); the patterns go into the sketch settings. The
    // same with a screen and without one. No files for a position without one.
    void WriteReportPictures();
    // The name pattern of the report pictures for an output file name:
    // "haus.rtf" with ".rtf" replaced by the ending ("_*2D.emf").
    static std::string SketchPattern(const std::string& outputName, const char* ending);
    // Before a calculation document is made (the results page's button, and
    // "SilentCalc" of the host): the report pictures.
    void BeforeCreateOutput() override;

    // --- result sketches --------------------------------------------------------------
    // The sketch of a result-tree code: bits 16 up name the check, bits 0
    // to 15 the flight or landing. Fire checks and unknown codes, and an
    // index beyond the results, draw nothing: the control keeps its picture.
    void DrawResultSketch(int code);
    // Reinforcement above and below the strip; position 0x10000 the field,
    // 0x20000 the lower, 0x30000 the upper fixed end; crack adds the
    // restraint reinforcement.
    void DrawResuLaufBiegung(int index, int position, bool crack);
    void DrawResuLaufAuflager(int index);
    void DrawResuLaufSchub(int index);
    // Sections 0x40000 "mit Lauf", 0x50000 "ohne Lauf", 0x60000 "M.x Rand",
    // 0x70000 "M.x Mitte", 0x80000 "M.y Mitte", 0x90000 "M.1 Drill",
    // 0xA0000 "M.2 Drill", with the landing's plan beside them.
    void DrawResuPodeBiegung(int index, int section, bool crack);
    void DrawResuPode2Auflager(int index);
    void DrawResuPode2Schub(int index);
    void DrawResuPode3Auflager(int index);
    void DrawResuPode3Schub(int index);

    // --- sketch record and geometry -------------------------------------------------
    // What every system sketch draws from, and the points of the views; the
    // sketches themselves are the calculation's (stovcalc/StovSketch.h).
    using StovSkizze = stovcalc::SketchRecord;
    using StovLaufGeometrie = stovcalc::FlightSketchGeometry;
    using StovPodeGeometrie = stovcalc::LandingSketchGeometry;

    // The text of a value at a dimension line: with the decimals given, or
    // as many more (up to four) as the value needs to be written as it is.
    static std::string ValueLabel(double value, int decimals);
    // Fills the record from the active flight and landing and the main
    // dialog's tab. Without steps (a run below 0.95 treads) the entered tread
    // stays, the rise and slope are 0 and the soffit is not offset.
    void BuildSketchRecord(StovSkizze& record);
    // The lists of the geometry must be empty.
    void ComputeLaufGeometry(StovSkizze record, StovLaufGeometrie& geometry);
    void ComputePodeGeometry(StovSkizze record, StovPodeGeometrie& geometry);
    // A flight's and a landing's values as the sketches take them.
    static stovcalc::Flight SketchFlight(const StovLauf& lauf);
    static stovcalc::Landing SketchLanding(const StovPode& pode);

    // Where a picked element leads: tab, grid, row and column.
    struct ElementCell {
        int number;
        int tab;
        StovGrid grid;
        int row, column;
    };
    static const ElementCell kElementCells[26];

    // Copies the parser, the header, the settings, materials, records and
    // crack input; the graph controls and dialogs stay.
    CStovData& operator=(const CStovData& other);
    CStovData(const CStovData&) = delete;

    SteuData m_steu;
    StovMate m_mate;
    int m_nActiveLauf = 0;
    std::vector<StovLauf> m_lauf;
    int m_nActivePode = 0;
    std::vector<StovPode> m_pode;
    StovRisse m_risseLauf;
    StovRisse m_rissePode;
    // Entries of the results page and the flight and landing results.
    StovResultTree m_resultTree;

    // Graph controls of the preview, set by "CreatePreviewDlg"; not owned.
    CQuorvis2D* m_pResultGraph = nullptr;
    graph2d::Canvas* m_p3DHeaderGraph = nullptr;
    graph3d::Canvas* m_p3DGraph = nullptr;
    graph2d::Canvas* m_p2DGraphs[6] = {};
    StovMainDialog* m_pMainDlg = nullptr;        // not owned
    StovPreviewDialog* m_pPreviewDlg = nullptr;  // not owned
    // The record the sketches drew last; the 2D views leave their text
    // heights and the fixity label positions in it for the 3D sketches.
    StovSkizze m_skizze;
    // What the last reading found that the calculation cannot take (a value
    // it needs that the file does not hold); emptied by Reset. The
    // plausibility check lists it.
    InputFaults m_readFaults;

    static constexpr const char* kProgName = "STOV";
    static constexpr const char* kModuleName = "B1";

private:
    void resetOwn();
    // Reads a flight's check (bits 16 up of a sketch code) and its results;
    // writes its sketch into the result control. False: the check has none.
    bool DrawLaufResultSketch(int index, int check);
    // Reads the check of a landing carried on two sides and its results;
    // writes its sketch into the result control. False: the check has none.
    bool DrawPode2ResultSketch(int index, int check);
    // Reads the check of a landing slab carried on three sides and its
    // results; writes its sketch into the result control. False: none.
    bool DrawPode3ResultSketch(int index, int check);
    void migrateFlightLoads();
    // The canvases of the preview (or those put in their place) and how the
    // sketches are drawn into them: the support blocks scale with the flight
    // on the flights tab, each cleared view gets the sketch menu.
    stovcalc::SketchViews sketchViews() const;
    stovcalc::SketchOptions sketchOptions(bool forDocument);
    // The active flight and landing as the sketches take them; empty where
    // there is none.
    std::optional<stovcalc::Flight> activeSketchFlight() const;
    std::optional<stovcalc::Landing> activeSketchLanding() const;
    // The input whose list the person last answered by calculating; none
    // after a refusal or a cancel.
    std::optional<CFingerPrint> m_listAnsweredFor;
    // Notes what the flights, landings and crack input of "input" lack of
    // the values the calculation takes.
    void noteReadFaults(QVDOMHANDLE input);
};
