/*
 * Forwards each report operation to the RTF library: a method fetches one entry point by its
 * number through QVIRTFX_GetProc and calls it with its own arguments unchanged. No state is kept
 * and no result examined here, so the order of calls and the response to a 0 from Open,
 * InsertRtfFile, EndTable or Close rest with the caller.
 */
#include "pexa/PexaRtfOutput.h"

#include "rtf/qvirtfx.h"

void CPexaRtfOutput::Reset() { QVIRTFX_GetProc<22>()(); }

void CPexaRtfOutput::SetOutputFile(std::string_view path) { QVIRTFX_GetProc<26>()(path); }

int CPexaRtfOutput::Open(std::string_view templateName, int flag, int mode, int startPage,
                         std::string_view headerBlock) {
    return QVIRTFX_GetProc<1>()(templateName, flag, mode, startPage, headerBlock);
}

int CPexaRtfOutput::InsertRtfFile(std::string_view path, std::string_view text, int a, int b) {
    return QVIRTFX_GetProc<35>()(path, text, a, b);
}

void CPexaRtfOutput::Paragraph(int level, std::string_view text) { QVIRTFX_GetProc<7>()(level, text); }

// The widths travel as a bare pointer, so columns must match the number of values in the array.
void CPexaRtfOutput::BeginTable(int columns, const double* widths_cm) { QVIRTFX_GetProc<11>()(columns, widths_cm); }

void CPexaRtfOutput::HeaderRows(int on) { QVIRTFX_GetProc<12>()(on); }

void CPexaRtfOutput::IntCell(std::string_view format, int value) { QVIRTFX_GetProc<15>()(format, value); }

void CPexaRtfOutput::NumberCell(std::string_view format, double value) { QVIRTFX_GetProc<17>()(format, value); }

void CPexaRtfOutput::TextCell(std::string_view text) { QVIRTFX_GetProc<18>()(text); }

void CPexaRtfOutput::PictureCell(std::string_view file, int flag, double width_cm, double height_cm) {
    QVIRTFX_GetProc<19>()(file, flag, width_cm, height_cm);
}

int CPexaRtfOutput::EndTable() { return QVIRTFX_GetProc<14>()(); }

int CPexaRtfOutput::Close(int flag) { return QVIRTFX_GetProc<2>()(flag); }
