#pragma once
// Telling which program a position file belongs to without loading it (".qvx"
// head, ".qv1" head line, ".hvtz" archive entry), and rewriting older
// positions of programs that were later split into modules.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qvdom/qvdom.h"
#include "winsys/windef.h"

// Program code, module name and (when version is not null) version text from
// the first 127 bytes of a position document, counted from its first element
// (past a declaration, comments and a document type within the first 64 KB).
// Returns 1 in every case; the outputs change only when the file could be read.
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
        // Rewrites the position file in place: Rewrite on the opened file,
        // saved when that changed it. A file that does not open is left alone.
        virtual void Convert(const std::string& path);
        // The rewrite of an open document, in memory only; the base does nothing.
        virtual void Rewrite(QVDOMHANDLE doc);

        std::string m_version;             // version text of the position being converted
        std::vector<std::string> m_files;  // the files the last conversion left the position in
    };

    CPosConverter();
    virtual ~CPosConverter();
    CPosConverter(const CPosConverter&) = delete;
    CPosConverter& operator=(const CPosConverter&) = delete;

    // Runs the converter registered for program code + module name on the
    // file. TRUE when there is one (also when it changed nothing), else FALSE.
    // files (when not null): the files the position is in afterwards, the
    // path itself unless the conversion split it into two new files.
    BOOL Convert(const std::string& path, const std::string& progName, const std::string& moduleName,
                 const std::string& version, std::vector<std::string>* files = nullptr);
    // The program code and module name the position would have once converted,
    // found on a copy in memory: the file is only read. FALSE (names unchanged)
    // when no converter is registered for them.
    BOOL Identify(const std::string& path, std::string& progName, std::string& moduleName, const std::string& version);

private:
    std::map<std::string, std::unique_ptr<CBaseConverter>> m_converters;  // key: code + module, case-sensitive
};

extern CPosConverter g_PosConverter;

// Converts an older position where it is opened for work (identification
// only reads). Returns the files the position is in afterwards: the path
// itself, or the two new files a corbel-and-beam position was split into
// (never over an existing file; the source is removed only when both were
// written).
std::vector<std::string> ConvertPositionForWork(const std::string& path);
