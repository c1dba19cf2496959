/*
 * Serves steel section data from a standard, a user and added databases, grouped into series with
 * one series per database folder. EnsureLoaded opens the databases through g_ProfileDBCache and
 * lists their profiles by name only; a profile's outline and section values are filled by GetData
 * when first asked for, from the value cache document or else from the ORV library. Lookups go by
 * series and profile index, which hold until the lists are cleared or a database is removed.
 * EnsureLoaded compares the user file's digest on each call once loaded and rebuilds the lists
 * after a change.
 */
#include "materials/CStdProfile.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <stdexcept>

#include "geometry/Angles.h"
#include "materials/CProfileDBCache.h"
#include "system/CRegistry.h"
#include "system/Folders.h"
#include "winsys/paths.h"

CStdProfile g_StdProfile;

namespace {

std::string trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const std::size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

bool equalNoCase(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

// A folder and a file name joined in the folder's own spelling: a folder
// written with backslashes (a Windows path from the registry) keeps them.
std::string joinLike(const std::string& folder, const std::string& name) {
    if (folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos)
        return folder.empty() || folder.back() == '\\' ? folder + name : folder + "\\" + name;
    return win::JoinPath(folder, name);
}

// The search starts again at the front after each erase, so a match formed by the joined remains
// goes too. The searched text must not be empty: it would be found at 0 without end.
std::string removeAll(std::string text, const std::string& what) {
    for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
    return text;
}

// The bytes are zeroed first, so that the later memcmp compares defined values even if the library
// writes nothing.
void fileDigest(const std::string& path, unsigned char digest[16]) {
    std::memset(digest, 0, 16);
    QVDOM_GetFingerPrintOfFile(win::ToNativePath(path), digest);
}

std::string filePathOf(int db) {
    char buf[260] = {};
    if (ORV_DB_GetFilePath(db, buf, sizeof buf) != 0) return {};
    return buf;
}

}  // namespace

std::string GetUserProfileFolder() {
    CRegistry reg;
    std::string value;
    if (reg.Connect(HKEY_CURRENT_USER) && reg.Open("software\\QVI\\Brenmolt", KEY_ALL_ACCESS))
        reg.GetStringValue("userProfil", value);
    std::string folder = value.empty() ? GetProgramRootFolder() : value;
    folder = removeAll(folder, "\\userProfil.yxw");
    return removeAll(folder, "/userProfil.yxw");
}

CStdProfile::CProfileData::CProfileData(std::string name, std::string folder, int database)
    : m_name(trim(name)), m_folder(trim(folder)), m_database(database) {}

// The caller owns the returned library object and must pass it to ORV_PRO_Delete. On -1 there is
// nothing to delete, as a failed load frees its object here.
int CStdProfile::CProfileData::loadObject() const {
    const int obj = ORV_PRO_Create();
    if (obj < 0) return -1;
    if (ORV_DB_GetProject(m_database, memberPath().c_str(), obj) == -1) {
        ORV_PRO_Delete(obj);
        return -1;
    }
    ORV_PRO_Calculate(obj);
    return obj;
}

// Fills the profile from the document kept beside the database; false sends GetData to the library
// instead. m_gqs and m_sqs must be allocated before the call, since the binary data is copied
// straight into them.
bool CStdProfile::CProfileData::ReadFromValueCache(SValueCache* cache) {
    StartupLog().AppendLine("CStdProfile():1042");
    if (!cache) return false;
    if (!cache->document) {
        const std::string dbPath = filePathOf(m_database);
        if (dbPath.size() < 4) return false;
        // The last three characters are replaced, so "C:\db\profil.yxw" leads to
        // "C:\db\profil.v2.yxb". The size test above keeps the subtraction from going below zero.
        cache->path = dbPath.substr(0, dbPath.size() - 3) + "v2.yxb";
        cache->database = m_database;
    }
    // Folder levels are run together because the document has one flat level of folder elements:
    // "\A\B" is looked up as "AB".
    const std::string folderName = QVDOM_MakeValidElementName(removeAll(m_folder, "\\"));
    std::string profileName = removeAll(m_name, "/");
    const std::size_t cut = profileName.rfind('\\');
    if (cut != std::string::npos) profileName = profileName.substr(cut + 1);
    if (profileName.empty()) return false;
    profileName = QVDOM_MakeValidElementName(profileName);
    // The document stays open in the shared cache entry, so further profiles of the same database
    // skip this step. After a failed open it is still 0, and the next profile tries again.
    if (!cache->document) {
        cache->document = QVDOM_OpenDoc(cache->path);
        if (!cache->document) return false;
        cache->root = QVDOM_GetRootElement(cache->document);
        if (!cache->info) {
            cache->info = QVDOM_FindFirstChild(cache->root, "info");
            // Read for the record; nothing depends on them.
            (void)QVDOM_GetDouble(cache->info, "dblversion");
            (void)QVDOM_GetString(cache->info, "modulename");
        }
    }
    const QVDOMHANDLE folder = QVDOM_FindFirstChild(cache->root, folderName);
    if (!folder) return false;
    // The element name is only a converted form of the profile name and may not be unique. The
    // stored "profName", compared without regard to case, decides which element belongs to this
    // profile.
    auto find = [&](const std::string& element) -> QVDOMHANDLE {
        for (QVDOMHANDLE c = QVDOM_FindFirstChild(folder, element); c; c = QVDOM_FindNextChild(c, element))
            if (equalNoCase(QVDOM_GetString(c, "profName"), m_name)) return c;
        return 0;
    };
    QVDOMHANDLE entry = find(profileName);
    if (!entry) entry = find(removeAll(profileName, "_"));
    if (!entry) return false;

    const std::vector<unsigned char> pts = QVDOM_GetBinDataVector(entry, "drawingPoints");
    // The blob is an array of raw structs, so ORVdefDrawPt must keep the layout it was written
    // with. The integer division drops an incomplete record at the end.
    const std::size_t n = pts.size() / sizeof(ORVdefDrawPt);
    std::vector<ORVdefDrawPt> points(n);
    if (n) std::memcpy(points.data(), pts.data(), n * sizeof(ORVdefDrawPt));
    const std::vector<unsigned char> gqs = QVDOM_GetBinDataVector(entry, "Gqs");
    // At most the size of the struct is copied. A shorter blob leaves the remaining fields at the
    // zeros that make_unique gave them.
    std::memcpy(m_gqs.get(), gqs.data(), std::min(gqs.size(), sizeof(ORVdefGqs)));
    const std::vector<unsigned char> sqs = QVDOM_GetBinDataVector(entry, "Sqs");
    std::memcpy(m_sqs.get(), sqs.data(), std::min(sqs.size(), sizeof(ORVdefSqs)));
    const std::vector<unsigned char> radii = QVDOM_GetBinDataVector(entry, "blechradien");
    if (radii.size() >= sizeof(SBlechRadien)) {
        const std::size_t k = radii.size() / sizeof(SBlechRadien);
        // The radii are appended behind those already held; GetData empties the list beforehand,
        // so that a fill does not double them.
        const std::size_t at = m_plateRadii.size();
        m_plateRadii.resize(at + k);
        std::memcpy(m_plateRadii.data() + at, radii.data(), k * sizeof(SBlechRadien));
    }
    m_profileType = m_sqs->Ptyp;
    m_outlineY.clear();
    m_outlineZ.clear();
    m_pointTypes.clear();
    for (const ORVdefDrawPt& p : points) {
        m_outlineY.push_back(p.y);
        m_outlineZ.push_back(p.z);
        m_pointTypes.push_back(p.type);
    }
    StartupLog().AppendLine("CStdProfile():1238");
    return true;
}

// Fills the profile on first use and then copies the held members out, so the library and the
// cache document are needed only once per filled profile. The three lists of the caller are
// replaced; gqs and sqs may be null and are then skipped.
void CStdProfile::CProfileData::GetData(SValueCache* cache, std::vector<double>& y, std::vector<double>& z,
                                        std::vector<int>& types, int& profileType, ORVdefGqs* gqs, ORVdefSqs* sqs,
                                        int) {
    if (!IsFilled()) {
        const int obj = ORV_PRO_Create();
        ORV_DB_GetProject(m_database, memberPath().c_str(), obj);
        // Fresh structs start at zero, which matters because both sources may fill them only in
        // part.
        m_gqs = std::make_unique<ORVdefGqs>();
        m_sqs = std::make_unique<ORVdefSqs>();
        m_plateRadii.clear();
        bool filled = ReadFromValueCache(cache);
        if (!filled) {
            m_outlineY.clear();
            m_outlineZ.clear();
            m_pointTypes.clear();
            int count = 0;
            // The first call, with a null buffer, only asks for the number of points; the second
            // fetches them and may correct the count, to which the list is then cut.
            if (ORV_PRO_GetDrawingPoints(obj, nullptr, &count) >= 1 && count >= 1) {
                std::vector<ORVdefDrawPt> pts(static_cast<std::size_t>(count));
                ORV_PRO_GetDrawingPoints(obj, pts.data(), &count);
                pts.resize(static_cast<std::size_t>(std::max(0, count)));
                ORV_PRO_Calculate(obj);
                // Type -1 marks a section without a usable result, the same value that
                // GetProfileType returns for an unknown profile.
                if (ORV_PRO_GetResultSqs(obj, m_sqs.get()) == -1) m_sqs->Ptyp = -1;
                m_profileType = m_sqs->Ptyp;
                ORV_PRO_GetResultGqs(obj, m_gqs.get());
                // Only a section made of a single part gets its plate radii collected and its
                // torsion constant replaced.
                if (ORV_PRO_GetnTqs(obj) == 1) {
                    double largest = 0.0;
                    for (int e = 0; e < ORV_PRO_GetnTqe(obj, 0); ++e) {
                        ORVdefTqe tqe{};
                        ORV_PRO_GetResultTqe(obj, 0, e, &tqe);
                        m_plateRadii.push_back({tqe.r0, tqe.r1, tqe.r2, tqe.r3});
                        largest = std::max({largest, tqe.r0, tqe.r1, tqe.r2, tqe.r3});
                    }
                    ORVdefTqs tqs{};
                    ORV_PRO_GetResultTqs(obj, 0, &tqs);
                    // For a section that is not a symmetric rolled shape the call leaves tqs.It
                    // alone, so the library's own value is what reaches Ito below.
                    ComputeRolledTorsionConstant(*m_sqs, tqs, largest);
                    m_gqs->Ito = tqs.It;
                }
                for (const ORVdefDrawPt& p : pts) {
                    m_outlineY.push_back(p.y);
                    m_outlineZ.push_back(p.z);
                    m_pointTypes.push_back(p.type);
                }
                // Without a single outline point the profile does not count as filled, and the
                // shift to the centroid is left out.
                filled = !m_outlineY.empty();
            }
        }
        if (filled) {
            // Everything in the centroid system.
            const double y0 = m_gqs->y0, z0 = m_gqs->z0;
            // The centroid was copied to y0 and z0 beforehand, because the shifts below still need
            // it. With y0 = 5 and ym = 7, ym becomes 2 and the stored centroid 0. This must run
            // once per fill, as a second shift would have nothing left to subtract.
            m_gqs->y0 = 0.0;
            m_gqs->z0 = 0.0;
            m_gqs->ym -= y0;
            m_gqs->zm -= z0;
            // Each of these members is a pair of coordinates, y first and z second.
            for (double* p : {m_sqs->pTop, m_sqs->pBottom, m_sqs->pWebStart, m_sqs->pWebEnd, m_sqs->pShear}) {
                p[0] -= y0;
                p[1] -= z0;
            }
            for (double& v : m_outlineY) v -= y0;
            for (double& v : m_outlineZ) v -= z0;
        }
        ORV_PRO_Delete(obj);
    }
    y = m_outlineY;
    z = m_outlineZ;
    types = m_pointTypes;
    profileType = m_profileType;
    if (gqs && m_gqs) *gqs = *m_gqs;
    // The count is fixed at 152 bytes and does not follow sizeof: a field placed beyond them in
    // ORVdefSqs would not reach the caller.
    if (sqs && m_sqs) std::memcpy(sqs, m_sqs.get(), 152);
}

// Must be called before a walk with GetNextSegment, which reads the held outline and does not fill
// it itself.
void CStdProfile::CProfileData::ResetIterator() {
    if (!IsFilled()) {
        std::vector<double> y, z;
        std::vector<int> t;
        int type = 0;
        GetData(m_valueCache, y, z, t, type);
    }
    m_segmentIndex = 0;
}

// Returns 1 for a line from point 1 to point 2, 2 for an arc with its centre in point 1 and its
// ends in points 2 and 3, and 0 when the walk is over. The last point reached is carried in
// m_lastY and m_lastZ between calls, since an outline record holds only where a segment ends.
int CStdProfile::CProfileData::GetNextSegment(double& y1, double& z1, double& y2, double& z2, double& y3, double& z3) {
    const int n = static_cast<int>(std::min({m_outlineY.size(), m_outlineZ.size(), m_pointTypes.size()}));
    while (m_segmentIndex < n) {
        const std::size_t i = static_cast<std::size_t>(m_segmentIndex);
        const int type = m_pointTypes[i];
        // Type 0 starts a contour: it moves the current point and yields no segment, so the loop
        // goes on to the next record.
        if (type == 0) {
            m_lastY = m_outlineY[i];
            m_lastZ = m_outlineZ[i];
            ++m_segmentIndex;
            continue;
        }
        if (type == 1) {
            y1 = m_lastY;
            z1 = m_lastZ;
            y2 = m_lastY = m_outlineY[i];
            z2 = m_lastZ = m_outlineZ[i];
            ++m_segmentIndex;
            return 1;
        }
        if ((type == 2 || type == -2) && m_segmentIndex + 1 < n) {
            y1 = m_outlineY[i];
            z1 = m_outlineZ[i];
            const double ny = m_outlineY[i + 1], nz = m_outlineZ[i + 1];
            // The ends are handed out so that the arc runs from point 2 to point 3 with growing
            // angle. Type -2 runs the other way along the outline, hence its ends are swapped.
            if (type == 2) {
                y2 = m_lastY;
                z2 = m_lastZ;
                y3 = ny;
                z3 = nz;
            } else {
                y2 = ny;
                z2 = nz;
                y3 = m_lastY;
                z3 = m_lastZ;
            }
            // The walk goes on from the arc's end whichever way the ends were handed out. Both the
            // centre and the end record are used up, so the index moves by two.
            m_lastY = ny;
            m_lastZ = nz;
            m_segmentIndex += 2;
            return 2;
        }
        // A record that forms no segment ends the walk. The index stays where it is, so further
        // calls return 0 as well until ResetIterator.
        return 0;
    }
    return 0;
}

// With a null list only the number of elements is returned. For a section that does not consist of
// exactly one part the result is 0 and the list is left as it was.
int CStdProfile::CProfileData::GetPlateElements(std::vector<ORVdefTqe>* elements) const {
    const int obj = loadObject();
    if (obj < 0) return 0;
    int n = 0;
    if (ORV_PRO_GetnTqs(obj) == 1) {
        n = ORV_PRO_GetnTqe(obj, 0);
        if (elements) {
            elements->assign(static_cast<std::size_t>(std::max(0, n)), ORVdefTqe{});
            for (int e = 0; e < n; ++e) ORV_PRO_GetResultTqe(obj, 0, e, &(*elements)[static_cast<std::size_t>(e)]);
        }
    }
    ORV_PRO_Delete(obj);
    return n;
}

// Returns the number of parts but hands out the values of the first only; with a result of 0 or
// less tqs is not written.
int CStdProfile::CProfileData::GetPartValues(ORVdefTqs& tqs) const {
    const int obj = loadObject();
    if (obj < 0) return 0;
    const int n = ORV_PRO_GetnTqs(obj);
    if (n >= 1) ORV_PRO_GetResultTqs(obj, 0, &tqs);
    ORV_PRO_Delete(obj);
    return n;
}

// Copies through a temporary library object, so source and target database need not be open
// together beforehand. The target is opened directly, outside the shared cache, and is saved
// before it is closed. A failure is not reported to the caller.
void CStdProfile::CProfileData::CopyTo(const std::string& targetPath, const std::string& targetFolder,
                                       BOOL create) const {
    const int obj = ORV_PRO_Create();
    if (ORV_DB_GetProject(m_database, memberPath().c_str(), obj) == -1) {
        ORV_PRO_Delete(obj);
        return;
    }
    const int db = ORV_DB_Open(targetPath.c_str(), create ? 3 : 2);
    if (db >= 0) {
        ORV_DB_AddProject(db, (targetFolder + "\\" + m_name).c_str(), obj);
        ORV_DB_Save(db, targetPath.c_str());
        ORV_DB_Close(db);
    }
    ORV_PRO_Delete(obj);
}

CStdProfile::CStdProfile() {
    // The document library serves the value caches up to this object's
    // destruction: make sure its tables are built before this object is.
    (void)QVDOM_OpenDocumentCount();
    StartupLog().AppendLine("CStdProfile():34");
    m_standardPath = win::JoinPath(GetProgramRootFolder(), "profil.yxw");
    m_userPath = joinLike(GetUserProfileFolder(), "userProfil.yxw");
    StartupLog().AppendLine("CStdProfile():41");
}

// The profiles go first because they hold pointers into the value caches; after that the documents
// can be closed.
CStdProfile::~CStdProfile() {
    if (m_loaded) Clear();
    CloseValueCache();
}

// A changed user file clears the whole state, so profile pointers and indices obtained before this
// call may no longer be valid after it.
void CStdProfile::EnsureLoaded() {
    if (m_loaded) {
        if (IsUserFileChanged()) {
            Clear();
            ReadDatabases(TRUE);
        }
    } else {
        // AddDatabase may have read databases before this point without setting m_loaded. The read
        // flags in ReadDatabases keep their series from being listed twice.
        ReadDatabases(TRUE);
    }
    m_loaded = 1;
}

BOOL CStdProfile::IsUserFileChanged() {
    unsigned char digest[16];
    fileDigest(m_userPath, digest);
    return std::memcmp(digest, m_userDigest, 16) != 0 ? TRUE : FALSE;
}

// Opens first and reads second, and may be called repeatedly: a database without a handle is tried
// again, one already read is skipped. A file that cannot be opened leaves a line in the startup
// log and the others are still read.
void CStdProfile::ReadDatabases(BOOL includeRoot) {
    auto acquire = [&](const std::string& path) {
        const int h = g_ProfileDBCache.Acquire(path, 0);
        if (h < 0) StartupLog().AppendLine(("CStdProfile(): no profiles from " + orv::LastError()).c_str());
        return h;
    };
    StartupLog().AppendLine("CStdProfile():132 start reading profil.yxw");
    if (m_standardHandle < 0) m_standardHandle = acquire(m_standardPath);
    StartupLog().AppendLine("CStdProfile():134 start reading userProfil.yxw");
    // The digest is taken before the file is first opened. A write that falls between the two
    // steps then shows as a difference at the next comparison and causes a new read.
    fileDigest(m_userPath, m_userDigest);
    if (m_userHandle < 0) m_userHandle = acquire(m_userPath);
    StartupLog().AppendLine("CStdProfile():136 finish reading yxw");
    StartupLog().AppendLine("CStdProfile():144");
    for (SExtraDatabase& d : m_addedDatabases)
        if (d.handle < 0) d.handle = acquire(d.path);
    StartupLog().AppendLine("CStdProfile():150");
    // Each database is read once while it stays open, so that adding a
    // database never reads the others a second time.
    if (!m_standardRead && m_standardHandle >= 0) {
        // The third argument tags the series with their origin: 0 for the standard database, 1 for
        // the user database and the entry's own id for an added one. dropSeriesOf relies on this
        // tag.
        readDatabase(m_standardHandle, m_standardPath, 0, includeRoot);
        m_standardRead = true;
    }
    if (!m_userRead && m_userHandle >= 0) {
        readDatabase(m_userHandle, m_userPath, 1, includeRoot);
        m_userRead = true;
    }
    for (SExtraDatabase& d : m_addedDatabases)
        if (!d.read && d.handle >= 0) {
            readDatabase(d.handle, d.path, d.id, includeRoot);
            d.read = true;
        }
    StartupLog().AppendLine("CStdProfile():215");
}

// Walks the folder tree level by level with a queue instead of recursion. The root is "", its
// folders are "\A" and theirs "\A\B"; each folder that holds profiles becomes one series. Members
// of the root count only with includeRoot.
void CStdProfile::readDatabase(int handle, const std::string& path, int source, BOOL includeRoot) {
    std::deque<std::string> queue{""};
    char name[36];
    while (!queue.empty()) {
        const std::string folder = queue.front();
        std::vector<std::string> members;
        // The result -1 ends the listing, 0 means a profile and any other value a subfolder, which
        // is queued. The listing of a folder is finished before its subfolders are opened.
        for (int r = ORV_DB_GetFirstFolderMember(handle, folder.c_str(), name); r != -1;
             r = ORV_DB_GetNextFolderMember(handle, name)) {
            name[35] = '\0';
            if (r != 0)
                queue.push_back(folder + "\\" + name);
            else if (!folder.empty() || includeRoot)
                members.push_back(name);
        }
        if (!members.empty()) {
            std::vector<std::unique_ptr<CProfileData>> series;
            for (const std::string& m : members) {
                series.push_back(std::make_unique<CProfileData>(m, folder, handle));
                series.back()->m_valueCache = valueCacheOf(handle);
            }
            // m_series, m_seriesNames and m_seriesSource are parallel lists: one index must mean
            // the same series in all three, so they grow and shrink together.
            m_series.push_back(std::move(series));
            std::string seriesName;
            if (!folder.empty()) {
                // Only the leading backslash is dropped, so a nested folder "\A\B" gives the
                // series name "A\B".
                seriesName = folder.substr(1);
            } else if (path.empty()) {
                seriesName = "root";
            } else {
                // Profiles lying directly in the root have no folder name, so the database path
                // without its ending serves as series name: "C:\db\profil.yxw" gives
                // "C:\db\profil".
                seriesName = path;
                if (seriesName.size() >= 4 && equalNoCase(seriesName.substr(seriesName.size() - 4), ".yxw"))
                    seriesName.resize(seriesName.size() - 4);
            }
            m_seriesNames.push_back(seriesName);
            m_seriesSource.push_back(source);
        }
        queue.pop_front();
    }
}

// Destroys the profiles before giving back the handles they use. The added databases are forgotten
// as well, while the value cache documents stay open until CloseValueCache.
void CStdProfile::Clear() {
    m_series.clear();
    m_seriesNames.clear();
    m_seriesSource.clear();
    // At unload the cache may have gone first; it has closed every database then.
    if (CProfileDBCache::IsAlive()) {
        if (m_standardHandle >= 0) g_ProfileDBCache.Release(m_standardHandle);
        if (m_userHandle >= 0) g_ProfileDBCache.Release(m_userHandle);
        for (const SExtraDatabase& d : m_addedDatabases)
            if (d.handle >= 0) g_ProfileDBCache.Release(d.handle);
    }
    m_standardHandle = -1;
    m_userHandle = -1;
    // The read flags must fall together with the handles: with a flag still set, ReadDatabases
    // would open the file again but list none of its series.
    m_standardRead = m_userRead = false;
    m_addedDatabases.clear();
    m_loaded = 0;
}

// Creates an empty entry on first use; ReadFromValueCache opens its document later. Profiles keep
// this pointer, so the container must not move its entries when it grows.
SValueCache* CStdProfile::valueCacheOf(int database) { return &m_valueCaches[database]; }

void CStdProfile::GetSeriesNames(std::vector<std::string>& names) {
    EnsureLoaded();
    names = m_seriesNames;
}

// Compares the exact spelling, unlike FindProfile, which ignores case.
int CStdProfile::GetSeriesIndex(const std::string& series) {
    EnsureLoaded();
    for (std::size_t i = 0; i < m_seriesNames.size(); ++i)
        if (m_seriesNames[i] == series) return static_cast<int>(i);
    return -1;
}

// Only the first series of the given name is searched, in the order the databases were read. If
// the profile is missing, seriesIndex still holds the series found, which GetProfileNamesOfSeries
// makes use of. Among profiles of equal name the last one counts, as the loop runs to the end.
void CStdProfile::FindProfile(const std::string& series, const std::string& profile, int& seriesIndex,
                              int& profileIndex) {
    EnsureLoaded();
    seriesIndex = profileIndex = -1;
    for (std::size_t i = 0; i < m_seriesNames.size(); ++i)
        if (equalNoCase(m_seriesNames[i], series)) {
            seriesIndex = static_cast<int>(i);
            break;
        }
    if (seriesIndex < 0) return;
    const auto& list = m_series[static_cast<std::size_t>(seriesIndex)];
    for (std::size_t k = 0; k < list.size(); ++k)
        if (equalNoCase(list[k]->m_name, profile)) profileIndex = static_cast<int>(k);
}

BOOL CStdProfile::ProfileExists(const std::string& series, const std::string& profile) {
    int s = -1, p = -1;
    FindProfile(series, profile, s, p);
    return s >= 0 && p >= 0 ? TRUE : FALSE;
}

// Does not load anything itself: callers run EnsureLoaded first. The series keeps ownership of the
// profile, and the pointer ends with it.
CStdProfile::CProfileData* CStdProfile::GetProfile(int series, int profile) {
    if (series < 0 || series >= static_cast<int>(m_series.size())) return nullptr;
    auto& list = m_series[static_cast<std::size_t>(series)];
    if (profile < 0 || profile >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(profile)].get();
}

// An invalid series index leaves the caller's list untouched rather than empty. The type -1 stands
// for no filter and avoids filling any profile.
void CStdProfile::GetProfileNames(int series, std::vector<std::string>& names, int profileType) {
    EnsureLoaded();
    if (series < 0 || series >= static_cast<int>(m_series.size())) return;
    names.clear();
    const auto& list = m_series[static_cast<std::size_t>(series)];
    if (profileType == -1) {
        for (const auto& p : list) names.push_back(p->m_name);
        return;
    }
    // Profiles of the standard database are filtered by the type of their series' first profile.
    int type = list.empty() ? -1 : GetProfileType(series, 0);
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (list[k]->m_database != m_standardHandle) type = GetProfileType(series, static_cast<int>(k));
        if (type == profileType) names.push_back(list[k]->m_name);
    }
}

