/*
 * Wraps a section object of the ORV library behind an integer handle, where -1 stands for no
 * object. Methods that read results first go through prepare, which recalculates while m_flag is 0
 * and shifts the section so that its centroid lies at the origin. Objects are created and deleted
 * by explicit calls, and copying the handle does not copy the object. Loading and saving borrow a
 * database from the shared g_ProfileDBCache and give it back afterwards.
 */
#include "materials/CIdxPro.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "materials/CProfileDBCache.h"
#include "materials/CStdProfile.h"
#include "system/UserDialogue.h"

// Forgets the handle without deleting the object behind it; Delete is the call that frees it.
void CIdxPro::Reset() {
    m_handle = -1;
    m_flag = 0;
}

// Both instances then refer to the same object, so deleting it through one leaves the other with a
// dead handle. Clone makes a separate object.
void CIdxPro::CopyFrom(const CIdxPro& other) {
    m_handle = other.m_handle;
    m_flag = other.m_flag;
}

void CIdxPro::Create(BOOL orvFlag) {
    m_handle = ORV_PRO_Create();
    if (m_handle != -1) ORV_PRO_Init(m_handle, orvFlag ? 1 : 0);
    m_flag = 0;
}

void CIdxPro::Delete() {
    if (m_handle != -1) ORV_PRO_Delete(m_handle);
    m_handle = -1;
}

// The object passed in is itself moved to its centroid, not a copy of it.
void CIdxPro::SetHandle(int object) {
    m_handle = object;
    MoveToCentroid();
}

void CIdxPro::Recalculate() {
    if (m_handle == -1) return;
    // The centroid is read from the results, so the calculation has to come before the move.
    ORV_PRO_Calculate(m_handle);
    MoveToCentroid();
    m_flag = 0;
}

void CIdxPro::MoveToCentroid() {
    if (m_handle == -1) return;
    // Zeroed so that a call that fills nothing leads to no move.
    double values[24] = {};
    ORVEXT_GetValues(m_handle, values);
    const double y = values[4], z = values[5];
    // Offsets up to 0.01 are left alone. A centroid at (3, -2) is shifted by (-3, 2), and the
    // second calculation brings the results in line with the new position.
    if (std::fabs(y) > 0.01 || std::fabs(z) > 0.01) {
        ORV_PRO_Move(m_handle, -y, -z);
        ORV_PRO_Calculate(m_handle);
    }
}

// Rebuilds the section line by line in a new object. Group and parameter are set separately after
// each line is added, under the same index i in both objects. The result has handle -1 if there is
// no source or no object could be created.
CIdxPro CIdxPro::Clone() const {
    CIdxPro clone;
    if (m_handle == -1) return clone;
    clone.m_handle = ORV_PRO_Create();
    if (clone.m_handle == -1) return clone;
    ORV_PRO_Init(clone.m_handle, 0);
    const int lines = ORV_PRO_GetnWLine(m_handle);
    for (int i = 0; i < lines; ++i) {
        ORVdefWLine line;
        ORV_PRO_GetWLine(m_handle, i, &line);
        ORV_PRO_AddWLine(clone.m_handle, line);
        char group[36] = {};
        ORV_PRO_GetWLineGroup(m_handle, i, group);
        ORV_PRO_SetWLineGroup(clone.m_handle, i, i, group);
        int param = 0;
        ORV_PRO_GetWLineParam(m_handle, i, &param);
        ORV_PRO_SetWLineParam(clone.m_handle, i, i, param);
    }
    ORV_PRO_Calculate(clone.m_handle);
    clone.MoveToCentroid();
    clone.m_flag = 0;
    return clone;
}

void CIdxPro::Draw(int mode, double scale) {
    if (m_handle != -1) Tirsa_DrawSection(m_handle, mode, scale);
}

void CIdxPro::prepare() {
    if (m_flag == 0 && m_handle != -1) Recalculate();
}

void CIdxPro::GetContour(std::vector<double>& y, std::vector<double>& z, int segmentsPerArc) {
    // Without an object the caller's vectors keep their contents; after this point they are
    // cleared, so a failed read leaves them empty.
    if (m_handle == -1) return;
    prepare();
    y.clear();
    z.clear();
    int count = 0;
    // The first call passes no buffer and only asks for the number of points; the second fills a
    // buffer of that size.
    if (ORV_PRO_GetDrawingPoints(m_handle, nullptr, &count) == -1) {
        ScreenDialogue().Tell("GetContour::GetDrawingPoints failed");
        return;
    }
    std::vector<ORVdefDrawPt> pts(static_cast<std::size_t>(std::max(0, count)));
    if (count > 0 && ORV_PRO_GetDrawingPoints(m_handle, pts.data(), &count) == -1) {
        ScreenDialogue().Tell("GetContour::GetDrawingPoints failed");
        return;
    }
    std::vector<double> py, pz;
    std::vector<int> types;
    for (const ORVdefDrawPt& p : pts) {
        py.push_back(p.y);
        pz.push_back(p.z);
        types.push_back(p.type);
    }
    ExpandOutline(py, pz, types, pts.size(), segmentsPerArc, y, z);
}

