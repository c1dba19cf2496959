#pragma once
// Loads taken over from the support reactions of other positions
// ("lastUebernahme").
//
// This is the part the module frame works with; the takeover definitions are
// kept and written back unchanged.
#include <string>
#include <vector>

#include "helpers/CDouble.h"
#include "qvdom/qvdom.h"
#include "system/ElementKeeper.h"

class CBaseData;

class CLUDataObj {
public:
    // One load definition filled from the values another position exports.
    struct LastDef {
        LastDef() { Reset(); }
        void Reset();
        int nr;
        int typ;
        int flag;
        std::string name;
        std::vector<int> lastfaelle;
        int loadKind;  // 10 for "kN" and "kNm", 0 for "kN/m", 13 for "kNm/m"
        std::string text1;
        std::string text2;
        CDouble values[15];
    };
    std::vector<LastDef> m_defs;
    LastDef m_current;
};

class CLUData {
public:
    void SetOwner(CBaseData* owner) { m_owner = owner; }
    void Clear() { m_kept.Clear(); }
    void ReadData(QVDOMHANDLE input) { m_kept.Read(input); }
    void WriteData(QVDOMHANDLE input) {
        if (m_kept.Count()) m_kept.Write(input);
    }
    void Recalculate() {}

private:
    CBaseData* m_owner = nullptr;
    ElementKeeper m_kept{"lastUebernahme"};
};
