/*
 * Carries the control record between SteuData and its element in the position document. The tables
 * tie an attribute name to a member, and reading, writing and assignment run over the same
 * display, sketch, ground and result tables, so a switch added to one of these takes part in all
 * three. The leading fields, font scales, file names, view data and "ausgabesw" are named one by
 * one in ReadData and the assignment and need an entry in each place. The design codes have a
 * table of their own and are written only when one is set.
 */
#include "ui/SteuData.h"

#include "frame/InputFaults.h"

namespace {

// A switch of the record with the value it reads as when its attribute is missing.
struct IntField {
    const char* key;
    int SteuData::*member;
    // Used by readInts when the attribute is missing; writeInts stores the member's value whatever
    // it is.
    int readDefault;
};

// In document order; "berart" and "lastfall" read as plain integers.
const IntField kLeadingFields[] = {
    {"berart", &SteuData::berart, 0},
    {"lastfall", &SteuData::lastfall, 0},
    {"bLastfall3", &SteuData::bLastfall3, 1},
};

// The switches are split into several tables because WriteData puts other attributes between them:
// the font scales follow this group, the file names follow the sketch group and "ausgabesw"
// follows the ground group. Merging tables would change the document order.
const IntField kDisplayFields[] = {
    {"bemassung2d", &SteuData::bemassung2d, 1}, {"bemassung3d", &SteuData::bemassung3d, 1},
    {"lasten2d", &SteuData::lasten2d, 1},       {"lasten3d", &SteuData::lasten3d, 1},
    {"hlasten2d", &SteuData::hlasten2d, 1},     {"hlasten3d", &SteuData::hlasten3d, 1},
    {"vlasten2d", &SteuData::vlasten2d, 1},     {"vlasten3d", &SteuData::vlasten3d, 1},
    {"zlasten2d", &SteuData::zlasten2d, 1},     {"zlasten3d", &SteuData::zlasten3d, 1},
    {"auflager2d", &SteuData::auflager2d, 1},   {"auflager3d", &SteuData::auflager3d, 1},
};

const IntField kSketchFields[] = {
    {"skizze2d", &SteuData::skizze2d, 1},
    {"skizze3d", &SteuData::skizze3d, 1},
};

// The defaults differ within this group: the "koecherloch" and "querschnittsverst" switches read
// as 0 when missing, the others as 1.
const IntField kGroundFields[] = {
    {"erdreich2d", &SteuData::erdreich2d, 1},
    {"erdreich3d", &SteuData::erdreich3d, 1},
    {"grundwasser2d", &SteuData::grundwasser2d, 1},
    {"grundwasser3d", &SteuData::grundwasser3d, 1},
    {"schichten2d", &SteuData::schichten2d, 1},
    {"schichten3d", &SteuData::schichten3d, 1},
    {"koecherloch2d", &SteuData::koecherloch2d, 0},
    {"koecherloch3d", &SteuData::koecherloch3d, 0},
    {"querschnittsverst2d", &SteuData::querschnittsverst2d, 0},
    {"querschnittsverst3d", &SteuData::querschnittsverst3d, 0},
    {"fundtransparent2d", &SteuData::fundtransparent2d, 1},
    {"fundtransparent3d", &SteuData::fundtransparent3d, 1},
};

// A missing attribute reads as 0 throughout this table, unlike the display and sketch switches,
// which read as 1.
const IntField kResultSketchFields[] = {
    {"skizzeresult_geom", &SteuData::skizzeresult_geom, 0},
    {"skizzeresult_bome", &SteuData::skizzeresult_bome, 0},
    {"skizzeresult_bewe", &SteuData::skizzeresult_bewe, 0},
    {"skizzeresult_stue", &SteuData::skizzeresult_stue, 0},
    {"skizzeresult_gebr", &SteuData::skizzeresult_gebr, 0},
    {"skizzeresult_stand", &SteuData::skizzeresult_stand, 0},
    {"skizzeresult_rova", &SteuData::skizzeresult_rova, 0},
    {"skizzeresult_spann_kopf", &SteuData::skizzeresult_spann_kopf, 0},
    {"skizzeresult_spann_fuss", &SteuData::skizzeresult_spann_fuss, 0},
    {"skizzeresult_spann_mitte", &SteuData::skizzeresult_spann_mitte, 0},
    {"skizzeresult_schub_kopf", &SteuData::skizzeresult_schub_kopf, 0},
    {"skizzeresult_schub_fuss", &SteuData::skizzeresult_schub_fuss, 0},
    {"skizzeresult_schub_mitte", &SteuData::skizzeresult_schub_mitte, 0},
    {"skizzeresult_druck_kopf", &SteuData::skizzeresult_druck_kopf, 0},
    {"skizzeresult_druck_fuss", &SteuData::skizzeresult_druck_fuss, 0},
    {"skizzeresult_druck_mitte", &SteuData::skizzeresult_druck_mitte, 0},
    {"skizzeresult_druck_zusatz", &SteuData::skizzeresult_druck_zusatz, 0},
    {"skizzeresult_norm", &SteuData::skizzeresult_norm, 0},
    {"skizzeresult_auflast", &SteuData::skizzeresult_auflast, 0},
};

// Has no default of its own, because ReadData gives -1 for a missing code of either kind.
struct NormField {
    const char* key;
    int SteuData::NormCodes::*member;
};

const NormField kNormFields[] = {
    {"last", &SteuData::NormCodes::last},   {"beton", &SteuData::NormCodes::beton},
    {"stahl", &SteuData::NormCodes::stahl}, {"verbund", &SteuData::NormCodes::verbund},
    {"holz", &SteuData::NormCodes::holz},   {"mauer", &SteuData::NormCodes::mauer},
    {"geo", &SteuData::NormCodes::geo},     {"grund", &SteuData::NormCodes::grund},
};

// Taking the array by reference lets the compiler deduce its length, so a new table row needs no
// count changed elsewhere.
template <std::size_t N>
void readInts(QVDOMHANDLE e, SteuData& s, const IntField (&fields)[N]) {
    for (const IntField& f : fields) s.*f.member = QVDOM_GetInt32WithDefault(e, f.key, f.readDefault, 1);
}

template <std::size_t N>
void writeInts(QVDOMHANDLE e, const SteuData& s, const IntField (&fields)[N]) {
    for (const IntField& f : fields) QVDOM_SetInt(e, f.key, s.*f.member);
}

// Takes the scale by reference so that the record is corrected along with the document: a scale of
// 0 becomes 1.0 in both, while 0.8 is written unchanged.
void writeFontScale(QVDOMHANDLE e, const char* key, double& scale) {
    if (scale <= 0) scale = 1.0;
    QVDOM_SetDouble(e, key, scale);
}

}  // namespace