std::string CIdxPro::GetValuesText() {
    ORVdefGqs g{};
    if (m_handle != -1) GetGqs(g);
    char buf[512];
    std::snprintf(buf, sizeof buf, "A=%.2lf Iy=%.2lf Iz=%.2lf It=%.2lf ym=%.2lf zm=%.2lf phi=%.2lf", g.A, g.Ayy, g.Azz,
                  g.Ito + g.Itg, g.ym, g.zm, g.phi);
    return buf;
}

void CIdxPro::GetGqs(ORVdefGqs& gqs) {
    gqs = ORVdefGqs{};
    if (m_handle == -1) return;
    prepare();
    ORV_PRO_GetResultGqs(m_handle, &gqs);
}

void CIdxPro::GetSqs(ORVdefSqs& sqs) {
    ORVdefSqs full{};
    full.Ptyp = -1;
    if (m_handle != -1) {
        prepare();
        if (ORV_PRO_GetResultSqs(m_handle, &full) == -1) {
            // Discards whatever a failed read left behind and sets Ptyp back to -1, the mark for
            // no result.
            full = ORVdefSqs{};
            full.Ptyp = -1;
        }
    }
    std::memcpy(&sqs, &full, 152);
}

void CIdxPro::GetPartValues(ORVdefTqs& tqs) {
    tqs = ORVdefTqs{};
    if (m_handle == -1) return;
    prepare();
    // Part values are given only when there is exactly one set; otherwise tqs stays zeroed.
    if (ORV_PRO_GetnTqs(m_handle) == 1) ORV_PRO_GetResultTqs(m_handle, 0, &tqs);
}

int CIdxPro::GetPlateElementCount() {
    if (m_handle == -1) return 0;
    prepare();
    return ORV_PRO_GetnTqs(m_handle) == 1 ? ORV_PRO_GetnTqe(m_handle, 0) : 0;
}

// The caller must provide room for as many elements as GetPlateElementCount returns.
void CIdxPro::GetPlateElements(ORVdefTqe* elements) {
    const int n = GetPlateElementCount();
    if (!elements) return;
    for (int e = 0; e < n; ++e) ORV_PRO_GetResultTqe(m_handle, 0, e, &elements[e]);
}

void CIdxPro::LoadFromDatabase(const std::string& databasePath, const char* folder, const std::string& name) {
    if (m_handle == -1) {
        Create(FALSE);
        if (m_handle == -1) return;
    }
    const int db = g_ProfileDBCache.Acquire(databasePath, 0);
    if (db == -1) return;
    // Here the folder comes without a leading backslash: "A" and "B" give \A\B. SaveToDatabase
    // expects "\A" for the same entry.
    const std::string member = folder && *folder ? "\\" + std::string(folder) + "\\" + name : "\\" + name;
    ORV_DB_GetProject(db, member.c_str(), m_handle);
    g_ProfileDBCache.Release(db);
}

void CIdxPro::SaveToDatabase(const std::string& databasePath, const char* folder, const std::string& name) {
    if (m_handle == -1) return;
    int db = g_ProfileDBCache.Acquire(databasePath, 2);
    // Mode 3 is tried only when the database cannot be had in mode 2.
    if (db == -1) db = g_ProfileDBCache.Acquire(databasePath, 3);
    if (db == -1) return;
    // The folder text carries its own leading backslash.
    const std::string member = folder && *folder ? std::string(folder) + "\\" + name : "\\" + name;
    // An entry of the same name is removed first, so saving replaces it.
    ORV_DB_DeleteProject(db, member.c_str());
    ORV_DB_AddProject(db, member.c_str(), m_handle);
    ORV_DB_SetProject(db, member.c_str(), m_handle);
    ORV_DB_Save(db, databasePath.c_str());
    g_ProfileDBCache.Release(db);
}

void CIdxPro::WriteToDom(QVDOMHANDLE element, const std::string& databasePath, const std::string& folder,
                         const std::string& profileName) {
    if (m_handle == -1) return;
    ORVdefSqs s{};
    s.Ptyp = -1;
    GetSqs(s);
    ORVdefGqs g{};
    GetGqs(g);
    QVDOM_SetString(element, "profName", profileName);
    QVDOM_SetString(element, "DBPath", databasePath);
    QVDOM_SetString(element, "folder", folder);
    WriteProfileValues(element, g, s);
    // Relies on GetSqs and GetGqs above having brought the calculation up to date, since this
    // count is read without prepare.
    const int n = ORV_PRO_GetnTqe(m_handle, 0);
    for (int e = 0; e < n; ++e) {
        ORVdefTqe t{};
        ORV_PRO_GetResultTqe(m_handle, 0, e, &t);
        AddPlateRadii(element, t.r0, t.r1, t.r2, t.r3);
    }
}
