#include "frame/ProgramLookups.h"

#include "frame/CProgDB.h"
#include "system/Folders.h"

namespace {

// The first record of the database, in its iteration order, for the codes;
// callers name programs as the screen does, with the family prefix "QV-".
const CProgInfo* findProgram(std::string progName, const std::string& moduleName) {
    for (std::size_t at = 0; (at = progName.find("QV-", at)) != std::string::npos;) progName.erase(at, 3);
    POSITION pos = g_ProgDB.GetStartPosition();
    while (pos) {
        CProgInfo* info = nullptr;
        g_ProgDB.GetNextProgram(pos, info);
        if (info->shortProgName == progName && info->shortModuleName == moduleName) return info;
    }
    return nullptr;
}

}  // namespace

double GetProgramVersion(std::string progName, std::string moduleName) {
    const CProgInfo* info = findProgram(std::move(progName), moduleName);
    return info ? info->progVersion : -1.0;
}

std::string GetProgramVersionDoc(std::string progName, std::string moduleName) {
    const CProgInfo* info = findProgram(std::move(progName), moduleName);
    return info ? info->versionDoc : std::string();
}

std::string GetTemplatePath(const std::string& progName, const std::string& moduleName) {
    std::string path = GetCommonDataFolder() + "/Vorlagen/QV-" + progName;
    if (!moduleName.empty()) path += "_" + moduleName;
    return path + " Vorbelegung.qvx";
}
