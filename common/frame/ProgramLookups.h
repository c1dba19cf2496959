#pragma once
// Questions about other programs of the product family by program code and
// module name, answered from the program database: the program version, the
// document version, and the path of the program's default input template.
#include <string>

// Program version of the first record whose codes match; -1.0 when none does.
// A "QV-" in the program name is ignored; the match regards case.
double GetProgramVersion(std::string progName, std::string moduleName);
// Document version text of the first matching record; "" when none matches.
std::string GetProgramVersionDoc(std::string progName, std::string moduleName);
// <common data folder>/Vorlagen/QV-<program>[_<module>] Vorbelegung.qvx; the
// file need not exist.
std::string GetTemplatePath(const std::string& progName, const std::string& moduleName);
