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
#include "rovacalc/CRovaCalcData.h"
#include "rovacalc/RovaRanges.h"
#include "rovacalc/RovaText.h"
#include "system/FormatText.h"
#include "win/msgbox.h"

namespace {

// Both limits count as the older layout: at exactly 7.0 the points are still integers, at exactly
// 7.03 the edge values are still binary. A document of version 7.02 therefore holds its points as
// doubles but its edge values and dimensions as binary attributes.
constexpr double kVersionGanzzahligePunkte = 7.0;
constexpr double kVersionBinaereLinien = 7.03;

// The integers of "system", in the order they are written, each bound to
// its declaration (RovaFieldRanges) where it has one.
const RecordBinder<CRovaCalcData> kSystemInts{"system", RovaFieldRanges(), {
    RecordBinder<CRovaCalcData>::Code("Norm", &CRovaCalcData::m_Norm, -1),
    RecordBinder<CRovaCalcData>::Int("Bildungsart", &CRovaCalcData::m_Bildungsart),
    RecordBinder<CRovaCalcData>::Int("Belastungsart", &CRovaCalcData::m_Belastungsart),
    RecordBinder<CRovaCalcData>::Int("Nachweis_FB102", &CRovaCalcData::m_Nachweis_FB102),
    RecordBinder<CRovaCalcData>::Int("BetonID", &CRovaCalcData::m_BetonID),
    RecordBinder<CRovaCalcData>::Int("BiegeStahlID", &CRovaCalcData::m_BiegeStahlID),
    RecordBinder<CRovaCalcData>::Int("SchubStahlID", &CRovaCalcData::m_SchubStahlID),
    RecordBinder<CRovaCalcData>::Int("Querschnitt", &CRovaCalcData::m_Querschnitt),
    RecordBinder<CRovaCalcData>::Int("wkid", &CRovaCalcData::m_wkid),
    RecordBinder<CRovaCalcData>::Int("Flaebem", &CRovaCalcData::m_Flaebem),
    RecordBinder<CRovaCalcData>::Int("LKManuell", &CRovaCalcData::m_LKManuell),
}};
// The names are paired by index with the pointers that Werte() of a load record returns, in
// reading and writing alike. A changed order on one side alone would put, say, My into Mz without
// any message, and Werte() must not return more pointers than there are names here.
constexpr const char* kLastWerte[] = {"N", "Vy", "Vz", "Mt", "My", "Mz", "myy", "mxy"};
// Paired by index with the pointers of RovaLasten::Schalter(), under the same condition as the
// load values above.
constexpr const char* kNachweisSchalter[] = {"Nach_MN", "Nach_QT", "Nach_BEM", "Nach_ZI", "Nach_ZII", "Nach_RISS"};
// The order is repeated by the member lists in ReadData and WriteData, which run over this array's
// length; a name added here needs its member at the same place in both.
constexpr const char* kAusgabe[] = {"Berechnung", "GrafDehn", "GrafQuer", "GrafSpann",
                                    "TabEingabe", "TabNachweis", "Zusammenfassung"};
// Tied by position to two member lists as well, the pointers in ReadData and the values in
// WriteData. The names also serve as the required keys when the collectives are formed from load
// cases.
constexpr const char* kEinwirkungen[] = {"TragSV", "TragA", "staendig", "haeufig", "nichthaeufig", "selten"};
// The numbers of "system" beside its integers: centroid and hollow box.
constexpr const char* kSystemWerte[] = {"xs", "ys", "SchubTeff", "SchubTheta", "SchubDm", "SchubNachweisTyp", "Schub"};

// The keys of the list, as the calculation's values of an element.
template <std::size_t N>
std::vector<const char*> keys(const char* const (&list)[N], std::vector<const char*> more = {}) {
    // The list goes in front of the further names, so calls can be nested: the eight load values,
    // the six check switches and "Nummer" and "Gruppe" make one list of 16 keys. Only pointers are
    // collected, so the names must outlive the result, as string literals do.
    more.insert(more.begin(), std::begin(list), std::end(list));
    return more;
}

// The keys of an element the calculation takes; a missing element lacks
// them all (a duplicated one is passed over, as reading passes it over).
void noteAbsent(InputFaults& faults, QVDOMHANDLE parent, const char* name, QVDOMHANDLE element,
                const std::vector<const char*>& keys) {
    if (element)
        faults.Missing(element, keys);
    else if (!QVDOM_FindFirstChild(parent, name))
        faults.MissingElement(parent, name);
}

std::string translated(std::string_view german) { return RovaTranslate("CRovaData", german); }

// The numbering starts at 0, so "Name%d" with 2 gives "Name2". ReadData and WriteData both form
// their numbered attribute names here and thus agree on them.
std::string key(const char* pattern, std::size_t i) { return FormatTextV(pattern, i); }

// The only child of that name, or 0 when there is none or more than one.
QVDOMHANDLE onlyChild(QVDOMHANDLE parent, const char* name) {
    const QVDOMHANDLE first = QVDOM_FindFirstChild(parent, name);
    if (!first || QVDOM_FindNextChild(first, name)) return 0;
    return first;
}

// The element to write into: the existing one (added when missing); 0 when
// there are two, after the message.
QVDOMHANDLE childToWrite(QVDOMHANDLE parent, const char* name, bool translate) {
    // The 0 for a duplicated element is the caller's signal to stop, as it would be unclear which
    // of the two is to be written. The text is put together with the element's name before it is
    // translated, so the translation is looked up for the complete sentence; "system" and
    // "Belastung" pass false and keep the German text.
    QVDOMHANDLE e = QVDOM_FindFirstChild(parent, name);
    if (e && QVDOM_FindNextChild(e, name)) {
        const std::string text = std::string("Kein eindeutiger '") + name + "' - Knoten!";
        AfxMessageBox(translate ? translated(text) : text, MB_OK);
        return 0;
    }
    return e ? e : QVDOM_AddChildElement(parent, name);
}

// What reading found damaged, one entry each: the calculation refuses the
// position naming them (CRovaCalcData::m_Lesefehler).
void addFault(std::string& faults, const std::string& fault) {
    // The separator is put in front of every entry but the first, so the string stays empty
    // exactly as long as nothing damaged has been found.
    faults += (faults.empty() ? "" : "; ") + fault;
}

// Whole records of a binary attribute of "system"; a remainder shorter than
// a record is left out and named in faults (what the record is: what).
std::vector<unsigned char> records(QVDOMHANDLE e, const char* name, std::size_t size, std::size_t& count,
                                   const char* what, std::string& faults) {
    std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(e, name);
    // The division drops an incomplete record at the end: 37 bytes at 16 per record give a count
    // of 2, a fault entry, and a buffer cut to 32 bytes. An attribute without bytes gives a count
    // of 0 and no fault, since 0 is a multiple of any size. The size must not be 0.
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
    // The returned buffer holds exactly n times sizeof(double) bytes, so the copy below cannot run
    // past either vector. The bytes are taken over in the machine's own number format, without
    // conversion; with n = 0 the copy is skipped, because data() of an empty vector may be null.
    const std::vector<unsigned char> bytes = records(e, name, sizeof(double), n, what, faults);
    std::vector<double> values(n);
    if (n) std::memcpy(values.data(), bytes.data(), n * sizeof(double));
    return values;
}

void writeDoubles(QVDOMHANDLE e, const char* name, const std::vector<double>& values) {
    // The length handed over is in bytes, not in values: three doubles are announced as 24.
    QVDOM_SetBinData(e, name, static_cast<long>(values.size() * sizeof(double)), values.data(), 1);
}

std::vector<CDouble> valuesOf(QVDOMHANDLE parent, const char* childName) {
    std::vector<CDouble> values;
    // The values carry no number of their own; their index is the order of the child elements in
    // the document, which writeValues keeps by adding them in vector order.
    for (QVDOMHANDLE c = QVDOM_FindFirstChild(parent, childName); c; c = QVDOM_FindNextChild(c, childName))
        values.push_back(DomGetCDouble(c, "Wert"));
    return values;
}

void writeValues(QVDOMHANDLE parent, const char* childName, std::vector<CDouble>& values) {
    // The old children go first, since the loop only adds: without this every save would append
    // the list once more, and a shortened list would keep its old tail. An empty vector leaves no
    // such child behind.
    QVDOM_DeleteAllElements(parent, childName);
    for (CDouble& v : values) DomSetCDouble(QVDOM_AddChildElement(parent, childName), "Wert", &v);
}

template <class Record>
void readLoadValues(QVDOMHANDLE e, Record& r) {
    // Werte() gives pointers into the record itself, so assigning through them fills r. That is
    // why the record is taken by a non-const reference, and why one template serves both load rows
    // and collectives.
    const auto values = r.Werte();
    for (std::size_t i = 0; i < values.size(); ++i) *values[i] = DomGetCDouble(e, kLastWerte[i]);
}

template <class Record>
void writeLoadValues(QVDOMHANDLE e, Record& r) {
    const auto values = r.Werte();
    for (std::size_t i = 0; i < values.size(); ++i) DomSetCDouble(e, kLastWerte[i], values[i]);
}


}  // namespace

