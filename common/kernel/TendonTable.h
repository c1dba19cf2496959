#pragma once
// The kernel's process-wide table of prestressing-steel types (tendons) in
// named groups, from which the design record takes a tendon's modulus,
// strengths and area; it can be loaded from and saved to a tendon-data file.
#include <string>

class TendonTable {
public:
    static constexpr int kMaxGroups = 10;
    static constexpr int kMaxTendons = 150;
    static constexpr int kValues = 11;

    // Values of a tendon: [0] permissible prestressing force (MN), [1] modulus
    // (N/mm²), [2] 0.1 % proof stress (N/mm²), [3] tensile strength (N/mm²),
    // [4] cross-section area (cm²), [5..10] carried, not interpreted.

    // Reads the file named by SetFileName. Mode 1 sets every modulus to
    // 195000 and uses its rule for the permissible force. -1 when the file
    // cannot be opened or is not a valid tendon file (message shown, the
    // table unchanged); else 0.
    int Load(int mode);
    // Writes the whole table to path. -1 with a message when it cannot be opened.
    int Save(const char* path);
    // Stores the values of tendon i and rewrites the table's file. -1 for an
    // index outside the table or a file that cannot be written.
    int SetTendon(int i, const float values[kValues]);
    // Appends a tendon to the last group when all eleven check entries are 0
    // and the table has room and a group; then rewrites the file. Else -1.
    int AddTendon(const int checks[kValues], const char* name, const float values[kValues]);
    // -1 with a message for an empty name; else 0.
    int SetFileName(const char* name);

    // The eleven values of tendon i; out cleared first. -1 for an index
    // outside the table.
    int GetValues(int i, double out[kValues]) const;
    // Design values of tendon i: area (m²), stress = proof stress / gamma
    // (kN/m²; gamma 1.0 for mode 0, 1.1 for a positive mode), strain =
    // stress / modulus (per mille; 0 without a modulus), force = proof
    // stress * area (MN, without gamma). -1 for an index outside the table or
    // a negative mode.
    int GetDesignValues(int mode, int i, double* area, double* stress, double* strain, double* force) const;
    // Area (m²) and force modulus * area * strain (MN for a strain in per mille).
    int GetAreaAndForce(int i, double strain, double* area, double* force) const;

    int GroupCount() const { return m_groupCount; }
    int TendonCount() const { return m_tendonCount; }
    int FirstTendon(int group) const { return m_firstTendon[group]; }
    int TendonsInGroup(int group) const { return m_tendonsInGroup[group]; }
    const std::string& GroupName(int group) const { return m_groupNames[group]; }
    const std::string& TendonName(int i) const { return m_tendonNames[i]; }
    const std::string& FileName() const { return m_fileName; }

private:
    int m_groupCount = 0;
    int m_tendonCount = 0;
    int m_firstTendon[kMaxGroups] = {};
    int m_tendonsInGroup[kMaxGroups] = {};
    float m_values[kMaxTendons][kValues] = {};
    std::string m_groupNames[kMaxGroups];
    std::string m_tendonNames[kMaxTendons];
    std::string m_fileName;
};

// The one table of the library: created empty at load; nothing in the
// system fills it.
extern TendonTable g_tendonTable;
