/*
 * Passes each report call on to a routine of the RTF library, picked by its number; only the
 * exposure classes write themselves. The number is a template argument that also fixes the
 * signature, so a changed number calls another routine.
 */
#include "lito/LitoRtfOutput.h"

#include "materials/CExpositionsKlassen.h"
#include "rtf/qvirtfx.h"

void CLitoRtfOutput::SetOutputFile(std::string_view path) { QVIRTFX_GetProc<26>()(path); }

int CLitoRtfOutput::Open(std::string_view templateName, int flag, int mode, int startPage,
                         std::string_view headerBlock) {
    return QVIRTFX_GetProc<1>()(templateName, flag, mode, startPage, headerBlock);
}

int CLitoRtfOutput::InsertRtfFile(std::string_view path, std::string_view text, int a, int b) {
    return QVIRTFX_GetProc<35>()(path, text, a, b);
}

void CLitoRtfOutput::Paragraph(int level, std::string_view text) { QVIRTFX_GetProc<7>()(level, text); }

// The pointer carries no length: columns must not exceed the widths in the array.
void CLitoRtfOutput::BeginTable(int columns, const double* widths_cm) { QVIRTFX_GetProc<11>()(columns, widths_cm); }

void CLitoRtfOutput::HeaderRows(int on) { QVIRTFX_GetProc<12>()(on); }

void CLitoRtfOutput::TextCell(std::string_view text) { QVIRTFX_GetProc<18>()(text); }

// The float parameter keeps about seven significant digits: 16777217 arrives as 16777216.
void CLitoRtfOutput::FloatCell(std::string_view format, float value) { QVIRTFX_GetProc<16>()(format, value); }

int CLitoRtfOutput::EndTable() { return QVIRTFX_GetProc<14>()(); }

int CLitoRtfOutput::Close(int flag) { return QVIRTFX_GetProc<2>()(flag); }

void CLitoRtfOutput::ExposureClasses(const CExpositionsKlassen& classes, int norm, int level, double barDiameter_mm,
                                     const std::string& concreteKind) {
    classes.WriteRtf(norm, level, barDiameter_mm, concreteKind);
}
