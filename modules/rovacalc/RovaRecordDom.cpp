// The cross-section part of a position document: "input" with "system",
// "Belastung", "Ausgabe", "PlatData" and "Einwirkungen", and the check
// results under the root's "result". Two older layouts are read by the
// root's "version": up to 7.0 outline points as 32-bit integers, up to 7.03
// edge values and dimensions as binary arrays.
#include <strings.h>

#include <cstdint>
#include <cstring>

#include "frame/CRegSettings.h"
#include "frame/CalcOutcome.h"
#include "frame/RecordBinder.h"
#include "rovacalc/RovaRecord.h"
#include "rovacalc/RovaFields.h"
#include "rovacalc/RovaStartReinforcement.h"
#include "rovacalc/RovaText.h"
#include "system/FormatText.h"

namespace {

constexpr double kVersionGanzzahligePunkte = 7.0;
constexpr double kVersionBinaereLinien = 7.03;

// The keys of a table's rows that the calculation takes (every key but a
// text), the measures first, then the check switches, then the rest: the
// order the read faults name them in.
template <class R>
std::vector<const char*> neededKeys(const RecordBinder<R>& fields, QVDOMHANDLE e) {
    auto rank = [&fields](std::string_view key) {
        const FieldRange* d = fields.DeclarationOf(key);
        if (d && d->kind == FieldRange::kNumber) return 0;
        return key.substr(0, 5) == "Nach_" ? 1 : 2;
    };
    std::vector<const char*> absent;
    for (int r = 0; r < 3; ++r) {
        const std::vector<const char*> keys =
            fields.Absent(e, [&](std::string_view key) { return key != "Lasttext" && rank(key) == r; });
        absent.insert(absent.end(), keys.begin(), keys.end());
    }
    return absent;
}

// The keys of an element the calculation takes (every row of its table); a
// missing element lacks them all (a duplicated one is passed over, as
// reading passes it over).
void noteAbsent(InputFaults& faults, QVDOMHANDLE parent, const char* name, QVDOMHANDLE element,
                const RecordBinder<RovaInput>& fields) {
    if (element)
        faults.Missing(element, fields.Absent(element));
    else if (!QVDOM_FindFirstChild(parent, name))
        faults.MissingElement(parent, name);
}

std::string translated(std::string_view german) { return RovaTranslate("CRovaData", german); }

std::string key(const char* pattern, std::size_t i) { return FormatTextV(pattern, i); }

// The only child of that name, or 0 when there is none or more than one.
QVDOMHANDLE onlyChild(QVDOMHANDLE parent, const char* name) {
    const QVDOMHANDLE first = QVDOM_FindFirstChild(parent, name);
    if (!first || QVDOM_FindNextChild(first, name)) return 0;
    return first;
}

// The same for an element of the input: more than one is noted in faults
// (none of them is read, and the calculation is refused naming it).
QVDOMHANDLE onlyChild(InputFaults& faults, QVDOMHANDLE parent, const char* name) {
    faults.One(parent, name);
    return onlyChild(parent, name);
}

// Edge or dimension values beyond what the kind holds: one given twice
// would shift every value after it (a plate's width read as its height).
void noteSurplusValues(InputFaults& faults, QVDOMHANDLE system, const char* name, std::size_t count,
                       std::size_t held, const char* what) {
    if (held == 0 || count <= held) return;
    faults.Add(FormatTextV(translated("Das Element \"%s\" steht %d-mal in \"%s\", der Querschnitt hat aber %d %s."),
                           name, static_cast<int>(count), ElementPath(system), static_cast<int>(held),
                           translated(what)));
}

// The element to write into: the existing one (added when missing); 0 when
// there are two, after the message (told, for the caller to show) unless
// the reading named them already (read: what it found), which the refusal
// of the position says.
QVDOMHANDLE childToWrite(QVDOMHANDLE parent, const char* name, bool translate, const InputFaults& read,
                         std::vector<std::string>& told) {
    QVDOMHANDLE e = QVDOM_FindFirstChild(parent, name);
    if (e && QVDOM_FindNextChild(e, name)) {
        const std::string text = std::string("Kein eindeutiger '") + name + "' - Knoten!";
        if (!read.NamedMoreThanOnce(parent, name)) told.push_back(translate ? translated(text) : text);
        return 0;
    }
    return e ? e : QVDOM_AddChildElement(parent, name);
}

// What reading found damaged, one entry each: the calculation refuses the
// position naming them (CRovaCalcData::m_Lesefehler).
void addFault(std::string& faults, const std::string& fault) {
    faults += (faults.empty() ? "" : "; ") + fault;
}

// Whole records of a binary attribute of "system"; a remainder shorter than
// a record is left out and named in faults (what the record is: what).
std::vector<unsigned char> records(QVDOMHANDLE e, const char* name, std::size_t size, std::size_t& count,
                                   const char* what, std::string& faults) {
    std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(e, name);
    count = bytes.size() / size;
    if (bytes.size() % size != 0)
        addFault(faults, FormatTextV(translated("\"%s\" in \"input\\system\" hat %d Bytes, kein Vielfaches der %d "
                                                "Bytes %s"),
                                     name, static_cast<long long>(bytes.size()), static_cast<int>(size),
                                     translated(what)));
    bytes.resize(count * size);
    return bytes;
}

std::vector<double> doubles(QVDOMHANDLE e, const char* name, const char* what, std::string& faults) {
    std::size_t n = 0;
    const std::vector<unsigned char> bytes = records(e, name, sizeof(double), n, what, faults);
    std::vector<double> values(n);
    if (n) std::memcpy(values.data(), bytes.data(), n * sizeof(double));
    return values;
}

void writeDoubles(QVDOMHANDLE e, const char* name, const std::vector<double>& values) {
    QVDOM_SetBinData(e, name, static_cast<long>(values.size() * sizeof(double)), values.data(), 1);
}

std::vector<CDouble> valuesOf(QVDOMHANDLE parent, const char* childName) {
    std::vector<CDouble> values;
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(parent, childName); c; c = QVDOM_FindNextChild(c, childName))
        values.push_back(DomGetCDouble(c, "Wert"));
    return values;
}