void CStdProfile::GetProfileNamesOfSeries(const std::string& series, std::vector<std::string>& names, int profileType) {
    int s = -1, p = -1;
    FindProfile(series, "", s, p);
    GetProfileNames(s, names, profileType);
}

int CStdProfile::GetProfileCount(int series) {
    EnsureLoaded();
    if (series < 0 || series >= static_cast<int>(m_series.size())) return 0;
    return static_cast<int>(m_series[static_cast<std::size_t>(series)].size());
}

// A negative index throws, whereas one beyond the end gives empty texts.
void CStdProfile::GetNames(int series, int profile, std::string& seriesName, std::string& profileName) {
    EnsureLoaded();
    seriesName.clear();
    profileName.clear();
    if (series < 0 || profile < 0) throw std::out_of_range("CStdProfile::GetNames: negative index");
    if (series < static_cast<int>(m_seriesNames.size())) {
        seriesName = m_seriesNames[static_cast<std::size_t>(series)];
        const auto& list = m_series[static_cast<std::size_t>(series)];
        if (profile < static_cast<int>(list.size())) profileName = list[static_cast<std::size_t>(profile)]->m_name;
    }
}

// Databases other than the standard one may mix types within a series. With types 0 and 3 in a
// series and 0 asked for, it qualifies if any is TRUE, since one match is enough, and fails if any
// is FALSE, since all must match.
void CStdProfile::GetSeriesNamesOfType(std::vector<std::string>& names, int profileType, BOOL any) {
    EnsureLoaded();
    names.clear();
    for (std::size_t s = 0; s < m_series.size(); ++s) {
        const auto& list = m_series[s];
        if (list.empty()) continue;
        bool qualifies;
        if (list[0]->m_database == m_standardHandle) {
            qualifies = GetProfileType(static_cast<int>(s), 0) == profileType;
        } else {
            // The start value is the neutral one for the combination below: false for "or", true
            // for "and".
            qualifies = !any;
            for (std::size_t k = 0; k < list.size(); ++k) {
                const bool match = GetProfileType(static_cast<int>(s), static_cast<int>(k)) == profileType;
                qualifies = any ? (qualifies || match) : (qualifies && match);
            }
        }
        if (qualifies) names.push_back(m_seriesNames[s]);
    }
}

