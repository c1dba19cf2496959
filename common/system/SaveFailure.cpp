/*
 * Turns the document layer's record of its last failed save or open into text for the user. Both
 * functions read that record instead of being handed an error, so they belong directly after the
 * failed call, before another save or open can replace it. Each German text is first looked up
 * with its placeholders still in it and only then filled in, which keeps the lookup key the same
 * for every file. A save failure gives a complete message, an open failure only a fragment for the
 * caller's sentence.
 */
#include "system/SaveFailure.h"

#include "lingora/lingora.h"
#include "qvdom/qvdom.h"
#include "system/FormatText.h"

std::string SaveFailureMessage(const std::string& path) {
    const char* text = nullptr;
    switch (QVDOM_GetLastSaveError()) {
        case QVDOM_SAVE_READONLY:
            text = "Die Datei '%s' ist schreibgeschützt.\nSie wurde nicht gespeichert.";
            break;
        case QVDOM_SAVE_NOT_A_FILE:
            text = "'%s' ist keine Datei.\nEs wurde nichts gespeichert.";
            break;
        case QVDOM_SAVE_NO_FOLDER:
            text = "Der Ordner der Datei '%s' existiert nicht.\nSie wurde nicht gespeichert.";
            break;
        case QVDOM_SAVE_FOLDER_NOT_WRITABLE:
            text = "Im Ordner der Datei '%s' dürfen keine Dateien angelegt werden.\nSie wurde nicht gespeichert.";
            break;
        case QVDOM_SAVE_DISK_FULL:
            text = "Auf dem Datenträger ist kein Platz für die Datei '%s'.\n"
                   "Sie wurde nicht gespeichert; ihr bisheriger Inhalt ist erhalten.";
            break;
        case QVDOM_SAVE_CHANGED_MEANWHILE:
            text = "Die Datei '%s' wurde inzwischen von einem anderen Programm geändert.\n"
                   "Sie wurde nicht überschrieben.";
            break;
        // Catches every code without a case of its own, so text is never null when it reaches the
        // translation.
        default:
            text = "Die Datei '%s' konnte nicht gespeichert werden.\nIhr bisheriger Inhalt ist erhalten.";
            break;
    }
    // The file the document layer recorded takes precedence; path is only the fallback when it
    // recorded none.
    const std::string file = QVDOM_GetLastSaveFile().empty() ? path : QVDOM_GetLastSaveFile();
    return FormatTextV(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "SaveFile", text), file);
}

std::string OpenFailureReason() {
    const QVDOM_OpenFailure f = QVDOM_GetLastOpenFailure();
    const auto tr = [](const char* german) {
        return LINGORA_Translate("QVI Eingabe", "kostra_i_common", "SaveFile", german);
    };
    std::string reason;
    // Cases that return concern the file as a whole; those that break can be tied to a line and go
    // on to the prefix at the end.
    switch (f.error) {
        case QVDOM_OpenError::None:
        case QVDOM_OpenError::Unreadable:
            return {};
        case QVDOM_OpenError::NotAFile:
            return tr("sie ist keine gewöhnliche Datei");
        case QVDOM_OpenError::TooLarge:
            // Shifting by 20 divides by 1048576, so a limit of 3145728 bytes would read as 3 MB; a
            // remainder is dropped.
            return FormatTextV(tr("sie ist größer als %d MB"), static_cast<int>(QVDOM_MAX_FILE_SIZE >> 20));
        case QVDOM_OpenError::NotXml:
            reason = tr("kein gültiges XML");
            break;
        case QVDOM_OpenError::NotADocument:
            return tr("kein Dokument mit dem Element \"root\"");
        case QVDOM_OpenError::AttributeTwice:
            reason = FormatTextV(tr("das Attribut \"%s\" steht zweimal in \"%s\""), f.detail, f.element);
            break;
        case QVDOM_OpenError::NotItsEncoding:
            reason = FormatTextV(tr("Zeichen, die nicht %s sind"), f.detail);
            break;
        case QVDOM_OpenError::BadCharacter:
            reason = FormatTextV(tr("\"%s\" ist kein erlaubtes Zeichen"), f.detail);
            break;
        case QVDOM_OpenError::WideEncoding:
            return FormatTextV(tr("sie ist in %s geschrieben; gelesen werden UTF-8, ISO-8859-1 und Windows-1252"),
                               f.detail);
    }
    return f.line > 0 ? FormatTextV(tr("Zeile %ld: %s"), f.line, reason) : reason;
}
