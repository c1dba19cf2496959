// The stairs data object: construction, reset, variables, copying, and the
// position document (reading with the migration of older positions, writing).
#include "stov/CStovData.h"

#include <algorithm>

#include "basedata/HeaderFields.h"
#include "frame/RecordBinder.h"
#include "helpers/DesignCodes.h"
#include "helpers/FileHelpers.h"
#include "helpers/NormCode.h"
#include "materials/CMateHandler.h"
#include "materials/MaterialReference.h"
#include "win/msgbox.h"
#include "windowhelpers/WindowHelpers.h"

namespace {

// Positions before this version gave the loaded length at a flight's ends
// instead of the landing portion and the distance of the flight load.
constexpr double kVersionFlightLoadsApart = 9.2;

int clampedIndex(long index, std::size_t count) {
    if (count == 0 || index < 0) return 0;
    return static_cast<int>(std::min<long>(index, static_cast<long>(count) - 1));
}

// One end of a flight in the form before version 9.2: the loaded length
// "c_be" beside the unloaded one and the length of the flight load. The
// landing portion becomes their sum, the flight load starts where the unloaded
// length ends, and the loaded length is what the landing portion leaves.
void migrateEnd(CDouble& landing, CDouble& loadDistance, CDouble& loaded, const CDouble& unloaded,
                const CDouble& loadLength) {
    landing = loaded.GetValue() + (unloaded.GetValue() + loadLength.GetValue());
    loadDistance = unloaded;
    loaded = landing.GetValue() - unloaded.GetValue();
}

}  // namespace

CStovData::CStovData() {
    m_bPlausibilityV2 = true;
    DefineAnnotations({{kTabVar, "var", ""},
                       {kTabSteu, "steu", ""},
                       {kTabLauf, "lauf", ""},
                       {kTabPode, "pode", ""},
                       {kTabResu, "resu", ""}});
    Reset();
    m_progName = kProgName;
    m_moduleName = kModuleName;
}

CStovData::~CStovData() = default;

void CStovData::UpdateVariables() {
    CBaseData::UpdateVariables();
    for (StovLauf& lauf : m_lauf)
        for (CDouble* number : lauf.Numbers()) number->m_parser = &m_parser;
    for (StovPode& pode : m_pode)
        for (CDouble* number : pode.Numbers()) number->m_parser = &m_parser;
    for (StovRisse* risse : {&m_risseLauf, &m_rissePode}) {
        risse->stabdurchmessergeschaetzt.m_parser = &m_parser;
        risse->fcteff.m_parser = &m_parser;
    }
}

void CStovData::SetNewPositionDefaults() {
    // The material database's default concrete and steel of the position's
    // code, and the final creep value a position without one reads (0.5 ‰).
    const std::string code = GetNormName();
    mateHandler.OpenStandardDb(TRUE);
    m_mate.beton_lauf_gruppe = m_mate.beton_pode_gruppe = "Normalbeton";
    m_mate.beton_lauf = m_mate.beton_pode = mateHandler.GetDefaultObjectName("Beton", "Normalbeton", code);
    m_mate.betonstahl_lauf = m_mate.betonstahl_pode = mateHandler.GetDefaultObjectName("Stahl", "Betonstahl", code);
    m_mate.epsL = 0.5;
    // Single bars, not bundles; the crack check of a member that asks for
    // one ("Rissenachweis") is made for the loads, as in the examples.
    m_risseLauf.stabbuendel = m_rissePode.stabbuendel = 1;
    m_risseLauf.last = m_rissePode.last = 1;
}

void CStovData::Reset() {
    CBaseData::Reset();
    ResetPosInfo();
    resetOwn();
    m_listAnsweredFor.reset();
}

void CStovData::resetOwn() {
    m_steu.Reset();
    m_mate.Reset();
    m_nActiveLauf = 0;
    m_lauf.clear();
    m_nActivePode = 0;
    m_pode.clear();
    m_risseLauf.Reset();
    m_rissePode.Reset();
    m_resultTree.Clear();
    m_readFaults.Clear();
}

void CStovData::ReadResults(QVDOMHANDLE doc) {
    CBaseData::ReadResults(doc);
    m_resultTree.ReadStovResults(QVDOM_GetRootElement(doc));
}

bool CStovData::CheckInput(std::vector<std::string>&, int) { return true; }

void CStovData::ApplyLoadCombinationSettings() {
    m_lkData.SetNorm(m_lkNorm);
    m_lkData.generierenGesperrt = true;
    m_lkData.protokollKombRegeln = false;
    m_lkData.SetModus(CLKData::kModusVoll);
}

