/*
 * Forwards each report operation to one procedure of the RTF component, chosen at compile time by
 * its ordinal; the object holds no state of its own, and results go back to the caller unchanged.
 */
#include "stovcalc/StovRtfOutput.h"

#include "rtf/qvirtfx.h"

namespace stovcalc {

// Returns nothing, so a caller cannot learn from this call whether the path is usable.
void StovRtfOutput::SetOutputFile(std::string_view path) { QVIRTFX_GetProc<26>()(path); }

int StovRtfOutput::Open(std::string_view templateName, int flag, int mode, int startPage,
                        std::string_view headerBlock) {
    return QVIRTFX_GetProc<1>()(templateName, flag, mode, startPage, headerBlock);
}

int StovRtfOutput::InsertRtfFile(std::string_view path, std::string_view text, int a, int b) {
    return QVIRTFX_GetProc<35>()(path, text, a, b);
}

void StovRtfOutput::Paragraph(int level, std::string_view text) { QVIRTFX_GetProc<7>()(level, text); }

void StovRtfOutput::Picture(std::string_view file, int flag, double width_cm, double height_cm) {
    QVIRTFX_GetProc<9>()(file, flag, width_cm, height_cm);
}

// Only the pointer is passed on, with columns as its sole length, so the array needs a width for
// each column.
void StovRtfOutput::BeginTable(int columns, const double* widths_cm) { QVIRTFX_GetProc<11>()(columns, widths_cm); }

void StovRtfOutput::HeaderRows(int on) { QVIRTFX_GetProc<12>()(on); }

void StovRtfOutput::TextCell(std::string_view text) { QVIRTFX_GetProc<18>()(text); }

// The value goes on unformatted together with its format; no text is built here.
void StovRtfOutput::NumberCell(std::string_view format, double value) { QVIRTFX_GetProc<17>()(format, value); }

int StovRtfOutput::EndTable() { return QVIRTFX_GetProc<14>()(); }

int StovRtfOutput::Close(int flag) { return QVIRTFX_GetProc<2>()(flag); }

}  // namespace stovcalc
