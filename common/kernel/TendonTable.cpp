/*
 * Holds the tendon table in memory, reads it from a text file and writes it back after each
 * change. The file lists groups, each with a quoted name, a count and its tendons with a quoted
 * name and eleven numbers, and ends with a marker. All tendons lie in one array, and a group is a
 * run in it given by first index and count. SetFileName comes first, since Load, SetTendon and
 * AddTendon use the stored name. The getters only read the array and convert units.
 */
#include "kernel/TendonTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

#include "kernel/KernelHelpers.h"
#include "system/CallerMessages.h"
#include "winsys/paths.h"
#include "winsys/savefile.h"

TendonTable g_tendonTable;

namespace {

constexpr const char* kCannotOpen = "Spannglieddatei kann nicht geöffnet werden";
constexpr const char* kInvalidFile = "keine gültige Spannglieddatei";
// Stands where a group name would, so a group of this name would end the reading.
constexpr const char* kEndMarker = "NULL";

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Permissible prestressing force (MN) of a tendon from its proof stress,
// tensile strength (N/mm²) and area (cm²). Mode 0: min(0.75 beta_S,
// 0.55 beta_Z) as DIN 4227-1 admits; mode 1: the limit after transfer of
// DIN 1045-1 8.7.2 (3), min(0.85 fp0.1k, 0.75 fpk), with the proof stress
// counted at most 1500 N/mm².
double PermissibleForce(int mode, double proof, double tensile, double area) {
    // N/mm² times cm² is 100 N, hence 1e-4 for MN. With 1570 and 1770 N/mm² and 1.4 cm², mode 1
    // gives 1275 * 1.4e-4 = 0.1785 MN; any other mode gives 973.5 * 1.4e-4 = 0.1363 MN.
    if (mode == 1) return std::min(0.85 * std::min(proof, 1500.0), 0.75 * tensile) * area * 1e-4;
    return std::min(0.75 * proof, 0.55 * tensile) * area * 1e-4;
}

}  // namespace

int TendonTable::Load(int mode) {
    File f(std::fopen(win::ToNativePath(m_fileName).c_str(), "r"));
    if (!f) {
        TellCaller(kCannotOpen);
        return -1;
    }
    // The file is read into a copy: a file that breaks off or overflows the
    // table leaves the loaded table as it was.
    auto next = std::make_unique<TendonTable>(*this);
    // Only the counts and group ranges restart; the file name stays in the copy and so survives
    // the final assignment.
    next->m_groupCount = 0;
    next->m_tendonCount = 0;
    std::fill(std::begin(next->m_firstTendon), std::end(next->m_firstTendon), 0);
    std::fill(std::begin(next->m_tendonsInGroup), std::end(next->m_tendonsInGroup), 0);
    bool valid = false;
    char name[kQuotedMax + 1];
    // The marker is the one exit that makes the file valid. It is checked before the group limit,
    // so ten full groups followed by the marker are accepted.
    while (ReadQuotedStringChecked(f.get(), name) == 1) {
        if (std::strcmp(name, kEndMarker) == 0) {
            valid = true;
            break;
        }
        int count = 0;
        const int g = next->m_groupCount;
        // The room left is found by subtraction, so a huge count from the file cannot overflow the
        // sum.
        if (g >= kMaxGroups || std::fscanf(f.get(), "%d", &count) != 1 || count < 0 ||
            count > kMaxTendons - next->m_tendonCount)
            break;
        next->m_groupNames[g] = name;
        next->m_firstTendon[g] = next->m_tendonCount;
        next->m_tendonsInGroup[g] = count;
        bool tendonsRead = true;
        for (int k = 0; k < count && tendonsRead; ++k) {
            const int i = next->m_tendonCount;
            tendonsRead = ReadQuotedStringChecked(f.get(), name) == 1;
            // Only finite values enter the table ("%f" takes "inf" and "nan", and
            // gives infinity for a number beyond a float).
            for (int v = 0; v < kValues && tendonsRead; ++v)
                tendonsRead = std::fscanf(f.get(), "%f", &next->m_values[i][v]) == 1 &&
                              std::isfinite(next->m_values[i][v]);
            if (!tendonsRead) break;
            next->m_tendonNames[i] = name;
            float* w = next->m_values[i];
            // Comes before the force, which replaces whatever the file holds in value 0.
            if (mode == 1) w[1] = 195000.0f;
            const double force = PermissibleForce(mode, w[2], w[3], w[4]);
            // Finite floats can still multiply to more than a float holds, and converting such a
            // double is undefined. The negated test also catches NaN.
            if (!(std::fabs(force) <= std::numeric_limits<float>::max())) {
                tendonsRead = false;
                break;
            }
            w[0] = static_cast<float>(force);
            ++next->m_tendonCount;
        }
        if (!tendonsRead) break;
        ++next->m_groupCount;
    }
    if (!valid) {
        TellCaller(kInvalidFile);
        return -1;
    }
    *this = *next;
    return 0;
}

