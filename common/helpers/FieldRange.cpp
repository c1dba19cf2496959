#include "helpers/FieldRange.h"

#include "qvdom/qvdom.h"

bool ReadTypedNumber(std::string_view text, double& value) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
    return QVDOM_ParseNumber(text, value);
}
