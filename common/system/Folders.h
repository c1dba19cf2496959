#pragma once
// The folders the frame works with: the installation root, the host
// program's folder, the shell's well-known folders with the system's own
// subfolders, the temporary folder and the current directory. Every result
// comes without trailing separator.
#include <string>

// Installation root: $KOSTRA_ROOT, else the bundled data folder.
std::string GetProgramRootFolder();
// Folder of the running program; "" when its path holds no separator.
std::string GetHostExeFolder();

// The shell's folders; "" when the shell cannot name them.
std::string GetAppDataFolder();
std::string GetCommonAppDataFolder();
std::string GetCommonDocumentsFolder();
std::string GetProgramFilesFolder();

// Subfolders of the shell's folders ("local/qvi" of the application data,
// "qvi" and "QVI/Brenmolt" of the common application data); the installation
// root when the folder does not exist. A base of 4 characters or fewer gets
// no suffix.
std::string GetUserLocalDataFolder();
std::string GetCommonDataFolder();
std::string GetPartnerProductDataFolder();

// The temporary folder; "" after the message box "GetTempPath() failed!".
std::string GetTempFolder();

// The current directory; the file-system root reads as "C:", an unreadable
// current directory as "C:\".
std::string GetCurrentFolder();
