#pragma once
// Load takeover: the support reactions another position (the source) exports
// become loads on this position, with the source's actions mapped onto
// actions of this position ("lastUebernahme"). A definition names the source
// and its support; every reading of the position recalculates it.
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "exchange/CLKData.h"
#include "exchange/CLoad.h"
#include "exchange/LoadCaseList.h"
#include "helpers/CDouble.h"
#include "qvdom/qvdom.h"
#include "system/ElementKeeper.h"

class CLUDataObj {
public:
    // One support record: the reaction at the chosen support for one source
    // action and one direction, as read from the source's exported values.
    struct LastDef {
        LastDef() { Reset(); }
        void Reset();
        // A load from the record's place and kind; values and load case are
        // left to the caller.
        void ToLoad(CLoad& load) const;
        void ClearValues();
        // Any force or moment value above 0.001 in magnitude.
        bool HasValues() const;
        // The five force values times x; nothing for |x| <= 0.001.
        void ScaleForces(double x);

        std::int32_t iRichtg;   // force direction 0 x, 1 y, 2 z
        std::int32_t iRichtgM;  // moment axis 0, 1, 2; -1 none
        std::int32_t iEinw;     // source action; 0 extremal, -1 not determined
        LoadCaseList lcList;
        std::int32_t iLastTyp;  // load type 0, 6, 10 or 13
        std::string desc;
        std::string EinwDesc;
        CDouble dVal;
        CDouble xa, xl;  // m
        CDouble ey, ez;  // m
        CDouble Amax, Amin, Ag, AmaxG, AminG;  // kN or kN/m
        CDouble Mmax, Mmin, Mg, MmaxG, MminG;  // kNm or kNm/m
    };

    // Direction choices R0 … R3 and action modes.
    static constexpr int kRichtungCount = 4;
    static constexpr int kEinwModusCount = 4;

    CLUDataObj();
    CLUDataObj(const CLUDataObj& other);
    // Copies the stored settings, the loads, maps, extremes and the working
    // links; support records, trace state and an open source stay behind.
    CLUDataObj& operator=(const CLUDataObj& other);
    ~CLUDataObj();
    void Reset();

    // Reads one "lu" element into a definition with its defaults. A map that
    // does not hold the entries it announces is read as far as whole entries
    // go; the problem is returned (empty when the element is sound).
    std::string ReadData(QVDOMHANDLE lu);
    // Appends one "lu" element to the parent.
    void WriteData(QVDOMHANDLE parent);

    // --- calculation
    // What a definition found when its source was looked at.
    enum class SourceState { kReady, kNotNamed, kRefusedName, kUnreadable, kNoSupport, kNoActions };
    SourceState ProbeSource();
    void Calc();
    // Opens the source position (once while its name stays) and reads its
    // identity and actions; false when source or destination is missing.
    bool OpenSource();
    void CloseSource();
    void ReadFolder(QVDOMHANDLE folder);
    void ReadValue(QVDOMHANDLE value);
    void SplitForceMoment();
    void TraceState(std::FILE* file, const char* heading);
    void TraceRecords(std::FILE* file, const char* heading);

    // --- rules by source and destination module
    static std::string GetProgramId(QVDOMHANDLE root);
    int GetSourceKind() const;
    static bool UsesHHHHMode(const std::string& programId);
    bool IsEligibleSource(const std::string& fileName) const;
    void ListSourcePositions(std::vector<std::string>& list) const;
    static void ListSupports(const std::string& fileName, std::vector<std::string>& list);
    double GetEffectiveE();
    bool IsSupportFolder(QVDOMHANDLE folder) const;
    void ReadFolderAction(QVDOMHANDLE folder);
    bool MapDirection(LastDef& record);
    void GetDirectionTexts(std::vector<std::string>& texts);
    bool MapLoadType(LastDef& record);
    bool IsLineLoad() const;
    bool IsRoofToBeam();
    bool IsBeamToBeam();

