// Copies of profiles into other databases and the outside cross-section
// editor on the user's profile database.
#include "materials/CStdProfile.h"

#include <cstdio>

#include "helpers/TextFunctions.h"
#include "lingora/lingora.h"
#include "materials/CProfileDBCache.h"
#include "system/FormatText.h"
#include "system/Process.h"
#include "system/UserDialogue.h"
#include "winsys/paths.h"

namespace {

// Copies library profiles into other profile databases and runs the configured cross-section
// editor on a database file. Both database copy functions create a temporary profile object, open
// the target, hand the object to storeMember and then delete it. EditProfile can first copy the
// profile into the user database; it then clears the library, runs the editor and loads the
// library again, so that changes made in the editor are picked up.
std::string translate(const std::string& text) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "StdProfile", text);
}

// The object under the member path of the database, in place of one of that
// name, saved; a path longer than the database takes is left out.
void storeMember(int db, const std::string& member, int obj) {
    // A path of 259 characters is still stored, one of 260 is not. The test stands before the
    // delete, so a refused path changes nothing in the database.
    if (member.size() > 259) return;
    ORV_DB_DeleteProject(db, member.c_str());
    ORV_DB_AddProject(db, member.c_str(), obj);
    ORV_DB_Save(db, nullptr);
}

}  // namespace

int CStdProfile::CopyProfileToDatabase(const std::string& series, const std::string& profile,
                                       const std::string& targetDatabase, int sourceDatabase,
                                       const std::string& targetPath) {
    const int obj = CreateProfileObjectByName(series, profile, sourceDatabase);
    if (obj < 0) return 0;
    // Mode 1 is tried only when opening in mode 2 gives a negative handle.
    int db = ORV_DB_Open(targetDatabase.c_str(), 2);
    if (db < 0) db = ORV_DB_Open(targetDatabase.c_str(), 1);
    if (db >= 0) {
        std::string member = "\\" + profile;
        if (!targetPath.empty()) {
            std::vector<std::string> parts;
            SplitString(targetPath, '\\', parts);
            std::string folder;
            // Creates each parent folder from the top down and leaves out the last part, which
            // names the member. "A\B\C" makes "\A" and "\A\B", then stores "\A\B\C"; the profile
            // name is not used in that case.
            for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
                folder += "\\" + parts[i];
                ORV_DB_MakeFolder(db, folder.c_str());
            }
            member = "\\" + targetPath;
        }
        storeMember(db, member, obj);
        ORV_DB_Close(db);
    }
    // The object belongs to this function and is deleted even when the database could not be
    // opened.
    ORV_PRO_Delete(obj);
    return 0;
}

int CStdProfile::CopyProfileToDatabaseRoot(const std::string& series, const std::string& profile,
                                           const std::string& targetDatabase) {
    const int obj = CreateProfileObjectByName(series, profile, -1);
    if (obj < 0) return 0;
    const int db = ORV_DB_Open(targetDatabase.c_str(), 1);
    if (db >= 0) {
        const std::string member = "\\" + profile;
        storeMember(db, member, obj);
        ORV_DB_Close(db);
    }
    ORV_PRO_Delete(obj);
    return 0;
}

void CStdProfile::CopyProfile(int series, int profile, const std::string& targetDatabase,
                              const std::string& targetFolder, BOOL create) {
    EnsureLoaded();
    if (CProfileData* p = GetProfile(series, profile)) p->CopyTo(targetDatabase, targetFolder, create);
}

void CStdProfile::EditProfile(int series, int profile, BOOL offerCopyStandard, BOOL offerCopyOther,
                              const std::string& databaseFile, UserDialogue& dialogue) {
    EnsureLoaded();
    CProfileData* p = GetProfile(series, profile);
    if (!p) return;
    const std::string program = GetConfiguredProgram(CStdProfile::kEditorKey, CStdProfile::kEditorValue);
    // Checked before the copy question, so nobody is asked about a copy when no editor can follow.
    if (program.empty()) {
        const std::string text = translate(
            "Es ist kein Querschnittseditor eingerichtet.\n\nDer Einstellungswert \"%s\" unter \"%s\" muss das "
            "Programm mit vollständigem Pfad nennen.");
        dialogue.Tell(FormatTextV(text, kEditorValue, kEditorKey), UserDialogue::Tone::Information);
        return;
    }
    const bool fromStandard = p->m_database == m_standardHandle;
    const bool fromUser = p->m_database == m_userHandle;
    // For a standard profile either flag brings up the question; for one from an added database
    // only offerCopyOther does. A profile already in the user database goes straight to the
    // editor.
    if ((offerCopyStandard || offerCopyOther) && (fromStandard || (offerCopyOther && !fromUser))) {
        const std::string text =
            translate("Es wird jetzt die Benutzer-Profildatenbank mit\ndem Querschnittseditor QV-BISK geöffnet.\n\n"
                      "Soll eine Kopie des Profils '%s' aus\nder Reihe '%s' angelegt werden?");
        const UserDialogue::Answer answer =
            dialogue.AskOrCancel(FormatTextV(text, p->m_name, m_seriesNames[static_cast<std::size_t>(series)]));
        // Cancel leaves before anything is changed, while No skips the copy but still opens the
        // editor.
        if (answer == UserDialogue::Answer::Cancel) return;
        if (answer == UserDialogue::Answer::Yes) {
            // Gives back all references to the user database before CopyTo opens it by path. The
            // handle and read flag are reset with it, so that no later call uses the released
            // handle.
            if (m_userHandle >= 0)
                while (g_ProfileDBCache.Release(m_userHandle) > 0) {
                }
            m_userHandle = -1;
            m_userRead = false;
            // A profile named X becomes the member "\Eigene Profile\X".
            p->CopyTo(m_userPath, "\\Eigene Profile", FALSE);
        }
    }
    const std::string file = databaseFile.empty() ? m_userPath : databaseFile;
    // The path was copied into file beforehand. The library owns the profile behind p, so p must
    // not be used from here on.
    Clear();
    // The editor is started directly with the file as its one argument: no shell sees the path.
    const std::string commandLine = "\"" + program + "\" " + QuoteCommandLineArgument(win::ToNativePath(file));
    RunProcessAndWait(commandLine.c_str(), 1);
    EnsureLoaded();
}
