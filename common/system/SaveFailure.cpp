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
        default:
            text = "Die Datei '%s' konnte nicht gespeichert werden.\nIhr bisheriger Inhalt ist erhalten.";
            break;
    }
    const std::string file = QVDOM_GetLastSaveFile().empty() ? path : QVDOM_GetLastSaveFile();
    return FormatTextV(LINGORA_Translate("QVI Eingabe", "kostra_i_common", "SaveFile", text), file);
}
