#include "materials/CExpositionsKlassen.h"

#include <gtest/gtest.h>

#include "MateTestDatabases.h"
#include "materials/CMateHandler.h"
#include "rtf/qvirtfx.h"

using matetest::Database;
using matetest::Databases;
using matetest::Objekt;
using matetest::Prop;

namespace {

CExpositionsKlassen classes(int x0, int xc, int xd, int xs, int xf, int xa, int xm = 0, int w = 0) {
    CExpositionsKlassen k;
    k.X0 = x0;
    k.XC = xc;
    k.XD = xd;
    k.XS = xs;
    k.XF = xf;
    k.XA = xa;
    k.XM = xm;
    k.W = w;
    return k;
}

}  // namespace

// Minimum cover and allowance per class, DIN 1045-1 Tabelle 4: c,nom = max(c,min) + delta c.
TEST(CExpositionsKlassen, NominalCoverFollowsTheClasses) {
    struct Case {
        CExpositionsKlassen k;
        double cmin;
        double cnom;
        int crackClass;
        int chlorideFrost;
    };
    const Case cases[] = {
        {classes(0, 0, 0, 0, 0, 0), 20, 35, 1, 1},  // nothing chosen: 20 + 15
        {classes(0, 1, 0, 0, 0, 0), 5, 20, 2, 1},   // XC1: max(5, 10) + 10
        {classes(0, 1, 2, 0, 0, 0), 5, 55, 1, 2},   // XC1 with XD2: 40 + 15
        {classes(0, 4, 0, 1, 0, 0), 30, 55, 1, 2},  // XC4 with XS1: 40 + 15
        {classes(0, 3, 0, 0, 0, 0), 12, 35, 1, 1},  // XC3: max(12, 20) + 15
        {classes(0, 4, 0, 0, 0, 0), 30, 45, 1, 1},  // c,min above the class minimum stays
        {classes(0, 1, 0, 1, 0, 0), 5, 55, 1, 2},   // XC1 with a sea-water class
        {classes(0, 0, 0, 0, 3, 0), 20, 35, 1, 2},  // frost only changes the chloride-frost class
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "XC" << c.k.XC << " XD" << c.k.XD << " XS" << c.k.XS << " c,min " << c.cmin);
        EXPECT_NEAR(c.k.GetCnom(DesignCode::Din1045_1, c.cmin), c.cnom, 1e-12);
        EXPECT_NEAR(c.k.GetCnom(DesignCode::Ec2, c.cmin), c.cnom, 1e-12);  // the design code does not matter
        EXPECT_EQ(c.k.GetRissbreitenKlasse(DesignCode::Din1045_1), c.crackClass);
        EXPECT_EQ(c.k.GetChloridFrostKlasse(), c.chlorideFrost);
    }
}

// Minimum grades from the shipped concrete lists: DIN 1045-1 Tabelle 3 for
// code 1 (and code 30 without the annex flag), the EC2 table otherwise.
TEST(CExpositionsKlassen, MinimumGradeMeetsEveryChosenClass) {
    matetest::ReopenHandler();
    struct Case {
        CExpositionsKlassen k;
        DesignCode norm;
        int annexFlag;
        const char* subcategory;
        const char* grade;
    };
    const Case cases[] = {
        {classes(0, 2, 0, 0, 2, 0), DesignCode::Ec2, 0, "Normalbeton", "C25/30"},  // EC2: XC2 25, XF2 25
        {classes(0, 2, 0, 0, 2, 0), DesignCode::Din1045_1, 0, "Normalbeton", "C25/30"},  // DIN: XC2 16, XF2 25
        // EC2: XA1 C30/37 (EN 1992-1-1 Table E.1N; C20/25 fell short of it)
        {classes(0, 0, 0, 0, 0, 1), DesignCode::Ec2, 0, "Normalbeton", "C30/37"},
        {classes(0, 0, 0, 0, 0, 1), DesignCode::Din1045_1, 0, "Normalbeton", "C25/30"},  // DIN: XA1 25
        {classes(0, 0, 0, 0, 0, 1), DesignCode::Ec2De, 0, "Normalbeton", "C25/30"},
        // code 30 with the flag: the EC2 table, but still the DIN 1045-1 list
        {classes(0, 0, 0, 0, 0, 1), DesignCode::Ec2De, 1, "Normalbeton", "C30/37"},
        {classes(1, 0, 0, 0, 0, 0), DesignCode::Din1045_1, 0, "Normalbeton", "C12/15"},
        {classes(0, 1, 3, 0, 0, 0, 3), DesignCode::Din1045_1, 0, "Normalbeton", "C35/45"},  // XD3 35, XM3 35
        {classes(0, 3, 0, 0, 0, 0), DesignCode::Din1045_1, 0, "Leichtbeton", "LC20/22"},    // XC3 20 among the lightweight grades
        {classes(0, 0, 0, 0, 0, 0), DesignCode::Din1045_1, 0, "Schwerbeton", ""},            // no such list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << KernelCodeOf(c.norm) << " flag " << c.annexFlag << " " << c.subcategory);
        EXPECT_EQ(c.k.GetMinBetonguete(c.norm, c.subcategory, c.annexFlag), c.grade);
    }
}

