#pragma once
// QVMate: the two material databases. The standard database ships in the
// installation root, the user's own lies in the settings folder; each is a
// document of the document model, and its handle is the document's root.
#include <string>

#include "qvdom/qvdom.h"

#define QVMATE_API __attribute__((visibility("default")))

// Root of the standard database "standard.material.dat" in the installation
// root; 0 when the file is missing or is not a document.
QVMATE_API QVDOMHANDLE QVMATE_OpenStandard();
// Root of the user database "user.material.dat" in the settings folder; a
// missing file is created empty first. 0 when it cannot be read or created
// (an unreadable file is left as it is). The mode is accepted and not used.
QVMATE_API QVDOMHANDLE QVMATE_OpenUser(int mode);
// Closes a database opened by the two calls above, without saving; 0 and
// handles of other documents are ignored.
QVMATE_API void QVMATE_Close(QVDOMHANDLE database);

namespace qvmate {

QVMATE_API std::string StandardDatabasePath();
QVMATE_API std::string UserDatabasePath();
// Why the last open failed, naming the file; empty after a successful open.
QVMATE_API std::string LastError();

namespace test {
// Databases opened and not yet closed.
QVMATE_API int OpenDatabaseCount();
}  // namespace test

}  // namespace qvmate