// The order of the steps matters. "system" comes first because the load type and cross-section
// kind read there decide what the later parts must contain. What depends on the design code comes
// last, after a template may have replaced m_Norm. Absent keys are gathered in m_readFaults,
// damaged contents as text in m_Lesefehler; reading goes on after either.
void CRovaCalcData::ReadData(QVDOMHANDLE doc) {
    Reset();
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    // There are three cases: without "input" the defaults of a new position apply, with exactly
    // one it is read, and with two or more neither happens, so the fields read below keep what
    // Reset gave them. The base class and the steps for the design code run in each case.
    const bool oneInput = root && input && !QVDOM_FindNextChild(input, "input");
    // A document without input is a new position (the host's "CreateEmptyDoc").
    if (root && !input) SetNewPositionDefaults();
    if (oneInput) {
        const double version = QVDOM_GetDouble(root, "version");
        for (std::size_t i = 0; i < m_Anmerkungen.size(); ++i)
            m_Anmerkungen[i] = QVDOM_GetString(input, key("Anmerkung_%d", i));

        if (const QVDOMHANDLE system = onlyChild(input, "system")) {
            kSystemInts.Read(system, *this);

            // The layout cannot be told from the bytes: 32 of them are four integer points or two
            // double points, and both readings divide evenly. Only the version decides, so a wrong
            // one yields wrong points without an entry in m_Lesefehler.
            const bool ganzzahlig = version <= kVersionGanzzahligePunkte;
            std::size_t n = 0;
            const std::vector<unsigned char> punkte =
                records(system, "Punkte", ganzzahlig ? 8 : 16, n, "eines Umrisspunkts", m_Lesefehler);
            for (std::size_t i = 0; i < n; ++i) {
                CRovaPoint p;
                if (ganzzahlig) {
                    // The fixed width makes the pair exactly the 8 bytes the record size above
                    // assumes. Copying instead of casting the pointer avoids any demand on the
                    // alignment of the byte buffer.
                    std::int32_t yz[2];
                    std::memcpy(yz, punkte.data() + 8 * i, sizeof yz);
                    p.y = yz[0], p.z = yz[1];
                } else {
                    double yz[2];
                    std::memcpy(yz, punkte.data() + 16 * i, sizeof yz);
                    p.y = yz[0], p.z = yz[1];
                }
                m_Punkte.push_back(p);
            }

            if (version > kVersionBinaereLinien) {
                m_Liniendaten = valuesOf(system, "Liniendaten");
                m_MassLiniendaten = valuesOf(system, "MassLiniendaten");
            } else {
                for (double v : doubles(system, "Linie", "eines Kantenwerts", m_Lesefehler))
                    m_Liniendaten.emplace_back(v);
                for (double v : doubles(system, "MassLinie", "einer Abmessung", m_Lesefehler))
                    m_MassLiniendaten.emplace_back(v);
            }

            const std::vector<unsigned char> rand =
                records(system, "Rand", QData::S_Rand::kBytes, n, "einer Randbewehrung", m_Lesefehler);
            // Each record is decoded by FromBytes from its kBytes bytes and not copied over the
            // struct, so padding or a new order of the members in memory does not touch the stored
            // form. WriteData uses ToBytes with the same stride.
            for (std::size_t i = 0; i < n; ++i)
                m_Rand.push_back(QData::S_Rand::FromBytes(rand.data() + QData::S_Rand::kBytes * i));

            // The hollow box: as many z values as y values (room for them
            // kept, a disagreement named).
            m_SchubPX = doubles(system, "SchubPX", "einer Koordinate", m_Lesefehler);
            m_SchubPY = doubles(system, "SchubPY", "einer Koordinate", m_Lesefehler);
            if (m_SchubPY.size() != m_SchubPX.size())
                addFault(m_Lesefehler,
                         FormatTextV(translated("\"SchubPY\" in \"input\\system\" hat %d Werte, \"SchubPX\" aber %d"),
                                     static_cast<int>(m_SchubPY.size()), static_cast<int>(m_SchubPX.size())));
            // The count of y values leads. With four y and three z values the fourth z becomes 0,
            // with four and six the last two z values are dropped; either way both vectors have
            // m_nSchubPunkte entries afterwards and can be indexed together.
            m_SchubPY.resize(m_SchubPX.size(), 0.0);
            m_nSchubPunkte = static_cast<int>(m_SchubPX.size());

            const long anzNamen = QVDOM_GetInt(system, "AnzNamen");
            for (long i = 0; i < anzNamen; ++i) {
                const std::string name = key("Name%d", static_cast<std::size_t>(i));
                // Reading ends at the first gap, so an excessive count in a damaged document does
                // not run on. With "AnzNamen" = 3 and only "Name0" and "Name2" present, the
                // message reports one name, "Name0" is kept and "Name2" is not looked at. A
                // negative count reads no names and reports nothing.
                if (!QVDOM_HasAttr(system, name)) {
                    addFault(m_Lesefehler,
                             FormatTextV(translated("\"AnzNamen\" = %ld, es gibt aber nur %ld Namen"), anzNamen, i));
                    break;
                }
                m_Namen.push_back(QVDOM_GetString(system, name));
            }

            m_xs = QVDOM_GetDouble(system, "xs");
            m_ys = QVDOM_GetDouble(system, "ys");
            m_SchubTeff = QVDOM_GetDouble(system, "SchubTeff");
            m_SchubTheta = QVDOM_GetDouble(system, "SchubTheta");
            m_SchubDm = QVDOM_GetInt32(system, "SchubDm");
            m_SchubNachweisTyp = QVDOM_GetInt32(system, "SchubNachweisTyp");
            m_Schub = QVDOM_GetInt32(system, "Schub");

            // Absence has to be asked for separately: the getters above return plain numbers, from
            // which a missing attribute cannot be told apart from a stored value.
            m_readFaults.Missing(system, kSystemInts.Absent(system));
            m_readFaults.Missing(system, keys(kSystemWerte));
            if (version > kVersionBinaereLinien)
                for (const char* name : {"Liniendaten", "MassLiniendaten"})
                    for (QVDOMHANDLE c = QVDOM_FindFirstChild(system, name); c; c = QVDOM_FindNextChild(c, name))
                        m_readFaults.Missing(c, "Wert");
        } else if (!QVDOM_FindFirstChild(input, "system")) {
            m_readFaults.MissingElement(input, "system");
        }

        if (const QVDOMHANDLE last = onlyChild(input, "Belastung")) {
            for (QVDOMHANDLE e = QVDOM_FindFirstChild(last, "GridLastdaten"); e;
                 e = QVDOM_FindNextChild(e, "GridLastdaten")) {
                GridLasten row;
                row.Nummer = QVDOM_GetInt32(e, "Nummer");
                row.Gruppe = QVDOM_GetInt32(e, "Gruppe");
                row.Lastkollektiv = QVDOM_GetInt32(e, "Lastkollektiv");
                row.Lastfall = QVDOM_GetInt32(e, "Lastfall");
                row.Lasttext = QVDOM_GetString(e, "Lasttext");
                readLoadValues(e, row);
                m_GridLastdaten.push_back(row);
                // "Lasttext" is not among the required keys, so a row without a text is not
                // reported; the same holds for the collectives below.
                m_readFaults.Missing(e, keys(kLastWerte, {"Nummer", "Gruppe", "Lastkollektiv", "Lastfall"}));
            }
            for (QVDOMHANDLE e = QVDOM_FindFirstChild(last, "RovaLastdaten"); e;
                 e = QVDOM_FindNextChild(e, "RovaLastdaten")) {
                RovaLasten k;
                k.Nummer = QVDOM_GetInt32(e, "Nummer");
                k.Gruppe = QVDOM_GetInt32(e, "Gruppe");
                k.Lasttext = QVDOM_GetString(e, "Lasttext");
                readLoadValues(e, k);
                const auto schalter = k.Schalter();
                for (std::size_t i = 0; i < schalter.size(); ++i)
                    *schalter[i] = QVDOM_GetInt32(e, kNachweisSchalter[i]);
                m_RovaLastdaten.push_back(k);
                m_readFaults.Missing(e, keys(kLastWerte, keys(kNachweisSchalter, {"Nummer", "Gruppe"})));
            }
            // The count is derived from the rows just read and not from a stored number, so it
            // must follow the loop.
            m_nKollektive = static_cast<int>(m_RovaLastdaten.size());
            // Design values: each load row is a collective of its own; a row
            // without its collective would not be designed.
            if (m_Belastungsart != 0 && m_GridLastdaten.size() != m_RovaLastdaten.size())
                addFault(m_Lesefehler,
                         FormatTextV(translated("\"input\\Belastung\" hat %d Lastzeilen (\"GridLastdaten\"), aber "
                                                "%d Lastkollektive (\"RovaLastdaten\"); bei Bemessungsschnittgrößen "
                                                "ist jede Lastzeile ein Kollektiv"),
                                     static_cast<int>(m_GridLastdaten.size()),
                                     static_cast<int>(m_RovaLastdaten.size())));
            if (const QVDOMHANDLE kollektive = onlyChild(last, "LastKollektive"))
                for (QVDOMHANDLE e = QVDOM_FindFirstChild(kollektive, "Kollektiv"); e;
                     e = QVDOM_FindNextChild(e, "Kollektiv")) {
                    // Four parallel vectors: one entry is added to each per element, so index i
                    // describes the same collective in all of them. Only "Typ" and "Aktiv" are
                    // required, a missing formula or name is not reported.
                    m_Formel.push_back(QVDOM_GetString(e, "Formel"));
                    m_Name.push_back(QVDOM_GetString(e, "Name"));
                    m_Typ.push_back(QVDOM_GetInt32(e, "Typ"));
                    m_Aktiv.push_back(QVDOM_GetInt32(e, "Aktiv"));
                    m_readFaults.Missing(e, std::vector<const char*>{"Typ", "Aktiv"});
                }
        }

        if (const QVDOMHANDLE ausgabe = onlyChild(input, "Ausgabe")) {
            int* const schalter[] = {&m_Berechnung, &m_GrafDehn,    &m_GrafQuer,       &m_GrafSpann,
                                     &m_TabEingabe, &m_TabNachweis, &m_Zusammenfassung};
            for (std::size_t i = 0; i < std::size(kAusgabe); ++i) *schalter[i] = QVDOM_GetInt32(ausgabe, kAusgabe[i]);
        }
        const QVDOMHANDLE platte = onlyChild(input, "PlatData");
        if (platte) {
            // The diameters are plain integers and the other plate values CDouble, hence two lists
            // of name and pointer. Without the element, or with two of them, the fields stay as
            // they were before this step.
            for (auto& [name, d] : PlattenDurchmesser()) *d = QVDOM_GetInt32(platte, name);
            for (auto& [name, v] : PlattenWerte()) *v = DomGetCDouble(platte, name);
        }
        const QVDOMHANDLE einwirkungen = onlyChild(input, "Einwirkungen");
        if (einwirkungen) {
            int* const schalter[] = {&m_TragSV, &m_TragA, &m_staendig, &m_haeufig, &m_nichthaeufig, &m_selten};
            for (std::size_t i = 0; i < std::size(kEinwirkungen); ++i)
                *schalter[i] = QVDOM_GetInt32(einwirkungen, kEinwirkungen[i]);
        }
        // A plate is designed with its bars; collectives formed from load
        // cases take the design situations.
        if (m_Querschnitt == kPlatte) {
            // The required keys come from the same two lists that reading and writing use, so a
            // value added to one of them is also checked for here. Other cross-section kinds may
            // lack the element without a fault.
            std::vector<const char*> plateKeys;
            for (const auto& [name, d] : PlattenDurchmesser()) plateKeys.push_back(name);
            for (const auto& [name, v] : PlattenWerte()) plateKeys.push_back(name);
            noteAbsent(m_readFaults, input, "PlatData", platte, plateKeys);
        }
        if (m_Belastungsart == 0) noteAbsent(m_readFaults, input, "Einwirkungen", einwirkungen, keys(kEinwirkungen));
    }

    CBaseData::ReadData(doc);
    // A new position is of the kind its module is for.
    if (root && !input) StartAsKindOfModule();

    // A template takes the code of the default-code setting; "ECNA" is EC2
    // with the German annex, as the control-values page writes it.
    if (m_bIsTemplate) {
        // The setting is compared as a whole and without regard to case, so "ecna" selects the
        // German annex and is not taken for "EC". If no entry matches, m_Norm keeps the code it
        // already has.
        const std::pair<const char*, DesignCode> defaults[] = {{"DIN", DesignCode::Din1045_1},
                                                               {"EC", DesignCode::Ec2},
                                                               {"SIA", DesignCode::Sia262},
                                                               {"ECNA", DesignCode::Ec2De}};
        for (const auto& [name, norm] : defaults)
            if (::strcasecmp(g_RegSettings.defaultNorm.c_str(), name) == 0) m_Norm = norm;
    }
    // Must follow the template's choice of code: m_norm is derived from m_Norm, and the exposure
    // classes are read for the code passed to them. Done earlier, a template would combine the
    // default code with the classes of the document's own.
    adoptNorm();
    if (oneInput) m_expositionsKlassen.ReadDom(m_Norm, input);
    // The German annex takes the load combinations of DIN 1055-100, as DIN 1045-1 does.
    SetLoadCombinationOfCode();
    UpdateVariables();
}

