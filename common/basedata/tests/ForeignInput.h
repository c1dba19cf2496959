#pragma once
// What the tests of the modules' writers share: a position's "input" given
// what neither the frame (CBaseData::WriteFrame) nor a module writes (an
// attribute and an element of another program, with a child), and the
// expectation that a save kept it once, as read.
#include <gtest/gtest.h>

#include "qvdom/qvdom.h"

namespace kostra::testing {

inline void AddForeignInput(QVDOMHANDLE input) {
    QVDOM_SetString(input, "fremd", "1,5 m");
    const QVDOMHANDLE note = QVDOM_AddChildElement(input, "notiz");
    QVDOM_SetString(note, "text", "geprüft");
    QVDOM_SetInt(QVDOM_AddChildElement(note, "zeile"), "nr", 2);
}

inline void ExpectForeignInputKept(QVDOMHANDLE input) {
    EXPECT_EQ(QVDOM_GetString(input, "fremd"), "1,5 m");
    const QVDOMHANDLE note = QVDOM_FindFirstChild(input, "notiz");
    ASSERT_NE(note, 0);
    EXPECT_EQ(QVDOM_FindNextChild(note, "notiz"), 0);
    EXPECT_EQ(QVDOM_GetString(note, "text"), "geprüft");
    EXPECT_EQ(QVDOM_GetInt(QVDOM_FindFirstChild(note, "zeile"), "nr"), 2);
}

}  // namespace kostra::testing
