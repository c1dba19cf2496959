// The codes' own factors and rules: combinations of a permanent, an imposed
// (category A) and a snow action, worked by hand from the cited tables, and
// the factor look-ups the load-combination data asks for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "VemdalSession.h"
#include "vemdal/vemdal.h"
#include "win/msgbox.h"

using vemdal_testing::KindsAndRules;
using vemdal_testing::ScopedSession;

namespace {

// One code with the three actions of PermanentImposedSnow. The category indices are kept per row
// because the lists differ: snow is 8 in "EC", 6 in the lists of four other codes here, and 0 in
// DIN 18800 with its single category.
struct CodeCase {
    const char* norm;
    int categoryA;
    int categorySnow;
    int lastSlot;  // slots 0 … lastSlot are the six kinds the code has
    std::vector<std::string> expected;
};

// EN 1990 Tab. A1.1 (A: ψ 0.7/0.5/0.3; snow up to 1000 m: 0.5/0.2/0), Tab. A1.2(B)
// with (6.10) (γG 1.35/1.00, γQ 1.5), (6.11b) with ψ1,1, (6.14b) to (6.16b); the
// infrequent combination with ψ1,infq = ψ0. DIN 1055-100 Tab. A.2/A.3 and the
// German and French annexes give the same numbers for these two categories.
const std::vector<std::string> kEn1990 = {
    "Ed | 1.35*(1)",
    "Ed | 1.35*(1)+1.5*(3)",
    "Ed | 1.35*(1)+1.5*(2)",
    "Ed | 1.35*(1)+1.5*(2)+0.75*(3)",
    "Ed | 1.35*(1)+1.05*(2)+1.5*(3)",
    "Ed | 1*(1)",
    "Ed | 1*(1)+1.5*(3)",
    "Ed | 1*(1)+1.5*(2)",
    "Ed | 1*(1)+1.5*(2)+0.75*(3)",
    "Ed | 1*(1)+1.05*(2)+1.5*(3)",
    "Ed,A | 1*(1)",
    "Ed,A | 1*(1)+0.2*(3)",
    "Ed,A | 1*(1)+0.5*(2)",
    "Ed,A | 1*(1)+0.3*(2)+0.2*(3)",
    "Ed,perm | 1*(1)",
    "Ed,perm | 1*(1)+0.3*(2)",
    "Ed,frequ | 1*(1)",
    "Ed,frequ | 1*(1)+0.2*(3)",
    "Ed,frequ | 1*(1)+0.5*(2)",
    "Ed,frequ | 1*(1)+0.3*(2)+0.2*(3)",
    "Ed,inf r | 1*(1)",
    "Ed,inf r | 1*(1)+0.5*(3)",
    "Ed,inf r | 1*(1)+0.7*(2)",
    "Ed,inf r | 1*(1)+0.7*(2)+0.2*(3)",
    "Ed,inf r | 1*(1)+0.5*(2)+0.5*(3)",
    "Ed,rare | 1*(1)",
    "Ed,rare | 1*(1)+1*(3)",
    "Ed,rare | 1*(1)+1*(2)",
    "Ed,rare | 1*(1)+1*(2)+0.5*(3)",
    "Ed,rare | 1*(1)+0.7*(2)+1*(3)",
};

// The shared list kEn1990 is defined above in the same file, so it is filled before these rows
// copy it. Accompanying actions show the difference between the codes: 1.5 × 0.5 = 0.75 for snow
// in the shared list, 0.6 without the 1.5 in SIA, and 1.5 × 0.9 = 1.35 for both actions in DIN
// 18800. An action whose factor is 0 drops out of the rule, so SIA has only two accidental rules.
const CodeCase kCodeCases[] = {
    {"EC", 0, 8, 5, kEn1990},
    {"EC_NAD", 0, 6, 5, kEn1990},
    {"EC_NAF", 0, 6, 5, kEn1990},
    {"DIN 1055-100", 0, 6, 5, kEn1990},
    // SIA 260:2003 Tab. 1 Typ 2 (γG 1.35/0.80, γQ 1.5), Tab. 2 (A: 0.7/0.5/0.3,
    // snow below 1000 m 0.6/0.2/0); accompanying actions with ψ0 alone, the
    // accidental situation with ψ2 for all; no infrequent combination.
    {"SIA 260:2003",
     0,
     6,
     4,
     {
         "Ed | 1.35*(1)",
         "Ed | 1.35*(1)+1.5*(3)",
         "Ed | 1.35*(1)+1.5*(2)",
         "Ed | 1.35*(1)+1.5*(2)+0.6*(3)",
         "Ed | 1.35*(1)+0.7*(2)+1.5*(3)",
         "Ed | 0.8*(1)",
         "Ed | 0.8*(1)+1.5*(3)",
         "Ed | 0.8*(1)+1.5*(2)",
         "Ed | 0.8*(1)+1.5*(2)+0.6*(3)",
         "Ed | 0.8*(1)+0.7*(2)+1.5*(3)",
         "Ed,A | 1*(1)",
         "Ed,A | 1*(1)+0.3*(2)",
         "Ed,perm | 1*(1)",
         "Ed,perm | 1*(1)+0.3*(2)",
         "Ed,frequ | 1*(1)",
         "Ed,frequ | 1*(1)+0.2*(3)",
         "Ed,frequ | 1*(1)+0.5*(2)",
         "Ed,frequ | 1*(1)+0.3*(2)+0.2*(3)",
         "Ed,rare | 1*(1)",
         "Ed,rare | 1*(1)+1*(3)",
         "Ed,rare | 1*(1)+1*(2)",
         "Ed,rare | 1*(1)+1*(2)+0.6*(3)",
         "Ed,rare | 1*(1)+0.7*(2)+1*(3)",
     }},
    // DIN 18800-1, 7.2: γF 1.35 (1.0 favourable) and 1.5; one variable action
    // alone with ψ = 1.0, several each with ψ = 0.9; accidental and
    // serviceability with γF = 1.0. It has one category for every variable action.
    {"DIN 18800",
     0,
     0,
     2,
     {
         "Ed | 1.35*(1)",
         "Ed | 1.35*(1)+1.5*(3)",
         "Ed | 1.35*(1)+1.5*(2)",
         "Ed | 1.35*(1)+1.35*(2)+1.35*(3)",
         "Ed | 1*(1)",
         "Ed | 1*(1)+1.5*(3)",
         "Ed | 1*(1)+1.5*(2)",
         "Ed | 1*(1)+1.35*(2)+1.35*(3)",
         "Ed,A | 1*(1)",
         "Ed,A | 1*(1)+1*(3)",
         "Ed,A | 1*(1)+1*(2)",
         "Ed,A | 1*(1)+0.9*(2)+0.9*(3)",
         "Ed,rare | 1*(1)",
         "Ed,rare | 1*(1)+1*(3)",
         "Ed,rare | 1*(1)+1*(2)",
         "Ed,rare | 1*(1)+0.9*(2)+0.9*(3)",
     }},
};

TEST(Vemdal, FormsTheCodesRulesForPermanentImposedAndSnow) {
    for (const CodeCase& c : kCodeCases) {
        SCOPED_TRACE(c.norm);
        // These tests use no fixture, so the log is emptied by hand for each code. A box left by
        // an earlier test or code would otherwise fail the check at the end of the loop.
        win::test::ResetMessageBoxes();
        ScopedSession s(c.norm);
        // Kinds beyond lastSlot stay off. With SIA that is slot 5, for which its expected list has
        // no rules.
        s.EnableSlots(0, c.lastSlot);
        s.PermanentImposedSnow(c.categoryA, c.categorySnow);
        std::vector<std::string> expected = c.expected;
        // Comparing vectors depends on order. The lists above are grouped by kind for the reader,
        // while the result comes sorted. The comparison is exact, so a surplus rule fails just
        // like a missing one.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(KindsAndRules(s.Calc()), expected);
        EXPECT_TRUE(win::test::MessageBoxLog().empty());
    }
}

TEST(Vemdal, EcFormsTheNamedRules) {
    ScopedSession s("EC");
    s.EnableSlots(0, 5);
    s.PermanentImposedSnow(0, 8);
    // Checks only that the three rules are present. They cover imposed load leading, snow leading
    // (1.5 × 0.7 = 1.05 for the imposed load) and the quasi-permanent case.
    const std::vector<std::string> all = KindsAndRules(s.Calc());
    for (const char* rule :
         {"Ed | 1.35*(1)+1.5*(2)+0.75*(3)", "Ed | 1.35*(1)+1.05*(2)+1.5*(3)", "Ed,perm | 1*(1)+0.3*(2)"})
        EXPECT_NE(std::find(all.begin(), all.end(), rule), all.end()) << rule;
}

TEST(Vemdal, SiaSnowFactorsFollowTheAltitude) {
    // SIA 260:2003 Tab. 2, snow above 1000 m: ψ 0.6/0.5/0.2 (the bound of 1000 m is ours).
    ScopedSession s("SIA 260:2003");
    // The quasi-permanent slot uses ψ2 alone, so the snow factor can be read straight from the
    // rule.
    s.EnableSlots(2, 2);
    s.PermanentImposedSnow(0, 6);
    // Set after the actions were defined: the altitude has to take effect at the next Calc without
    // entering the actions again.
    VEMDAL_SetVariable(s, "h", 1500.0);
    EXPECT_EQ(KindsAndRules(s.Calc()),
              (std::vector<std::string>{"Ed,perm | 1*(1)", "Ed,perm | 1*(1)+0.2*(3)", "Ed,perm | 1*(1)+0.3*(2)",
                                        "Ed,perm | 1*(1)+0.3*(2)+0.2*(3)"}));
    // Exactly 1000 still counts as the lower range. There ψ2 of snow is 0, and both rules with
    // load case 3 disappear instead of showing a factor of 0.
    VEMDAL_SetVariable(s, "h", 1000.0);
    EXPECT_EQ(KindsAndRules(s.Calc()), (std::vector<std::string>{"Ed,perm | 1*(1)", "Ed,perm | 1*(1)+0.3*(2)"}));
}

// Expected factors of one category. name_part needs to occur somewhere in the category's name,
// which guards against right numbers at a wrong position. source only labels a failure.
struct PsiCase {
    const char* norm;
    int category;
    double psi0, psi1, psi2;
    const char* name_part;
    const char* source;
};

// A category index means something only together with its code: 7 is category H in "EC" but wind
// in "EC_NAD", and wind is 11 in "EC". The crane rows expect ψ2 = 1.0 because psi2_kran is not set
// in these sessions.
const PsiCase kPsiCases[] = {
    {"EC", 0, 0.7, 0.5, 0.3, "Kategorie A", "EN 1990 Tab. A1.1"},
    {"EC", 4, 1.0, 0.9, 0.8, "Kategorie E", "EN 1990 Tab. A1.1"},
    {"EC", 7, 0.0, 0.0, 0.0, "Kategorie H", "EN 1990 Tab. A1.1"},
    {"EC", 8, 0.5, 0.2, 0.0, "Schnee", "EN 1990 Tab. A1.1, up to 1000 m"},
    {"EC", 9, 0.7, 0.5, 0.2, "Finnland", "EN 1990 Tab. A1.1"},
    {"EC", 11, 0.6, 0.2, 0.0, "Wind", "EN 1990 Tab. A1.1"},
    {"EC", 12, 0.6, 0.5, 0.0, "Temperatur", "EN 1990 Tab. A1.1"},
    {"EC", 13, 1.0, 0.9, 1.0, "Kran", "EN 1991-3 Tab. A.2, ψ2 unset"},
    {"DIN 1055-100", 7, 0.6, 0.5, 0.0, "Wind", "DIN 1055-100 Tab. A.2"},
    {"DIN 1055-100", 8, 0.7, 0.5, 0.2, "über NN + 1000 m", "DIN 1055-100 Tab. A.2"},
    {"DIN 1055-100", 11, 0.8, 0.7, 0.5, "Sonstige", "DIN 1055-100 Tab. A.2"},
    {"EC_NAD", 7, 0.6, 0.2, 0.0, "Wind", "DIN EN 1990/NA Tab. NA.A.1.1"},
    {"EC_NAD", 10, 1.0, 1.0, 1.0, "Baugrundsetzungen", "DIN EN 1990/NA Tab. NA.A.1.1"},
    {"EC_NAD", 12, 1.0, 0.9, 1.0, "Kran", "EN 1991-3 Tab. A.2"},
    {"EC_NAF", 6, 0.5, 0.2, 0.0, "Schnee", "NF EN 1990/NA Tab. A1.1(F)"},
    {"SIA 260:2003", 1, 0.7, 0.7, 0.6, "Kategorie C", "SIA 260:2003 Tab. 2"},
    {"SIA 260:2003", 7, 0.6, 0.5, 0.0, "Wind", "SIA 260:2003 Tab. 2"},
    {"DIN 18800", 0, 0.9, 1.0, 1.0, "Veränderliche", "DIN 18800-1, 7.2"},
};

TEST(Vemdal, AnswersCombinationFactorsFromTheCodeTables) {
    for (const PsiCase& c : kPsiCases) {
        SCOPED_TRACE(std::string(c.norm) + " " + std::to_string(c.category) + " " + c.source);
        ScopedSession s(c.norm);
        // Group 1 combines its load cases together and group 2 takes them as alternatives, but
        // both must answer with the same factors.
        for (int group : {1, 2}) {
            // -1 cannot be a real answer. Starting from 0 would let the rows that expect 0.0 pass
            // even if nothing were written.
            double p0 = -1, p1 = -1, p2 = -1;
            VEMDAL_GetPsi(s, group, c.category, &p0, &p1, &p2);
            EXPECT_NEAR(p0, c.psi0, 1e-12);
            EXPECT_NEAR(p1, c.psi1, 1e-12);
            EXPECT_NEAR(p2, c.psi2, 1e-12);
        }
        // The category name is read from the selected group, so group 1 is selected first. Its
        // name comes from the session itself, which saves spelling it out here.
        VEMDAL_SetLastGruppe(s, VEMDAL_GetLastGruppe(s, 1));
        EXPECT_NE(VEMDAL_GetLastKat(s, c.category).find(c.name_part), std::string::npos);
    }
}

// Expected partial factors of one look-up. In the rows below, kind 0 gives permanent and kind 1
// variable actions. The index picks the set of factors: for "EC", 0 reads Tab. A1.2(B), 6 reads
// (A) and 12 reads (C).
struct GammaCase {
    const char* norm;
    int kind, index;
    double favourable, unfavourable;
    const char* source;
};

// The variable rows all have 0 as favourable factor, since a variable action that helps is left
// out. A favourable permanent action is still counted, with 0.80 to 1.00 in these rows.
const GammaCase kGammaCases[] = {
    {"EC", 0, 0, 1.00, 1.35, "EN 1990 Tab. A1.2(B)"},
    {"EC", 1, 0, 0.00, 1.50, "EN 1990 Tab. A1.2(B)"},
    {"EC", 0, 6, 0.90, 1.10, "EN 1990 Tab. A1.2(A)"},
    {"EC", 1, 6, 0.00, 1.50, "EN 1990 Tab. A1.2(A)"},
    {"EC", 0, 12, 1.00, 1.00, "EN 1990 Tab. A1.2(C)"},
    {"EC", 1, 12, 0.00, 1.30, "EN 1990 Tab. A1.2(C)"},
    {"EC", 3, 1, 1.00, 1.00, "EN 1990 Tab. A1.3"},
    {"DIN 1055-100", 0, 0, 1.00, 1.35, "DIN 1055-100 Tab. A.3"},
    {"DIN 1055-100", 0, 8, 0.95, 1.00, "DIN 1054:2005 Tab. 2, GZ 1A, LF 3"},
    {"DIN 1055-100", 1, 7, 0.00, 1.30, "DIN 1054:2005 Tab. 2, GZ 1A, LF 2"},
    {"DIN 1055-100", 0, 10, 1.00, 1.20, "DIN 1054:2005 Tab. 2, GZ 1B, LF 2"},
    {"DIN 1055-100", 1, 11, 0.00, 1.10, "DIN 1054:2005 Tab. 2, GZ 1B, LF 3"},
    {"EC_NAD", 0, 7, 0.90, 1.05, "DIN 1054:2010 Tab. A 2.1, EQU, BS-T"},
    {"EC_NAD", 1, 7, 0.00, 1.25, "DIN 1054:2010 Tab. A 2.1, EQU, BS-T"},
    {"EC_NAD", 0, 11, 1.00, 1.10, "DIN 1054:2010 Tab. A 2.1, STR/GEO-2, BS-A"},
    {"SIA 260:2003", 0, 0, 0.80, 1.35, "SIA 260:2003 Tab. 1, Typ 2"},
    {"SIA 260:2003", 0, 6, 0.90, 1.10, "SIA 260:2003 Tab. 1, Typ 1"},
    {"SIA 260:2003", 1, 12, 0.00, 1.30, "SIA 260:2003 Tab. 1, Typ 3"},
    {"DIN 18800", 0, 0, 1.00, 1.35, "DIN 18800-1, 7.2"},
    {"DIN 18800", 1, 0, 0.00, 1.50, "DIN 18800-1, 7.2"},
};

TEST(Vemdal, AnswersPartialFactorsFromTheCodeTables) {
    for (const GammaCase& c : kGammaCases) {
        SCOPED_TRACE(std::string(c.norm) + " " + c.source);
        ScopedSession s(c.norm);
        // Starts at -1 because 0.00 is a valid expected value here, and an unwritten result must
        // not pass for it.
        double fav = -1, unfav = -1;
        VEMDAL_GetGamma(s, c.kind, c.index, &fav, &unfav);
        EXPECT_NEAR(fav, c.favourable, 1e-12);
        EXPECT_NEAR(unfav, c.unfavourable, 1e-12);
    }
}

// Every (kind, index) the load-combination data fetches, for every code,
// without a refusal; the variable group is the first of type 1.
TEST(Vemdal, AnswersEveryFactorTheLoadCombinationDataAsks) {
    // Pairs of kind and index. They are checked for being answered in a plausible range, since the
    // exact values are covered by kGammaCases only for some codes and pairs.
    const int asked[][2] = {{0, 0}, {1, 0}, {0, 6},  {3, 1},  {0, 7}, {0, 8},  {1, 6}, {1, 7},
                            {1, 8}, {0, 9}, {0, 10}, {0, 11}, {1, 9}, {1, 10}, {1, 11}};
    for (const char* norm : {"DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD", "EC_NAF"}) {
        SCOPED_TRACE(norm);
        win::test::ResetMessageBoxes();
        ScopedSession s(norm);
        ASSERT_EQ(VEMDAL_GetNumOfLastGruppen(s), 5);
        // Callers may use the group index as its type, so the two must agree for all five groups
        // in every code.
        for (int g = 0; g < 5; ++g) EXPECT_EQ(VEMDAL_GetLastGruppeType(s, g), g);
        VEMDAL_SetLastGruppe(s, VEMDAL_GetLastGruppe(s, 1));
        const int k = VEMDAL_GetNumOfLastKat(s);
        EXPECT_GT(k, 0);
        for (int c = 0; c < k; ++c) {
            double p[3];
            VEMDAL_GetPsi(s, 1, c, &p[0], &p[1], &p[2]);
            // Written as two comparisons that must hold, so NaN fails as well as a value outside 0
            // to 1.
            for (double v : p) EXPECT_TRUE(v >= 0.0 && v <= 1.0);
        }
        for (const auto& a : asked) {
            // An unanswered favourable factor would stay at -1 and fail the check for at least 0.
            double fav = -1, unfav = -1;
            VEMDAL_GetGamma(s, a[0], a[1], &fav, &unfav);
            EXPECT_GE(unfav, 1.0) << a[0] << "," << a[1];
            EXPECT_GE(fav, 0.0);
        }
        // A pair or category outside a code's lists would raise a box, so an empty log shows that
        // the code knows all of them.
        EXPECT_TRUE(win::test::MessageBoxLog().empty());
    }
}

// The load-combination data renumbers categories between the German lists and
// "EC" with fixed tables, reads snow at 6 (at 8 for "EC") and takes default
// duration classes by position: the lists are laid out to match.
TEST(Vemdal, CategoryListsMeetTheRenumberingBetweenCodes) {
    // toEc gives the "EC" category for each German one, fromEc the reverse. Going from German to
    // "EC" and back returns to the start: 7 goes to 11 and 11 to 7. The other way does not, since
    // several "EC" categories share a German one: 0 goes to 0, which leads to 1.
    const int toEc[12] = {1, 3, 4, 5, 6, 7, 8, 11, 10, 12, 15, 16};
    const int fromEc[17] = {0, 0, 1, 1, 2, 3, 4, 5, 6, 8, 8, 7, 9, 11, 11, 10, 11};
    // Both sessions stay open together. Each one keeps its own code and selected group, so the
    // selections made on ec below do not touch nad.
    ScopedSession ec("EC"), nad("EC_NAD");
    auto psi = [](int s, int k) {
        double p[3];
        VEMDAL_GetPsi(s, 1, k, &p[0], &p[1], &p[2]);
        // Returned as a vector so that all three factors are compared at once. The comparison has
        // no tolerance: both lists must hold the same values.
        return std::vector<double>(p, p + 3);
    };
    for (int k = 0; k < 12; ++k) EXPECT_EQ(psi(nad, k), psi(ec, toEc[k])) << "German " << k;
    for (int k = 0; k < 17; ++k) {
        if (k == 13) continue;  // cranes become "Sonstige Einwirkungen" there
        EXPECT_EQ(psi(ec, k), psi(nad, fromEc[k])) << "EC " << k;
    }

    VEMDAL_SetLastGruppe(ec, VEMDAL_GetLastGruppe(ec, 1));
    // Matches the 17 entries of fromEc. A category added to the list would have no target there.
    EXPECT_EQ(VEMDAL_GetNumOfLastKat(ec), 17);
    // Tests only the beginning of the name, as the snow entry goes on with further text. Wind and
    // cranes in this list must match in full.
    EXPECT_EQ(VEMDAL_GetLastKat(ec, 8).rfind("Schnee", 0), 0u);
    EXPECT_EQ(VEMDAL_GetLastKat(ec, 11), "Wind");
    EXPECT_EQ(VEMDAL_GetLastKat(ec, 13), "Kranlasten");
    for (const char* norm : {"DIN 1055-100", "SIA 260:2003", "EC_NAD", "EC_NAF"}) {
        SCOPED_TRACE(norm);
        ScopedSession s(norm);
        // Selects group 2, while the "EC" checks above use group 1, so the positions are confirmed
        // for the alternative group too.
        VEMDAL_SetLastGruppe(s, VEMDAL_GetLastGruppe(s, 2));
        EXPECT_EQ(VEMDAL_GetLastKat(s, 6).rfind("Schnee", 0), 0u);
        // A result of 0 means that the name starts with "Wind". It may continue after that.
        EXPECT_EQ(VEMDAL_GetLastKat(s, 7).find("Wind"), 0u);
    }
    for (const char* norm : {"EC_NAD", "EC_NAF"}) {
        ScopedSession s(norm);
        VEMDAL_SetLastGruppe(s, VEMDAL_GetLastGruppe(s, 1));
        // Cranes sit at 12 in these two lists, one past the last index that toEc covers, so only
        // this check holds their position.
        EXPECT_EQ(VEMDAL_GetLastKat(s, 12), "Kranlasten") << norm;
    }
    // Permanent and accidental groups have no categories.
    for (int g : {0, 3, 4}) {
        // The session had a group with 17 categories selected before. A count of 0 shows that the
        // category list follows the new selection.
        VEMDAL_SetLastGruppe(ec, VEMDAL_GetLastGruppe(ec, g));
        EXPECT_EQ(VEMDAL_GetNumOfLastKat(ec), 0) << g;
    }
}

}  // namespace