CStovData& CStovData::operator=(const CStovData& other) {
    if (this == &other) return *this;
    CopyHeaderFields(*this, other);
    m_steu = other.m_steu;
    m_mate = other.m_mate;
    m_nActiveLauf = other.m_nActiveLauf;
    m_lauf = other.m_lauf;
    m_nActivePode = other.m_nActivePode;
    m_pode = other.m_pode;
    m_resultTree = other.m_resultTree;
    m_risseLauf = other.m_risseLauf;
    m_rissePode = other.m_rissePode;
    // The copied numbers evaluate with this object's parser, which holds the
    // same variables, never with the other object's.
    for (StovLauf& lauf : m_lauf)
        for (CDouble* number : lauf.Numbers())
            if (number->m_parser == &other.m_parser) number->m_parser = &m_parser;
    for (StovPode& pode : m_pode)
        for (CDouble* number : pode.Numbers())
            if (number->m_parser == &other.m_parser) number->m_parser = &m_parser;
    for (StovRisse* risse : {&m_risseLauf, &m_rissePode})
        for (CDouble* number : {&risse->stabdurchmessergeschaetzt, &risse->fcteff})
            if (number->m_parser == &other.m_parser) number->m_parser = &m_parser;
    return *this;
}

void CStovData::ReadData(QVDOMHANDLE doc) {
    Reset();
    CBaseData::ReadData(doc);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input");
    if (!input) return;

    m_steu.ReadData(input);
    m_mate.ReadData(input);

    if (const QVDOMHANDLE lauf = QVDOM_FindFirstChild(input, "lauf")) {
        const long active = QVDOM_GetInt(lauf, "active");
        m_lauf.clear();
        for (QVDOMHANDLE e = QVDOM_FindFirstChild(lauf, "laufgruppe"); e; e = QVDOM_FindNextChild(e, "laufgruppe")) {
            StovLauf record;
            record.ReadData(e);
            m_lauf.push_back(std::move(record));
        }
        m_nActiveLauf = clampedIndex(active, m_lauf.size());
    }
    if (const QVDOMHANDLE pode = QVDOM_FindFirstChild(input, "pode")) {
        const long active = QVDOM_GetInt(pode, "active");
        m_pode.clear();
        for (QVDOMHANDLE e = QVDOM_FindFirstChild(pode, "podegruppe"); e; e = QVDOM_FindNextChild(e, "podegruppe")) {
            StovPode record;
            record.ReadData(e);
            m_pode.push_back(std::move(record));
        }
        m_nActivePode = clampedIndex(active, m_pode.size());
    }
    if (const QVDOMHANDLE risse = QVDOM_FindFirstChild(input, "rissenachweis")) {
        m_risseLauf.ReadData(QVDOM_FindFirstChild(risse, "lauf"));
        m_rissePode.ReadData(QVDOM_FindFirstChild(risse, "pode"));
    }

    noteReadFaults(input);
    // A position that names no version is refused as such by the
    // calculation, not read as the oldest one and told it was adapted.
    const std::string versionText = QVDOM_GetString(QVDOM_GetRootElement(doc), "version");
    const bool versionNamed = versionText.find_first_not_of(" \t\r\n") != std::string::npos;
    if (versionNamed && m_version < kVersionFlightLoadsApart && !m_lauf.empty()) migrateFlightLoads();

    UpdateVariables();
    if (m_pPreviewDlg) {
        Draw2D(FALSE);
        m_pPreviewDlg->RestorePerspective3D();
    }

    ApplyDefaultNorm(DesignCode::Din1045_1, DesignCode::Ec2, DesignCode::Sia262, DesignCode::Ec2De);
    if (const int lk = LoadCombinationCodeOf(m_norm.Code()); lk >= 0) m_lkNorm = lk;
    ApplyLoadCombinationSettings();
    // A material the database does not know for the code stays as the
    // position names it: the plausibility check refuses it by name, and a
    // save keeps it.
}

