#pragma once
// The kernel's report fragments go through the RTF output library into the
// document the calling module has opened: paragraphs, tables, number cells,
// the output settings and the library's message, all through one output
// object (the library itself unless the caller passes another). Beside the
// library's calls, the small text routines of the kernel's report library:
// empty lines, comparisons and number formats, the force table and the
// opening of a document with the kernel's header lines.
#include <string>
#include <string_view>
#include <vector>

#include "frame/CRtfOutput.h"

// Opens the document at path through the open operation: an n below -1000
// sets the flag, the page number is n when not negative, else 1; mid passes
// through. Returns the library's result, 0 when the document was not opened.
int KernelRtfOpen(CRtfOutput& out, std::string_view path, int n, int mid, std::string_view headerBlock);

// n paragraphs of body text holding one blank each; nothing for n <= 0.
void RtfEmptyLines(int n, CRtfOutput& out = CRtfOutput::Library());

// '=' when |a - b| < 1e-5 (absolute), else '<' or '>'.
char CompareChar(double a, double b);

// " a c b" with a to decimalsA and b to decimalsB decimals (b without
// decimals when decimalsB > 0 and |b| < 0.001), c from CompareChar. A failed
// comparison (a above b, or with lowerBound set a below b) is preceded by
// "\b\cf06", which the rest of the cell or paragraph keeps.
std::string FormatComparison(double a, double b, int decimalsA, int decimalsB, int lowerBound);

// A number cell whose decimals follow from the column width (cm) at 0.2 cm
// per character; format "\@" and the count.
void RtfAutoNumberCell(double width_cm, double value, CRtfOutput& out = CRtfOutput::Library());
// The decimals RtfAutoNumberCell chooses.
int AutoNumberDecimals(double width_cm, double value);

// "%.*f" of the value, preceded by "\b\c " when marked > 0.
std::string FormatMarkedNumber(int decimals, int marked, double value);
// "%*d": the value right-aligned in the width.
std::string FormatIntWidth(int value, int width);
// "%.*f", but "%.0f" for values of 100000 or more.
std::string FormatNumberLimited(double value, int decimals);
std::string FormatNumberLimited(float value, int decimals);

// One load case of the force table: its name (at most 20 characters are
// shown) and N, Vy, Vz (kN), T, My, Mz (kNm).
struct RtfForceCase {
    std::string name;
    double forces[6] = {};
};
// The title "Schnittgrößen " and a table of the forces switched on (in the
// order N, Vy, Vz, T, My, Mz); moments in kNcm (times 100) when kNcm is set.
// 0; -1 when the library could not end the table.
int RtfForceTable(const std::vector<RtfForceCase>& cases, const bool shown[6], bool kNcm,
                  CRtfOutput& out = CRtfOutput::Library());

// The three header texts of a structure code (chapter, section, item);
// a text left empty is a single blank.
struct SectionTitleTexts {
    std::string chapter;
    std::string section;
    std::string item;
};
SectionTitleTexts SectionTitles(int code);

// The text after the last path separator (folder 0) or between the last two
// (folder 1); both "\" and "/" separate. 1 when found, else 0 and out empty.
int PathComponent(std::string_view path, std::string& out, int folder);

// Open the document "<pathWithoutExtension>.rtf" with the header lines "@A="
// (project) and "@P=" (position): the library's settings "Projekt" and
// "Position" when set, else the folder holding the file and the file's name.
// The second variant adds "nologo". The third passes the caller's position,
// project and "@x=" texts, "nologo", and "@u=", "@v=", "@w=" from
// SectionTitles. On failure the library's message shows "W Bitte erst Word
// Schließen!" (translated) and 1 comes back; else 0.
int RtfOpenDocument(std::string_view pathWithoutExtension, int n, int mid, CRtfOutput& out = CRtfOutput::Library());
int RtfOpenDocumentNoLogo(std::string_view pathWithoutExtension, int n, int mid,
                          CRtfOutput& out = CRtfOutput::Library());
int RtfOpenDocumentWithSection(std::string_view pathWithoutExtension, int n, int mid, std::string_view position,
                               std::string_view project, std::string_view extra, int structureCode,
                               CRtfOutput& out = CRtfOutput::Library());

// 1 when the library's version text ("QV-Version/qvirtfx") reads, from its
// second character on, as an integer above 1; else "QVIRTFX.DLL nicht
// korrekt" is shown and 0 comes back.
int CheckRtfLibraryVersion(CRtfOutput& out = CRtfOutput::Library());