TEST(CExpositionsKlassen, OneGroupsGradeAndCoverUseTheDinTable) {
    matetest::ReopenHandler();
    struct Case {
        CExpositionsKlassen k;
        DesignCode norm;
        int group;
        double cmin;
        const char* subcategory;
        const char* grade;
        double cnom;
    };
    const Case cases[] = {
        {classes(0, 0, 0, 0, 0, 0), DesignCode::Din1045_1, 2, 25, "Normalbeton", "C12/15", 55},  // XD not chosen: still 40 + 15
        // EC2 with its recommended values: XC1 C20/25 (EN 1992-1-1 Table E.1N), EC2 list;
        // c_nom = max(5, 15 (Table 4.4N, S4), 10) + 10 = 25 (4.4.1.2 (2), 4.4.1.3 (1)P).
        {classes(0, 1, 0, 0, 0, 0), DesignCode::Ec2, 1, 5, "Normalbeton", "C20/25", 25},
        // XC2: C25/30 by EN 1992-1-1 Table E.1N, c_nom = 25 + 10; C16/20 by DIN 1045-1
        // Tabelle 3 and by the German annex, c_nom = 20 + 15.
        {classes(0, 2, 0, 0, 0, 0), DesignCode::Ec2, 1, 20, "Normalbeton", "C25/30", 35},
        {classes(0, 2, 0, 0, 0, 0), DesignCode::Din1045_1, 1, 20, "Normalbeton", "C16/20", 35},
        {classes(0, 2, 0, 0, 0, 0), DesignCode::Ec2De, 1, 20, "Normalbeton", "C16/20", 35},
        // XD1 with a bar of 16 mm: EN C30/37, c_nom = 35 + 10 = 45 (DIN: 40 + 15 = 55).
        {classes(0, 0, 1, 0, 0, 0), DesignCode::Ec2, 2, 16, "Normalbeton", "C30/37", 45},
        {classes(0, 0, 1, 0, 0, 0), DesignCode::Din1045_1, 2, 16, "Normalbeton", "C30/37", 55},
        // XD3: C35/45 by EN 1992-1-1 Table E.1N, c_nom = 45 + 10; by DIN 1045-1 C35/45, 40 + 15.
        {classes(0, 0, 3, 0, 0, 0), DesignCode::Ec2, 2, 20, "Normalbeton", "C35/45", 55},
        // XF1 has no cover of its own: EN max(28, 10) + 10 = 38 for a bar of 28 mm.
        {classes(0, 0, 0, 0, 1, 0), DesignCode::Ec2, 4, 28, "Normalbeton", "C30/37", 38},
        {classes(1, 0, 0, 0, 0, 0), DesignCode::Din1045_1, 0, 20, "Normalbeton", "C12/15", 35},
        {classes(0, 0, 0, 0, 0, 2), DesignCode::Din1045_1, 5, 20, "Leichtbeton", "LC35/38", 35},
        {classes(0, 0, 0, 0, 4, 0), DesignCode::Din1045_1, 4, 20, "Schwerbeton", "", 35},        // c,nom is written all the same
        {classes(0, 0, 0, 0, 0, 0), DesignCode::Din1045_1, 9, 20, "Normalbeton", "C12/15", 35},  // unknown group: nothing required
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " " << c.subcategory);
        double cnom = -1;
        EXPECT_EQ(c.k.GetMinBetongueteUndCnom(c.norm, c.group, c.cmin, cnom, c.subcategory), c.grade);
        EXPECT_NEAR(cnom, c.cnom, 1e-12);
    }
}

