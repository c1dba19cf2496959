/*
 * Each override first appends one line to m_log and then, as a rule, calls the same method of
 * CLitoRtfOutput with the arguments unchanged, so real output is still produced. A test sets the
 * fail fields before the run, passes the object on as a CLitoRtfOutput, and afterwards compares
 * Dump() or Lines(). A failing Open stops before the library, while a failing EndTable or Close
 * still runs there and only has its result replaced by 0.
 */
#pragma once
// The report's RTF component for tests: every call is recorded as one line
// (ordinal, then its arguments; files by their name only) and passed on to
// the library, and a call can be made to fail.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "lito/LitoRtfOutput.h"
#include "materials/CExpositionsKlassen.h"

class RecordingRtfOutput : public CLitoRtfOutput {
public:
    bool failOpen = false;
    // The value -1 matches no table, because the counter it is compared with starts at 0 and only
    // grows; 1 makes the second EndTable return 0.
    int failEndTable = -1;  // the n-th table end (from 0) fails
    bool failClose = false;

    std::string Dump() const {
        std::string text;
        for (const std::string& line : m_log) text += line + "\n";
        return text;
    }
    const std::vector<std::string>& Lines() const { return m_log; }

    void SetOutputFile(std::string_view path) override {
        add("26 " + name(path));
        CLitoRtfOutput::SetOutputFile(path);
    }
    int Open(std::string_view tmpl, int flag, int mode, int startPage, std::string_view header) override {
        std::string block(header);
        // NUL characters inside the header would cut the log line short wherever it is read as a C
        // string, so A, NUL, B is logged as A|B. The library still gets the original header.
        for (char& c : block)
            if (c == '\0') c = '|';
        add("1 '" + std::string(tmpl) + "' " + std::to_string(flag) + " " + std::to_string(mode) + " " +
            std::to_string(startPage) + " " + block);
        if (failOpen) return 0;
        return CLitoRtfOutput::Open(tmpl, flag, mode, startPage, header);
    }
    int InsertRtfFile(std::string_view path, std::string_view text, int a, int b) override {
        add("35 " + name(path) + " '" + std::string(text) + "' " + std::to_string(a) + " " + std::to_string(b));
        return CLitoRtfOutput::InsertRtfFile(path, text, a, b);
    }
    void Paragraph(int level, std::string_view text) override {
        add("7 " + std::to_string(level) + " " + std::string(text));
        CLitoRtfOutput::Paragraph(level, text);
    }
    void BeginTable(int columns, const double* widths) override {
        std::string line = "11 " + std::to_string(columns);
        // widths must point to at least columns values, since they are read here before the call
        // is passed on.
        for (int i = 0; i < columns; ++i) line += " " + number(widths[i]);
        add(line);
        CLitoRtfOutput::BeginTable(columns, widths);
    }
    void HeaderRows(int on) override {
        add("12 " + std::to_string(on));
        CLitoRtfOutput::HeaderRows(on);
    }
    void TextCell(std::string_view text) override {
        add("18 " + std::string(text));
        CLitoRtfOutput::TextCell(text);
    }
    void FloatCell(std::string_view format, float value) override {
        add("16 " + std::string(format) + " " + number(value));
        CLitoRtfOutput::FloatCell(format, value);
    }
    int EndTable() override {
        add("14");
        const int result = CLitoRtfOutput::EndTable();
        // The counter advances on every call, failing or not, and is not reset by Open or Close,
        // so the index runs across all documents written through one object.
        return m_tableEnds++ == failEndTable ? 0 : result;
    }
    int Close(int flag) override {
        add("2 " + std::to_string(flag));
        const int result = CLitoRtfOutput::Close(flag);
        return failClose ? 0 : result;
    }
    void ExposureClasses(const CExpositionsKlassen& classes, int norm, int level, double ds_mm,
                         const std::string& kind) override {
        add("expositionsKlassen " + std::to_string(norm) + " " + std::to_string(level) + " " + number(ds_mm) + " " +
            kind);
        CLitoRtfOutput::ExposureClasses(classes, norm, level, ds_mm, kind);
    }

private:
    void add(std::string line) { m_log.push_back(std::move(line)); }
    // Without the directory the log does not depend on where a test keeps its files: out/a/x.rtf
    // becomes x.rtf.
    static std::string name(std::string_view path) { return std::filesystem::path(path).filename().string(); }
    // Six significant digits hide the noise of a float widened to double: 0.1f is about
    // 0.1000000015 and is logged as 0.1.
    static std::string number(double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6g", v);
        return buf;
    }

    std::vector<std::string> m_log;
    int m_tableEnds = 0;
};
