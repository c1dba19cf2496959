#pragma once
// The one reading of a number text, for the documents (QVDOM_ParseNumber),
// the settings and what a person types into a field: read whole or not at
// all. Blanks around it are allowed, a decimal comma stands for the point
// ("2,5" is 2.5), one sign at most; an empty text is 0. Any other text
// ("5abc", "1.#INF", "inf", "0x10", "+-3.5", "1,2,3") is no number, nor is
// one beyond a double's range.
#include <string_view>

#include "winsys/windef.h"

namespace win {

// True with the number through out; false (out untouched) for a text that is none.
WIN_API bool ReadNumberText(std::string_view text, double& out);

}  // namespace win