// -1 marks a code as not set, so a code of 0 counts as set.
bool SteuData::NormCodes::AnySet() const {
    for (const NormField& f : kNormFields)
        if (this->*f.member != -1) return true;
    return false;
}

// Copies the contents but keeps the target's own m_elementName, so a record goes on reading and
// writing its own element after taking over the values of one stored under another name.
SteuData& SteuData::operator=(const SteuData& other) {
    if (this == &other) return *this;
    const std::string name = m_elementName;
    berart = other.berart;
    lastfall = other.lastfall;
    bLastfall3 = other.bLastfall3;
    perspektive3d.assign(other.perspektive3d.begin(), other.perspektive3d.end());
    for (const IntField& f : kDisplayFields) this->*f.member = other.*f.member;
    for (const IntField& f : kSketchFields) this->*f.member = other.*f.member;
    for (const IntField& f : kGroundFields) this->*f.member = other.*f.member;
    for (const IntField& f : kResultSketchFields) this->*f.member = other.*f.member;
    schriftgrad2d = other.schriftgrad2d;
    schriftgrad3d = other.schriftgrad3d;
    skizze2d_datei = other.skizze2d_datei;
    skizze3d_datei = other.skizze3d_datei;
    ausgabesw = other.ausgabesw;
    norm = other.norm;
    m_elementName = name;
    return *this;
}

