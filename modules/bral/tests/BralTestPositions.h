#pragma once
// Corbel position documents for the tests, written key by key with the
// document library (not by the module), so that reading them tests the
// module's keys against an independent list.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qvdom/qvdom.h"

namespace bral_test {

// One element's keys: integers, texts, numbers and formulas beside numbers.
struct Record {
    std::map<std::string, long> ints;
    std::map<std::string, std::string> texts;
    std::map<std::string, double> values;
    std::map<std::string, std::string> formulas;  // "exp" of the child of the same name
};

struct Material {
    std::string betonGruppe = "Normalbeton";
    std::string betonKonsole = "C30/37";
    std::string betonBalken = "C35/45";
    std::string stahlKonsole = "BSt 500 SA";
    std::string stahlBalken = "BSt 500 SB";
};

struct Position {
    std::string module = "B1";
    std::string version = "2.00";
    int norm = 1;  // "info": DIN 1045-1
    int isTemplate = 0;
    bool withInput = true;
    bool withSteu = true;
    std::optional<Material> mate = Material();
    std::optional<Record> geom, last, bewe;
};

// A corbel 60 cm deep on a 40 x 40 cm column and a beam end 70 cm deep with
// a notch 35 cm high, each passing every check, with a formula in each group.
Position Konsole();
Position Balken();

// The keys of "geom", "last" and "bewe" as the document holds them.
const std::vector<std::string>& GeomNumberKeys();  // 27
const std::vector<std::string>& LastNumberKeys();  // 10
const std::vector<std::string>& BeweNumberKeys();  // 12

// A new document (saved to path when it is not empty; 0 when that fails).
QVDOMHANDLE MakePosition(const Position& p, const std::string& path = "");

// Helpers to look into a document.
QVDOMHANDLE Input(QVDOMHANDLE doc);
QVDOMHANDLE Child(QVDOMHANDLE parent, const std::string& name);
std::vector<QVDOMHANDLE> Children(QVDOMHANDLE parent, const std::string& name);
// Every attribute of the element as name -> text.
std::map<std::string, std::string> Attributes(QVDOMHANDLE element);

// A document closed with the object.
struct Doc {
    explicit Doc(QVDOMHANDLE h) : handle(h) {}
    ~Doc() { QVDOM_CloseDoc(handle); }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;
    QVDOMHANDLE handle;
};

}  // namespace bral_test