int CStdProfile::LoadAndReturnTwo(int, int, int, int) {
    EnsureLoaded();
    return 2;
}

int CStdProfile::AddDatabase(const std::string& path, BOOL includeRoot) {
    // The value -2 means "not in the list", because -1 is already the handle of a listed database
    // that could not be opened. Adding a listed path again returns its handle and reads nothing.
    int found = -2;
    for (const SExtraDatabase& d : m_addedDatabases)
        if (equalNoCase(d.path, path)) found = d.handle;
    if (found != -2) return found;
    m_addedDatabases.push_back(SExtraDatabase{-1, path, m_nextAddedId++, false});
    ReadDatabases(includeRoot);
    return m_addedDatabases.back().handle;
}

void CStdProfile::dropSeriesOf(int source) {
    // Runs from the back, so that an erase shifts only entries already checked: after erasing
    // index 4 the former 5 moves to 4, and the loop goes on with 3.
    for (std::size_t i = m_series.size(); i-- > 0;)
        if (m_seriesSource[i] == source) {
            m_series.erase(m_series.begin() + static_cast<long>(i));
            m_seriesNames.erase(m_seriesNames.begin() + static_cast<long>(i));
            m_seriesSource.erase(m_seriesSource.begin() + static_cast<long>(i));
        }
}

