/*
 * Holds the behaviour of a single load: its display texts, its storage in a document element, its
 * extent along the member and its division into parts. ltype steers the geometry, because it
 * decides which of the fields offset, length and val0 to val5 contribute to the extent. Positions
 * are formed from the node's entry in a list supplied by the caller plus the offset. Split builds
 * on GetExtent to interpolate varying loads and returns a new load, leaving the original
 * unchanged.
 */
#include "exchange/CLoad.h"

#include <cmath>
#include <cstdio>

#include "lingora/lingora.h"
#include "system/UserDialogue.h"

namespace {

// Each name in a fixed 32-character field, as the load dialogs list them.
constexpr char kLoadTypeNames[kLoadTypeCount][32] = {
    "Gleichlast",  "Trapezlast",        "Dreieckslast", "Trapezlast 2",     "Temperatur",
    "Zwangsverformung", "Linienmoment", "Linienmoment(Trapez)", "Einzellast", "Einzelmoment",
    "Einzellast/Moment", "Eigengewicht", "Flächenlast",  "Linienlast/Moment"};
// The row number is the direction index, so the order must not change. Each text has to fit in 32
// bytes including its terminator.
constexpr char kDirectionNames[kLoadDirectionCount][32] = {"X-Richtung", "Y-Richtung", "Z-Richtung"};

std::string translate(const char* german) { return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "Load", german); }

std::int32_t readInt(QVDOMHANDLE e, const char* name) { return static_cast<std::int32_t>(QVDOM_GetInt(e, name)); }

std::string valueName(int i) {
    // Sixteen bytes hold "val", the longest 32-bit int with its sign (11 characters) and the
    // terminator.
    char name[16];
    std::snprintf(name, sizeof name, "val%d", i);
    return name;
}

}  // namespace

// An index outside the table yields an empty text, so a type number from a document can be passed
// without a prior check.
std::string GetLoadTypeText(int index) {
    if (index < 0 || index >= kLoadTypeCount) return std::string();
    return translate(kLoadTypeNames[index]);
}

std::string GetLoadDirectionText(int index) {
    if (index < 0 || index >= kLoadDirectionCount) return std::string();
    return translate(kDirectionNames[index]);
}

// Gives indexed access to the six separate members, which lets reading, writing and the maximum
// run in loops. The index is not checked and must be 0 to 5. The reference points to the member
// itself, not into the temporary array.
CDouble& CLoad::Value(int i) {
    CDouble* values[] = {&val0, &val1, &val2, &val3, &val4, &val5};
    return *values[i];
}

// The cast only lets both versions share the lookup; nothing is written, and the caller gets a
// const reference.
const CDouble& CLoad::Value(int i) const { return const_cast<CLoad*>(this)->Value(i); }

void CLoad::ReadData(QVDOMHANDLE element) {
    lc = readInt(element, "lc");
    lcList.text = QVDOM_GetString(element, "Telvo");
    // Parse has to follow the assignment of text, as it works on the list just read.
    lcList.Parse();
    desc = QVDOM_GetString(element, "desc");
    ltype = readInt(element, "ltype");
    node = readInt(element, "node");
    direction = readInt(element, "direction");
    bHasDirection = readInt(element, "bHasDirection");
    offset = DomGetCDouble(element, "offset");
    length = DomGetCDouble(element, "length");
    ey = DomGetCDouble(element, "ey");
    ez = DomGetCDouble(element, "ez");
    for (int i = 0; i < 6; ++i) Value(i) = DomGetCDouble(element, valueName(i));
}

