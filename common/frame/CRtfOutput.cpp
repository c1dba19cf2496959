/*
 * Gives the RTF library's numbered procedures named methods; calls go straight through and nothing
 * is stored here. The number in QVIRTFX_GetProc selects the procedure and with it the arguments it
 * takes, so number and argument list may only change together. Setting alone adds work of its own,
 * a buffer for the text returned.
 */
#include "frame/CRtfOutput.h"

#include <vector>

#include "rtf/qvirtfx.h"

// The one shared instance is made on the first call, so it can be used during static
// initialisation too.
CRtfOutput& CRtfOutput::Library() {
    static CRtfOutput library;
    return library;
}

void CRtfOutput::SetOutputFile(std::string_view path) { QVIRTFX_GetProc<26>()(path); }

int CRtfOutput::Open(std::string_view templateName, int flag, int mode, int startPage, std::string_view headerBlock) {
    return QVIRTFX_GetProc<1>()(templateName, flag, mode, startPage, headerBlock);
}

int CRtfOutput::Close(int flag) { return QVIRTFX_GetProc<2>()(flag); }

void CRtfOutput::RawText(std::string_view rtf) { QVIRTFX_GetProc<3>()(rtf); }

void CRtfOutput::Paragraph(int level, std::string_view text) { QVIRTFX_GetProc<7>()(level, text); }

void CRtfOutput::Picture(std::string_view file, int flag, double width_cm, double height_cm) {
    QVIRTFX_GetProc<9>()(file, flag, width_cm, height_cm);
}

void CRtfOutput::FreePicture(std::string_view file, int flag, double width_cm, double height_cm) {
    QVIRTFX_GetProc<10>()(file, flag, width_cm, height_cm);
}

void CRtfOutput::BeginTable(int columns, const double* widths_cm) { QVIRTFX_GetProc<11>()(columns, widths_cm); }

void CRtfOutput::HeaderRows(int on) { QVIRTFX_GetProc<12>()(on); }

int CRtfOutput::EndTable() { return QVIRTFX_GetProc<14>()(); }

void CRtfOutput::IntCell(std::string_view format, int value) { QVIRTFX_GetProc<15>()(format, value); }

void CRtfOutput::FloatCell(std::string_view format, float value) { QVIRTFX_GetProc<16>()(format, value); }

void CRtfOutput::NumberCell(std::string_view format, double value) { QVIRTFX_GetProc<17>()(format, value); }

void CRtfOutput::TextCell(std::string_view text) { QVIRTFX_GetProc<18>()(text); }

void CRtfOutput::PictureCell(std::string_view file, int flag, double width_cm, double height_cm) {
    QVIRTFX_GetProc<19>()(file, flag, width_cm, height_cm);
}

void CRtfOutput::Reset() { QVIRTFX_GetProc<22>()(); }

int CRtfOutput::Setting(std::string_view name, std::string& value, int size) {
    // A negative size would turn into a huge buffer length in the cast below; value stays
    // untouched.
    if (size <= 0) return 0;
    std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
    // The name goes through unchanged, so a prefix such as the "gets/" used by getOutputSetting
    // has to come from the caller.
    const int found = QVIRTFX_GetProc<23>()(name, buffer.data(), size);
    // value changes only on a positive result, so a caller can preset it with a default.
    if (found > 0) value.assign(buffer.data());
    return found;
}

void CRtfOutput::Message(std::string_view text) { QVIRTFX_GetProc<24>()(text); }

int CRtfOutput::InsertRtfFile(std::string_view path, std::string_view text, int a, int b) {
    return QVIRTFX_GetProc<35>()(path, text, a, b);
}
