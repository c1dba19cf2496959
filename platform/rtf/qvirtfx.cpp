#include "rtf/qvirtfx.h"

#include <strings.h>

#include <cstring>
#include <string>
#include <vector>

#include "rtf/OutputSettings.h"
#include "rtf/RtfWriter.h"
#include "win/msgbox.h"
#include "win/paths.h"

namespace {

// The library's output state: one document at a time, as the callers expect.
struct OutputState {
    rtf::RtfWriter writer;
    std::string outputFile;  // set by ordinal 26 for the next open
};

OutputState& State() {
    static OutputState state;
    return state;
}

std::string Native(std::string_view path) { return win::ToNativePath(path); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && ::strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && StartsWithNoCase(a, b); }

// Copies at most size - 1 bytes and a zero, never cutting a UTF-8 character.
void CopyToBuffer(const std::string& value, char* buffer, int size) {
    std::size_t n = std::min(value.size(), static_cast<std::size_t>(size - 1));
    if (n < value.size())
        while (n > 0 && (static_cast<unsigned char>(value[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
}

std::vector<std::string> CustomerLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 5; ++i)
        lines.push_back(rtf::ReadOutputSetting("Customer" + std::to_string(i)).value_or(std::string()));
    return lines;
}

}  // namespace

void QVIRTFX_SetOutputFile(std::string_view path) { State().outputFile = std::string(path); }

int QVIRTFX_Open(std::string_view fileName, int /*flag*/, int /*mode*/, int startPage, std::string_view headerBlock) {
    OutputState& s = State();
    const std::string path = fileName.empty() ? s.outputFile : std::string(fileName);
    s.outputFile.clear();
    if (path.empty()) {
        s.writer.Close();
        return 0;
    }
    return s.writer.Open(Native(path), headerBlock, startPage, CustomerLines()) ? 1 : 0;
}

int QVIRTFX_Close(int /*flag*/) { return State().writer.Close() ? 1 : 0; }

void QVIRTFX_Reset() {
    State().writer.Close();
    State().outputFile.clear();
}

void QVIRTFX_RawText(std::string_view rtf) { State().writer.RawText(rtf); }

void QVIRTFX_Paragraph(int level, std::string_view text) { State().writer.Paragraph(level, text); }

void QVIRTFX_Picture(std::string_view file, int flag, double width_cm, double height_cm) {
    State().writer.Picture(Native(file), flag != 0, width_cm, height_cm);
}

void QVIRTFX_FreePicture(std::string_view file, int flag, double width_cm, double height_cm) {
    QVIRTFX_Picture(file, flag, width_cm, height_cm);
}

int QVIRTFX_InsertRtfFile(std::string_view path, std::string_view /*text*/, int /*a*/, int /*b*/) {
    return State().writer.InsertFile(Native(path)) ? 1 : 0;
}

void QVIRTFX_BeginTable(int columns, const double* widths_cm) { State().writer.BeginTable(columns, widths_cm); }

void QVIRTFX_HeaderRows(int on) { State().writer.HeaderRows(on != 0); }

void QVIRTFX_TextCell(std::string_view text) { State().writer.TextCell(text); }

void QVIRTFX_IntCell(std::string_view format, int value) { State().writer.NumberCell(format, value, 0); }

void QVIRTFX_FloatCell(std::string_view format, float value) { State().writer.NumberCell(format, value, 2); }

void QVIRTFX_NumberCell(std::string_view format, double value) { State().writer.NumberCell(format, value, 2); }

void QVIRTFX_PictureCell(std::string_view file, int flag, double width_cm, double height_cm) {
    State().writer.PictureCell(Native(file), flag != 0, width_cm, height_cm);
}

int QVIRTFX_EndTable() {
    State().writer.EndTable();
    return 1;
}

int QVIRTFX_Setting(std::string_view name, char* buffer, int size) {
    if (!buffer) return 0;
    if (StartsWithNoCase(name, "sets/")) {
        const std::string_view key = name.substr(5);
        if (key.empty() || EqualsNoCase(key, "QV-Version/qvirtfx")) return 0;
        const std::size_t length = size > 0 ? ::strnlen(buffer, static_cast<std::size_t>(size)) : std::strlen(buffer);
        return rtf::WriteOutputSetting(key, std::string_view(buffer, length)) ? 1 : 0;
    }
    const std::string_view key = StartsWithNoCase(name, "gets/") ? name.substr(5) : name;
    std::optional<std::string> value;
    if (EqualsNoCase(key, "QV-Version/qvirtfx")) {
        value = rtf::kLibraryVersion;
    } else if (!key.empty()) {
        value = rtf::ReadOutputSetting(key);
        // The report template is always known by its plain name.
        if (!value && name == key && EqualsNoCase(key, "vorlage"))
            value = win::JoinPath(win::InstallationRoot(), "Standard Vorlage.rtf");
    }
    if (!value || size <= 0) return 0;
    CopyToBuffer(*value, buffer, size);
    return 1;
}

void QVIRTFX_Message(std::string_view text) { AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION); }
