#pragma once
// The report's pictures of the stairs: the side view or plan and the 3D
// sketch of a flight or landing, drawn with the system sketches on canvases
// off the screen (800 x 500 pixels, the position's stored 3D view) and
// written as files for the report to take in.
#include <functional>
#include <memory>
#include <string>

#include "stovcalc/StovRecord.h"
#include "stovcalc/StovSketch.h"

class COffScreenSketches;

namespace stovcalc {

class StovSketchPictures {
public:
    // How a picture gets to its file: called with the file and the routine
    // that saves the canvas there.
    using Writer = std::function<void(const std::string& file, const std::function<void(const std::string&)>& save)>;

    // The members, the active landing, the 3D switch and view of the
    // position; without a writer each picture is saved straight to its file.
    explicit StovSketchPictures(const Position& position, Writer writer = {});
    ~StovSketchPictures();
    StovSketchPictures(const StovSketchPictures&) = delete;
    StovSketchPictures& operator=(const StovSketchPictures&) = delete;

    // Draws the flight's 2D sketch (always: it leaves the text heights the
    // 3D sketch takes) and, with a file named, its 3D sketch; writes the side
    // view as a metafile to file2D and the 3D view as a bitmap to file3D,
    // each only when named.
    void Flight(const stovcalc::Flight& flight, const std::string& file2D, const std::string& file3D);
    // The same for a landing, its plan as the 2D picture.
    void Landing(const stovcalc::Landing& landing, const std::string& file2D, const std::string& file3D);

private:
    // The canvases, made at the first picture; every picture is drawn in
    // the same canvases, one after the other, as the position lists them.
    const SketchViews& views();

    void write(const std::string& file, const std::function<void(const std::string&)>& save) const;

    const Position& m_position;
    Writer m_writer;
    std::unique_ptr<COffScreenSketches> m_offScreen;
    SketchViews m_views;
    SketchOptions m_options;
    SketchRecord m_record;
};

}  // namespace stovcalc