// m_norm is a derived copy of m_Norm and does not follow it by itself, so this has to run after
// m_Norm changes. ReadData calls it once the code is settled, WriteData before the base class
// writes.
void CRovaCalcData::adoptNorm() {
    // A number the module does not design by is named by that number.
    m_norm = IsRovaCode(m_Norm) ? DocumentCode(m_Norm) : DocumentCode::Unknown(std::to_string(RovaNumberOf(m_Norm)));
}

// Each element that occurs twice ends the writing at that point: the parts before it are already
// in the document, those after it keep their former contents. The elements written later are
// therefore reached only if all the earlier ones are unambiguous.
void CRovaCalcData::WriteData(QVDOMHANDLE doc) {
    adoptNorm();
    CBaseData::WriteData(doc);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    if (!root) return;
    QVDOMHANDLE input = QVDOM_FindFirstChild(root, "input");
    if (!input) input = QVDOM_AddChildElement(root, "input");
    m_expositionsKlassen.WriteDom(m_Norm, input);
    for (std::size_t i = 0; i < m_Anmerkungen.size(); ++i)
        QVDOM_SetString(input, key("Anmerkung_%d", i), m_Anmerkungen[i]);

    const QVDOMHANDLE system = childToWrite(input, "system", false);
    if (!system) return;
    kSystemInts.Write(system, *this);
    // An empty list removes the attribute, as otherwise the points of an earlier save would stay
    // and be read back. The edge bars and the hollow box below follow the same rule.
    if (m_Punkte.empty()) {
        QVDOM_DeleteAttr(system, "Punkte");
    } else {
        // The points always go out as pairs of doubles, 16 bytes each, so three points make 48
        // bytes. ReadData takes them that way only for a version above 7.0.
        std::vector<double> yz;
        for (const CRovaPoint& p : m_Punkte) yz.insert(yz.end(), {p.y, p.z});
        writeDoubles(system, "Punkte", yz);
    }
    writeValues(system, "Liniendaten", m_Liniendaten);
    writeValues(system, "MassLiniendaten", m_MassLiniendaten);
    if (m_Rand.empty()) {
        QVDOM_DeleteAttr(system, "Rand");
    } else {
        std::vector<unsigned char> bytes(m_Rand.size() * QData::S_Rand::kBytes);
        for (std::size_t i = 0; i < m_Rand.size(); ++i) m_Rand[i].ToBytes(bytes.data() + QData::S_Rand::kBytes * i);
        QVDOM_SetBinData(system, "Rand", static_cast<long>(bytes.size()), bytes.data(), 1);
    }
    if (m_SchubPX.empty()) {
        QVDOM_DeleteAttr(system, "SchubPX");
        QVDOM_DeleteAttr(system, "SchubPY");
    } else {
        // The padding is done on a copy, so the member stays unchanged while both attributes get
        // the same number of values and ReadData finds no disagreement between them.
        std::vector<double> py = m_SchubPY;
        py.resize(m_SchubPX.size(), 0.0);
        writeDoubles(system, "SchubPX", m_SchubPX);
        writeDoubles(system, "SchubPY", py);
    }
    if (m_Namen.empty()) {
        QVDOM_DeleteAttr(system, "AnzNamen");
    } else {
        // The count rules the reading. If there were more names before, the higher "Name"
        // attributes are not removed here, but ReadData stops at "AnzNamen" and passes over them.
        QVDOM_SetInt(system, "AnzNamen", static_cast<long>(m_Namen.size()));
        for (std::size_t i = 0; i < m_Namen.size(); ++i) QVDOM_SetString(system, key("Name%d", i), m_Namen[i]);
    }
    QVDOM_SetDouble(system, "xs", m_xs);
    QVDOM_SetDouble(system, "ys", m_ys);
    QVDOM_SetDouble(system, "SchubTeff", m_SchubTeff);
    QVDOM_SetDouble(system, "SchubTheta", m_SchubTheta);
    QVDOM_SetInt(system, "SchubDm", m_SchubDm);
    QVDOM_SetInt(system, "SchubNachweisTyp", m_SchubNachweisTyp);
    QVDOM_SetInt(system, "Schub", m_Schub);

    const QVDOMHANDLE last = childToWrite(input, "Belastung", false);
    if (!last) return;
    // The three lists are emptied before it is known whether there are rows. Without any load row
    // nothing is added again, so the collectives and their formulas disappear from the document
    // too, even if m_RovaLastdaten or m_Typ still hold entries.
    QVDOM_DeleteAllElements(last, "GridLastdaten");
    QVDOM_DeleteAllElements(last, "RovaLastdaten");
    QVDOM_DeleteAllElements(last, "LastKollektive");
    if (!m_GridLastdaten.empty()) {
        for (GridLasten& row : m_GridLastdaten) {
            const QVDOMHANDLE e = QVDOM_AddChildElement(last, "GridLastdaten");
            QVDOM_SetInt(e, "Nummer", row.Nummer);
            QVDOM_SetInt(e, "Gruppe", row.Gruppe);
            QVDOM_SetInt(e, "Lastkollektiv", row.Lastkollektiv);
            QVDOM_SetInt(e, "Lastfall", row.Lastfall);
            QVDOM_SetString(e, "Lasttext", row.Lasttext);
            writeLoadValues(e, row);
        }
        for (RovaLasten& k : m_RovaLastdaten) {
            const QVDOMHANDLE e = QVDOM_AddChildElement(last, "RovaLastdaten");
            QVDOM_SetInt(e, "Nummer", k.Nummer);
            QVDOM_SetInt(e, "Gruppe", k.Gruppe);
            QVDOM_SetString(e, "Lasttext", k.Lasttext);
            writeLoadValues(e, k);
            const auto schalter = k.Schalter();
            for (std::size_t i = 0; i < schalter.size(); ++i) QVDOM_SetInt(e, kNachweisSchalter[i], *schalter[i]);
        }
        if (!m_Typ.empty()) {
            const QVDOMHANDLE kollektive = QVDOM_AddChildElement(last, "LastKollektive");
            // m_Typ sets the number of collectives. Shorter vectors are filled up, so with three
            // types and two entries in m_Aktiv the third collective is written with "Aktiv" = 0;
            // surplus entries of the other vectors are not written.
            for (std::size_t i = 0; i < m_Typ.size(); ++i) {
                const QVDOMHANDLE e = QVDOM_AddChildElement(kollektive, "Kollektiv");
                QVDOM_SetString(e, "Formel", i < m_Formel.size() ? m_Formel[i] : std::string());
                QVDOM_SetString(e, "Name", i < m_Name.size() ? m_Name[i] : std::string());
                QVDOM_SetInt(e, "Typ", m_Typ[i]);
                QVDOM_SetInt(e, "Aktiv", i < m_Aktiv.size() ? m_Aktiv[i] : 0);
            }
        }
    }

    const QVDOMHANDLE ausgabe = childToWrite(input, "Ausgabe", true);
    if (!ausgabe) return;
    // Must stand in the order of kAusgabe, like the pointers in ReadData; a swap here would store
    // one switch under another's name.
    const int schalter[] = {m_Berechnung, m_GrafDehn, m_GrafQuer, m_GrafSpann, m_TabEingabe, m_TabNachweis,
                            m_Zusammenfassung};
    for (std::size_t i = 0; i < std::size(kAusgabe); ++i) QVDOM_SetInt(ausgabe, kAusgabe[i], schalter[i]);
    const QVDOMHANDLE platte = childToWrite(input, "PlatData", true);
    if (!platte) return;
    for (auto& [name, d] : PlattenDurchmesser()) QVDOM_SetInt(platte, name, *d);
    for (auto& [name, v] : PlattenWerte()) DomSetCDouble(platte, name, v);
    const QVDOMHANDLE einwirkungen = childToWrite(input, "Einwirkungen", true);
    if (!einwirkungen) return;
    const int situationen[] = {m_TragSV, m_TragA, m_staendig, m_haeufig, m_nichthaeufig, m_selten};
    for (std::size_t i = 0; i < std::size(kEinwirkungen); ++i) QVDOM_SetInt(einwirkungen, kEinwirkungen[i], situationen[i]);

    const QVDOMHANDLE result = childToWrite(root, "result", true);
    if (!result) return;
    // The verdict stays behind the checks it judges, where the calculation
    // put it: a position written back unchanged stays the same document.
    const std::vector<std::string> verdict = UnsatisfiedChecks(root);
    QVDOM_DeleteAllElements(result, "Nachweis");
    for (const RovaErg& erg : m_Nachweis) {
        const QVDOMHANDLE e = QVDOM_AddChildElement(result, "Nachweis");
        QVDOM_SetInt(e, "m_Nummer", erg.m_Nummer);
        // Felder() pairs each attribute name with a pointer to a member of RovaErg, and
        // ReadResults goes through the same table, so a field added there is both written and
        // read. The number is an integer and is handled apart from it.
        for (const RovaErg::Feld& f : RovaErg::Felder()) QVDOM_SetDouble(e, f.name, erg.*f.wert);
    }
    StoreUnsatisfiedChecks(root, verdict);
}

// Reads the checks back on their own, apart from ReadData. With no "result" or more than one the
// function returns before the list is cleared, so m_Nachweis keeps its entries; with exactly one,
// they are replaced by what it holds, even if that is nothing.
void CRovaCalcData::ReadResults(QVDOMHANDLE doc) {
    const QVDOMHANDLE result = onlyChild(QVDOM_GetRootElement(doc), "result");
    if (!result) return;
    m_Nachweis.clear();
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(result, "Nachweis"); e; e = QVDOM_FindNextChild(e, "Nachweis")) {
        RovaErg erg;
        erg.m_Nummer = QVDOM_GetInt32(e, "m_Nummer");
        for (const RovaErg::Feld& f : RovaErg::Felder()) erg.*f.wert = QVDOM_GetDouble(e, f.name);
        m_Nachweis.push_back(erg);
    }
}
