#pragma once
// What a page's sketches show: per sketch option a flag for the 2D and the 3D
// view, a font scale per view, and whether each result graphic goes into the
// result document.
#include <map>

struct SketchDisplaySettings {
    // Options 30, 70, 80, ..., 180 (the menu command ids); 0 = off.
    std::map<int, int> flags2D;
    std::map<int, int> flags3D;
    double fontScale2D = 1.0;  // 1.0 = 100 %
    double fontScale3D = 1.0;
    // Result graphics 1030 to 1048.
    std::map<int, int> resultGraphics;

    int Flag2D(int option) const { return value(flags2D, option); }
    int Flag3D(int option) const { return value(flags3D, option); }
    int ResultGraphic(int id) const { return value(resultGraphics, id); }

private:
    static int value(const std::map<int, int>& m, int key) {
        auto it = m.find(key);
        return it == m.end() ? 0 : it->second;
    }
};
