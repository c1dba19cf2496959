/*
 * Offers the RTF report writer as free functions that share one process-wide state. Each report
 * call first logs its ordinal and arguments if recording is on, then passes to the single writer,
 * with file paths made native. A document runs from open to close, and within a table the cells
 * arrive one by one while the writer ends rows by column count. Settings and messages need no open
 * document.
 */
#include "rtf/qvirtfx.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "rtf/OutputSettings.h"
#include "rtf/RtfWriter.h"
#include "winsys/notice.h"
#include "winsys/paths.h"

namespace {

// The library's output state: one document at a time, as the callers expect.
struct OutputState {
    rtf::RtfWriter writer;
    std::string outputFile;  // set by ordinal 26 for the next open
    bool recording = false;
    std::vector<std::string> log;
};

OutputState& State() {
    // Built on first use; its destruction at normal process exit closes, and so writes, a document
    // still open.
    static OutputState state;
    return state;
}

// Argument texts of the call log.
std::string Arg(std::string_view text) {
    // Zero bytes separate the entries of a header block, so they are logged visibly as \0; quotes
    // and backslashes stay as they are.
    std::string out = "\"";
    for (char c : text) {
        if (c == '\0')
            out += "\\0";
        else
            out += c;
    }
    return out + "\"";
}
std::string Arg(int v) { return std::to_string(v); }
std::string Arg(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
// Reads as many widths as there are columns; 2.5 and 4 give {2.5, 4}, and a count of 0 or less
// gives {}.
std::string Arg(int columns, const double* widths) {
    if (!widths) return "null";
    std::string out = "{";
    for (int i = 0; i < columns; ++i) out += (i ? ", " : "") + Arg(widths[i]);
    return out + "}";
}

// Takes arguments already turned into text, so callers build them even while recording is off. A
// text cell "abc" is logged as 18("abc"), a call without arguments as 22().
template <class... Args>
void Record(int ordinal, const Args&... args) {
    OutputState& s = State();
    if (!s.recording) return;
    std::string list;
    ((list += (list.empty() ? "" : ", ") + args), ...);
    s.log.push_back(std::to_string(ordinal) + "(" + list + ")");
}

std::string Native(std::string_view path) { return win::ToNativePath(path); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test comes first because a view need not end in a zero byte.
    return text.size() >= prefix.size() && ::strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && StartsWithNoCase(a, b); }

// Copies at most size - 1 bytes and a zero, never cutting a UTF-8 character.
void CopyToBuffer(const std::string& value, char* buffer, int size) {
    // Needs a size of at least 1; the caller turns away smaller ones.
    std::size_t n = std::min(value.size(), static_cast<std::size_t>(size - 1));
    // value[n] is the first byte left out. For "aä" (3 bytes) and size 3, n starts at 2 on the
    // second byte of ä and drops to 1, so only "a" is copied.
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

void QVIRTFX_SetOutputFile(std::string_view path) {
    Record(26, Arg(path));
    State().outputFile = std::string(path);
}

int QVIRTFX_Open(std::string_view fileName, int flag, int mode, int startPage, std::string_view headerBlock) {
    Record(1, Arg(fileName), Arg(flag), Arg(mode), Arg(startPage), Arg(headerBlock));
    OutputState& s = State();
    const std::string path = fileName.empty() ? s.outputFile : std::string(fileName);
    // The path set beforehand serves one open only, and is dropped even when a file name was
    // given.
    s.outputFile.clear();
    if (path.empty()) {
        // Without a path the current document is still finished and written, as a successful open
        // would do first.
        s.writer.Close();
        return 0;
    }
    // The customer lines are read anew here, so a changed setting shows from the next document on.
    return s.writer.Open(Native(path), headerBlock, startPage, CustomerLines()) ? 1 : 0;
}

int QVIRTFX_Close(int flag) {
    Record(2, Arg(flag));
    return State().writer.Close() ? 1 : 0;
}

void QVIRTFX_Reset() {
    Record(22);
    // Writes the open document rather than discarding it; the result is not reported.
    State().writer.Close();
    State().outputFile.clear();
}

void QVIRTFX_RawText(std::string_view rtf) {
    Record(3, Arg(rtf));
    State().writer.RawText(rtf);
}

void QVIRTFX_Paragraph(int level, std::string_view text) {
    Record(7, Arg(level), Arg(text));
    State().writer.Paragraph(level, text);
}

void QVIRTFX_Picture(std::string_view file, int flag, double width_cm, double height_cm) {
    Record(9, Arg(file), Arg(flag), Arg(width_cm), Arg(height_cm));
    State().writer.Picture(Native(file), flag != 0, width_cm, height_cm);
}

void QVIRTFX_FreePicture(std::string_view file, int flag, double width_cm, double height_cm) {
    Record(10, Arg(file), Arg(flag), Arg(width_cm), Arg(height_cm));
    State().writer.Picture(Native(file), flag != 0, width_cm, height_cm);
}

int QVIRTFX_InsertRtfFile(std::string_view path, std::string_view text, int a, int b) {
    Record(35, Arg(path), Arg(text), Arg(a), Arg(b));
    return State().writer.InsertFile(Native(path)) ? 1 : 0;
}

void QVIRTFX_BeginTable(int columns, const double* widths_cm) {
    // The log reads the widths before the writer checks for an open document, so the array must
    // hold the stated count even then.
    Record(11, Arg(columns), Arg(columns, widths_cm));
    State().writer.BeginTable(columns, widths_cm);
}

void QVIRTFX_HeaderRows(int on) {
    Record(12, Arg(on));
    // Has no effect before the table is begun. The grid is decided at the first cell, so header
    // rows switched on later are shaded but add no grid only if the table began ruled.
    State().writer.HeaderRows(on != 0);
}

void QVIRTFX_TextCell(std::string_view text) {
    Record(18, Arg(text));
    State().writer.TextCell(text);
}

void QVIRTFX_IntCell(std::string_view format, int value) {
    Record(15, Arg(format), Arg(value));
    // No decimals unless the format asks: "@2" shows 5 as 5.00.
    State().writer.NumberCell(format, value, 0);
}

void QVIRTFX_FloatCell(std::string_view format, float value) {
    Record(16, Arg(format), Arg(static_cast<double>(value)));
    State().writer.NumberCell(format, value, 2);
}

void QVIRTFX_NumberCell(std::string_view format, double value) {
    Record(17, Arg(format), Arg(value));
    State().writer.NumberCell(format, value, 2);
}

void QVIRTFX_PictureCell(std::string_view file, int flag, double width_cm, double height_cm) {
    Record(19, Arg(file), Arg(flag), Arg(width_cm), Arg(height_cm));
    // A picture that cannot be read still fills its cell, empty, so the following cells keep their
    // columns.
    State().writer.PictureCell(Native(file), flag != 0, width_cm, height_cm);
}

int QVIRTFX_EndTable() {
    Record(14);
    State().writer.EndTable();
    // Returns 1 even when no table was open.
    return 1;
}

// The buffer carries the value in for "sets/" and out otherwise; the "gets/" prefix is optional.
// The log holds the name only.
int QVIRTFX_Setting(std::string_view name, char* buffer, int size) {
    Record(23, Arg(name));
    if (!buffer) return 0;
    if (StartsWithNoCase(name, "sets/")) {
        const std::string_view key = name.substr(5);
        if (key.empty() || EqualsNoCase(key, "QV-Version/qvirtfx")) return 0;
        // A size of 0 or less means the buffer must end in a zero byte.
        const std::size_t length = size > 0 ? ::strnlen(buffer, static_cast<std::size_t>(size)) : std::strlen(buffer);
        return rtf::WriteOutputSetting(key, std::string_view(buffer, length)) ? 1 : 0;
    }
    const std::string_view key = StartsWithNoCase(name, "gets/") ? name.substr(5) : name;
    std::optional<std::string> value;
    if (EqualsNoCase(key, "QV-Version/qvirtfx")) {
        value = rtf::kLibraryVersion;
    } else if (!key.empty()) {
        // An unset "vorlage" gets the fallback below only without a prefix: "gets/vorlage" differs
        // from its key and returns 0.
        value = rtf::ReadOutputSetting(key);
        // The report template is always known by its plain name.
        if (!value && name == key && EqualsNoCase(key, "vorlage"))
            value = win::JoinPath(win::InstallationRoot(), "Standard Vorlage.rtf");
    }
    // On failure the buffer stays untouched; a setting that exists but is empty returns 1.
    if (!value || size <= 0) return 0;
    CopyToBuffer(*value, buffer, size);
    return 1;
}

void QVIRTFX_Message(std::string_view text) {
    Record(24, Arg(text));
    win::ShowNotice(text, "", MB_OK | MB_ICONEXCLAMATION);  // shown by the window layer
}

namespace qvirtfx::test {

void RecordCalls(bool on) { State().recording = on; }

// Refers to the live log, which later calls extend; copy it to keep a state.
const std::vector<std::string>& CallLog() { return State().log; }

void ResetCallLog() { State().log.clear(); }

}  // namespace qvirtfx::test
