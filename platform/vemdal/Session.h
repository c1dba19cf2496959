#pragma once
// What one generator session holds between calls.
#include <string>
#include <utility>
#include <vector>

#include "vemdal/Generator.h"

namespace vemdal {

struct Session {
    GeneratorInput input;
    std::vector<std::pair<std::string, double>> variables;  // every variable set, in the order first set
    int selectedGroup = -1;
    std::string inputFault;  // first faulty load case or action since ClearLFEW
    std::vector<Combination> combinations;
    int factorCount = 0;  // highest load case of the last Calc
    bool calculated = false;
    std::string refusal;  // why the last Calc formed nothing
    std::vector<std::string> notes;
};

}  // namespace vemdal
