/*
 * Fills the sketch item records from constructor arguments: texts are moved into the members, and
 * two of the records run their value text through a shared helper that formats the number when no
 * text came.
 */
#include "sketch/drawing/SketchItems.h"

#include <utility>

#include "helpers/TextFunctions.h"

namespace {

// Taken by value so that a given text can be moved on; a single blank counts as given and stays.
std::string ShownValue(double value, std::string valueText) {
    return valueText.empty() ? FormatDouble(value, 2) : std::move(valueText);
}

}  // namespace

SketchValueItem::SketchValueItem(int colour, std::string text, double value)
    : colour(colour), text(std::move(text)), value(value) {}

SketchBarItem::SketchBarItem(int colour, int secondColour, std::string text, double value, std::string valueText,
                             std::string unitText)
    : colour(colour),
      secondColour(secondColour),
      text(std::move(text)),
      value(value),
      valueText(ShownValue(value, std::move(valueText))),
      unitText(std::move(unitText)) {}

SketchValueTextItem::SketchValueTextItem(int first, int second, int third, std::string text, double value,
                                         std::string valueText)
    : first(first),
      second(second),
      third(third),
      text(std::move(text)),
      value(value),
      valueText(ShownValue(value, std::move(valueText))) {}

// The call (1, 2, 3, 4, 5, 6) stores b = 3 and c = 2.
SketchNumberItem::SketchNumberItem(double a, double c, double b, double d, double e, double f)
    : a(a), b(b), c(c), d(d), e(e), f(f) {}
