#pragma once
// The steel profile library: series of profiles read from the standard, the
// user's and added cross-section databases, loaded on first use and again
// when the user database file changes; each profile's outline and section
// values, fetched once from the value cache beside its database or from
// OrvReg; profile data for documents and the profile-data exchange; copies of
// profiles into other databases and the cross-section editor.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "orv/orv.h"
#include "qvdom/qvdom.h"
#include "system/CLogFile.h"
#include "system/UserDialogue.h"
#include "winsys/windef.h"

// A value-cache document beside one database ("<database>.v2.yxb").
struct SValueCache {
    int database = 0;
    QVDOMHANDLE document = 0;
    QVDOMHANDLE root = 0;
    QVDOMHANDLE info = 0;
    std::string path;
};

// A database added at run time.
struct SExtraDatabase {
    int handle = -1;
    std::string path;
    int id = 0;         // names the series read from it
    bool read = false;  // its series are in the library
};

class CStdProfile {
public:
    class CProfileData {
    public:
        struct SBlechRadien {
            double r0 = 0, r1 = 0, r2 = 0, r3 = 0;
        };

        CProfileData(std::string name, std::string folder, int database);

        // Fills the profile on first use (value cache, else OrvReg) and copies
        // its drawing points, type and records (Gqs whole, the first 152
        // bytes of Sqs) into the outputs given.
        void GetData(SValueCache* cache, std::vector<double>& y, std::vector<double>& z, std::vector<int>& types,
                     int& profileType, ORVdefGqs* gqs = nullptr, ORVdefSqs* sqs = nullptr, int unused = 1);
        bool IsFilled() const { return !m_outlineY.empty(); }

        void ResetIterator();
        // 1 a line (first to second point), 2 an arc (centre first, then from
        // the second to the third point with growing angle), 0 at the end.
        int GetNextSegment(double& y1, double& z1, double& y2, double& z2, double& y3, double& z3);

        int GetPlateElements(std::vector<ORVdefTqe>* elements) const;
        int GetPartValues(ORVdefTqs& tqs) const;
        // Stores the profile as member folder + "\" + name of the target database.
        void CopyTo(const std::string& targetPath, const std::string& targetFolder, BOOL create) const;

        std::string m_name;
        std::string m_folder;
        int m_database = -1;
        std::vector<double> m_outlineY, m_outlineZ;
        std::vector<int> m_pointTypes;
        int m_segmentIndex = 0;
        double m_lastY = 0.0, m_lastZ = 0.0;
        int m_profileType = -1;
        std::unique_ptr<ORVdefGqs> m_gqs;
        std::unique_ptr<ORVdefSqs> m_sqs;
        std::vector<SBlechRadien> m_plateRadii;
        SValueCache* m_valueCache = nullptr;  // the cache beside the profile's database

    private:
        std::string memberPath() const { return m_folder + "\\" + m_name; }
        bool ReadFromValueCache(SValueCache* cache);
        int loadObject() const;  // a new calculated object of this profile, -1 when it cannot be had
    };

    CStdProfile();
    virtual ~CStdProfile();
    CStdProfile(const CStdProfile&) = delete;
    CStdProfile& operator=(const CStdProfile&) = delete;

    // Series and names.
    void EnsureLoaded();
    void ReadDatabases(BOOL includeRoot);
    void Clear();
    BOOL IsUserFileChanged();
    void GetSeriesNames(std::vector<std::string>& names);
    int GetSeriesIndex(const std::string& series);
    // Both -1 when not found; names compared without case, the last profile match wins.
    void FindProfile(const std::string& series, const std::string& profile, int& seriesIndex, int& profileIndex);
    BOOL ProfileExists(const std::string& series, const std::string& profile);
    void GetProfileNames(int series, std::vector<std::string>& names, int profileType = -1);
    void GetProfileNamesOfSeries(const std::string& series, std::vector<std::string>& names, int profileType = -1);
    int GetProfileCount(int series);
    // Throws std::out_of_range for a negative index.
    void GetNames(int series, int profile, std::string& seriesName, std::string& profileName);
    void GetSeriesNamesOfType(std::vector<std::string>& names, int profileType, BOOL any);
    int LoadAndReturnTwo(int, int, int, int);
    int AddDatabase(const std::string& path, BOOL includeRoot);
    // 1, or -1 for a negative handle; the database's series go with it.
    int RemoveDatabase(int handle);
    int RemoveDatabaseByPath(const std::string& path);

