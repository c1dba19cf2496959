#pragma once
// The functions and constants every macro can use without defining them:
// numbers, texts, conversions and arrays. There is none that creates an
// object, touches a file, starts a program, reads the registry, the clock or
// a random generator: CreateObject and GetObject exist only to refuse.
#include <optional>
#include <string>
#include <vector>

#include "qvscript/Operations.h"

namespace qvscript {

struct BuiltinCall {
    std::vector<Value>& args;
    Pos pos;
    Budget& budget;
    const std::string& spelled;  // the function's name as written
};

struct Builtin {
    int minArgs;
    int maxArgs;
    Value (*run)(BuiltinCall& call);
};

// The function of that (lower-case) name, or null.
const Builtin* FindBuiltin(const std::string& name);

// The value of a constant of that (lower-case) name ("vbcrlf", "vbtab" ...).
std::optional<Value> FindBuiltinConstant(const std::string& name);

}  // namespace qvscript
