#pragma once
// One load on a member: load case, load type, direction, place and six values
// (forces in x, y, z, moments about x, y, z). The load takeover builds them
// from the support reactions of other positions; the modules place and split
// them along their members.
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/LoadCaseList.h"
#include "helpers/CDouble.h"
#include "qvdom/qvdom.h"

// Load types, the index of CLoad::ltype.
enum LoadType : std::int32_t {
    kGleichlast = 0,
    kTrapezlast = 1,
    kDreieckslast = 2,
    kTrapezlast2 = 3,
    kTemperatur = 4,
    kZwangsverformung = 5,
    kLinienmoment = 6,
    kLinienmomentTrapez = 7,
    kEinzellast = 8,
    kEinzelmoment = 9,
    kEinzellastMoment = 10,
    kEigengewicht = 11,
    kFlaechenlast = 12,
    kLinienlastMoment = 13,
};
constexpr int kLoadTypeCount = 14;
constexpr int kLoadDirectionCount = 3;  // 0 x, 1 y, 2 z

// The translated name of a load type or direction; empty outside the tables.
std::string GetLoadTypeText(int index);
std::string GetLoadDirectionText(int index);

class CLoad {
public:
    CLoad() = default;
    CLoad(const CLoad&) = default;
    CLoad& operator=(const CLoad&) = default;
    virtual ~CLoad() = default;

    // The attributes of a "load" element; the load-case text is parsed.
    void ReadData(QVDOMHANDLE element);
    // The attributes of a "load" element, load-case text as it stands.
    void WriteData(QVDOMHANDLE element);

    // The stretch [start, end] along the member the load covers, from the
    // positions of the member's nodes. False, with an empty stretch (0, 0),
    // when `node` names no node position or the type is unknown.
    bool GetExtent(const std::vector<double>& nodePositions, double& start, double& end) const;
    // The largest absolute value of val0 … val5.
    double GetMaxAbsValue() const;
    // A copy restricted to the stretch a … b (absolute positions along the
    // member): line loads get node 0, offset a and length b - a, linearly
    // varying values are interpolated. Point loads and dead load cannot be
    // split (message box, unchanged copy); a load whose node names no node
    // position is returned unchanged.
    CLoad Split(const std::vector<double>& nodePositions, double a, double b) const;

    std::int32_t lc = 0;  // destination action; valid loads > 0
    std::int32_t ltype = 0;
    std::int32_t node = 0;
    std::int32_t direction = 0;
    std::int32_t bHasDirection = 0;
    CDouble offset;  // from the node to the start of the load, m
    CDouble length;  // of a line load, m; 0 for point loads
    CDouble ey;      // eccentricities, m
    CDouble ez;
    CDouble val0, val1, val2;  // forces in x, y, z (kN, kN/m)
    CDouble val3, val4, val5;  // moments about x, y, z (kNm, kNm/m)
    LoadCaseList lcList;
    std::string desc;

    CDouble& Value(int i);
    const CDouble& Value(int i) const;
};
