#pragma once
// A list of load-case numbers kept as text ("1,2,3") and as numbers together,
// as loads and support records of the load takeover store it.
#include <cstdint>
#include <string>
#include <vector>

class LoadCaseList {
public:
    // The numbers from the text: the parts between commas, white space around
    // them ignored; a part that is not a number gives 0, one beyond the 32-bit
    // range the nearest bound. The text stays as it is.
    void Parse();
    // The text from the numbers: "1,2,3"; empty for no numbers.
    void Format();

    std::string text;
    std::vector<std::int32_t> numbers;
};