TEST(CExpositionsKlassen, NoConcreteStrongEnoughGivesAnEmptyName) {
    Databases db(Database("Beton", "Normalbeton", "DIN 1045-1",
                          Objekt("C12/15", "0", Prop("fck", "12")) + Objekt("C16/20", "1", Prop("fck", "16")) +
                              Objekt("C20/25", "2", Prop("fck", "20"))),
                 "");
    EXPECT_EQ(classes(0, 4, 0, 0, 0, 0).GetMinBetonguete(DesignCode::Din1045_1, "Normalbeton", 0), "");  // XC4 needs 25
    EXPECT_EQ(classes(0, 3, 0, 0, 0, 0).GetMinBetonguete(DesignCode::Din1045_1, "Normalbeton", 0), "C20/25");
}

TEST(CExpositionsKlassen, TextsAndTitlesDependOnTheDesignCode) {
    CExpositionsKlassen k;
    std::vector<std::string> texts;
    k.GetKlassenTexte(DesignCode::Din1045_1, "XM", texts);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3], "XM3 - Extreme Verschleißbeanspruchung");
    k.GetKlassenTexte(DesignCode::Ec2, "xm", texts);
    EXPECT_TRUE(texts.empty());
    k.GetKlassenTexte(DesignCode::Sia262, "xc", texts);
    EXPECT_EQ(texts[0], "XC  - irrelevant");
    EXPECT_EQ(k.GetGruppenText(DesignCode::Ec2De, "W"), "7 Betonkorrosion infolge Alkali-Kieselsäurereaktion");
    EXPECT_EQ(k.GetGruppenText(DesignCode::Din1045_1, "w"), "8 Betonkorrosion infolge Alkali-Kieselsäurereaktion");
    EXPECT_EQ(k.GetGruppenText(DesignCode::Sia262, "w"), "");
    EXPECT_EQ(k.GetGruppenText(DesignCode::Ec2, "xm"), "");
    // The French annex stands under EC2 (the document's code 0); a number that
    // is no design code, 29 among them, is none of the three.
    EXPECT_EQ(k.GetGruppenText(DesignCode::Ec2F, "w"), "7 Betonkorrosion infolge Alkali-Kieselsäurereaktion");
    EXPECT_EQ(k.GetGruppenText(DesignCodeOfNorm(29), "w"), "");
    k.GetKlassenTexte(DesignCodeOfNorm(29), "xm", texts);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(k.GetGruppenText(DesignCode::Ec2, "XD"), "3 Bewehrungskorrosion ausgelöst durch Chloride, ausgenommen Meerwasser");
}

TEST(CExpositionsKlassen, DocumentElementKeepsTheChoice) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("pos.qvx");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    CExpositionsKlassen written = classes(1, 3, 2, 0, 4, 1, 2, 3);
    written.WriteDom(DesignCode::Din1045_1, root);
    const QVDOMHANDLE e = QVDOM_FindFirstChild(root, "expositionsKlassen");
    EXPECT_EQ(QVDOM_GetString(e, "XC_String"), "XC3 - Mäßige Feuchte");
    EXPECT_EQ(QVDOM_GetString(e, "XM_String"), "XM2 - Schwere Verschleißbeanspruchung");
    CExpositionsKlassen read;
    EXPECT_TRUE(read.ReadDom(DesignCode::Din1045_1, root));
    EXPECT_EQ((std::vector<int>{read.X0, read.XC, read.XD, read.XS, read.XF, read.XA, read.XM, read.W}),
              (std::vector<int>{1, 3, 2, 0, 4, 1, 2, 3}));

    // Another code stores no XM; rewriting refreshes the one element.
    const QVDOMHANDLE other = QVDOM_AddChildElement(root, "other");
    written.WriteDom(DesignCode::Ec2, other);
    written.WriteDom(DesignCode::Ec2, other);
    const QVDOMHANDLE o = QVDOM_FindFirstChild(other, "expositionsKlassen");
    EXPECT_EQ(QVDOM_FindNextChild(o, "expositionsKlassen"), 0);
    EXPECT_FALSE(QVDOM_HasAttr(o, "XM"));
    EXPECT_FALSE(QVDOM_HasAttr(o, "XM_String"));
    CExpositionsKlassen fresh;
    fresh.WriteDom(DesignCode::Din1045_1, other);
    EXPECT_EQ(QVDOM_GetString(o, "X0_String"), "X0 - irrelevant");
    QVDOM_CloseDoc(doc);
}

