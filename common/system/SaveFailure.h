#pragma once
// What a user reads when a document could not be saved: the reason the
// document layer gives for its last save, in the user's language.
#include <string>

// The message for the last failed save of the document at path
// (QVDOM_GetLastSaveError); the old file is always kept as it was.
std::string SaveFailureMessage(const std::string& path);
