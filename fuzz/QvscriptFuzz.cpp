// Fuzzes the macro interpreter: the input is a macro text, optionally
// followed by a zero byte and a direct call. Every input must end in a result
// or an error; the step limit is lowered so that endless loops end quickly.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "qvscript/Interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view macro = input.substr(0, split);
    const std::string_view call = split == std::string_view::npos ? std::string_view("Main()") : input.substr(split + 1);

    qvscript::Interpreter interpreter;
    interpreter.SetStepLimit(20000);
    interpreter.Load(macro);
    interpreter.Run(call);
    interpreter.Run(macro);
    return 0;
}
