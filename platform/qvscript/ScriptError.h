#pragma once
// The error that ends loading or running a macro: its text and where in the
// macro text it happened (line and column from 1, counted in characters).
// Thrown inside the interpreter only; the session turns it into its last error.
#include <string>

namespace qvscript {

struct Pos {
    int line = 0;
    int column = 0;
};

struct ScriptError {
    std::string message;
    Pos pos;
};

// The texts of load and run errors.
namespace msg {
// Syntax
inline constexpr const char* kExpected = "Erwartet: ";  // followed by what was expected
inline constexpr const char* kInvalidCharacter = "Ungültiges Zeichen";
inline constexpr const char* kUnterminatedString = "Zeichenfolge nicht abgeschlossen";
inline constexpr const char* kInvalidNumber = "Ungültige Zahl";
inline constexpr const char* kUnsupportedStatement = "Anweisung wird nicht unterstützt: ";
inline constexpr const char* kTooDeep = "Zu tief verschachtelt";
inline constexpr const char* kInvalidExit = "Ungültige 'Exit'-Anweisung";
inline constexpr const char* kNestedProcedure = "Function und Sub dürfen nicht in anderen Anweisungen stehen";
inline constexpr const char* kRedefined = "Name bereits definiert: ";
inline constexpr const char* kReservedName = "Reserviertes Wort als Name: ";
// Run
inline constexpr const char* kDivisionByZero = "Division durch Null";
inline constexpr const char* kOverflow = "Überlauf";
inline constexpr const char* kTypeMismatch = "Typen unverträglich";
inline constexpr const char* kInvalidArgument = "Unzulässiges Argument: ";
inline constexpr const char* kInvalidNull = "Unzulässige Verwendung von Null";
inline constexpr const char* kUnknownFunction = "Unbekannte Funktion: ";
inline constexpr const char* kUndefinedVariable = "Variable nicht definiert: ";
inline constexpr const char* kWrongArgumentCount = "Falsche Anzahl an Argumenten: ";
inline constexpr const char* kSubscriptOutOfRange = "Index außerhalb des gültigen Bereichs";
inline constexpr const char* kAssignToConstant = "Zuweisung an Konstante nicht möglich: ";
inline constexpr const char* kAssignToProcedure = "Zuweisung an Prozedur nicht möglich: ";
inline constexpr const char* kObjectRequired = "Objekt erforderlich: ";
inline constexpr const char* kNoObjects = "Makros können keine Objekte erzeugen: ";
inline constexpr const char* kTooManyCalls = "Zu viele verschachtelte Aufrufe";
inline constexpr const char* kTooManySteps = "Abbruch nach zu vielen Schritten (Endlosschleife?)";
inline constexpr const char* kTextTooLong = "Zeichenfolge zu lang";
inline constexpr const char* kArrayTooLarge = "Datenfeld zu groß";
inline constexpr const char* kOutOfMemory = "Nicht genügend Speicher";
// Loading a file
inline constexpr const char* kUnreadableFile = "Makrodatei kann nicht gelesen werden: ";
}  // namespace msg

}  // namespace qvscript
