/*
 * Formats values as lines of text and passes them to the destination the current mode selects. A
 * typed dump first builds all its lines, even in silent mode, and hands them to Dump, which frames
 * them and sends each through AddLine; only there do the mode flags decide whether a line is
 * collected, logged or dropped. Show then puts the collected lines on the screen. The mode has to
 * be set before the dump, since lines dropped earlier can't be recovered.
 */
#include "helpers/CDebugDump.h"

#include <cinttypes>
#include <cstdio>

#include "helpers/TextFunctions.h"
#include "system/CLogFile.h"
#include "system/UserDialogue.h"

namespace {

std::string Fix(double v, int decimals) { return FormatDouble(v, decimals); }

std::string Pad(const std::string& text, int width) { return PadText(text, width, 0, ' ', FALSE, FALSE); }

std::string Index(std::size_t i) { return "[" + std::to_string(i) + "]"; }

// The width is a minimum filled with leading zeros: 255 with 8 digits gives "000000ff". The buffer
// has room for the 16 digits of a full 64-bit value and the terminator; a requested width above 23
// would be cut off.
std::string Hex(std::uint64_t v, int digits) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%0*" PRIx64, digits, v);
    return buffer;
}

std::string Point2(double x, double y) { return "(" + Fix(x, 4) + "," + Fix(y, 4) + ")"; }

// Only x has a selectable precision; y and z use four decimals.
std::string Point3(double x, double y, double z, int xDecimals) {
    return "(" + Fix(x, xDecimals) + "," + Fix(y, 4) + "," + Fix(z, 4) + ")";
}

// "[i] value" lines of a plain list.
template <class List, class Text>
std::vector<std::string> IndexedLines(const List& values, Text text) {
    // The line end is added here, so the callback returns the bare value. An empty list gives no
    // lines, and its dump then consists of header and footer alone.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < values.size(); ++i) lines.push_back(Index(i) + " " + text(values[i]) + "\n");
    return lines;
}

constexpr const char* kTitleXY = "         p1(x,y)                      \n";

}  // namespace

// Each mode setter assigns all four flags, so nothing of the previous mode lingers. Lines
// collected earlier are kept, though, and show up again once message box mode returns.
void CDebugDump::SetModeSilent() {
    m_silent = true;
    m_collect = false;
    m_log = false;
    m_frame = true;
}

void CDebugDump::SetModeMessageBox() {
    m_silent = false;
    m_collect = true;
    m_log = false;
    m_frame = true;
}

// Only stores the path; the log is first touched when a line is added. With the frame off, headers
// and footers are left out of the log.
void CDebugDump::SetModeLog(const std::string& path) {
    m_silent = false;
    m_collect = false;
    m_log = true;
    m_frame = false;
    m_logPath = path;
}

// The caller passes m_frame for headers and footers and true for content, so one function serves
// both kinds of line.
void CDebugDump::AddLine(const std::string& text, bool enabled) {
    if (!enabled) return;
    if (m_collect) m_lines.push_back(text);
    if (m_log) CLogFile(m_logPath).AppendLine(text.c_str());
}

// Without collecting there is nothing to show, so silent and log mode end here without a message
// box. The text is joined anew from all kept lines on each call.
void CDebugDump::Show() {
    if (!m_collect) return;
    std::string text;
    for (const std::string& line : m_lines) text += line;
    ScreenDialogue().Tell(text);
}

void CDebugDump::Dump(const char* header, const char* title, const std::vector<std::string>& lines,
                      const char* footer) {
    AddLine(header, m_frame);
    // The column title counts as content, not as frame, so it reaches the log even though header
    // and footer don't.
    if (title) AddLine(title, true);
    for (const std::string& line : lines) AddLine(line, true);
    AddLine(footer, m_frame);
    Show();
}

void CDebugDump::DumpIntArray(const std::vector<int>& values) {
    Dump("\n--- Dump of a CArray<int,int> ----------------\n", nullptr,
         IndexedLines(values, [](int v) { return std::to_string(v); }));
}

