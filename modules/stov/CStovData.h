#pragma once
// The data object of a stairs position: its flights ("Läufe") and landings
// ("Podeste"), the materials, the crack-check input and the sketch settings,
// read from and written to the module's part of "input", and the checks a
// position must pass before the outside stairs calculation runs.
//
// The results the outside calculation writes under "result" are read into
// the result tree, which the results page shows.
//
// Still to come with later parts of the module: the sketches (Redraw,
// Draw2D, Draw3D and DrawResultSketch are the base's empty ones), and the
// main dialog and preview: until they exist no plausibility message points
// at a grid, and reading a document restores no 3D perspective.
#include <string>
#include <vector>

#include "basedata/CBaseData.h"
#include "helpers/CDouble.h"
#include "stovbral/ResultTree.h"
#include "ui/SteuData.h"

class CQuorvis2D;
class CQuorvis3D;
class CStovDlg;
class CStovPreviewDlg;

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
    // landing part "lpu", the inclined part and an upper landing part "lpo".
    // Loads kN/m and kN/m², depths cm, lengths and widths m, riser and tread
    // cm, fixity %, reinforcement cm².
    class StovLauf {
    public:
        StovLauf() = default;
        StovLauf(const StovLauf& other) = default;
        StovLauf& operator=(const StovLauf& other) = default;
        ~StovLauf();
        // Reads the fields of a "laufgruppe"; the fire kind becomes 0.
        void ReadData(QVDOMHANDLE element);
        void WriteData(QVDOMHANDLE element);
        // Every formula number: the four end loads, then "last_putz_lauf" to
        // "bewe_gew_as_min" with the required reinforcement (36).
        std::vector<CDouble*> Numbers();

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
        // The four edge loads, then "last_putz" to "bewe_gew_as_min" with the
        // required reinforcement (30).
        std::vector<CDouble*> Numbers();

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
    // A fresh "input" with the frame's content and the module's elements.
    void WriteData(QVDOMHANDLE doc) override;
    // The frame's results, then the result tree from "result" (emptied when
    // the document has none).
    void ReadResults(QVDOMHANDLE doc) override;
    void Reset() override;
    // The module reports nothing through the message list: TRUE.
    bool CheckInput(std::vector<std::string>& messages, int flag) override;
    // The flight and landing checks into the list; TRUE when no error.
    bool CheckPlausibility(CPlauCtrlV2& list, int flag) override;

    // The load-combination code goes to the position's load combinations,
    // whose own generation is switched off (mode 3, no rules protocol).
    void ApplyLoadCombinationSettings();
    void SetMainDlg(CStovDlg* dlg) { m_pMainDlg = dlg; }
    void SetPreviewDlg(CStovPreviewDlg* dlg) { m_pPreviewDlg = dlg; }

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
    ResultTree m_resultTree;

    // Graph controls of the preview, set by "CreatePreviewDlg"; not owned.
    CQuorvis2D* m_pResultGraph = nullptr;
    CQuorvis2D* m_p3DHeaderGraph = nullptr;
    CQuorvis3D* m_p3DGraph = nullptr;
    CQuorvis2D* m_p2DGraphs[6] = {};
    CStovDlg* m_pMainDlg = nullptr;          // not owned
    CStovPreviewDlg* m_pPreviewDlg = nullptr;  // not owned

    static constexpr const char* kProgName = "STOV";
    static constexpr const char* kModuleName = "B1";

private:
    void resetOwn();
    void migrateFlightLoads();
};