// A stored index outside its group's list is refused on reading, so that
// writing and printing the record never meet it.
TEST(CExpositionsKlassen, ReadingRefusesMissingElementsAndIndicesOutsideTheLists) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("pos.qvx");
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const CExpositionsKlassen before = classes(0, 2, 0, 0, 0, 0);
    struct Case {
        const char* attribute;  // nullptr: no element at all
        long value;
    };
    const Case cases[] = {{nullptr, 0}, {"XC", 5}, {"W", 5}, {"XM", 4}, {"X0", 2}, {"XA", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute ? c.attribute : "no element");
        QVDOM_DeleteAllElements(root, "expositionsKlassen");
        if (c.attribute) {
            classes(1, 1, 1, 1, 1, 1, 1, 1).WriteDom(DesignCode::Din1045_1, root);
            QVDOM_SetInt(QVDOM_FindFirstChild(root, "expositionsKlassen"), c.attribute, c.value);
        }
        CExpositionsKlassen k = before;
        EXPECT_FALSE(k.ReadDom(DesignCode::Din1045_1, root));
        EXPECT_EQ(k.XC, 2);
        EXPECT_EQ(k.X0, 0);
    }
    // A class the element lacks or holds blank read as "irrelevant": its
    // requirement left the report and the class was saved as 0. XM is
    // stored under DIN 1045-1 only: an EC2 element without it is whole.
    const struct {
        DesignCode norm;
        const char* attribute;
        const char* value;  // nullptr: removed
        const char* message;
    } gaps[] = {
        {DesignCode::Din1045_1, "XC", nullptr, "Die Expositionsklasse XC fehlt in \"expositionsKlassen\"."},
        {DesignCode::Ec2De, "W", "", "Die Expositionsklasse W in \"expositionsKlassen\" ist leer."},
        {DesignCode::Ec2, "XF", " ", "Die Expositionsklasse XF in \"expositionsKlassen\" ist leer."},
        {DesignCode::Din1045_1, "XM", nullptr, "Die Expositionsklasse XM fehlt in \"expositionsKlassen\"."},
        {DesignCode::Ec2, "XM", nullptr, nullptr},
    };
    for (const auto& g : gaps) {
        SCOPED_TRACE(std::string(g.attribute) + (g.value ? " blank" : " removed"));
        QVDOM_DeleteAllElements(root, "expositionsKlassen");
        classes(1, 1, 1, 1, 1, 1, 1, 1).WriteDom(DesignCode::Din1045_1, root);
        const QVDOMHANDLE e = QVDOM_FindFirstChild(root, "expositionsKlassen");
        if (g.value)
            QVDOM_SetString(e, g.attribute, g.value);
        else
            QVDOM_DeleteAttr(e, g.attribute);
        CExpositionsKlassen k = before;
        EXPECT_EQ(k.ReadDom(g.norm, root) != FALSE, g.message == nullptr);
        EXPECT_EQ(k.ReadFaultMessage(), g.message ? g.message : "");
        if (!g.message) continue;
        EXPECT_EQ(k.XC, 2);
        // While the fault stands the element stays as the file has it.
        k.WriteDom(g.norm, root);
        EXPECT_EQ(QVDOM_HasAttr(e, g.attribute) != 0, g.value != nullptr);
    }
    QVDOM_CloseDoc(doc);
}