// Only added databases can be removed here. A handle of the standard or user database matches no
// entry, so nothing is released and the result is still 1.
int CStdProfile::RemoveDatabase(int handle) {
    if (handle < 0) return -1;
    for (std::size_t i = 0; i < m_addedDatabases.size(); ++i) {
        if (m_addedDatabases[i].handle != handle) continue;
        // Its profiles go with it, and only the handle it holds is released.
        dropSeriesOf(m_addedDatabases[i].id);
        g_ProfileDBCache.Release(handle);
        m_addedDatabases.erase(m_addedDatabases.begin() + static_cast<long>(i));
        break;
    }
    return 1;
}

int CStdProfile::RemoveDatabaseByPath(const std::string& path) {
    for (const SExtraDatabase& d : m_addedDatabases)
        if (d.path == path) {
            if (d.handle >= 0) return RemoveDatabase(d.handle);
            // Never opened: nothing to release, no series to drop.
            m_addedDatabases.erase(m_addedDatabases.begin() + (&d - m_addedDatabases.data()));
            // The loop must end here, since the erase has invalidated both the reference d and the
            // loop's iterators.
            break;
        }
    return 1;
}

void ComputeRolledTorsionConstant(const ORVdefSqs& S, ORVdefTqs& T, double r) {
    // Applies only to kind 0 and type 0 with equal flanges at top and bottom; for other sections
    // T.It keeps the value it came with.
    if (S.kind != 0 || S.Ptyp != 0 || std::fabs(S.bo - S.bu) >= 1e-5 || std::fabs(S.to - S.tu) >= 1e-5) return;
    const double t = S.to, b = S.bo, s = S.ts, h = S.hs;
    // These three values appear as divisors below, so each must be positive.
    if (t <= 0 || b <= 0 || (2 * r + t) <= 0) return;
    // Flanges, web between the flanges, and the two root-fillet junctions.
    const double alpha = (0.145 + 0.1 * r / t) * s / t;
    const double D = ((t + r) * (t + r) + s * (r + s / 4.0)) / (2.0 * r + t);
    // With b = 100, t = 10, s = 6, h = 80 and r = 12, alpha is 0.159 and D about 16.62. The
    // flanges give 62467, the web 5760 and the junctions about 24250, together about 92476.
    T.It = 2.0 * (b * t * t * t / 3.0) * (1.0 - 0.63 * t / b) + h * s * s * s / 3.0 + 2.0 * alpha * D * D * D * D;
}

