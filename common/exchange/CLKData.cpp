#include "exchange/CLKData.h"

void CLKData::ReadData(QVDOMHANDLE input) { m_kept.Read(input); }

void CLKData::WriteData(QVDOMHANDLE input) {
    if (m_kept.Count()) m_kept.Write(input);
}
