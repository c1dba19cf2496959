#pragma once
// The test side of the RTF output: every call is recorded as one line
// (ordinal, then its arguments; files by their name only) and, unless
// switched off, passed on to the library; a call can be made to fail, so a
// test can pin a report's calls or check that it is written whole or not
// at all.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "frame/CRtfOutput.h"

// The file name after the last "/" or "\", as the recording writes files.
std::string RecordedFileName(std::string_view path);
// A number as the recording writes it ("%.6g").
std::string RecordedNumber(double value);
// An RTF document without content into the file (nothing for an empty path).
void WriteEmptyRtf(const std::string& path);

// Records over the output Base (the library's CRtfOutput, or a module's
// output with calls of its own, which its test records through Record).
template <class Base>
class BasicRecordingRtfOutput : public Base {
public:
    bool passOn = true;          // false: nothing reaches the library
    bool failOpen = false;
    int failEndTable = -1;       // the n-th table end (from 0) fails
    bool failClose = false;
    bool failInsert = false;
    // Settings answered when nothing reaches the library; a name not here is unknown.
    std::map<std::string, std::string> settings;

    std::string Dump() const {
        std::string text;
        for (const std::string& line : m_log) text += line + "\n";
        return text;
    }
    const std::vector<std::string>& Lines() const { return m_log; }
    void Clear() { m_log.clear(); }

    void SetOutputFile(std::string_view path) override {
        m_outputFile = std::string(path);
        add("26 " + name(path));
        if (passOn) Base::SetOutputFile(path);
    }
    int Open(std::string_view tmpl, int flag, int mode, int startPage, std::string_view header) override {
        std::string block(header);
        for (char& c : block)
            if (c == '\0') c = '|';
        add("1 '" + name(tmpl) + "' " + std::to_string(flag) + " " + std::to_string(mode) + " " +
            std::to_string(startPage) + " " + block);
        if (failOpen) return 0;
        return passOn ? Base::Open(tmpl, flag, mode, startPage, header) : 1;
    }
    int Close(int flag) override {
        add("2 " + std::to_string(flag));
        // With nothing passed on, the output file still comes to be, so that
        // the report's draft can be put in place.
        if (!passOn && !failClose) WriteEmptyRtf(m_outputFile);
        const int result = passOn ? Base::Close(flag) : 1;
        return failClose ? 0 : result;
    }
    void RawText(std::string_view rtf) override {
        add("3 " + std::string(rtf));
        if (passOn) Base::RawText(rtf);
    }
    void Paragraph(int level, std::string_view text) override {
        add("7 " + std::to_string(level) + " " + std::string(text));
        if (passOn) Base::Paragraph(level, text);
    }
    void Picture(std::string_view file, int flag, double w, double h) override {
        add("9 " + name(file) + " " + std::to_string(flag) + " " + number(w) + " " + number(h));
        if (passOn) Base::Picture(file, flag, w, h);
    }
    void FreePicture(std::string_view file, int flag, double w, double h) override {
        add("10 " + name(file) + " " + std::to_string(flag) + " " + number(w) + " " + number(h));
        if (passOn) CRtfOutput::FreePicture(file, flag, w, h);
    }
    void BeginTable(int columns, const double* widths) override {
        std::string line = "11 " + std::to_string(columns);
        for (int i = 0; i < columns; ++i) line += " " + number(widths[i]);
        add(line);
        if (passOn) Base::BeginTable(columns, widths);
    }
    void HeaderRows(int on) override {
        add("12 " + std::to_string(on));
        if (passOn) Base::HeaderRows(on);
    }
    int EndTable() override {
        add("14");
        const int result = passOn ? Base::EndTable() : 1;
        return m_tableEnds++ == failEndTable ? 0 : result;
    }
    void IntCell(std::string_view format, int value) override {
        add("15 " + std::string(format) + " " + std::to_string(value));
        if (passOn) Base::IntCell(format, value);
    }
    void FloatCell(std::string_view format, float value) override {
        add("16 " + std::string(format) + " " + number(value));
        if (passOn) Base::FloatCell(format, value);
    }
    void NumberCell(std::string_view format, double value) override {
        add("17 " + std::string(format) + " " + number(value));
        if (passOn) Base::NumberCell(format, value);
    }
    void TextCell(std::string_view text) override {
        add("18 " + std::string(text));
        if (passOn) Base::TextCell(text);
    }
    void PictureCell(std::string_view file, int flag, double w, double h) override {
        add("19 " + name(file) + " " + std::to_string(flag) + " " + number(w) + " " + number(h));
        if (passOn) Base::PictureCell(file, flag, w, h);
    }
    void Reset() override {
        add("22");
        if (passOn) Base::Reset();
    }
    int Setting(std::string_view key, std::string& value, int size) override {
        add("23 " + std::string(key) + " " + std::to_string(size));
        if (passOn) return Base::Setting(key, value, size);
        const auto it = settings.find(std::string(key));
        if (it == settings.end()) return 0;
        value = it->second;
        return 1;
    }
    void Message(std::string_view text) override {
        add("24 " + std::string(text));
        if (passOn) Base::Message(text);
    }
    int InsertRtfFile(std::string_view path, std::string_view text, int a, int b) override {
        add("35 " + name(path) + " '" + std::string(text) + "' " + std::to_string(a) + " " + std::to_string(b));
        const int result = passOn ? Base::InsertRtfFile(path, text, a, b) : 1;
        return failInsert ? 0 : result;
    }

protected:
    void Record(std::string line) { m_log.push_back(std::move(line)); }

private:
    void add(std::string line) { Record(std::move(line)); }
    static std::string name(std::string_view path) { return RecordedFileName(path); }
    static std::string number(double v) { return RecordedNumber(v); }

    std::vector<std::string> m_log;
    std::string m_outputFile;
    int m_tableEnds = 0;
};

using RecordingRtfOutput = BasicRecordingRtfOutput<CRtfOutput>;