void writeValues(QVDOMHANDLE parent, const char* childName, std::vector<CDouble>& values) {
    QVDOM_DeleteAllElements(parent, childName);
    for (CDouble& v : values) DomSetCDouble(QVDOM_AddChildElement(parent, childName), "Wert", &v);
}


}  // namespace

void CRovaCalcData::ReadData(QVDOMHANDLE doc) {
    Reset();
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    const bool oneInput = root && input && !QVDOM_FindNextChild(input, "input");
    // A document without input is a new position (the host's "CreateEmptyDoc").
    if (root && !input) SetNewPositionDefaults();
    if (oneInput) {
        const double version = QVDOM_GetDouble(root, "version");
        for (std::size_t i = 0; i < rec.ein.m_Anmerkungen.size(); ++i)
            rec.ein.m_Anmerkungen[i] = QVDOM_GetString(input, key("Anmerkung_%d", i));

        const QVDOMHANDLE system = onlyChild(rec.ein.m_readFaults, input, "system");
        if (system)
            readSystem(system, version);
        else if (!QVDOM_FindFirstChild(input, "system"))
            rec.ein.m_readFaults.MissingElement(input, "system");

        if (const QVDOMHANDLE last = onlyChild(rec.ein.m_readFaults, input, "Belastung")) {
            readLoads(last);
        } else if (!QVDOM_FindFirstChild(input, "Belastung")) {
            // Without its loads the section was refused as if no check had
            // been chosen ("Bitte mindestens einen Nachweis auswählen").
            rec.ein.m_readFaults.MissingElement(input, "Belastung");
        }

        readOutputPlateAndSituations(input);
        rec.ein.m_readFaults.One(input, "expositionsKlassen");
    }

    CBaseData::ReadData(doc);
    // A new position is of the kind its module is for.
    if (root && !input) StartAsKindOfModule();

    if (m_bIsTemplate) takeDefaultNorm();
    adoptNorm();
    if (oneInput) rec.kept.m_expositionsKlassen.ReadDom(rec.ein.m_Norm, input);
    // A dimension typed into the file beside the name "new" left standing is
    // entered: the pages show it, and a save keeps it. Two different values
    // of one dimension stay as read; the calculation refuses them.
    if (oneInput) RovaTakeEnteredDimensions(rec.ein);
    // The German annex takes the load combinations of DIN 1055-100, as DIN 1045-1 does.
    SetLoadCombinationOfCode();
    UpdateVariables();
}

