// kostra: the stand-in host. It loads module libraries by name and drives
// them through the caller side of the command protocol, as the desktop host
// would, and prints the message boxes the modules show. Each command is one
// function of the table below; the exit status tells a script whether the
// command did what was asked (0), was refused or failed (1), was called
// wrongly (2), or calculated a position whose checks do not all hold (3).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Commands.h"
#include "HostText.h"
#include "win/msgbox.h"
#include "winsys/processwide.h"

namespace host {

namespace {

struct Command {
    const char* name;
    const char* words;  // the positional words it takes, German, translated for the help ("PROGRAMM MODUL DATEI")
    bool anyWords;      // the words are the command's own business (call)
    bool force;         // takes --force
    const char* help;   // German, translated
    int (*run)(const Arguments&);
};

const Command kCommands[] = {
    {"list", "", false, false,
     Deferred("zeigt jeden Programmeintrag (*.pi im Ordner pi des Installationsordners) mit\n"
     "Programm- und Modulkennung, Bibliothek und Rechenbibliothek, und ob diese\n"
     "vorhanden sind, sonst warum nicht (nicht gebaut, nicht im Modulpfad, Einsprung fehlt)."),
     RunList},
    {"new", Deferred("PROGRAMM MODUL DATEI"), false, true,
     Deferred("legt in DATEI eine leere Position von PROGRAMM/MODUL an (\"CreateEmptyDoc\").\n"
     "Eine vorhandene Datei wird nur mit --force überschrieben."),
     RunNew},
    {"info", Deferred("DATEI"), false, false,
     Deferred("zeigt, zu welchem Programm eine Positionsdatei gehört, ob seine Bibliotheken\n"
     "vorhanden sind, und den Kopf der Position. Die Datei wird nur gelesen."),
     RunInfo},
    {"calc", Deferred("POSITION"), false, true,
     Deferred("rechnet die Position ohne Dialoge (\"SilentCalc\" des Moduls, das ihr\n"
     "Programmeintrag nennt), schreibt das Ausgabedokument daneben und speichert sie.\n"
     "Werte, die sie von anderen Positionen übernimmt, liest sie aus den Positionen\n"
     "in ihrem Ordner. Eine unveränderte Position mit vorhandenem Ausgabedokument\n"
     "wird nicht neu gerechnet; --force rechnet sie trotzdem. Gespeichert wird nur,\n"
     "wenn die Rechnung ein Ergebnis ergab. Eine ältere Position wird zuerst für ihr\n"
     "Modul umgewandelt."),
     RunCalc},
    {"edit", Deferred("POSITION"), false, false,
     Deferred("öffnet die Position in einem Fenster auf dem Bildschirm (KOSTRA_DISPLAY=gtk und\n"
     "eine X-Anzeige): der Dialog ihres Moduls mit Speichern, Berechnen, Vorschau und\n"
     "Schließen; Hilfetexte erscheinen unter dem Dialog. Berechnen rechnet wie calc,\n"
     "speichert die gerechnete Position und öffnet ihr Ausgabedokument. Vor dem\n"
     "Schließen mit ungespeicherten Änderungen fragt es nach. Eine schreibgeschützte\n"
     "Position wird nur zum Lesen geöffnet; eine ältere zuerst umgewandelt."),
     RunEdit},
    {"call", Deferred("BIBLIOTHEK BEFEHL [TYP=WERT ...] [-- BEFEHL [TYP=WERT ...]] ..."), true, false,
     Deferred("lädt BIBLIOTHEK (\"DlgRova.dll\", \"DlgRova\" oder der Pfad einer .so) und schickt\n"
     "jeden BEFEHL der Reihe nach an ihre interfaceFunc; jedes Ergebnis wird ausgegeben.\n"
     "BEFEHL ist eine Aktion wie CreateInputDlg, CreateEmptyDoc, SetData, GetData,\n"
     "SilentCalc, Annotation, CanExportTo, oder 'save %N DATEI' des Hosts, das das\n"
     "Dokument speichert, das Befehl N ergab. Argumente haben die Form TYP=WERT, TYP\n"
     "ist der Typname, den das Modul erwartet (\"CWnd*\", \"int\", \"BOOL\", \"CString*\",\n"
     "\"vecExportToStruct*\", ...). WERT ist\n"
     "  eine Zahl          so übergeben, wie sie dasteht\n"
     "  window             das Hostfenster, in das Module ihre Dialoge setzen\n"
     "  %N                 das Ergebnis von Befehl N (1 = der erste)\n"
     "  @DATEI             die Positionsdatei DATEI, für den Aufruf geöffnet\n"
     "  text:WÖRTER        eine Zeichenkette des Hosts mit WÖRTER (nach dem Aufruf ausgegeben)\n"
     "  list               eine leere Liste von Exportzielen (nach dem Aufruf ausgegeben)"),
     RunCall},
};

const char* const kHelpTail = Deferred(
    "Meldungsfenster werden ausgegeben; ohne Bildschirm beantwortet sie ihre\n"
    "Vorgabeschaltfläche, auf dem Bildschirm (KOSTRA_DISPLAY=gtk) wartet jedes auf eine Antwort.\n"
    "Rückgabewert: 0 erledigt, 1 abgelehnt oder fehlgeschlagen (eine Zeile nennt den\n"
    "Grund), 2 falscher Aufruf, 3 gerechnet, aber nicht jeder Nachweis ist erfüllt\n"
    "(calc nennt nach \"gerechnet\" die nicht erfüllten Nachweise, eine Zeile je Nachweis).\n"
    "Umgebung: KOSTRA_ROOT Installationsordner (sonst das mitgelieferte data/),\n"
    "KOSTRA_MODULE_PATH weitere Ordner für Bibliotheken (durch ':' getrennt),\n"
    "KOSTRA_SETTINGS Ordner der Einstellungen, KOSTRA_LANGUAGE Sprache (en: Englisch),\n"
    "KOSTRA_DISPLAY=gtk der Bildschirm (X-Anzeige aus DISPLAY) für Fenster und Meldungen.");

std::string synopsis(const Command& c) {
    std::string line = std::string("kostra ") + c.name;
    if (*c.words) line += " " + Text(c.words);
    if (c.force) line += " [--force]";
    return line;
}

void printHelp() {
    std::string text = Text("Aufruf:") + "\n";
    for (const Command& c : kCommands) text += "  " + synopsis(c) + "\n";
    text += "  kostra --help\n";
    for (const Command& c : kCommands) {
        text += "\n" + synopsis(c) + "\n";
        std::string help = Text(c.help);
        for (std::size_t at = 0; at < help.size();) {
            const std::size_t cut = help.find('\n', at);
            text += "    " + help.substr(at, cut == std::string::npos ? std::string::npos : cut - at) + "\n";
            at = cut == std::string::npos ? help.size() : cut + 1;
        }
    }
    text += "\n" + Text(kHelpTail) + "\n";
    std::fputs(text.c_str(), stdout);
}

std::vector<std::string> split(const std::string& words) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t cut = words.find(' ', at);
        out.push_back(words.substr(at, cut == std::string::npos ? std::string::npos : cut - at));
        at = cut == std::string::npos ? words.size() : cut + 1;
    }
    return out;
}

