#pragma once
// The concrete exposure classes chosen for a member (one per group X0, XC, XD,
// XS, XF, XA, XM, W), the texts the dialogs offer, the minimum concrete grade
// and nominal cover c,nom they require, their document element and report table.
#include <string>
#include <vector>

#include "helpers/DesignCodes.h"
#include "qvdom/qvdom.h"
#include "winsys/windef.h"

class CExpositionsKlassen {
public:
    CExpositionsKlassen() { Reset(); }
    void Reset();

    // The design code selects the groups and tables: DIN 1045-1, EC2 (the
    // document's code 0, which holds the annexes other than the German one
    // too) and EC2 with the German annex; every other code is treated as
    // each operation says.
    //
    // Class texts of a group ("x0", "xc", ... "w", any case), index 0 the
    // group's "irrelevant" entry; "xm" only under DIN 1045-1.
    void GetKlassenTexte(DesignCode norm, const std::string& group, std::vector<std::string>& texts, int unused = 0) const;
    std::string GetGruppenText(DesignCode norm, const std::string& group, int unused = 0) const;

    // Name of the weakest concrete of the sub-category (design-code list
    // "EC2" under EC2, else "DIN 1045-I") whose fck meets every chosen class;
    // empty when none does. nationalAnnex selects the EC2 table for EC2 with
    // the German annex.
    std::string GetMinBetonguete(DesignCode norm, const std::string& subcategory, int nationalAnnex) const;
    // The same for one group (0 X0 ... 6 XM) by the DIN 1045-1 table, with that
    // group's c,nom (DIN 1045-1 6.3) written to cnom_mm first; under EC2 with
    // its recommended values by EN 1992-1-1 Table E.1N and c,nom of 4.4.1
    // (Table 4.4N, class S4, delta c_dev 10 mm); cmin_mm is the bar's c_min,b.
    // Empty for a sub-category other than "Normalbeton" or "Leichtbeton".
    std::string GetMinBetongueteUndCnom(DesignCode norm, int group, double cmin_mm, double& cnom_mm,
                                        const std::string& subcategory, int unused = 0) const;
    // c,nom = c,min + delta c in mm for all chosen classes (DIN 1045-1 6.3).
    double GetCnom(DesignCode norm, double cmin_mm, int unused = 0) const;
    // 1, or 2 for XC1 without a chloride class.
    int GetRissbreitenKlasse(DesignCode norm, int unused = 0) const;
    // 2 with an XD, XF or XS class, else 1.
    int GetChloridFrostKlasse(int unused1 = 0, int unused2 = 0) const;

    // Reads the child "expositionsKlassen" of parent. FALSE, with the record
    // unchanged, when it is missing (no class chosen), or when it lacks a
    // class of the code, holds one blank or an index outside its group's
    // list; the first such class is kept as the read fault.
    BOOL ReadDom(DesignCode norm, QVDOMHANDLE parent, int unused = 0);
    // Writes or refreshes the child "expositionsKlassen": the indices and the
    // class texts ("XM" only under DIN 1045-1). While a read fault stands
    // the element is left as the file has it: what was read is neither reset
    // nor calculated, and the input check names it.
    void WriteDom(DesignCode norm, QVDOMHANDLE parent, int unused = 0) const;
    // The class of the last ReadDom outside its list: "Die Expositionsklasse
    // XF = -5 liegt nicht zwischen 0 und 4." (the text as the file has it),
    // or missing or blank: "Die Expositionsklasse XC fehlt in
    // "input\expositionsKlassen"."; empty when every class was read or the
    // classes were chosen anew.
    std::string ReadFaultMessage() const;
    // The classes were chosen anew (the dialog): the read fault is gone.
    void ClearReadFault() { m_faultGroup.clear(); }
    // Title and table of the chosen classes with minimum grade and c,nom for
    // the report (no W row under EC2 with its recommended values); nothing
    // when no class is chosen.
    void WriteRtf(DesignCode norm, int level, double cmin_mm, const std::string& subcategory, int unused = 0) const;

    int X0 = 0;
    int XC = 0;
    int XD = 0;
    int XS = 0;
    int XF = 0;
    int XA = 0;
    int XM = 0;
    int W = 0;
    int reserved[5] = {0, 0, 0, 0, 0};

private:
    std::string m_faultGroup;  // "XF": the group read outside its list
    std::string m_faultText;   // the index as the file has it
    int m_faultMax = 0;        // the group's highest index
    enum class Fault { OutsideList, Missing, Blank } m_faultKind = Fault::OutsideList;
    std::string m_faultPath;   // of the element, for a class missing or blank
};
