// Fuzzes the modules' position readers and their input checks: the first
// byte picks the module (cross-section, punching shear, watertight concrete,
// stairs, corbel), the rest is the position file. The stairs and corbel
// modules each define the slot of the host's tip routine, so the corbel's
// reader is built as a program of its own (modulepos_bral, with
// KOSTRA_FUZZ_BRAL) that replays the same corpus. The file is opened, read
// into the module's data object, and every check the module makes before
// and at the start of its calculation runs on it, as "kostra calc" would run
// them. Whatever the file holds: reading and checking change no file, a
// number that was not read whole is named, and a position whose checks all
// pass holds no index outside the tables its calculation reads, as many
// load cases and openings as its counts say (none is dropped or added on a
// save) and only materials the database knows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#ifdef KOSTRA_FUZZ_BRAL
#include "bral/CBralData.h"
#else
#include "lito/CLitoData.h"
#include "pexa/CPexaData.h"
#include "pexacalc/PexaCalc.h"
#include "rova/CRovaData.h"
#include "rovacalc/RovaKernelInput.h"
#include "stov/CStovData.h"
#endif
#include "frame/CalcRoutine.h"
#include "materials/MaterialReference.h"
#include "qvdom/qvdom.h"
#include "ui/CPlauCtrlV2.h"

namespace {

// Reads the position and runs the data object's checks; true when they pass.
bool readAndCheck(CBaseData& data, QVDOMHANDLE doc) {
    data.m_hDoc = doc;
    data.ReadData(doc);
    std::vector<std::string> messages;
    const bool inputPassed = data.CheckInput(messages, 0);
    FUZZ_CHECK(inputPassed == messages.empty());
    CPlauCtrlV2 list;
    const bool plausible = data.CheckPlausibility(list, 0);
    for (int i = 0; i < list.GetCount(); ++i) FUZZ_CHECK(!list.GetMessage(i).text.empty());
    return inputPassed && plausible;
}

constexpr int kCorbel = 4;

// The children of that name of the element.
long children(QVDOMHANDLE parent, const char* name) {
    long n = 0;
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(parent, name); c; c = QVDOM_FindNextChild(c, name)) ++n;
    return n;
}

bool knownMaterial(const CBaseData& data, const char* category, const std::string& group, const std::string& name) {
    return UnknownMaterialMessage(data.m_norm.Number(), category, group, name, "").empty();
}

#ifdef KOSTRA_FUZZ_BRAL
constexpr bool ownModule(int module) { return module == kCorbel; }

void checkModule(int, QVDOMHANDLE doc) {
    CBralData data;
    if (readAndCheck(data, doc)) {
        const CBralData::BralMate& m = data.mate;
        if (data.geom.mitkonsole)
            FUZZ_CHECK(knownMaterial(data, "Beton", m.beton_konsole_gruppe, m.beton_konsole) &&
                       knownMaterial(data, "Stahl", "Betonstahl", m.betonstahl_konsole));
        if (data.geom.mitbalken)
            FUZZ_CHECK(knownMaterial(data, "Beton", m.beton_balken_gruppe, m.beton_balken) &&
                       knownMaterial(data, "Stahl", "Betonstahl", m.betonstahl_balken));
    }
}
#else
constexpr bool ownModule(int module) { return module != kCorbel; }

void checkModule(int module, QVDOMHANDLE doc) {
    switch (module) {
        case 0: {
            CRovaData data;
            if (readAndCheck(data, doc)) {
                RovaCheckInput(data);
                const RovaInput& in = data.rec.ein;
                for (int stab : {in.m_durch_unten_u, in.m_durch_oben_u, in.m_durch_unten_v, in.m_durch_oben_v})
                    FUZZ_CHECK(!(in.m_Querschnitt == CRovaData::kPlatte) || (stab >= 0 && stab < 6));
            }
            break;
        }
        case 1: {
            CPexaData data;
            if (readAndCheck(data, doc)) {
                const PexaCalcRecord& r = data.m_record;
                FUZZ_CHECK(r.ein.AnzAus >= 0 && r.ein.AnzAus <= kPexaMaxAussparungen);
                FUZZ_CHECK(r.ein.AnzLf >= 0 && r.ein.AnzLf <= kPexaMaxLastfaelle);
                FUZZ_CHECK(r.ein.Bdur >= 0 && r.ein.Bdur < kPexaDuebel);
                const QVDOMHANDLE system =
                    QVDOM_FindFirstChild(QVDOM_FindFirstChild(QVDOM_GetRootElement(doc), "input"), "system");
                FUZZ_CHECK(!system || (children(system, "Belastung") == r.ein.AnzLf &&
                                       children(system, "Aussparung") == r.ein.AnzAus));
            }
            PexaPruefeEingabe(data.m_record.ein);
            break;
        }
        case 2: {
            CLitoData data;
            if (readAndCheck(data, doc)) {
                FUZZ_CHECK(data.m_rissBem.RangeMessages().empty());
            }
            break;
        }
        case 3: {
            CStovData data;
            if (readAndCheck(data, doc)) {
                for (const CStovData::StovLauf& l : data.m_lauf)
                    FUZZ_CHECK(!l.brand.brand || (l.brand.fwk >= 0 && l.brand.fwk < 5));
                const CStovData::StovMate& m = data.m_mate;
                if (!data.m_lauf.empty())
                    FUZZ_CHECK(knownMaterial(data, "Beton", m.beton_lauf_gruppe, m.beton_lauf) &&
                               knownMaterial(data, "Stahl", "Betonstahl", m.betonstahl_lauf));
                if (!data.m_pode.empty())
                    FUZZ_CHECK(knownMaterial(data, "Beton", m.beton_pode_gruppe, m.beton_pode) &&
                               knownMaterial(data, "Stahl", "Betonstahl", m.betonstahl_pode));
            }
            break;
        }
        default: break;
    }
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    if (size == 0) return 0;
    const int module = data[0] % 5;
    if (!ownModule(module)) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzz::Remove("modulepos");
    const std::string path = fuzz::WriteFile("modulepos/pos.qvx", bytes);
    const std::string folder = fuzz::WorkFolder() + "/modulepos";
    const auto before = fuzz::Snapshot(folder);

    const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
    if (doc) {
        checkModule(module, doc);
        // Every number not read whole is named with its text: no number, or
        // an integer that is none.
        for (const QVDOM_NumberFault& f : QVDOM_GetNumberFaults(doc)) {
            double d = 0.0;
            FUZZ_CHECK(!f.attribute.empty());
            if (f.kind == QVDOM_FaultKind::NotANumber) FUZZ_CHECK(!QVDOM_ParseNumber(f.text, d));
            if (f.kind == QVDOM_FaultKind::NotWhole) FUZZ_CHECK(QVDOM_ParseNumber(f.text, d) && d != std::trunc(d));
        }
        UnreadableNumbersMessage(doc);
        QVDOM_CloseDoc(doc);
    }
    FUZZ_CHECK(fuzz::Snapshot(folder) == before);
    return 0;
}
