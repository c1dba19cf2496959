/*
 * Both functions pass the German text to Translate under a three-part context path; only
 * LitoTranslate lets its caller choose the last part.
 */
#include "litocalc/LitoText.h"

std::string LitoTranslate(std::string_view context, std::string_view german) {
    return Translate({"QVI Eingabe", "kostra_i_lito", context}, german);
}

std::string LitoReportText(std::string_view german) {
    return Translate({"QVI Eingabe", "kostra_o_lito", "CRtf_Lito_Ausgabe"}, german);
}