// Reads "input\system" of a document of that version; writes the section's
// fields, outline, edge and dimension values, edge bars, hollow box, names
// and values, and what of them is damaged or missing (m_Lesefehler,
// m_readFaults).
void CRovaCalcData::readSystem(QVDOMHANDLE system, double version) {
    RovaSystemFields().Read(system, rec.ein, rec.kept);
    readOutlinePoints(system, version);
    readLineValues(system, version);

    std::size_t n = 0;
    const std::vector<unsigned char> rand =
        records(system, "Rand", QData::S_Rand::kBytes, n, "einer Randbewehrung", rec.ein.m_Lesefehler);
    for (std::size_t i = 0; i < n; ++i)
        rec.ein.m_Rand.push_back(QData::S_Rand::FromBytes(rand.data() + QData::S_Rand::kBytes * i));

    readHollowBox(system);
    readSectionNames(system);
    RovaSystemValues().Read(system, rec.ein, rec.kept);
    noteSystemFaults(system, version);
}

// Reads "Punkte" of "system" (32-bit integers up to 7.0, doubles after);
// writes m_Punkte and a remainder shorter than a point to m_Lesefehler.
void CRovaCalcData::readOutlinePoints(QVDOMHANDLE system, double version) {
    const bool ganzzahlig = version <= kVersionGanzzahligePunkte;
    std::size_t n = 0;
    const std::vector<unsigned char> punkte =
        records(system, "Punkte", ganzzahlig ? 8 : 16, n, "eines Umrisspunkts", rec.ein.m_Lesefehler);
    for (std::size_t i = 0; i < n; ++i) {
        CRovaPoint p;
        if (ganzzahlig) {
            std::int32_t yz[2];
            std::memcpy(yz, punkte.data() + 8 * i, sizeof yz);
            p.y = yz[0], p.z = yz[1];
        } else {
            double yz[2];
            std::memcpy(yz, punkte.data() + 16 * i, sizeof yz);
            p.y = yz[0], p.z = yz[1];
        }
        rec.ein.m_Punkte.push_back(p);
    }
}

// Reads the edge and dimension values of "system" (binary arrays up to 7.03,
// child elements after); writes m_Liniendaten, m_MassLiniendaten and a
// damaged array to m_Lesefehler.
void CRovaCalcData::readLineValues(QVDOMHANDLE system, double version) {
    if (version > kVersionBinaereLinien) {
        rec.ein.m_Liniendaten = valuesOf(system, "Liniendaten");
        rec.ein.m_MassLiniendaten = valuesOf(system, "MassLiniendaten");
    } else {
        for (double v : doubles(system, "Linie", "eines Kantenwerts", rec.ein.m_Lesefehler))
            rec.ein.m_Liniendaten.emplace_back(v);
        for (double v : doubles(system, "MassLinie", "einer Abmessung", rec.ein.m_Lesefehler))
            rec.ein.m_MassLiniendaten.emplace_back(v);
    }
}