int TendonTable::Save(const char* path) {
    // Written in memory first and then put in the file's place: a failed
    // write leaves the old file as it was.
    char* bytes = nullptr;
    std::size_t size = 0;
    FILE* f = path ? ::open_memstream(&bytes, &size) : nullptr;
    if (!f) {
        TellCaller(kCannotOpen);
        return -1;
    }
    // Walks the groups, not the array, so only tendons inside a group's run reach the file.
    for (int g = 0; g < m_groupCount; ++g) {
        WriteQuotedString(f, m_groupNames[g].c_str());
        std::fprintf(f, " %d\n", m_tendonsInGroup[g]);
        for (int k = 0; k < m_tendonsInGroup[g]; ++k) {
            const int i = m_firstTendon[g] + k;
            WriteQuotedString(f, m_tendonNames[i].c_str());
            // Four decimals remain: a force of 0.13629 is written as 0.1363.
            for (int v = 0; v < kValues; ++v) std::fprintf(f, " %.4f", static_cast<double>(m_values[i][v]));
            std::fprintf(f, "\n");
        }
    }
    WriteQuotedString(f, kEndMarker);
    // The buffer and its size are final only after the stream is closed, and the buffer then has
    // to be released with free.
    std::fclose(f);
    const bool saved = static_cast<bool>(win::SaveFileReplacing(win::ToNativePath(path), std::string_view(bytes, size)));
    std::free(bytes);
    if (!saved) {
        TellCaller(kCannotOpen);
        return -1;
    }
    return 0;
}

int TendonTable::SetTendon(int i, const float values[kValues]) {
    if (i < 0 || i >= kMaxTendons) return -1;
    // Changes memory before the file, so -1 from Save leaves the new values in the table.
    std::copy(values, values + kValues, m_values[i]);
    return Save(m_fileName.c_str());
}

int TendonTable::AddTendon(const int checks[kValues], const char* name, const float values[kValues]) {
    for (int v = 0; v < kValues; ++v)
        if (checks[v] != 0) return -1;
    if (m_groupCount < 1 || m_tendonCount >= kMaxTendons) return -1;
    const int i = m_tendonCount++;
    m_tendonNames[i] = name ? name : "";
    std::copy(values, values + kValues, m_values[i]);
    // Only the last group can grow without moving others, as its run ends where the array does.
    // With runs 0..3 and 4..6 the new tendon gets index 7. Its force is stored as given, not
    // computed as in Load.
    ++m_tendonsInGroup[m_groupCount - 1];
    return Save(m_fileName.c_str());
}

int TendonTable::SetFileName(const char* name) {
    if (!name || !*name) {
        TellCaller(kInvalidFile);
        return -1;
    }
    m_fileName = name;
    return 0;
}

int TendonTable::GetValues(int i, double out[kValues]) const {
    std::fill(out, out + kValues, 0.0);
    if (i < 0 || i >= kMaxTendons) return -1;
    for (int v = 0; v < kValues; ++v) out[v] = m_values[i][v];
    return 0;
}

int TendonTable::GetDesignValues(int mode, int i, double* area, double* stress, double* strain,
                                 double* force) const {
    // On -1 the four results stay untouched, unlike in GetValues.
    if (i < 0 || i >= kMaxTendons || mode < 0) return -1;
    const float* w = m_values[i];
    // Divides the stress, and through it the strain. For 1500 N/mm², a modulus of 195000 and 1.4
    // cm², a positive mode gives 1363636 kN/m² and 6.99 per mille; the force stays 0.21 MN. The
    // factor 1000 in the stress makes the quotient per mille.
    const double gamma = mode > 0 ? 1.1 : 1.0;
    *area = w[4] * 1e-4;
    *stress = w[2] * 1000.0 / gamma;
    *strain = w[1] > 0.0f ? *stress / w[1] : 0.0;
    *force = w[2] * *area;
    return 0;
}

int TendonTable::GetAreaAndForce(int i, double strain, double* area, double* force) const {
    if (i < 0 || i >= kMaxTendons) return -1;
    // The factor 1e-7 below joins 1e-4 for cm² to m² with 1e-3 for per mille: 195000 * 1.4 * 5 *
    // 1e-7 = 0.1365 MN. The force is linear in the strain and is not capped at the proof stress.
    const float* w = m_values[i];
    *area = w[4] * 1e-4;
    *force = static_cast<double>(w[1]) * w[4] * strain * 1e-7;
    return 0;
}
