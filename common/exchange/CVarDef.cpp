#include "exchange/CVarDef.h"

CVarDef::CVarDef() = default;
CVarDef::~CVarDef() = default;

int CVarDef::GetCount() const { return 0; }

void CVarDef::ReadData(QVDOMHANDLE input) { m_kept.Read(input); }

void CVarDef::WriteData(QVDOMHANDLE input) {
    if (m_kept.Count()) m_kept.Write(input);
}

void CVarDef::WriteExports(QVDOMHANDLE) {}

void CVarDef::CopyToRichText(CuVEXSubData*) {}

void CVarDef::RemoveAll() { m_kept.Clear(); }

int CVarDef::GetVariables(std::vector<std::string>&, std::vector<std::string>&, std::vector<std::string>&,
                          std::vector<double>&, int) {
    return 0;
}

void CVarDef::RefreshImportedValues() {}

bool CVarDef::WriteRtf(const std::string&, int) { return false; }
