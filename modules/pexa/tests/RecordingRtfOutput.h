/*
 * Each override writes its log line before it calls the base class, so the log keeps the order of
 * the calls and holds failed ones too. A forced failure of Open stops before the library, while
 * the other three let the library do its work and then replace its result with 0. The log and the
 * count of table ends run on for the object's lifetime; Reset clears neither.
 */
#pragma once
// The report's RTF component for tests: every call is recorded as one line
// (ordinal, then its arguments; files by their name only) and passed on to
// the library, and a call can be made to fail.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pexa/PexaRtfOutput.h"

class RecordingRtfOutput : public CPexaRtfOutput {
public:
    bool failOpen = false;
    // With -1 no table end fails, since the count starts at 0.
    int failEndTable = -1;  // the n-th table end (from 0) fails
    bool failClose = false;
    bool failInsert = false;

    std::string Dump() const {
        std::string text;
        for (const std::string& line : m_log) text += line + "\n";
        return text;
    }
    const std::vector<std::string>& Lines() const { return m_log; }
    // Compares whole lines, ordinal and arguments included; a part of a line is not found.
    bool Has(const std::string& line) const { return std::find(m_log.begin(), m_log.end(), line) != m_log.end(); }
    // The paragraphs (ordinal 7) that contain the text.
    int Count(const std::string& part) const {
        int n = 0;
        // The match at position 0 keeps out "17 ..." lines. A paragraph holding the text twice
        // counts once, and the search also covers the ordinal and level in front of the text.
        for (const std::string& l : m_log) n += l.rfind("7 ", 0) == 0 && l.find(part) != std::string::npos;
        return n;
    }

    void Reset() override {
        add("22");
        CPexaRtfOutput::Reset();
    }
    void SetOutputFile(std::string_view path) override {
        add("26 " + name(path));
        CPexaRtfOutput::SetOutputFile(path);
    }
    int Open(std::string_view tmpl, int flag, int mode, int startPage, std::string_view header) override {
        std::string block(header);
        // The header may hold null characters; in the logged copy "a\0b" becomes "a|b", while the
        // library gets the original.
        for (char& c : block)
            if (c == '\0') c = '|';
        add("1 '" + std::string(tmpl) + "' " + std::to_string(flag) + " " + std::to_string(mode) + " " +
            std::to_string(startPage) + " " + block);
        if (failOpen) return 0;
        return CPexaRtfOutput::Open(tmpl, flag, mode, startPage, header);
    }
    int InsertRtfFile(std::string_view path, std::string_view text, int a, int b) override {
        add("35 " + name(path) + " '" + std::string(text) + "' " + std::to_string(a) + " " + std::to_string(b));
        const int result = CPexaRtfOutput::InsertRtfFile(path, text, a, b);
        return failInsert ? 0 : result;
    }
    void Paragraph(int level, std::string_view text) override {
        add("7 " + std::to_string(level) + " " + std::string(text));
        CPexaRtfOutput::Paragraph(level, text);
    }
    void BeginTable(int columns, const double* widths) override {
        std::string line = "11 " + std::to_string(columns);
        // The array must hold at least as many widths as there are columns.
        for (int i = 0; i < columns; ++i) line += " " + number(widths[i]);
        add(line);
        CPexaRtfOutput::BeginTable(columns, widths);
    }
    void HeaderRows(int on) override {
        add("12 " + std::to_string(on));
        CPexaRtfOutput::HeaderRows(on);
    }
    void IntCell(std::string_view format, int value) override {
        add("15 " + std::string(format) + " " + std::to_string(value));
        CPexaRtfOutput::IntCell(format, value);
    }
    void NumberCell(std::string_view format, double value) override {
        add("17 " + std::string(format) + " " + number(value));
        CPexaRtfOutput::NumberCell(format, value);
    }
    void TextCell(std::string_view text) override {
        add("18 " + std::string(text));
        CPexaRtfOutput::TextCell(text);
    }
    void PictureCell(std::string_view file, int flag, double w, double h) override {
        add("19 " + name(file) + " " + std::to_string(flag) + " " + number(w) + " " + number(h));
        CPexaRtfOutput::PictureCell(file, flag, w, h);
    }
    int EndTable() override {
        add("14");
        const int result = CPexaRtfOutput::EndTable();
        // The count goes up on failing calls too, so just one end fails: with failEndTable = 1 the
        // calls compare 0, 1, 2 and the second returns 0.
        return m_tableEnds++ == failEndTable ? 0 : result;
    }
    int Close(int flag) override {
        add("2 " + std::to_string(flag));
        const int result = CPexaRtfOutput::Close(flag);
        return failClose ? 0 : result;
    }

private:
    void add(std::string line) { m_log.push_back(std::move(line)); }
    static std::string name(std::string_view path) { return std::filesystem::path(path).filename().string(); }
    static std::string number(double v) {
        char buf[64];
        // Six significant digits: 2.50 is logged as "2.5" and 1234567 as "1.23457e+06", so smaller
        // differences do not show in the log.
        std::snprintf(buf, sizeof buf, "%.6g", v);
        return buf;
    }

    std::vector<std::string> m_log;
    int m_tableEnds = 0;
};