    // --- action mapping and loads
    void ComputeGroupExtremes();
    void MapActions();
    void BuildLoads(const LastDef& record);
    void BuildExtremalLoads();
    const CLKData::LK_EinwType* FindSourceAction(int number) const;
    void CollectDestActions(int kind, int category, std::vector<CLKData::LK_EinwType>& list) const;
    void HasPosNegExtremes(int kind, int category, bool& pos, bool& neg) const;
    // A destination action of the kind, category and alternative group that
    // neither map uses yet, other than `exclude`; one whose max/min marker
    // matches the flag comes first. -1 when there is none.
    int FindFreeGroupAction(int kind, int category, int source, int group, int maxmin, int exclude = -1) const;
    int CreateDestAction(int source, int kind, int category, int group, int maxmin);
    void SetMapEntry(int source, int maxmin, int dest);
    void AssignGroup(int dest, int group);
    static void SetLoadValues(int type, int direction, int axis, double force, double moment, double values[6]);
    static bool IsValidLoad(const CLoad& load);
    std::string GetActionText(int source) const;
    int GetDestAction(int source, int maxmin) const;

    std::vector<LastDef> m_lastDefs;
    std::vector<CLoad> m_load;
    std::string m_sPosition;
    std::string m_sAuflager;
    std::int32_t m_iRichtung;
    std::int32_t m_iEinwKatModus;
    std::int32_t m_iEinwModus;
    std::int32_t m_bEinzelLast;
    std::int32_t m_bStreckenLast;
    CDouble m_xa;  // m
    CDouble m_xl;  // m
    std::int32_t m_iEinwMod;
    double m_e;  // m
    bool m_bEModByUser;
    bool m_bAktiv;
    bool m_bEinwIsOK;
    std::string m_sProgModul;
    std::string m_sProgModulDest;
    double m_dFaktor;
    std::int32_t m_iIndex;
    std::vector<std::int32_t> m_einwSrc2DestMax;
    std::vector<std::int32_t> m_einwSrc2DestMin;
    std::int32_t m_iVersion;
    LastDef m_curDef;
    std::int32_t m_iSourceKind;
    std::int32_t m_iEinwModusHHHH;
    CLKData m_lkSource;
    // The destination position's load-combination data; it knows the
    // destination's document. Not owned.
    CLKData* m_pOwner;
    std::vector<std::string> m_directionTexts;
    bool m_bRoofToBeam, m_bBeamToBeam, m_bBeamTarget;
    std::int32_t m_iTraceCount;
    std::FILE* m_pTraceFile;
    QVDOMHANDLE m_hDestDoc;
    QVDOMHANDLE m_hSourceDoc;
    std::string m_sOpenedPosition;
    // Per force direction x, y, z of the records and per alternative group.
    std::array<std::vector<CDouble>, 3> m_maxA, m_minA, m_maxM, m_minM;
    std::vector<bool> m_groupExtremal;
    std::vector<std::int32_t> m_createdGroups;
    // Set when the stored element was faulty: the definition is kept as read
    // and not recalculated.
    bool m_bRefused;

private:
    CLKData::LK_EinwType* findDestAction(int number);
    std::vector<CLKData::LK_EinwType>& destActions();
    const std::vector<CLKData::LK_EinwType>& destActions() const;
    void appendLoad(const LastDef& record, int direction, int lc, double force, double moment,
                    const std::string& desc);
    QVDOMHANDLE sourceActionsParent() const;
    // A trace file in the trace folder, only for the developer; else null.
    static std::FILE* openTrace(const std::string& name);
    void closeTrace();
    void traceRecordsTo(const char* name, const char* heading);
};

class CLUData {
public:
    // Destroys every definition and forgets the owner.
    void Clear();
    void SetOwner(CLKData* owner) { m_pOwner = owner; }
    CLKData* GetOwner() const { return m_pOwner; }
    void ReadData(QVDOMHANDLE input);
    void WriteData(QVDOMHANDLE input);
    // Rebuilds the loads of every active definition from its source. A
    // definition whose source, support or stored element fails keeps its
    // loads and the actions they belong to; one message names them all.
    void Recalculate();

    std::deque<CLUDataObj> m_list;
    CLKData* m_pOwner = nullptr;

private:
    std::vector<std::string> m_readProblems;
};

// The folder the developer traces of the load takeover go to (below the
// user's settings, never the project folder); created on demand.
std::string LoadTakeoverTraceFolder();
