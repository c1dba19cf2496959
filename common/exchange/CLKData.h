#pragma once
// Load cases, actions and combinations of a position ("lastUeberlagerung").
//
// This is the part the module frame works with; the position's block is kept
// and written back unchanged.
#include "qvdom/qvdom.h"
#include "system/ElementKeeper.h"

class CBaseData;

class CLKData {
public:
    void SetOwner(CBaseData* owner) { m_owner = owner; }
    CBaseData* GetOwner() const { return m_owner; }
    void ReadData(QVDOMHANDLE input);
    void WriteData(QVDOMHANDLE input);
    void SetNorm(int lkNorm) { m_lkNorm = lkNorm; }
    int GetNorm() const { return m_lkNorm; }
    // Writes the combination protocols under the root's "rtfFiles"; there are
    // none while no combinations are defined.
    void StoreProtocols() {}

private:
    CBaseData* m_owner = nullptr;
    int m_lkNorm = 0;
    ElementKeeper m_kept{"lastUeberlagerung"};
};