// Reads "SchubPX" and "SchubPY" of "system"; writes the hollow box's
// coordinates and their count, and a damaged array or a disagreement of the
// two to m_Lesefehler.
void CRovaCalcData::readHollowBox(QVDOMHANDLE system) {
    // The hollow box: as many z values as y values (room for them
    // kept, a disagreement named).
    rec.ein.m_SchubPX = doubles(system, "SchubPX", "einer Koordinate", rec.ein.m_Lesefehler);
    rec.ein.m_SchubPY = doubles(system, "SchubPY", "einer Koordinate", rec.ein.m_Lesefehler);
    if (rec.ein.m_SchubPY.size() != rec.ein.m_SchubPX.size())
        addFault(rec.ein.m_Lesefehler,
                 FormatTextV(translated("\"SchubPY\" in \"input\\system\" hat %d Werte, \"SchubPX\" aber %d"),
                             static_cast<int>(rec.ein.m_SchubPY.size()), static_cast<int>(rec.ein.m_SchubPX.size())));
    rec.ein.m_SchubPY.resize(rec.ein.m_SchubPX.size(), 0.0);
    rec.ein.m_nSchubPunkte = static_cast<int>(rec.ein.m_SchubPX.size());
}

// Reads "AnzNamen" and "Name0", "Name1", ... of "system"; writes m_Namen and
// a count beyond the names to m_Lesefehler.
void CRovaCalcData::readSectionNames(QVDOMHANDLE system) {
    const long anzNamen = QVDOM_GetInt(system, "AnzNamen");
    for (long i = 0; i < anzNamen; ++i) {
        const std::string name = key("Name%d", static_cast<std::size_t>(i));
        if (!QVDOM_HasAttr(system, name)) {
            addFault(rec.ein.m_Lesefehler,
                     FormatTextV(translated("\"AnzNamen\" = %ld, es gibt aber nur %ld Namen"), anzNamen, i));
            break;
        }
        rec.ein.m_Namen.push_back(QVDOM_GetString(system, name));
    }
}

// Reads "system" and the section's kind and values as read; writes the
// missing keys and the surplus edge and dimension values to m_readFaults.
void CRovaCalcData::noteSystemFaults(QVDOMHANDLE system, double version) {
    rec.ein.m_readFaults.Missing(system, RovaSystemFields().Absent(system));
    rec.ein.m_readFaults.Missing(system, RovaSystemValues().Absent(system));
    if (version > kVersionBinaereLinien)
        for (const char* name : {"Liniendaten", "MassLiniendaten"})
            for (QVDOMHANDLE c = QVDOM_FindFirstChild(system, name); c; c = QVDOM_FindNextChild(c, name))
                rec.ein.m_readFaults.Missing(c, "Wert");
    const RovaSectionValueCounts held = RovaValueCountsOf(rec.ein.m_Querschnitt);
    const bool binary = version <= kVersionBinaereLinien;
    noteSurplusValues(rec.ein.m_readFaults, system, binary ? "Linie" : "Liniendaten", rec.ein.m_Liniendaten.size(),
                      held.edges, "Kantenwerte");
    noteSurplusValues(rec.ein.m_readFaults, system, binary ? "MassLinie" : "MassLiniendaten",
                      rec.ein.m_MassLiniendaten.size(), held.dimensions, "Abmessungen");
}

