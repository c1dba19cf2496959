#pragma once
// A handle on one calculated OrvReg cross-section object, kept in its
// centroid system: its section records, outline and summary, its drawing,
// its place in a cross-section database and its values in a document.
// Copies share the object; Delete frees it, the destructor does not.
#include <string>
#include <vector>

#include "orv/orv.h"
#include "qvdom/qvdom.h"
#include "winsys/windef.h"

class CIdxPro {
public:
    CIdxPro() = default;
    virtual ~CIdxPro() = default;

    void Reset();
    void CopyFrom(const CIdxPro& other);
    void Create(BOOL orvFlag);
    void Delete();
    // Takes the object over and moves it to its centroid.
    void SetHandle(int object);
    void Recalculate();
    // Moves the object by minus its centroid when that lies more than 0.01 from the origin.
    void MoveToCentroid();
    // A new handle with a copy of the object's lines, groups and parameters, centred.
    CIdxPro Clone() const;
    void Draw(int mode, double scale);
    // The outline with every arc replaced by segmentsPerArc points.
    void GetContour(std::vector<double>& y, std::vector<double>& z, int segmentsPerArc);
    // "A=… Iy=… Iz=… It=… ym=… zm=… phi=…", two decimals each.
    std::string GetValuesText();
    void GetGqs(ORVdefGqs& gqs);
    // The first 152 bytes; without an object zero with profile type -1.
    void GetSqs(ORVdefSqs& sqs);
    void GetPartValues(ORVdefTqs& tqs);
    int GetPlateElementCount();
    // One record per plate element into the array, when it is given.
    void GetPlateElements(ORVdefTqe* elements);
    void LoadFromDatabase(const std::string& databasePath, const char* folder, const std::string& name);
    void SaveToDatabase(const std::string& databasePath, const char* folder, const std::string& name);
    void WriteToDom(QVDOMHANDLE element, const std::string& databasePath, const std::string& folder,
                    const std::string& profileName);

    int GetHandle() const { return m_handle; }

    int m_handle = -1;
    BYTE m_flag = 0;

private:
    void prepare();
};
