#pragma once
// The entries a result sketch collects before it hands them to a drawing:
// labelled values of the value scale, bars of the bar chart, the utilisation
// bars' entries, and a record of six numbers. Texts are copied.
#include <string>

// An entry of the value scale (CDrawStyle::DrawValueLabels).
struct SketchValueItem {
    int colour;  // colour reference of the entry's line and text
    std::string text;
    double value;

    SketchValueItem(int colour, std::string text, double value);
};

// A bar of the value bar chart (CDrawStyle::DrawValueBars).
struct SketchBarItem {
    int colour;        // the bar up to its top
    int secondColour;  // the part above the ratio 1
    std::string text;
    double value;           // ratio: 1 is the unit line
    std::string valueText;  // shown over the bar
    std::string unitText;   // a line under the base line, above text; may be empty

    // An empty valueText becomes the value with 2 decimals.
    SketchBarItem(int colour, int secondColour, std::string text, double value, std::string valueText,
                  std::string unitText);
};

// An entry of the utilisation bars: three colours, a text and the value.
struct SketchValueTextItem {
    int first;
    int second;
    int third;
    std::string text;
    double value;
    std::string valueText;

    // An empty valueText becomes the value with 2 decimals.
    SketchValueTextItem(int first, int second, int third, std::string text, double value, std::string valueText);
};

// Six numbers; the second and third argument are stored crosswise.
struct SketchNumberItem {
    double a;
    double b;
    double c;
    double d;
    double e;
    double f;

    SketchNumberItem(double a, double c, double b, double d, double e, double f);
};
