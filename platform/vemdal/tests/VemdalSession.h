/*
 * Gives a test its own generator session, closed when the scope ends, and copies the combinations
 * out into plain values the test can compare. A test picks the code, enables slots and defines
 * load cases and actions before it runs Calc, which computes and reads everything back in one go.
 * Settings stay in the session, so a second Calc works on what was set before plus the changes.
 */
#pragma once
// A generator session for a test, with the combinations it forms read back.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "vemdal/vemdal.h"

namespace vemdal_testing {

struct Kombi {
    std::string kind;
    std::string rule;
    std::vector<double> factors;
};

class ScopedSession {
public:
    explicit ScopedSession(const char* norm = nullptr) : m_handle(VEMDAL_StartSession()) {
        if (norm) VEMDAL_SetNorm(m_handle, norm);
    }
    ~ScopedSession() { VEMDAL_CloseSession(m_handle); }
    ScopedSession(const ScopedSession&) = delete;
    ScopedSession& operator=(const ScopedSession&) = delete;
    int handle() const { return m_handle; }
    operator int() const { return m_handle; }

    void EnableSlots(int first, int last) {
        // Writes all 16 slots, so those outside the range go off; a reversed range such as (1, 0)
        // turns off every slot.
        for (int s = 0; s < 16; ++s) VEMDAL_EnableNachweis(m_handle, s, s >= first && s <= last ? 1 : 0);
    }
    // The permanent, imposed and snow actions 1, 2, 3 with one load case each.
    void PermanentImposedSnow(int categoryA, int categorySnow) {
        VEMDAL_ClearLFEW(m_handle);
        for (int lf = 1; lf <= 3; ++lf) VEMDAL_SetLastfall(m_handle, lf, lf);
        VEMDAL_DefEinw(m_handle, 1, 0, 0, 1);
        VEMDAL_DefEinw(m_handle, 2, 1, categoryA, 0);
        VEMDAL_DefEinw(m_handle, 3, 1, categorySnow, 0);
    }
    std::vector<Kombi> Calc() {
        VEMDAL_Calc(m_handle);
        std::vector<Kombi> out;
        const int n = VEMDAL_GetNumOfKombi(m_handle);
        const int f = VEMDAL_GetNumOfFaktoren(m_handle);
        for (int i = 0; i < n; ++i) {
            // The -1 prefill stays visible only if VEMDAL_GetKombi refuses the index, since it
            // otherwise writes all f entries.
            Kombi k{VEMDAL_GetKombiTypStr(m_handle, i), VEMDAL_GetKombiStr(m_handle, i), std::vector<double>(f, -1.0)};
            VEMDAL_GetKombi(m_handle, i, k.factors.data());
            out.push_back(std::move(k));
        }
        return out;
    }

private:
    int m_handle;
};

// "kind | rule" of each combination, sorted, to compare as sets.
inline std::vector<std::string> KindsAndRules(const std::vector<Kombi>& kombis) {
    // Duplicates stay in, so a combination formed twice makes two lists differ.
    std::vector<std::string> out;
    for (const Kombi& k : kombis) out.push_back(k.kind + " | " + k.rule);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace vemdal_testing
