#pragma once
// The tests' player of enhanced metafiles: the drawing library's reader, so
// that a picture on disk can be compared with what was drawn and rendered to
// PNG or SVG; and the check of a picture's labels against one another.
#include <string>
#include <vector>

#include "draw/EmfReader.h"

namespace kostra::testing {

using EmfPlayback = draw::EmfPicture;

inline EmfPlayback PlayEmf(const std::vector<unsigned char>& bytes) { return draw::ReadEmf(bytes); }
inline EmfPlayback PlayEmfFile(const std::string& path) { return draw::ReadEmfFile(path); }

// Two texts of a picture whose boxes overlap, a text that covers a dot, or
// one that reaches beyond the picture's area.
struct LabelClash {
    std::string first;
    std::string second;  // empty: the first reaches beyond the area (or covers a dot)
    bool dot = false;    // the first covers a dot
};
// The clashes of the picture's texts: boxes (each text's cell box, turned as
// drawn, shrunk by `slack` pixels on every side) that overlap one another or
// a dot (a filled circle of at most kLargestDot pixels across: a bar, a
// tendon, a marked point), and, with an area of positive size, boxes that
// reach beyond it. Empty texts and texts of blanks do not count.
constexpr double kLargestDot = 10.0;
std::vector<LabelClash> LabelClashes(const draw::Recording& picture, const draw::Box& area = {}, double slack = 0.5);
std::string Describe(const std::vector<LabelClash>& clashes);
// The texts of a picture whose boxes (shrunk by `slack` pixels) cover an
// arrowhead: a filled triangle.
std::vector<std::string> TextsOnArrowheads(const draw::Recording& picture, double slack = 0.5);
// The texts of a picture whose boxes (shrunk by `slack` pixels) are crossed
// by a drawn line: a polyline's segment or an edge of an outlined polygon
// (a dimension line or its tick, an extension line, a body's edge), not
// one in the picture's background colour. Each
// text once, with the first line that crosses it ("text" on (x1,y1)-(x2,y2)).
std::vector<std::string> TextsOnLines(const draw::Recording& picture, double slack = 0.5);
// The texts of a picture that stand on a face `picked` chooses by its fill
// colour (a body's face the text would be read against, such as a
// support's): a corner, the middle of an edge or the centre of the text's
// box (shrunk by `slack` pixels) where the face seen is such a one, the
// last filled polygon drawn there. Each text once.
std::vector<std::string> TextsOnFaces(const draw::Recording& picture, bool (*picked)(COLORREF fill),
                                      double slack = 0.5);

// The enhanced metafiles an RTF document embeds ("\\emfblip" pictures), in
// document order, each as read back (EmfPlayback::ok false for one that
// cannot be read).
std::vector<EmfPlayback> MetafilesOfRtf(const std::string& rtf);

}  // namespace kostra::testing