SteuData::~SteuData() = default;

// Assigns a newly built record. Since the assignment keeps the element name, only the contents
// return to their defaults.
void SteuData::Reset() { *this = SteuData(); }

// If the element is missing, the members keep what they held. A caller that wants defaults in that
// case has to call Reset beforehand.
void SteuData::ReadData(QVDOMHANDLE input) {
    const QVDOMHANDLE e = QVDOM_FindFirstChild(input, m_elementName);
    if (!e) return;
    berart = QVDOM_GetInt32(e, "berart");
    lastfall = QVDOM_GetInt32(e, "lastfall");
    bLastfall3 = QVDOM_GetInt32WithDefault(e, "bLastfall3", 1, 1);

    perspektive3d = ReadFloatRecords(e, "perspektive3d");

    readInts(e, *this, kDisplayFields);
    // Only a missing attribute gives 1.0 here; a stored scale of zero or less stays in the record
    // until WriteData corrects it.
    schriftgrad2d = QVDOM_GetDoubleWithDefault(e, "schriftgrad2d", 1.0, 0);
    schriftgrad3d = QVDOM_GetDoubleWithDefault(e, "schriftgrad3d", 1.0, 0);
    readInts(e, *this, kSketchFields);
    skizze2d_datei = QVDOM_GetString(e, "skizze2d_datei");
    skizze3d_datei = QVDOM_GetString(e, "skizze3d_datei");
    readInts(e, *this, kGroundFields);
    // Reduces the stored number to 0 or 1: both 3 and -1 are read as 1.
    ausgabesw = QVDOM_GetIntWithDefault(e, "ausgabesw", 0, 1) != 0 ? 1 : 0;
    readInts(e, *this, kResultSketchFields);

    // Without a "norm" element the codes in memory stay. With one, the codes it lacks become -1:
    // an element holding only "last" leaves the other seven unset.
    if (const QVDOMHANDLE n = QVDOM_FindFirstChild(e, "norm"))
        for (const NormField& f : kNormFields)
            norm.*f.member = QVDOM_GetInt32WithDefault(n, f.key, -1, 1);
}

void SteuData::WriteData(QVDOMHANDLE input) {
    // An element already there is reused and a new one is added only when none is found, so saving
    // repeatedly does not pile up elements.
    QVDOMHANDLE e = QVDOM_FindFirstChild(input, m_elementName);
    if (!e) e = QVDOM_AddChildElement(input, m_elementName);
    if (!e) return;
    writeInts(e, *this, kLeadingFields);
    // The size is given in bytes: with four-byte floats, 16 values make 64.
    if (!perspektive3d.empty())
        QVDOM_SetBinData(e, "perspektive3d", static_cast<long>(perspektive3d.size() * sizeof(float)),
                         perspektive3d.data(), 1);
    else
        QVDOM_DeleteAttr(e, "perspektive3d");  // an element found again keeps no stale view
    writeInts(e, *this, kDisplayFields);
    writeFontScale(e, "schriftgrad2d", schriftgrad2d);
    writeFontScale(e, "schriftgrad3d", schriftgrad3d);
    writeInts(e, *this, kSketchFields);
    QVDOM_SetString(e, "skizze2d_datei", skizze2d_datei);
    QVDOM_SetString(e, "skizze3d_datei", skizze3d_datei);
    writeInts(e, *this, kGroundFields);
    QVDOM_SetInt(e, "ausgabesw", ausgabesw);
    writeInts(e, *this, kResultSketchFields);

    // The codes are kept for the calculation: a record that holds one writes
    // them back, so that saving a position does not lose them.
    QVDOM_DeleteAllElements(e, "norm");
    // The old "norm" elements are gone by now, so a record without codes leaves none behind and
    // one with codes has a single new element.
    if (norm.AnySet()) {
        const QVDOMHANDLE n = QVDOM_AddChildElement(e, "norm");
        // Unset codes are written too, as -1, and are read back as unset.
        for (const NormField& f : kNormFields) QVDOM_SetInt(n, f.key, norm.*f.member);
    }
}