// Reads "input\Belastung"; writes the load rows, the collectives and their
// formulas, and what of them is missing or disagrees (m_readFaults,
// m_Lesefehler).
void CRovaCalcData::readLoads(QVDOMHANDLE last) {
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(last, "GridLastdaten"); e; e = QVDOM_FindNextChild(e, "GridLastdaten")) {
        GridLasten row;
        RovaLoadRowFields().Read(e, row);
        rec.ein.m_GridLastdaten.push_back(row);
        rec.ein.m_readFaults.Missing(e, neededKeys(RovaLoadRowFields(), e));
    }
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(last, "RovaLastdaten"); e; e = QVDOM_FindNextChild(e, "RovaLastdaten")) {
        RovaLasten k;
        RovaCollectiveFields().Read(e, k);
        rec.ein.m_RovaLastdaten.push_back(k);
        rec.ein.m_readFaults.Missing(e, neededKeys(RovaCollectiveFields(), e));
    }
    rec.ein.m_nKollektive = static_cast<int>(rec.ein.m_RovaLastdaten.size());
    // Design values: each load row is a collective of its own; a row
    // without its collective would not be designed.
    if (rec.ein.m_Belastungsart != 0 && rec.ein.m_GridLastdaten.size() != rec.ein.m_RovaLastdaten.size())
        addFault(rec.ein.m_Lesefehler,
                 FormatTextV(translated("\"input\\Belastung\" hat %d Lastzeilen (\"GridLastdaten\"), aber "
                                        "%d Lastkollektive (\"RovaLastdaten\"); bei Bemessungsschnittgrößen "
                                        "ist jede Lastzeile ein Kollektiv"),
                             static_cast<int>(rec.ein.m_GridLastdaten.size()),
                             static_cast<int>(rec.ein.m_RovaLastdaten.size())));
    if (const QVDOMHANDLE kollektive = onlyChild(rec.ein.m_readFaults, last, "LastKollektive"))
        for (QVDOMHANDLE e = QVDOM_FindFirstChild(kollektive, "Kollektiv"); e; e = QVDOM_FindNextChild(e, "Kollektiv")) {
            rec.ein.m_Formel.push_back(QVDOM_GetString(e, "Formel"));
            rec.ein.m_Name.push_back(QVDOM_GetString(e, "Name"));
            rec.ein.m_Typ.push_back(QVDOM_GetInt32(e, "Typ"));
            rec.ein.m_Aktiv.push_back(QVDOM_GetInt32(e, "Aktiv"));
            rec.ein.m_readFaults.Missing(e, std::vector<const char*>{"Typ", "Aktiv"});
        }
}

// Reads "Ausgabe", "PlatData" and "Einwirkungen" of "input"; writes the
// output switches, the plate's bars and the design situations, and a
// duplicated or missing element to m_readFaults.
void CRovaCalcData::readOutputPlateAndSituations(QVDOMHANDLE input) {
    if (const QVDOMHANDLE ausgabe = onlyChild(rec.ein.m_readFaults, input, "Ausgabe"))
        RovaOutputFields().Read(ausgabe, rec.ein);
    const QVDOMHANDLE platte = onlyChild(rec.ein.m_readFaults, input, "PlatData");
    if (platte) RovaPlateFields().Read(platte, rec.ein);
    // Older positions have no "Bemessen": their mesh stays checked as given.
    if (platte && QVDOM_HasAttr(platte, "Bemessen")) RovaPlateDesignField().Read(platte, rec.ein);
    const QVDOMHANDLE einwirkungen = onlyChild(rec.ein.m_readFaults, input, "Einwirkungen");
    if (einwirkungen) RovaSituationFields().Read(einwirkungen, rec.ein);
    // A plate is designed with its bars; collectives formed from load
    // cases take the design situations.
    if (rec.ein.m_Querschnitt == kPlatte)
        noteAbsent(rec.ein.m_readFaults, input, "PlatData", platte, RovaPlateFields());
    if (rec.ein.m_Belastungsart == 0)
        noteAbsent(rec.ein.m_readFaults, input, "Einwirkungen", einwirkungen, RovaSituationFields());
}

// Reads the default-code setting; writes m_Norm for a template: "ECNA" is
// EC2 with the German annex, as the control-values page writes it.
void CRovaCalcData::takeDefaultNorm() {
    const std::pair<const char*, DesignCode> defaults[] = {{"DIN", DesignCode::Din1045_1},
                                                           {"EC", DesignCode::Ec2},
                                                           {"SIA", DesignCode::Sia262},
                                                           {"ECNA", DesignCode::Ec2De}};
    for (const auto& [name, norm] : defaults)
        if (::strcasecmp(g_RegSettings.defaultNorm.c_str(), name) == 0) rec.ein.m_Norm = norm;
}

void CRovaCalcData::adoptNorm() {
    // A number the module does not design by is named by that number.
    m_norm = IsRovaCode(rec.ein.m_Norm) ? DocumentCode(rec.ein.m_Norm)
                                        : DocumentCode::Unknown(std::to_string(RovaNumberOf(rec.ein.m_Norm)));
}

