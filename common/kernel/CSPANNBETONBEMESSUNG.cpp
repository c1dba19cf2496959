// Call protocol of the design record: factors, control values, the load case
// and the results of the computed check.
#include "kernel/CSPANNBETONBEMESSUNG.h"

#include <algorithm>
#include <cmath>

#include "geometry/Angles.h"
#include "lingora/lingora.h"

namespace {

// Ordered by check kind: kind n takes entry n - 1, here and in kGruppen, so both tables must
// change together.
constexpr const char* kNamen[7] = {"Bruchsicherheit",     "Schub im RBZ",         "Bemessung",
                                   "Spannungen nach Z I", "Spannungen nach Z II", "Rissesicherung",
                                   "Schub im GBZ"};
// Result table of the report by check kind 1 to 7.
constexpr int kGruppen[7] = {3, 2, 4, 3, 2, 2, 2};

}  // namespace

int CSPANNBETONBEMESSUNG::SetzeFaktoren(const double* faktoren, int modus) {
    m_FaktorBeton = faktoren[0];
    m_FaktorStahl = faktoren[1];
    m_FaktorSpann = faktoren[2];
    m_Kern.m_aussergew = modus;
    return 0;
}

// Also empties the check list, so it belongs before SetzeNachweise: an entry left from an earlier
// check would make that call refuse the new one.
int CSPANNBETONBEMESSUNG::SetzeSteuerwerte(int a, int b, int c, int d) {
    m_NNachw = 0;
    std::fill(std::begin(m_Nachw[0]), std::end(m_Nachw[0]), 0);
    m_Steuer[0] = a;
    m_Steuer[1] = b;
    m_Steuer[2] = c;
    m_Steuer[3] = d;
    return 0;
}

int CSPANNBETONBEMESSUNG::LoescheLastfaelle() {
    m_NLf = 0;
    m_LfArt[0] = 0;
    std::fill(std::begin(m_Lf[0]), std::end(m_Lf[0]), 0.0);
    return 0;
}

// kraefte must hold six values. Once a load case is stored, further calls leave it unchanged until
// LoescheLastfaelle sets the count back to 0.
int CSPANNBETONBEMESSUNG::NeuerLastfall(int art, const double* kraefte) {
    if (m_NLf >= 1) return -1;
    m_LfArt[m_NLf] = art;
    std::copy(kraefte, kraefte + 6, m_Lf[m_NLf]);
    ++m_NLf;
    return 0;
}

// The output arguments are written only when a kind from 1 to 7 is returned. With kind 3 stored, i
// = 0 returns 3, the third name and gruppe 4.
int CSPANNBETONBEMESSUNG::HoleNachweis(int i, std::string& name, int& tag, int& lastfall, int& gruppe) const {
    std::string namen[7];
    for (int k = 0; k < 7; ++k)
        namen[k] = LINGORA_TranslateN("QVI Ausgabe", "kostra_o_dravik", "Dravik", kNamen[k], -24);
    if (i < 0) return m_NNachw;
    if (i >= m_NNachw) return 0;
    const int art = m_Nachw[i][0];
    if (art < 1 || art > 7) return 0;
    name = namen[art - 1];
    tag = m_Nachw[i][1];
    lastfall = m_Nachw[i][2];
    gruppe = kGruppen[art - 1];
    return art;
}

// Reads seven flags per row, rows lying schritt ints apart. Starting from an empty list, the first
// non-zero flag fills the entry: 0, 0, 1 in row 1 with tags[0] = 5 stores kind 3, tag 5, load case
// 1. A later non-zero flag turns the result into -1, yet the stored entry stays.
int CSPANNBETONBEMESSUNG::SetzeNachweise(int zeilen, const int* flags, int schritt, const int* tags) {
    bool abgewiesen = false;
    for (int i = 1; i <= zeilen; ++i) {
        const int* zeile = flags + (i - 1) * schritt;
        for (int art = 1; art <= 7; ++art) {
            if (zeile[art - 1] == 0) continue;
            // The record has room for one check entry.
            if (m_NNachw >= 1) {
                abgewiesen = true;
                continue;
            }
            int* e = m_Nachw[m_NNachw];
            std::fill(e, e + 7, 0);
            e[0] = art;
            e[1] = tags[i - 1];
            e[2] = i;
            ++m_NNachw;
        }
    }
    return abgewiesen ? -1 : m_NNachw;
}

// Only index 0 holds results; negative indices give zeros too. The target needs room for 30
// values.
void CSPANNBETONBEMESSUNG::HoleErgebnisse(int i, double* ergebnisse) const {
    for (int k = 0; k < 30; ++k) ergebnisse[k] = (i == 0) ? m_Erg[k] : 0.0;
}

void CSPANNBETONBEMESSUNG::SetzeLagen(CSTB3D& kern, const double* lagen) {
    kern.m_au = lagen[0];
    kern.m_ao = lagen[1];
    kern.m_dsu = lagen[2];
    kern.m_dso = lagen[3];
    kern.m_cu = lagen[4];
    kern.m_co = lagen[5];
    kern.m_sabst[0] = lagen[6];
    kern.m_sabst[1] = lagen[7];
    // The core receives radians: 90 degrees become about 1.571.
    kern.m_alfu = lagen[8] * kPi / 180.0;
    kern.m_alfo = lagen[9] * kPi / 180.0;
}
