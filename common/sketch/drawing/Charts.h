#pragma once
// The records of the two chart drawings of the 2D sketches: one profile of
// the profile chart, and one position of the envelope diagram with its two
// values.
#include <string>
#include <vector>

// One profile of the profile chart. Profiles of one group share one scale;
// group 0 holds the heights that every profile is drawn over.
struct ChartEntry {
    int group = 0;
    std::string label;           // the text under the profile
    std::vector<double> values;  // as passed in, times scale
    double minValue = 0.0;       // smallest value as passed in (before scale)
    double maxValue = 0.0;       // largest value as passed in
    double range = 0.0;          // maxValue when minValue is 0 or more, else maxValue - minValue
    double scale = 1.0;          // applied to the values; also narrows the drawn profile

    // Without values minValue, maxValue and range are 0.
    ChartEntry(int group, std::string label, std::vector<double> values, double scale);
};

// One position of the envelope diagram with the larger and the smaller value.
struct DiagramPoint {
    float position = 0.0f;
    float value1 = 0.0f;
    float value2 = 0.0f;
};
