#pragma once
// Copying a file together with its times and permissions, and switching the
// read-only attribute of a file.
#include <string>

#include "winsys/windef.h"

// TRUE when the copy was made and given the source's times and attributes;
// FALSE for a missing source, a file that cannot be opened or created, and
// a destination that is the source itself.
BOOL CopyFileWithStatus(const std::string& destination, const std::string& source);

// Sets (flag non-zero) or clears the read-only attribute; the file's times
// stay as they are. FALSE for a file that does not exist.
BOOL SetFileReadOnly(const std::string& path, BOOL readOnly);