void CDebugDump::DumpFloatArray(const std::vector<float>& values) {
    Dump("\n--- Dump of a CArray<float,float> ------------\n", nullptr,
         IndexedLines(values, [](float v) { return Fix(v, 2); }));
}

void CDebugDump::DumpDoubleArray(const std::vector<double>& values) {
    Dump("\n--- Dump of a CArray<double,double> ----------\n", nullptr,
         IndexedLines(values, [](double v) { return Fix(v, 2); }));
}

void CDebugDump::DumpStringArray(const std::vector<std::string>& values) {
    Dump("\n--- Dump of CStringArray ---------------------\n", nullptr,
         IndexedLines(values, [](const std::string& v) { return v; }));
}

void CDebugDump::DumpInt(int value) {
    Dump("\n--- Dump of an integer -----------------------\n", nullptr, {std::to_string(value) + "\n"});
}

void CDebugDump::DumpUInt(UINT value) {
    Dump("\n--- Dump of a UINT ---------------------------\n", nullptr, {std::to_string(value) + "\n"});
}

void CDebugDump::DumpDWord(DWORD value) {
    Dump("\n--- Dump of a DWORD --------------------------\n", nullptr, {std::to_string(value) + "\n"});
}

// Four decimals for a single value, where the lists of numbers use two.
void CDebugDump::DumpDouble(double value) {
    Dump("\n--- Dump of a double -------------------------\n", nullptr, {Fix(value, 4) + "\n"});
}

void CDebugDump::DumpString(const std::string& value) {
    Dump("\n--- Dump of a string -------------------------\n", nullptr, {value + "\n"});
}

void CDebugDump::DumpXY(XY value) {
    Dump("\n--- Dump of a XY -----------------------------\n", nullptr,
         {" XY.x = " + Fix(value.x, 2) + "\n", " XY.y = " + Fix(value.y, 2) + "\n"});
}

void CDebugDump::DumpXYZ(XYZ value) {
    Dump("\n--- Dump of a XYZ ----------------------------\n", nullptr,
         {" XYZ.x = " + Fix(value.x, 2) + "\n", " XYZ.y = " + Fix(value.y, 2) + "\n",
          " XYZ.z = " + Fix(value.z, 2) + "\n"});
}

// Both points are padded to the same width, so that the second one lines up under its column
// title.
void CDebugDump::DumpXYPair(XYPair value) {
    Dump("\n--- Dump of a XYPair -------------------------\n", "    p1(x,y)               p2(x,y)\n",
         {Pad(Point2(value.p1.x, value.p1.y), 19) + "   " + Pad(Point2(value.p2.x, value.p2.y), 19) + "\n"});
}

void CDebugDump::DumpXYZChain(const XYZChain& value) {
    const XYZ a = value.GetPkt(), b = value.GetPost();
    Dump("\n--- Dump of a XYZChain -----------------------\n", nullptr,
         {Pad(" pkt (x,y,z):   " + Point3(a.x, a.y, a.z, 4), 25) + "\n",
          Pad(" post(x,y,z):   " + Point3(b.x, b.y, b.z, 4), 25) + "\n"});
}

void CDebugDump::DumpINTVector(const INTVector& values) {
    Dump("\n--- Dump of INTVector ------------------------\n", nullptr,
         IndexedLines(values, [](std::int32_t v) { return std::to_string(v); }));
}

void CDebugDump::DumpDWVector(const DWVector& values) {
    Dump("\n--- Dump of DWVector -------------------------\n", nullptr,
         IndexedLines(values, [](std::uint32_t v) { return "0x" + Hex(v, 8); }));
}

void CDebugDump::DumpDBLVector(const DBLVector& values) {
    Dump("\n--- Dump of DBLVector ------------------------\n", nullptr,
         IndexedLines(values, [](double v) { return Fix(v, 2); }));
}