void CRovaCalcData::WriteData(QVDOMHANDLE doc) {
    adoptNorm();
    const QVDOMHANDLE input = WriteFrame(doc, Input::AsItStands);
    if (!input) return;
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    rec.kept.m_expositionsKlassen.WriteDom(rec.ein.m_Norm, input);
    for (std::size_t i = 0; i < rec.ein.m_Anmerkungen.size(); ++i)
        QVDOM_SetString(input, key("Anmerkung_%d", i), rec.ein.m_Anmerkungen[i]);
    if (!writeSystem(input)) return;
    if (!writeLoads(input)) return;
    if (!writeOutputPlateAndSituations(input)) return;
    writeResults(root);
}

// Reads the section's fields, outline points, line values, edge bars, shear
// points and names; writes them to "system" of "input". False when
// "system" cannot be written (the reason to m_toTell).
bool CRovaCalcData::writeSystem(QVDOMHANDLE input) {
    const QVDOMHANDLE system = childToWrite(input, "system", false, rec.ein.m_readFaults, m_toTell);
    if (!system) return false;
    RovaSystemFields().Write(system, rec.ein, rec.kept);
    if (rec.ein.m_Punkte.empty()) {
        QVDOM_DeleteAttr(system, "Punkte");
    } else {
        std::vector<double> yz;
        for (const CRovaPoint& p : rec.ein.m_Punkte) yz.insert(yz.end(), {p.y, p.z});
        writeDoubles(system, "Punkte", yz);
    }
    writeValues(system, "Liniendaten", rec.ein.m_Liniendaten);
    writeValues(system, "MassLiniendaten", rec.ein.m_MassLiniendaten);
    if (rec.ein.m_Rand.empty()) {
        QVDOM_DeleteAttr(system, "Rand");
    } else {
        std::vector<unsigned char> bytes(rec.ein.m_Rand.size() * QData::S_Rand::kBytes);
        for (std::size_t i = 0; i < rec.ein.m_Rand.size(); ++i)
            rec.ein.m_Rand[i].ToBytes(bytes.data() + QData::S_Rand::kBytes * i);
        QVDOM_SetBinData(system, "Rand", static_cast<long>(bytes.size()), bytes.data(), 1);
    }
    if (rec.ein.m_SchubPX.empty()) {
        QVDOM_DeleteAttr(system, "SchubPX");
        QVDOM_DeleteAttr(system, "SchubPY");
    } else {
        std::vector<double> py = rec.ein.m_SchubPY;
        py.resize(rec.ein.m_SchubPX.size(), 0.0);
        writeDoubles(system, "SchubPX", rec.ein.m_SchubPX);
        writeDoubles(system, "SchubPY", py);
    }
    if (rec.ein.m_Namen.empty()) {
        QVDOM_DeleteAttr(system, "AnzNamen");
    } else {
        QVDOM_SetInt(system, "AnzNamen", static_cast<long>(rec.ein.m_Namen.size()));
        for (std::size_t i = 0; i < rec.ein.m_Namen.size(); ++i)
            QVDOM_SetString(system, key("Name%d", i), rec.ein.m_Namen[i]);
    }
    RovaSystemValues().Write(system, rec.ein, rec.kept);
    return true;
}