    // Section values and outlines.
    // Throws std::out_of_range for an invalid series index; -1 for an invalid profile.
    int GetProfileType(int series, int profile, std::string* databasePath = nullptr);
    void GetSectionValues(int series, int profile, ORVdefGqs* gqs, ORVdefSqs* sqs,
                          std::vector<CProfileData::SBlechRadien>* radii = nullptr);
    void GetProfileData(int series, int profile, std::vector<double>& y, std::vector<double>& z, std::vector<int>& types);
    void GetOutline(int series, int profile, std::vector<double>& y, std::vector<double>& z, int segmentsPerArc);
    void GetOutlinePolygon(int series, int profile, std::vector<double>& y, std::vector<double>& z,
                           std::vector<int>& types);
    int GetPlateElements(int series, int profile, std::vector<ORVdefTqe>* elements);
    int GetPartValues(int series, int profile, ORVdefTqs& tqs);
    int CreateProfileObject(int series, int profile, int database, int unused = 0);
    int CreateProfileObjectByName(const std::string& series, const std::string& profile, int database, int unused = 0);
    BOOL DeleteProfileObject(int object);
    void CloseValueCache();
    CProfileData* GetProfile(int series, int profile);  // null for invalid indices

    // Documents and the profile-data exchange.
    void WriteProfileToDom(int series, int profile, QVDOMHANDLE element);
    void WriteSeriesToDom(int series, QVDOMHANDLE parent, const std::string& childName);
    void GetProfileValueTable(int series, int profile, std::vector<std::string>& labels,
                              std::vector<std::string>& symbols, std::vector<double>& values,
                              std::vector<std::string>& units);

    // Copies and the cross-section editor.
    int CopyProfileToDatabase(const std::string& series, const std::string& profile, const std::string& targetDatabase,
                              int sourceDatabase, const std::string& targetPath);
    int CopyProfileToDatabaseRoot(const std::string& series, const std::string& profile,
                                  const std::string& targetDatabase);
    void CopyProfile(int series, int profile, const std::string& targetDatabase, const std::string& targetFolder,
                     BOOL create);
    // Runs the cross-section editor on the profile; the offer of a copy in the
    // user database is a question of the dialogue, as is saying that no
    // editor is set up.
    void EditProfile(int series, int profile, BOOL offerCopyStandard, BOOL offerCopyOther,
                     const std::string& databaseFile, UserDialogue& dialogue);

    const std::string& GetStandardPath() const { return m_standardPath; }
    const std::string& GetUserPath() const { return m_userPath; }
    int GetStandardHandle() const { return m_standardHandle; }
    int GetUserHandle() const { return m_userHandle; }

    // Registry key and value that name the cross-section editor's program.
    static constexpr const char* kEditorKey = "software\\QVI\\Brenmolt";
    static constexpr const char* kEditorValue = "profileEditor";

private:
    SValueCache* valueCacheOf(int database);
    void readDatabase(int handle, const std::string& path, int source, BOOL includeRoot);
    void dropSeriesOf(int source);

    int m_loaded = 0;
    std::vector<std::vector<std::unique_ptr<CProfileData>>> m_series;
    std::vector<std::string> m_seriesNames;
    std::vector<int> m_seriesSource;  // 0 standard, 1 user, else the id of the added database
    std::string m_standardPath;
    std::string m_userPath;
    int m_standardHandle = -1;
    int m_userHandle = -1;
    bool m_standardRead = false;
    bool m_userRead = false;
    unsigned char m_userDigest[16] = {};
    std::vector<SExtraDatabase> m_addedDatabases;
    int m_nextAddedId = 2;
    std::map<int, SValueCache> m_valueCaches;  // one per database
};

extern CStdProfile g_StdProfile;

// The user's profile folder: the registry value "userProfil" (folder or full
// file path) below HKCU "software\QVI\Brenmolt", else the installation root.
std::string GetUserProfileFolder();

// Overwrites the torsion constant of T with that of a doubly symmetric rolled
// I-section (flanges, web and the two root-fillet junctions) when S is one.
void ComputeRolledTorsionConstant(const ORVdefSqs& S, ORVdefTqs& T, double largestRadius);

// Replaces arcs (types 2 and -2) by n intermediate points each, stepping by
// the signed angle from start to end in the arc's direction.
void ExpandOutline(const std::vector<double>& y, const std::vector<double>& z, const std::vector<int>& types,
                   std::size_t count, int segmentsPerArc, std::vector<double>& outY, std::vector<double>& outZ);

// Order of two profiles of a series of the library by their area "A": 1 when
// profile a's is the greater, else -1 (equal areas too).
int CompareProfileArea(CStdProfile& library, int series, int a, int b);
// The section values of a profile element ("A" to "tu") as its attributes.
void WriteProfileValues(QVDOMHANDLE element, const ORVdefGqs& g, const ORVdefSqs& s);
// One child "blech" of a profile element with the radii of a plate's corners.
void AddPlateRadii(QVDOMHANDLE element, double r0, double r1, double r2, double r3);
// 1 when Fenrolix was called with the exchange document, 0 when it is missing.
int CallFenrolix(QVDOMHANDLE document);