// The cast to unsigned keeps the bit pattern, so -1 appears as 0x followed by sixteen f digits.
void CDebugDump::DumpINT64Vector(const INT64Vector& values) {
    Dump("\n--- Dump of INT64Vector ----------------------\n", nullptr,
         IndexedLines(values, [](std::int64_t v) { return "0x" + Hex(static_cast<std::uint64_t>(v), 16); }));
}

void CDebugDump::DumpSTRVector(const STRVector& values) {
    Dump("\n--- Dump of STRVector ------------------------\n", nullptr,
         IndexedLines(values, [](const std::string& v) { return v; }));
}

// The pairs go through the same floating-point formatting as XY points and share their column
// title.
void CDebugDump::DumpINTINTVector(const INTINTVector& values) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < values.size(); ++i)
        lines.push_back(Pad(Index(i), 5) + Pad(Point2(values[i].x, values[i].y), 19) + "\n");
    Dump("\n--- Dump of an INTINTVector ------------------\n", kTitleXY, lines);
}

void CDebugDump::DumpXYVector(const XYVector& values) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < values.size(); ++i)
        lines.push_back(Pad(Index(i), 5) + Pad(Point2(values[i].x, values[i].y), 19) + "\n");
    Dump("\n--- Dump of a XYVector -----------------------\n", kTitleXY, lines);
}

void CDebugDump::DumpXYZVector(const XYZVector& values) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const XYZ& p = values[i];
        // Five characters hold an index up to "[999]"; longer ones no longer fit the column.
        lines.push_back(Pad(Index(i), 5) + Pad(Point3(p.x, p.y, p.z, 4), 19) + "\n");
    }
    Dump("\n--- Dump of a XYZVector ----------------------\n", "         p1(x,y,z)                      \n", lines);
}

void CDebugDump::DumpXYPairVector(const XYPairVector& values) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const XYPair& p = values[i];
        lines.push_back(Pad(Index(i), 5) + Pad(Point2(p.p1.x, p.p1.y), 19) + "   " + Pad(Point2(p.p2.x, p.p2.y), 19) +
                        "\n");
    }
    Dump("\n--- Dump of a XYPairVector -------------------\n", "         p1(x,y)               p2(x,y)\n", lines);
}

// Borrows the three-part point format, with zmin and zmax in the places of y and z.
void CDebugDump::DumpfXZZVector(const fXZZVector& values) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const fXZZ& p = values[i];
        lines.push_back(Pad(Index(i), 5) + Pad(Point3(p.x, p.zmin, p.zmax, 4), 26) + "\n");
    }
    Dump("\n--- Dump of an fXZZVector --------------------\n", "         p1(x,zmin,zmax)                      \n", lines);
}

void CDebugDump::DumpXYZChainVector(const XYZChainVector& values) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const XYZ a = values[i].GetPkt(), b = values[i].GetPost();
        // x with two decimals here, y and z with four.
        lines.push_back(Pad(Index(i), 5) + Pad(" pkt (x,y,z):   " + Point3(a.x, a.y, a.z, 2), 25) + "\n     " +
                        Pad(" post(x,y,z):   " + Point3(b.x, b.y, b.z, 2), 25) + "\n");
    }
    Dump("\n--- Dump of a XYZChainVector -----------------\n", nullptr, lines);
}

// Writes its own frame instead of calling Dump, because the inner dumps have to run between header
// and footer. Each inner dump ends with its own Show, so in message box mode two inner vectors
// bring up three boxes, each repeating the text so far and the last adding the closing line. An
// empty outer vector gives one box with just the outer frame. In log mode the frames drop out, and
// the index lines alone separate the inner vectors, each followed by the column title and its
// points.
void CDebugDump::DumpXYZVectorVector(const XYZVectorVector& values) {
    AddLine("\n=== Dump of a XYZVectorVector ================\n", m_frame);
    for (std::size_t i = 0; i < values.size(); ++i) {
        AddLine(Pad(Index(i), 5), true);
        DumpXYZVector(values[i]);
    }
    AddLine("==============================================\n", m_frame);
    Show();
}