// The command's words and options; kDone, or kWrongUsage after the line naming the wrong word.
int parse(const Command& c, int argc, char** argv, Arguments& args) {
    // Behind "--" every word is a word, a file name beginning with "-" too.
    bool onlyWords = false;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (c.anyWords || onlyWords) {
            args.words.push_back(word);
        } else if (word == "--") {
            onlyWords = true;
        } else if (word == "--force" && c.force) {
            args.force = true;
        } else if (word.size() > 2 && word[0] == '-' && word[1] != '-') {
            // A file name of the folder ("-B3.qvx") was taken for an option.
            return WrongUsage(Format("%s kennt die Option '%s' nicht; eine Datei dieses Namens steht hinter \"--\" "
                                     "oder mit ihrem Ordner (./%s)",
                                     c.name, word, word));
        } else if (word.size() > 1 && word[0] == '-') {
            return WrongUsage(Format("%s kennt die Option '%s' nicht", c.name, word));
        } else {
            args.words.push_back(word);
        }
    }
    if (c.anyWords) return kDone;
    const std::vector<std::string> expected = *c.words ? split(Text(c.words)) : std::vector<std::string>{};
    if (args.words.size() < expected.size())
        return WrongUsage(Format("%s: %s fehlt", c.name, expected[args.words.size()]));
    if (args.words.size() > expected.size())
        return WrongUsage(Format("%s: überzähliges Argument '%s'", c.name, args.words[expected.size()]));
    return kDone;
}

bool asksForHelp(const char* word) {
    return std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0;
}

}  // namespace

int WrongUsage(const std::string& what) {
    Complain(Format("%s (kostra --help zeigt die Befehle)", what));
    return kWrongUsage;
}

int Main(int argc, char** argv) {
    // Lines of both streams stay in the order they were written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The installation stays as it is while the host runs: the host and the
    // libraries it loads share one reading of the program records.
    win::FixInstallationForProcess();
    win::SetMessageBoxSink(PrintMessageBox);
    if (argc < 2) return WrongUsage(Text("kein Befehl"));
    if (asksForHelp(argv[1])) {
        printHelp();
        return kDone;
    }
    for (const Command& c : kCommands) {
        if (std::strcmp(argv[1], c.name) != 0) continue;
        if (!c.anyWords)
            for (int i = 2; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
                if (asksForHelp(argv[i])) {
                    printHelp();
                    return kDone;
                }
        Arguments args;
        if (const int rc = parse(c, argc, argv, args); rc != kDone) return rc;
        return c.run(args);
    }
    return WrongUsage(Format("unbekannter Befehl '%s'", argv[1]));
}

}  // namespace host

int main(int argc, char** argv) { return host::Main(argc, argv); }
