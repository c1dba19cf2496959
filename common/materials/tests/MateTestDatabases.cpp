/*
 * Builds material databases as XML text and points the process-wide mateHandler at them. Objekt,
 * Prop and Database nest strings into one document without escaping. Databases writes the files,
 * redirects two environment variables and reopens the handler; its destructor undoes this in the
 * same order.
 */
#include "MateTestDatabases.h"

#include <cstdlib>
#include <filesystem>

#include "materials/CMateHandler.h"

namespace {

std::string env(const char* name) {
    // getenv gives null for an unset variable, which std::string must not be built from.
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

namespace matetest {

std::string Objekt(const std::string& name, const std::string& priority, const std::string& body,
                   const std::string& extra) {
    std::string e = "<Objekt Name=\"" + name + "\"";
    if (!priority.empty()) e += " Prioritaet=\"" + priority + "\"";
    // The extra attributes follow directly, so they have to bring their own leading blank.
    return e + extra + ">" + body + "</Objekt>";
}

std::string Prop(const std::string& shortName, const std::string& value, const std::string& formula,
                 const std::string& unit) {
    return "<Eigenschaft Name=\"" + shortName + "\" Kurzname=\"" + shortName + "\" Wert01=\"" + value +
           "\" Formel=\"" + formula + "\" Einheit=\"" + unit + "\"/>";
}

std::string Database(const std::string& category, const std::string& subcategory, const std::string& norm,
                     const std::string& body) {
    return "<root><Kategorie Name=\"" + category + "\" Prioritaet=\"0\"><Unterkategorie Name=\"" + subcategory +
           "\" Prioritaet=\"0\"><Norm Name=\"" + norm + "\" Prioritaet=\"0\">" + body +
           "</Norm></Unterkategorie></Kategorie></root>";
}

Databases::Databases(const std::string& standardXml, const std::string& userXml)
    : m_oldRoot(env("KOSTRA_ROOT")), m_oldSettings(env("KOSTRA_SETTINGS")) {
    if (!standardXml.empty()) m_root.write("standard.material.dat", standardXml);
    if (!userXml.empty()) m_settings.write("user.material.dat", userXml);
    setenv("KOSTRA_ROOT", m_root.path().c_str(), 1);
    setenv("KOSTRA_SETTINGS", m_settings.path().c_str(), 1);
    // Comes last, since the handler reads files and variables when it opens.
    ReopenHandler();
}

Databases::~Databases() {
    setenv("KOSTRA_ROOT", m_oldRoot.c_str(), 1);
    setenv("KOSTRA_SETTINGS", m_oldSettings.c_str(), 1);
    std::error_code ec;
    // The error code keeps a failing removal from throwing out of the destructor.
    std::filesystem::remove(std::filesystem::path(m_oldSettings) / "user.material.dat", ec);
    ReopenHandler();
}

void ReopenHandler() {
    // Both databases are let go before either is opened again.
    mateHandler.SetUserMode(FALSE);
    mateHandler.OpenStandardDb(FALSE);
    mateHandler.OpenUserDb(FALSE);
    mateHandler.OpenStandardDb(TRUE);
    mateHandler.OpenUserDb(TRUE);
}

}  // namespace matetest