// Appends to the output lists without emptying them. Ordinary points are copied; an arc's centre
// is replaced by n points on the arc, while its start and end come from the records before and
// after it. With n of 0 or less the arc becomes a straight chord.
void ExpandOutline(const std::vector<double>& y, const std::vector<double>& z, const std::vector<int>& types,
                   std::size_t count, int n, std::vector<double>& outY, std::vector<double>& outZ) {
    for (std::size_t i = 0; i < count; ++i) {
        const int type = types[i];
        if (type == -1 || type == 0 || type == 1) {
            outY.push_back(y[i]);
            outZ.push_back(z[i]);
        } else if (type == 2 || type == -2) {
            if (i == 0 || i + 1 >= count) throw std::out_of_range("arc centre without start or end point");
            const double cy = y[i], cz = z[i];
            // The radius comes from the start point alone; the end point only sets the angle at
            // which the arc stops.
            const double r = std::hypot(y[i - 1] - cy, z[i - 1] - cz);
            const double a1 = std::atan2(z[i - 1] - cz, y[i - 1] - cy);
            const double a2 = std::atan2(z[i + 1] - cz, y[i + 1] - cy);
            // The signed sweep from start to end in the arc's own direction.
            double sweep = a2 - a1;
            // atan2 jumps at 180 degrees, so the plain difference may have the wrong sign. From
            // 170 to -170 degrees it is -340: type 2 turns it into +20, type -2 keeps -340. Equal
            // start and end angles give a full circle.
            if (type == 2)
                while (sweep <= 0) sweep += 2 * kPi;
            else
                while (sweep >= 0) sweep -= 2 * kPi;
            if (n <= 0) continue;
            // The n points divide the sweep into n + 1 equal parts: 90 degrees with n = 2 gives
            // points at 30 and 60 degrees from the start.
            const double step = sweep / (n + 1);
            for (int k = 1; k <= n; ++k) {
                outY.push_back(cy + r * std::cos(a1 + k * step));
                outZ.push_back(cz + r * std::sin(a1 + k * step));
            }
        }
    }
}