// Uses the same attribute names as ReadData; a name changed in one of them must be changed in the
// other, or the value is lost on the next load. Of lcList only the text is stored.
void CLoad::WriteData(QVDOMHANDLE element) {
    QVDOM_SetInt(element, "lc", lc);
    QVDOM_SetString(element, "Telvo", lcList.text);
    QVDOM_SetString(element, "desc", desc);
    QVDOM_SetInt(element, "ltype", ltype);
    QVDOM_SetInt(element, "node", node);
    QVDOM_SetInt(element, "direction", direction);
    QVDOM_SetInt(element, "bHasDirection", bHasDirection);
    DomSetCDouble(element, "offset", &offset);
    DomSetCDouble(element, "length", &length);
    DomSetCDouble(element, "ey", &ey);
    DomSetCDouble(element, "ez", &ez);
    for (int i = 0; i < 6; ++i) DomSetCDouble(element, valueName(i), &Value(i));
}

// Returns start and end in the coordinates of nodePositions. Both are 0 when it returns false, for
// a node outside the list or an unknown type.
bool CLoad::GetExtent(const std::vector<double>& nodePositions, double& start, double& end) const {
    start = end = 0;
    // These two types need no node, so they succeed with 0 to 0 before the node is checked.
    if (ltype == kEigengewicht || ltype == kFlaechenlast) return true;
    if (node < 0 || static_cast<std::size_t>(node) >= nodePositions.size()) return false;
    const double p = nodePositions[static_cast<std::size_t>(node)] + offset.GetValue();
    switch (ltype) {
        case kGleichlast:
        case kTrapezlast:
        case kTemperatur:
        case kLinienmoment:
        case kLinienmomentTrapez:
            start = p;
            end = p + length.GetValue();
            return true;
        case kDreieckslast:
            start = p;
            // Here val0 adds to the length: a node at 4, offset 0.5, length 2 and val0 = 1 reach
            // from 4.5 to 7.5.
            end = p + length.GetValue() + val0.GetValue();
            return true;
        case kTrapezlast2:
            start = p;
            end = p + length.GetValue() + val0.GetValue() + val1.GetValue();
            return true;
        case kZwangsverformung:
        case kEinzellast:
        case kEinzelmoment:
        case kEinzellastMoment:
        case kLinienlastMoment:
            start = end = p;
            return true;
        default:
            return false;
    }
}

double CLoad::GetMaxAbsValue() const {
    double m = 0;
    // All six values count regardless of ltype, including those GetExtent adds as lengths. The
    // result is never negative.
    for (int i = 0; i < 6; ++i) m = std::fmax(m, std::fabs(Value(i).GetValue()));
    return m;
}

// Returns the part of the load between a and b, given in the coordinates of nodePositions. An
// invalid node, an unknown type or a type that cannot be divided gives an unchanged copy.
CLoad CLoad::Split(const std::vector<double>& nodePositions, double a, double b) const {
    CLoad part(*this);
    if (node < 0 || static_cast<std::size_t>(node) >= nodePositions.size()) return part;
    switch (ltype) {
        case kGleichlast:
        case kTemperatur:
        case kLinienmoment:
            break;
        case kTrapezlast:
        case kDreieckslast:
        case kTrapezlast2:
        case kLinienmomentTrapez: {
            double d = 0, g = 0;
            GetExtent(nodePositions, d, g);
            // A load without extent would divide by zero, so it keeps its end values.
            if (g != d) {
                const double v0 = val0.GetValue();
                const double v1 = val1.GetValue();
                // Linear interpolation between the end values: a trapezoid from 2 to 6 with 10 and
                // 30, cut at 3 and 5, gets 15 and 25. Limits outside the extent are not clamped
                // and extrapolate.
                part.val0 = v0 + (v1 - v0) * (a - d) / (g - d);
                part.val1 = v0 + (v1 - v0) * (b - d) / (g - d);
            }
            break;
        }
        case kZwangsverformung:
        case kEinzellast:
        case kEinzelmoment:
        case kEinzellastMoment:
        case kEigengewicht:
        case kFlaechenlast:
        case kLinienlastMoment:
            ScreenDialogue().Tell("Cload::Split() Eigengewicht kann nicht aufgeteilt werden!");
            return part;
        default:
            return part;
    }
    // The part is tied to node 0 with a as its offset, which reproduces position a only if the
    // first node lies at 0.
    part.node = 0;
    part.offset = a;
    part.length = b - a;
    return part;
}
