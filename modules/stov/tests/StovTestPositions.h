#pragma once
// Stairs position documents for the tests, written key by key with the
// document library (not by the module), so that reading them tests the
// module's keys against an independent list.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qvdom/qvdom.h"

namespace stov_test {

// One flight, landing or crack record: its values by key (integers where
// the record keeps one), formulas beside some of them.
struct Record {
    std::string name;  // "bezeichnung"; none for crack records
    std::map<std::string, double> values;
    std::map<std::string, std::string> formulas;  // "exp" of the child of the same name
};

struct Material {
    std::string betonGruppe = "Normalbeton";
    std::string betonLauf = "C25/30";
    std::string betonPode = "C30/37";
    std::string stahlLauf = "BSt 500 SA";
    std::string stahlPode = "BSt 500 SB";
    std::optional<double> epsL = 0.0025;  // attribute "epsL" of "beton_lauf"
};

struct Position {
    std::string version = "9.30";
    int norm = 1;  // "info": DIN 1045-1
    int lknorm = 0;
    int isTemplate = 0;
    bool withLauf = true, withPode = true;  // the elements "lauf" and "pode"
    long activeLauf = 0, activePode = 0;
    std::vector<Record> flights, landings;
    std::optional<Record> risseLauf, rissePode;
    std::optional<Material> mate = Material();
    bool withSteu = true;
};

// A flight and a landing that pass every check: the flight 3.00 m long with
// landing portions of 0.50 m, treads of 25 cm (eight exactly), h 16 cm, d 13 cm;
// the landing 2.60 m long for stairs 1.20 m wide 0.05 m from the edge.
Record Flight(const std::string& name);
Record Landing(const std::string& name);
Record Risse();

// Two flights and two landings with formulas, both crack records, materials.
Position FullPosition();

// The keys of the records as the document holds them, integers apart.
const std::vector<std::string>& FlightIntKeys();
const std::vector<std::string>& FlightNumberKeys();
const std::vector<std::string>& LandingIntKeys();
const std::vector<std::string>& LandingNumberKeys();

// A new document (saved to path when it is not empty; 0 when that fails).
QVDOMHANDLE MakePosition(const Position& p, const std::string& path = "");

// Helpers to look into a document.
QVDOMHANDLE Input(QVDOMHANDLE doc);
std::vector<QVDOMHANDLE> Children(QVDOMHANDLE parent, const std::string& name);
// Every attribute of the element as name -> text.
std::map<std::string, std::string> Attributes(QVDOMHANDLE element);

}  // namespace stov_test