// An invalid series index throws, but an invalid profile index gives -1. Asking for the type fills
// the whole profile if that has not happened yet.
int CStdProfile::GetProfileType(int series, int profile, std::string* databasePath) {
    EnsureLoaded();
    if (series < 0 || series >= static_cast<int>(m_series.size()))
        throw std::out_of_range("CStdProfile::GetProfileType: invalid series index");
    CProfileData* p = GetProfile(series, profile);
    if (!p) return -1;
    std::vector<double> y, z;
    std::vector<int> t;
    int type = -1;
    p->GetData(p->m_valueCache, y, z, t, type);
    if (databasePath) *databasePath = filePathOf(p->m_database);
    return type;
}

void CStdProfile::GetSectionValues(int series, int profile, ORVdefGqs* gqs, ORVdefSqs* sqs,
                                   std::vector<CProfileData::SBlechRadien>* radii) {
    EnsureLoaded();
    CProfileData* p = GetProfile(series, profile);
    if (!p) return;
    std::vector<double> y, z;
    std::vector<int> t;
    int type = -1;
    p->GetData(p->m_valueCache, y, z, t, type, gqs, sqs);
    // The radii are added behind what the caller's list already holds. They are read after
    // GetData, which is what fills them.
    if (radii) radii->insert(radii->end(), p->m_plateRadii.begin(), p->m_plateRadii.end());
}