void CStovData::noteReadFaults(QVDOMHANDLE input) {
    InputFaults& f = m_readFaults;
    // Each element once: of two, the first would be calculated and saved
    // alone (the flights and landings of the other lost).
    const QVDOMHANDLE steu = f.One(input, "steu");
    f.One(steu, "norm");
    const QVDOMHANDLE mate = f.One(input, "mate");
    for (const char* reference : {"beton_lauf", "beton_pode", "betonstahl_lauf", "betonstahl_pode"})
        f.One(mate, reference);
    f.One(input, "lauf");
    f.One(input, "pode");
    const QVDOMHANDLE risse = f.One(input, "rissenachweis");
    for (const char* name : {"lauf", "pode"}) f.One(risse, name);
    // The stored 3D view: whole numbers, or a view the next save would cut.
    f.PartialRecord(steu, "perspektive3d", sizeof(float));
    // Every position holds its flights ("lauf"), if none: without the
    // element a landing's load named a flight that was never read, and the
    // check said "Lauf der Randlast links 0 liegt nicht zwischen 0 und -1".
    if (!QVDOM_FindFirstChild(input, "lauf")) f.MissingElement(input, "lauf");
    const bool beforeLoadsApart = m_version < kVersionFlightLoadsApart;
    // Each group carries its place in the list ("nr"): a flight or landing
    // removed before another, or one given twice, is named, not calculated
    // without it (the references between them count by place).
    std::size_t i = 0;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "lauf"), "laufgruppe");
         e && i < m_lauf.size(); e = QVDOM_FindNextChild(e, "laufgruppe"), ++i) {
        f.OutOfPlace(e, "nr", static_cast<long>(i));
        f.Missing(e, m_lauf[i].AbsentInput(e, beforeLoadsApart));
    }
    i = 0;
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(QVDOM_FindFirstChild(input, "pode"), "podegruppe");
         e && i < m_pode.size(); e = QVDOM_FindNextChild(e, "podegruppe"), ++i) {
        f.OutOfPlace(e, "nr", static_cast<long>(i));
        f.Missing(e, m_pode[i].AbsentInput(e));
    }
    // The crack input of the flights (landings) where one of them checks its cracks.
    const bool laufRisse = std::any_of(m_lauf.begin(), m_lauf.end(), [](const StovLauf& l) { return l.risse != 0; });
    const bool podeRisse = std::any_of(m_pode.begin(), m_pode.end(), [](const StovPode& p) { return p.risse != 0; });
    if (!laufRisse && !podeRisse) return;
    if (!risse) {
        f.MissingElement(input, "rissenachweis");
        return;
    }
    for (const auto& [name, taken] : {std::pair{"lauf", laufRisse}, std::pair{"pode", podeRisse}}) {
        if (!taken) continue;
        if (const QVDOMHANDLE e = QVDOM_FindFirstChild(risse, name))
            f.Missing(e, StovRisse::AbsentInput(e));
        else
            f.MissingElement(risse, name);
    }
}

void CStovData::ValidateMaterials() {
    if (!IsKnown(m_norm.Code())) return;
    const NormCode norm = m_norm.Number();
    ValidateMaterialObjekt(norm, "Beton", m_mate.beton_lauf_gruppe, m_mate.beton_lauf);
    ValidateMaterialObjekt(norm, "Beton", m_mate.beton_pode_gruppe, m_mate.beton_pode);
    ValidateMaterialObjekt(norm, "Stahl", "Betonstahl", m_mate.betonstahl_lauf);
    ValidateMaterialObjekt(norm, "Stahl", "Betonstahl", m_mate.betonstahl_pode);
}

void CStovData::migrateFlightLoads() {
    // The formulas of the old lengths may use the position's variables.
    UpdateVariables();
    for (StovLauf& l : m_lauf) {
        migrateEnd(l.lpu, l.alu, l.geom_u_c_be, l.geom_u_c_unbe, l.geom_u_cl);
        migrateEnd(l.lpo, l.alo, l.geom_o_c_be, l.geom_o_c_unbe, l.geom_o_cl);
    }
    ShowMessageBox("QV-STOV",
                   "Achtung: Seit Version 9.20 erfolgt die Eingabe der Lauflasten der Läufe unabhängig von der "
                   "übrigen Geometrie.\nDie in dieser Position angegebenen Werte wurden automatisch angepasst.",
                   MB_OK | MB_ICONINFORMATION);
}

void CStovData::WriteData(QVDOMHANDLE doc) {
    // What "input" holds beside the frame's and these elements is kept.
    const QVDOMHANDLE input = WriteFrame(doc, Input::Fresh, {"steu", "mate", "lauf", "pode", "rissenachweis"});
    if (!input) return;

    m_steu.WriteData(input);
    m_mate.WriteData(input, m_norm.Number());

    QVDOMHANDLE lauf = QVDOM_FindFirstChild(input, "lauf");
    if (!lauf) lauf = QVDOM_AddChildElement(input, "lauf");
    QVDOM_SetInt(lauf, "active", m_nActiveLauf);
    QVDOM_DeleteAllElements(lauf, "laufgruppe");
    for (std::size_t i = 0; i < m_lauf.size(); ++i) {
        const QVDOMHANDLE e = QVDOM_AddChildElement(lauf, "laufgruppe");
        QVDOM_SetInt(e, "nr", static_cast<long>(i));
        m_lauf[i].WriteData(e);
    }

    QVDOMHANDLE pode = QVDOM_FindFirstChild(input, "pode");
    if (!pode) pode = QVDOM_AddChildElement(input, "pode");
    QVDOM_SetInt(pode, "active", m_nActivePode);
    QVDOM_DeleteAllElements(pode, "podegruppe");
    for (std::size_t i = 0; i < m_pode.size(); ++i) {
        const QVDOMHANDLE e = QVDOM_AddChildElement(pode, "podegruppe");
        QVDOM_SetInt(e, "nr", static_cast<long>(i));
        m_pode[i].WriteData(e);
    }

    const QVDOMHANDLE risse = QVDOM_AddChildElement(input, "rissenachweis");
    m_risseLauf.WriteData(QVDOM_AddChildElement(risse, "lauf"));
    m_rissePode.WriteData(QVDOM_AddChildElement(risse, "pode"));
}
