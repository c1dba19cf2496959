#pragma once
// The variable table of a position: named values, headings, calculations and
// values taken over from other positions, written to the position document
// as "vardef" and offered to other positions as exported values.
//
// This is the part of the table the module frame works with; the position's
// "vardef" element is kept and written back unchanged.
#include <string>
#include <vector>

#include "qvdom/qvdom.h"
#include "system/ElementKeeper.h"

class CuVEXSubData;

class CVarDef {
public:
    CVarDef();
    virtual ~CVarDef();

    void SetUVexData(CuVEXSubData* data) { m_uVEXData = data; }
    CuVEXSubData* GetUVexData() const { return m_uVEXData; }

    int GetCount() const;
    void ReadData(QVDOMHANDLE input);   // the "vardef" child of "input"
    void WriteData(QVDOMHANDLE input);  // replaces the "vardef" child
    // Writes every exported variable and table sum as a "value" element below the element.
    void WriteExports(QVDOMHANDLE exports);
    void CopyToRichText(CuVEXSubData* data);
    void RemoveAll();
    // Every variable, table sum and imported value, as parallel lists; flag 0: all.
    int GetVariables(std::vector<std::string>& names, std::vector<std::string>& descriptions,
                     std::vector<std::string>& units, std::vector<double>& values, int flag);
    void RefreshImportedValues();
    // Writes the table as an RTF file; false when there is nothing to write.
    bool WriteRtf(const std::string& fileName, int flag);

private:
    CuVEXSubData* m_uVEXData = nullptr;
    ElementKeeper m_kept{"vardef"};
};