void CStdProfile::GetProfileData(int series, int profile, std::vector<double>& y, std::vector<double>& z,
                                 std::vector<int>& types) {
    EnsureLoaded();
    CProfileData* p = GetProfile(series, profile);
    if (!p) return;
    int type = -1;
    p->GetData(p->m_valueCache, y, z, types, type);
}

void CStdProfile::GetOutline(int series, int profile, std::vector<double>& outY, std::vector<double>& outZ, int n) {
    EnsureLoaded();
    CProfileData* p = GetProfile(series, profile);
    if (!p) return;
    outY.clear();
    outZ.clear();
    std::vector<double> y, z;
    std::vector<int> t;
    int type = -1;
    p->GetData(p->m_valueCache, y, z, t, type);
    // The shortest list sets the count, so that no index runs past the end of another.
    ExpandOutline(y, z, t, std::min({y.size(), z.size(), t.size()}), n, outY, outZ);
}

// Gives the outline with straight edges only, each arc replaced by the chord to its end. The
// output lists are emptied only once the profile is found, so an invalid index leaves them as they
// were.
void CStdProfile::GetOutlinePolygon(int series, int profile, std::vector<double>& outY, std::vector<double>& outZ,
                                    std::vector<int>& outTypes) {
    EnsureLoaded();
    CProfileData* p = GetProfile(series, profile);
    if (!p) return;
    outY.clear();
    outZ.clear();
    outTypes.clear();
    std::vector<double> y, z;
    std::vector<int> t;
    int type = -1;
    p->GetData(p->m_valueCache, y, z, t, type);
    const std::size_t n = std::min({y.size(), z.size(), t.size()});
    if (n < 2) return;
    for (std::size_t i = 0; i < n;) {
        if (t[i] == 0 || t[i] == 1 || t[i] == -1) {
            outY.push_back(y[i]);
            outZ.push_back(z[i]);
            // The flag 1 starts a contour and 2 continues it. Records of the types 0, 1, 2, 1 give
            // three points with the flags 1, 2, 2, as the arc's centre is left out and its end
            // record is taken along with it.
            outTypes.push_back(t[i] == 0 ? 1 : 2);
            ++i;
        } else if ((t[i] == 2 || t[i] == -2) && i + 1 < n) {
            outY.push_back(y[i + 1]);
            outZ.push_back(z[i + 1]);
            outTypes.push_back(2);
            i += 2;
        } else {
            ++i;
        }
    }
}

