#pragma once
// Readable text dumps of numbers, strings, arrays and point records for
// diagnosis, sent by mode to a message box, to a log file, or nowhere.
#include <cstdint>
#include <string>
#include <vector>

#include "helpers/XYRecords.h"
#include "helpers/XYZChain.h"

// Every dump writes a header, its lines and a footer, then offers the text
// collected so far (Show). Collected lines are kept for the writer's life, so
// a second dump shows the first one again above its own lines.
class CDebugDump {
public:
    // Silent mode, no lines, no log path.
    CDebugDump() = default;

    // Nothing is shown or written.
    void SetModeSilent();
    // Lines, headers and footers are collected and shown in a message box.
    void SetModeMessageBox();
    // Value lines (not headers and footers) go to the log file, time-stamped.
    void SetModeLog(const std::string& path);

    void AddLine(const std::string& text, bool enabled);
    // All collected lines in one message box (MB_OK); they stay collected.
    void Show();

    void DumpIntArray(const std::vector<int>& values);
    void DumpFloatArray(const std::vector<float>& values);
    void DumpDoubleArray(const std::vector<double>& values);
    void DumpStringArray(const std::vector<std::string>& values);
    void DumpInt(int value);
    void DumpUInt(UINT value);
    void DumpDWord(DWORD value);
    void DumpDouble(double value);
    void DumpString(const std::string& value);
    void DumpXY(XY value);
    void DumpXYZ(XYZ value);
    void DumpXYPair(XYPair value);
    void DumpXYZChain(const XYZChain& value);
    void DumpINTVector(const INTVector& values);
    void DumpDWVector(const DWVector& values);
    void DumpDBLVector(const DBLVector& values);
    void DumpINT64Vector(const INT64Vector& values);
    void DumpSTRVector(const STRVector& values);
    void DumpINTINTVector(const INTINTVector& values);
    void DumpXYVector(const XYVector& values);
    void DumpXYZVector(const XYZVector& values);
    void DumpXYPairVector(const XYPairVector& values);
    void DumpfXZZVector(const fXZZVector& values);
    void DumpXYZChainVector(const XYZChainVector& values);
    // Each inner vector as a complete DumpXYZVector (shown on its own).
    void DumpXYZVectorVector(const XYZVectorVector& values);

private:
    // Header, optional column title, the value's lines, footer, then Show.
    void Dump(const char* header, const char* title, const std::vector<std::string>& lines,
              const char* footer = kFooter);

    static constexpr const char* kFooter = "----------------------------------------------\n";

    bool m_silent = true;
    bool m_collect = false;
    bool m_log = false;
    bool m_frame = true;
    std::vector<std::string> m_lines;
    std::string m_logPath;
};
