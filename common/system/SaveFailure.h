#pragma once
// What a user reads when a document could not be saved or opened: the reason
// the document layer gives for its last save or open, in the user's language.
#include <string>

// The message for the last failed save of the document at path
// (QVDOM_GetLastSaveError); the old file is always kept as it was.
std::string SaveFailureMessage(const std::string& path);

// Why the last open of a document gave none (QVDOM_GetLastOpenFailure), as
// the part of a sentence that follows the file's name ("Zeile 3: das Attribut
// "b" steht zweimal in "input""); empty when the file is missing or could not
// be read, which its caller says itself.
std::string OpenFailureReason();
