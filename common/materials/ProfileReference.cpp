#include "materials/ProfileReference.h"

#include "materials/CStdProfile.h"

void DomSetProfileRef(QVDOMHANDLE element, const std::string& prefix, const std::string& series,
                      const std::string& profile) {
    int s = -1, p = -1;
    g_StdProfile.FindProfile(series, profile, s, p);
    // An unknown profile has no type.
    const int type = s >= 0 && p >= 0 ? g_StdProfile.GetProfileType(s, p) : -1;
    QVDOM_SetString(element, prefix + "_reihe", series);
    QVDOM_SetString(element, prefix + "_name", profile);
    QVDOM_SetInt(element, prefix + "_typ", type);
    // One data child per reference: an earlier one would be read in place of this one.
    QVDOM_DeleteAllElements(element, prefix);
    g_StdProfile.WriteProfileToDom(s, p, QVDOM_AddChildElement(element, prefix));
}

void DomGetProfileRef(QVDOMHANDLE element, const std::string& prefix, std::string& series, std::string& profile) {
    if (QVDOM_HasAttr(element, prefix + "_reihe")) series = QVDOM_GetString(element, prefix + "_reihe");
    if (QVDOM_HasAttr(element, prefix + "_name")) profile = QVDOM_GetString(element, prefix + "_name");
}