namespace {

// Writes the record's table into a report of its own and gives the body.
std::string reportOf(const CExpositionsKlassen& k, DesignCode norm, double cmin, const std::string& subcategory) {
    kostra::testing::TempDir dir;
    const std::string path = dir.file("report.rtf");
    QVIRTFX_Reset();
    EXPECT_EQ(QVIRTFX_Open(path, 0, 1, 0, std::string("nologo\0\0", 8)), 1);
    k.WriteRtf(norm, -3, cmin, subcategory);
    EXPECT_EQ(QVIRTFX_Close(0), 1);
    const std::string text = kostra::testing::ReadFileBytes(path);
    const std::size_t at = text.find("\\pgnrestart");
    return at == std::string::npos ? text : text.substr(at);
}

// Position after the texts found one after the other; npos when one is missing.
std::size_t findInOrder(const std::string& body, std::initializer_list<std::string> texts) {
    std::size_t at = 0;
    for (const std::string& t : texts) {
        at = body.find(t, at);
        if (at == std::string::npos) return at;
        at += t.size();
    }
    return at;
}

std::size_t count(const std::string& body, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = body.find(what); at != std::string::npos; at = body.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(CExpositionsKlassen, ReportTableShowsGradeAndCoverPerChosenClass) {
    matetest::ReopenHandler();
    // DIN 1045-1, c,min 20: XC1 C16/20 with max(20, 10) + 10 = 30; XD2 C35/45
    // with 40 + 15 = 55; WF with the XA grade (none chosen: the first) and 20 + 15.
    const std::string body = reportOf(classes(0, 1, 2, 0, 0, 0, 0, 2), DesignCode::Din1045_1, 20, "Normalbeton");
    EXPECT_NE(findInOrder(body, {"Expositionsklassen", "Expositionsklasse", "[-]", "[mm]", "XC1 - Trocken", "C16/20",
                                 "30", "XD2 - Nass, selten trocken", "C35/45", "55", "WF - Beton", "C12/15", "35"}),
              std::string::npos)
        << body;
    EXPECT_EQ(count(body, "\\row"), 5u);  // two header rows and three classes

    EXPECT_EQ(reportOf(CExpositionsKlassen(), DesignCode::Din1045_1, 20, "Normalbeton").find("Expositionsklassen"), std::string::npos);

    // XM counts only under DIN 1045-1: elsewhere the table stays without rows.
    const std::string xmOnly = reportOf(classes(0, 0, 0, 0, 0, 0, 2, 0), DesignCode::Ec2, 20, "Normalbeton");
    EXPECT_NE(findInOrder(xmOnly, {"Expositionsklassen", "[mm]"}), std::string::npos);
    EXPECT_EQ(count(xmOnly, "\\row"), 2u);
    EXPECT_EQ(xmOnly.find("XM2"), std::string::npos);
}

// EC2 with its recommended values prints the minimum strength classes of EN
// 1992-1-1 Annex E, Table E.1N (XC2: C25/30) and no W class, which belongs
// to the German alkali guideline; DIN 1045-1 keeps Tabelle 3 (XC2: C16/20)
// and its W0 row.
TEST(CExpositionsKlassen, ReportTableFollowsTheCodesOwnClasses) {
    matetest::ReopenHandler();
    const CExpositionsKlassen xc2w0 = classes(0, 2, 0, 0, 0, 0, 0, 1);
    const std::string en = reportOf(xc2w0, DesignCode::Ec2, 20, "Normalbeton");
    EXPECT_NE(findInOrder(en, {"Expositionsklassen", "XC2 - Nass, selten trocken", "C25/30"}), std::string::npos) << en;
    EXPECT_EQ(en.find("C16/20"), std::string::npos) << en;
    EXPECT_EQ(en.find("W0 - "), std::string::npos) << en;
    EXPECT_EQ(count(en, "\\row"), 3u);  // two header rows and XC2

    const std::string din = reportOf(xc2w0, DesignCode::Din1045_1, 20, "Normalbeton");
    EXPECT_NE(findInOrder(din, {"XC2 - Nass, selten trocken", "C16/20", "W0 - "}), std::string::npos) << din;
    EXPECT_EQ(count(din, "\\row"), 4u);
}
