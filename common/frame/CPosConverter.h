#pragma once
// Telling which program a position file belongs to without loading it (".qvx"
// head, ".qv1" head line, ".hvtz" archive entry), and rewriting older
// positions of programs that were later split into modules.
#include <map>
#include <memory>
#include <string>

#include "qvdom/qvdom.h"
#include "win/windef.h"

// Program code, module name and (when version is not null) version text from
// the first 127 bytes of a position document. Returns 1 in every case; the
// outputs change only when the file could be read.
int ReadPositionHeader(const std::string& path, std::string& progName, std::string& moduleName,
                       std::string* version);

// Program code of an older stand-alone position (".qv1"), such as "QV-ROVA" or
// a combined code such as "QV-GORP/KR"; empty when the file cannot be read or
// holds no code.
std::string IdentifyLegacyPosition(const std::string& path);

// Module type number of a zip-packed ".hvtz" document; 0 when there is none.
int ReadZipModuleType(const std::string& path);

// Sets "bModularisieren" = 1 in the root's "info" child.
void SetModularFlag(QVDOMHANDLE doc);

// Puts a position on the masonry design code DIN 1053 ("norm" 9) unless it
// already uses 9 or 10; saves only when it changed something.
void ConvertNormToDin1053(const std::string& path);

class CPosConverter {
public:
    class CBaseConverter {
    public:
        virtual ~CBaseConverter() = default;
        // Rewrites the position file in place; the base does nothing.
        virtual void Convert(const std::string& path);

        std::string m_version;  // version text of the position being converted
    };

    CPosConverter();
    virtual ~CPosConverter();
    CPosConverter(const CPosConverter&) = delete;
    CPosConverter& operator=(const CPosConverter&) = delete;

    // Runs the converter registered for program code + module name on the
    // file. TRUE when there is one (also when it changed nothing), else FALSE.
    BOOL Convert(const std::string& path, const std::string& progName, const std::string& moduleName,
                 const std::string& version);

private:
    std::map<std::string, std::unique_ptr<CBaseConverter>> m_converters;  // key: code + module, case-sensitive
};

extern CPosConverter g_PosConverter;