int CStdProfile::GetPlateElements(int series, int profile, std::vector<ORVdefTqe>* elements) {
    EnsureLoaded();
    CProfileData* p = GetProfile(series, profile);
    return p ? p->GetPlateElements(elements) : 0;
}

int CStdProfile::GetPartValues(int series, int profile, ORVdefTqs& tqs) {
    EnsureLoaded();
    CProfileData* p = GetProfile(series, profile);
    return p ? p->GetPartValues(tqs) : 0;
}

// The first database that holds the profile wins: the given one, or the standard one for a
// negative handle, then the user database, then the added ones in their order. The caller owns the
// result and frees it with DeleteProfileObject; -1 means not found.
int CStdProfile::CreateProfileObjectByName(const std::string& series, const std::string& profile, int database, int) {
    EnsureLoaded();
    const int obj = ORV_PRO_Create();
    if (obj < 0) return -1;
    std::vector<int> order{database > -1 ? database : m_standardHandle, m_userHandle};
    for (const SExtraDatabase& d : m_addedDatabases) order.push_back(d.handle);
    bool found = false;
    for (int db : order) {
        if (db < 0) continue;
        if (!series.empty()) {
            found = ORV_DB_GetProject(db, ("\\" + series + "\\" + profile).c_str(), obj) != -1;
        } else {
            char path[260] = {};
            // Without a series the profile is searched by name through the database. The order of
            // the two calls matters, because the search writes the path that the load reads.
            found = ORV_DB_FindFirstMember(db, profile.c_str(), path) != 0 && ORV_DB_GetProject(db, path, obj) != -1;
        }
        if (found) break;
    }
    if (!found) {
        ORV_PRO_Delete(obj);
        return -1;
    }
    ORV_PRO_Calculate(obj);
    return obj;
}

// The indices serve only to get the names. The object then comes from the first database in the
// search order that holds them, which need not be the one the indices point to.
int CStdProfile::CreateProfileObject(int series, int profile, int database, int unused) {
    std::string s, p;
    GetNames(series, profile, s, p);
    return CreateProfileObjectByName(s, p, database, unused);
}

BOOL CStdProfile::DeleteProfileObject(int object) { return ORV_PRO_Delete(object) == object ? TRUE : FALSE; }

void CStdProfile::CloseValueCache() {
    // The entries themselves stay in the container, so the pointers held by profiles remain
    // usable. With the document back at 0, the next ReadFromValueCache works out the path again
    // and reopens it.
    for (auto& [db, cache] : m_valueCaches) {
        if (cache.document) QVDOM_CloseDoc(cache.document);
        cache.document = cache.root = cache.info = 0;
        cache.path.clear();
    }
}
