#include "stovcalc/StovSketchPictures.h"

#include <iterator>
#include <utility>

#include "graphscene/Canvas2D.h"
#include "graphscene/Canvas3D.h"
#include "sketch/OffScreenSketches.h"

namespace stovcalc {
namespace {

// The canvases' size (pixels): a side view is wider than high.
constexpr int kBildBreite = 800, kBildHoehe = 500;
// The 2D canvases: the six views of the 2D sketches and the 3D sketch's header.
constexpr int kViews2D = 7;
constexpr int kSideView = 1, kLandingPlan = 4, kHeader3D = 6;

}  // namespace

StovSketchPictures::StovSketchPictures(const Position& position, Writer writer)
    : m_position(position), m_writer(std::move(writer)) {
    // A report picture follows the data alone: the support blocks scale as
    // they do beside any but the flights tab, and no view gets a menu.
    m_options.forDocument = true;
    m_options.scaleToFlight = false;
    m_options.dimensions3D = position.bemassung3d != 0;
}

StovSketchPictures::~StovSketchPictures() = default;

void StovSketchPictures::write(const std::string& file, const std::function<void(const std::string&)>& save) const {
    if (m_writer)
        m_writer(file, save);
    else
        save(file);
}

const SketchViews& StovSketchPictures::views() {
    if (!m_offScreen) {
        m_offScreen = std::make_unique<COffScreenSketches>(kViews2D, kBildBreite, kBildHoehe);
        for (int i = 0; i < static_cast<int>(std::size(m_views.views2D)); ++i) m_views.views2D[i] = m_offScreen->View2D(i);
        m_views.header3D = m_offScreen->View2D(kHeader3D);
        m_views.view3D = m_offScreen->View3D();
        m_offScreen->RestoreView3D(m_position.perspektive3d);
    }
    return m_views;
}

void StovSketchPictures::Flight(const stovcalc::Flight& flight, const std::string& file2D, const std::string& file3D) {
    const SketchViews& v = views();
    const std::size_t active = static_cast<std::size_t>(m_position.activeLanding);
    const stovcalc::Landing* landing = active < m_position.landings.size() ? &m_position.landings[active] : nullptr;
    DrawFlightSketch2D(flight, landing, m_record, v, m_options);
    if (!file2D.empty()) write(file2D, [&v](const std::string& f) { v.views2D[kSideView]->SaveMetafile(f); });
    if (file3D.empty()) return;
    DrawFlightSketch3D(flight, landing, m_record, v, m_options);
    write(file3D, [&v](const std::string& f) { v.view3D->SaveBitmap(f); });
}

void StovSketchPictures::Landing(const stovcalc::Landing& landing, const std::string& file2D,
                                 const std::string& file3D) {
    const SketchViews& v = views();
    DrawLandingSketch2D(nullptr, landing, m_record, v, m_options);
    if (!file2D.empty()) write(file2D, [&v](const std::string& f) { v.views2D[kLandingPlan]->SaveMetafile(f); });
    if (file3D.empty()) return;
    DrawLandingSketch3D(nullptr, landing, m_record, v, m_options);
    write(file3D, [&v](const std::string& f) { v.view3D->SaveBitmap(f); });
}

}  // namespace stovcalc
