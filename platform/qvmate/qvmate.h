#pragma once
// QVMate: the two material databases. The standard database ships in the
// installation root, the user's own lies in the settings folder; each is a
// document of the document model, and its handle is the document's root.
#include <string>
#include <string_view>

#include "qvdom/qvdom.h"

#define QVMATE_API __attribute__((visibility("default")))

// The process holds one parse of each database file, like the outside library
// it stands in for: every opener, in whichever library, gets the same
// document while the file is unchanged; a file written meanwhile is parsed
// anew. After the last close a document nobody changed is kept for the next
// open, and nothing frees it at exit.

// Root of the standard database "standard.material.dat" in the installation
// root; 0 when the file is missing or is not a document.
QVMATE_API QVDOMHANDLE QVMATE_OpenStandard();
// Root of the user database "user.material.dat" in the settings folder; a
// missing file is created empty first. 0 when it cannot be read or created
// (an unreadable file is left as it is). The mode is accepted and not used.
QVMATE_API QVDOMHANDLE QVMATE_OpenUser(int mode);
// Closes a database opened by the two calls above, without saving (changes in
// memory are dropped with the last close); 0 and handles of other documents
// are ignored.
QVMATE_API void QVMATE_Close(QVDOMHANDLE database);

namespace qvmate {

QVMATE_API std::string StandardDatabasePath();
QVMATE_API std::string UserDatabasePath();
// Why the last open failed, naming the file, as a sentence for the user
// (a damaged value also with its line and property); empty after a
// successful open. A database whose "Wert01" of a property is no number is
// refused whole.
QVMATE_API std::string LastError();

// A check's verdict on an open database, kept for the whole process: every
// library carries its own copy of the material code, and each would check the
// same document again. A verdict holds for the document it was given for, as
// long as nothing changed that document since (its change count) and the
// database stays open or kept unchanged; a file written meanwhile is parsed
// anew into a document of its own, which has none. The key names the check
// and whatever else its text depends on (the language).
QVMATE_API void KeepVerdict(QVDOMHANDLE database, std::string_view key, const std::string& verdict);
// The verdict kept for the database under the key; false when there is none
// that still holds.
QVMATE_API bool KeptVerdict(QVDOMHANDLE database, std::string_view key, std::string& verdict);

namespace test {
// Databases opened and not yet closed (each open counts).
QVMATE_API int OpenDatabaseCount();
// Database files parsed by this process so far.
QVMATE_API int ParseCount();
}  // namespace test

}  // namespace qvmate
