/*
 * Binds a calculation routine in the constructor, from a loaded library or from an address inside
 * the running program, and runs it under a catch-all handler. A failed binding does not throw
 * here; it leaves m_routine null, which Call checks before anything else. Once the routine has
 * run, messages kept by its library are collected and passed on.
 */
#include "frame/CCalcDLL.h"

#include <strings.h>

#include "frame/CProgInfo.h"
#include "lingora/lingora.h"
#include "system/CallerMessages.h"
#include "system/FormatText.h"
#include "winsys/module.h"

namespace {

std::string translate(const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "CalcDLL", german);
}

}  // namespace

CCalcDLL::CCalcDLL(const std::string& library, const std::string& routine) {
    if (::strcasecmp(library.c_str(), kHostProgramName) == 0) {
        // Text that gives no address, or one that is not registered, leaves m_routine null without
        // a message; the caller hears of it only from Call.
        const void* address = ParseHostRoutineAddress(routine);
        if (address && win::IsHostRoutine(address))
            m_routine = reinterpret_cast<CALCFUNC>(const_cast<void*>(address));
        // m_module stays null on this path, so the destructor frees nothing and takeMessages
        // returns at once.
        return;
    }
    m_module = LoadLibrary(library);
    if (!m_module) {
        TellCaller(FormatTextV(translate("Die dll '%s' wurde nicht gefunden!"), library));
        return;
    }
    m_routine = reinterpret_cast<CALCFUNC>(GetProcAddress(m_module, routine));
    if (!m_routine)
        TellCaller(FormatTextV(translate("Die Funktion '%s' in der dll '%s' wurde nicht gefunden!"), routine, library));
}

CCalcDLL::~CCalcDLL() {
    if (m_module) FreeLibrary(m_module);
}

CCalcDLL::CallResult CCalcDLL::Call(QVDOMHANDLE positionDoc, int withOutput) {
    // Cleared first so that the early return below cannot leave the previous call's result in
    // GetRoutineResult.
    m_result = 0;
    if (!m_routine) {
        TellCaller(translate("Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!"));
        return CallResult::NoRoutine;
    }
    CallResult called = CallResult::Done;
    try {
        m_result = m_routine(positionDoc, withOutput);
        if (m_result == 0) called = CallResult::Failed;
    } catch (...) {
        m_result = 0;
        called = CallResult::Threw;
    }
    // Runs after a throw too, so messages left before the failure still arrive.
    takeMessages();
    if (called == CallResult::Threw) TellCaller(translate("Fehler in der Rechenroutine."));
    return called;
}

void CCalcDLL::takeMessages() const {
    if (!m_module) return;  // a routine of this program tells the caller itself
    using Take = int (*)(void (*)(const char*, void*), void*);
    // The export is optional: without it the pointer is null and nothing is fetched.
    const auto take = reinterpret_cast<Take>(GetProcAddress(m_module, "kostraTakeMessages"));
    if (take) take([](const char* text, void*) { TellCaller(text ? text : ""); }, nullptr);
}
