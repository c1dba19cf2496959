#pragma once
// The calculation entry of the watertight-concrete module: reads a position
// into a data object of its own, runs the base-slab or the wall calculation,
// writes inputs and results back and, on request, the report.
#include <cstdint>
#include <string>

#include "qvdom/qvdom.h"

class CLitoRtfOutput;

// Calculates the position in the shell of every calculation routine
// (frame/CalcRoutine.h); with withOutput not 0 also writes the report,
// through the given RTF component (the library itself when null). Returns 1
// when the position was calculated. A calculation that stopped on an input
// it cannot take leaves "result" with zero results, "abbruch" 1 and the
// message, and no report; so does a position that lacks a value its
// calculation takes or whose record copies of the code, concrete or steel
// disagree with "system", its input left as the file holds it. A document
// without root is not touched.
int LitoCalcPosition(QVDOMHANDLE doc, int withOutput, CLitoRtfOutput* output = nullptr);

// The exported routine.
std::int64_t LitoCalcFunc(std::int64_t doc, int withOutput);

// While it lives, a calculation of that document names the text in its
// report: the default the data object that read the position as the file
// holds it took for a value an older file does not store. The frame writes
// the data back before the routine reads the document, so the routine's own
// reading no longer sees that the file lacked it.
class LitoOlderFileNote {
public:
    LitoOlderFileNote(QVDOMHANDLE doc, std::string text);
    ~LitoOlderFileNote();
    LitoOlderFileNote(const LitoOlderFileNote&) = delete;
    LitoOlderFileNote& operator=(const LitoOlderFileNote&) = delete;

private:
    QVDOMHANDLE m_doc;
    std::string m_before;
};