// Reads the load rows, the collectives and their formulas; writes them to
// "Belastung" of "input" in place of what it held. False when "Belastung"
// cannot be written (the reason to m_toTell).
bool CRovaCalcData::writeLoads(QVDOMHANDLE input) {
    const QVDOMHANDLE last = childToWrite(input, "Belastung", false, rec.ein.m_readFaults, m_toTell);
    if (!last) return false;
    QVDOM_DeleteAllElements(last, "GridLastdaten");
    QVDOM_DeleteAllElements(last, "RovaLastdaten");
    QVDOM_DeleteAllElements(last, "LastKollektive");
    if (rec.ein.m_GridLastdaten.empty()) return true;
    for (GridLasten& row : rec.ein.m_GridLastdaten) {
        RovaLoadRowFields().Write(QVDOM_AddChildElement(last, "GridLastdaten"), row);
    }
    for (RovaLasten& k : rec.ein.m_RovaLastdaten) {
        RovaCollectiveFields().Write(QVDOM_AddChildElement(last, "RovaLastdaten"), k);
    }
    if (!rec.ein.m_Typ.empty()) {
        const QVDOMHANDLE kollektive = QVDOM_AddChildElement(last, "LastKollektive");
        for (std::size_t i = 0; i < rec.ein.m_Typ.size(); ++i) {
            const QVDOMHANDLE e = QVDOM_AddChildElement(kollektive, "Kollektiv");
            QVDOM_SetString(e, "Formel", i < rec.ein.m_Formel.size() ? rec.ein.m_Formel[i] : std::string());
            QVDOM_SetString(e, "Name", i < rec.ein.m_Name.size() ? rec.ein.m_Name[i] : std::string());
            QVDOM_SetInt(e, "Typ", rec.ein.m_Typ[i]);
            QVDOM_SetInt(e, "Aktiv", i < rec.ein.m_Aktiv.size() ? rec.ein.m_Aktiv[i] : 0);
        }
    }
    return true;
}

// Reads the output switches, the plate's bars and the design situations;
// writes "Ausgabe", "PlatData" and "Einwirkungen" of "input". False when
// one of them cannot be written (the reason to m_toTell).
bool CRovaCalcData::writeOutputPlateAndSituations(QVDOMHANDLE input) {
    const QVDOMHANDLE ausgabe = childToWrite(input, "Ausgabe", true, rec.ein.m_readFaults, m_toTell);
    if (!ausgabe) return false;
    RovaOutputFields().Write(ausgabe, rec.ein);
    const QVDOMHANDLE platte = childToWrite(input, "PlatData", true, rec.ein.m_readFaults, m_toTell);
    if (!platte) return false;
    RovaPlateFields().Write(platte, rec.ein);
    // A position that never held the switch keeps its mesh checked and is
    // written as it was read, without it.
    if (rec.ein.m_PlatteBemessen != 0 || QVDOM_HasAttr(platte, "Bemessen"))
        RovaPlateDesignField().Write(platte, rec.ein);
    const QVDOMHANDLE einwirkungen = childToWrite(input, "Einwirkungen", true, rec.ein.m_readFaults, m_toTell);
    if (!einwirkungen) return false;
    RovaSituationFields().Write(einwirkungen, rec.ein);
    return true;
}

// Reads the checks' results m_Nachweis and the verdict stored under "root";
// writes the checks to "result" of "root" and the verdict behind them.
void CRovaCalcData::writeResults(QVDOMHANDLE root) {
    const QVDOMHANDLE result = childToWrite(root, "result", true, rec.ein.m_readFaults, m_toTell);
    if (!result) return;
    // The verdict stays behind the checks it judges, where the calculation
    // put it: a position written back unchanged stays the same document.
    const std::vector<UnsatisfiedCheck> verdict = StoredUnsatisfiedChecks(root);
    QVDOM_DeleteAllElements(result, "Nachweis");
    for (const RovaErg& erg : rec.erg.m_Nachweis) {
        const QVDOMHANDLE e = QVDOM_AddChildElement(result, "Nachweis");
        QVDOM_SetInt(e, "m_Nummer", erg.m_Nummer);
        for (const RovaErg::Feld& f : RovaErg::Felder()) QVDOM_SetDouble(e, f.name, erg.*f.wert);
    }
    StoreUnsatisfiedChecks(root, verdict);
}

void CRovaCalcData::ReadResults(QVDOMHANDLE doc) {
    const QVDOMHANDLE result = onlyChild(QVDOM_GetRootElement(doc), "result");
    if (!result) return;
    rec.erg.m_Nachweis.clear();
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(result, "Nachweis"); e; e = QVDOM_FindNextChild(e, "Nachweis")) {
        RovaErg erg;
        erg.m_Nummer = QVDOM_GetInt32(e, "m_Nummer");
        for (const RovaErg::Feld& f : RovaErg::Felder()) erg.*f.wert = QVDOM_GetDouble(e, f.name);
        rec.erg.m_Nachweis.push_back(erg);
    }
}
