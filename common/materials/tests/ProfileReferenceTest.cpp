/*
 * Checks that a profile reference, made of prefixed attributes such as prof_reihe and a data child
 * named like the prefix, survives rewriting, reading and an unknown profile.
 */
#include "materials/ProfileReference.h"

#include <gtest/gtest.h>

TEST(ProfileReference, RewritingKeepsOneDataChildWithTheLatestProfile) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc("pos");
    const QVDOMHANDLE e = QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "stuetze");
    // Written twice with different profiles, so a leftover from the first call would show up as a
    // second child or as IPE values.
    DomSetProfileRef(e, "prof", "IPE", "IPE 100");
    DomSetProfileRef(e, "prof", "HEB", "HEB 300");
    EXPECT_EQ(QVDOM_GetString(e, "prof_reihe"), "HEB");
    EXPECT_EQ(QVDOM_GetString(e, "prof_name"), "HEB 300");
    EXPECT_EQ(QVDOM_GetInt(e, "prof_typ"), 0);
    const QVDOMHANDLE child = QVDOM_FindFirstChild(e, "prof");
    // Stops the test here if the child is missing, since the next lines use its handle.
    ASSERT_NE(child, 0);
    EXPECT_EQ(QVDOM_FindNextChild(child, "prof"), 0);
    EXPECT_EQ(QVDOM_GetString(child, "profName"), "HEB 300");
    EXPECT_NEAR(QVDOM_GetDouble(child, "A"), 149.1, 0.05);  // HEB 300, EN 10365

    // Both start with a value that no reference holds, so a read that writes nothing is noticed.
    std::string series = "alt", profile = "alt";
    DomGetProfileRef(e, "prof", series, profile);
    EXPECT_EQ(series, "HEB");
    EXPECT_EQ(profile, "HEB 300");
    DomGetProfileRef(e, "other", series, profile);  // no such reference: outputs kept
    EXPECT_EQ(series, "HEB");

    // An unknown profile is written with type -1 and an empty data child.
    DomSetProfileRef(e, "x", "IPE", "IPE 999");
    EXPECT_EQ(QVDOM_GetInt(e, "x_typ"), -1);
    EXPECT_EQ(QVDOM_GetFirstAttrHandle(QVDOM_FindFirstChild(e, "x")), 0);
    QVDOM_CloseDoc(doc);
}
