#pragma once
// A calculation routine bound for one call: a routine exported by a library,
// loaded by name and freed with the object, or a routine of the host program
// given by its address.
#include <cstdint>
#include <string>

#include "frame/InterfaceCallDoc.h"

class CCalcDLL {
public:
    // Loads the library and finds the routine; tells the caller (TellCaller)
    // when either is missing. A library named "kostra2005.exe" (any letter case)
    // is the host program: the routine text is then the routine's address in
    // hexadecimal, and only an address the host registered is taken.
    CCalcDLL(const std::string& library, const std::string& routine);
    virtual ~CCalcDLL();
    CCalcDLL(const CCalcDLL&) = delete;
    CCalcDLL& operator=(const CCalcDLL&) = delete;

    // Done: the routine returned a value other than 0; Failed: it returned 0.
    enum class CallResult { Done, Failed, Threw, NoRoutine };
    // Calls the routine with the position document and the output flag (none
    // bound: that it cannot be called is told to the caller). What
    // the routine left for its caller (the library's "kostraTakeMessages",
    // system/CallerMessages.h), and why it failed when it threw, is told to
    // this caller (TellCaller), in that order; the caller shows it.
    CallResult Call(QVDOMHANDLE positionDoc, int withOutput);
    // What the routine returned in the last call (0 when it was not called or threw).
    std::int64_t GetRoutineResult() const { return m_result; }
    bool HasRoutine() const { return m_routine != nullptr; }

private:
    void takeMessages() const;

    HMODULE m_module = nullptr;
    CALCFUNC m_routine = nullptr;
    std::int64_t m_result = 0;
};
