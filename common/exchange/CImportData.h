#pragma once
// Values taken over from the exports of other positions of the project: where
// a value comes from, the name it is known by here, and its value and unit as
// last read from the source.
#include <string>

#include "qvdom/qvdom.h"

class CImportData {
public:
    // What Resolve found.
    static constexpr int kResolved = 0;        // read, or nothing to read
    static constexpr int kSourceMissing = 1;   // the source position cannot be opened or is refused
    static constexpr int kValueMissing = 2;    // the source has no such exported value

    // One taken-over value. varPath names the source position (its file name
    // without ".qvx", in the current directory), then the "desc" of every
    // folder below its "exports", then the "desc" of the value, joined by
    // backslashes: "P1\Lasten\Auflager A".
    class ImpVal {
    public:
        ImpVal();
        // Copies everything but the message, which starts empty.
        ImpVal(const ImpVal& other);
        // Copies everything but the message, which stays as it was.
        ImpVal& operator=(const ImpVal& other);
        ~ImpVal();

        // The attributes "varPath", "desc", "varName", "value", "unit"; the
        // message is left alone.
        void ReadData(QVDOMHANDLE element);
        void WriteData(QVDOMHANDLE element) const;

        // Reads value and unit again from the source position. On failure
        // value and unit keep their last contents and message says what
        // failed; on success message is empty. Returns kResolved,
        // kSourceMissing or kValueMissing.
        int Resolve();

        std::string varPath;
        std::string desc;
        std::string varName;
        double value = 0;  // in unit
        std::string unit;
        std::string message;  // of the last failed Resolve
    };
};

// True when a source position of this name is a file of the current
// directory: no folder separator, no drive and no "..".
bool IsProjectPositionName(const std::string& name);
