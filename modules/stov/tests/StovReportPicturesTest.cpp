// The pictures the module writes beside the position and those the
// calculation draws into its report come from one drawing: the calculation,
// reading the document the module wrote, makes the same metafiles and
// bitmaps, byte for byte, as the module makes from its data.
#include <gtest/gtest.h>

#include <string>

#include "StovTestPositions.h"
#include "TempDir.h"
#include "stov/CStovData.h"
#include "stovcalc/StovInput.h"
#include "stovcalc/StovSketchPictures.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

struct Doc {
    explicit Doc(QVDOMHANDLE h) : handle(h) {}
    ~Doc() { QVDOM_CloseDoc(handle); }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;
    QVDOMHANDLE handle;
};

}  // namespace

// Two flights and two landings (with formulas), one borne on two sides and
// one on three; the support blocks of the flights' pictures scale with the active landing,
// so the second, larger one is made active. Without 3D dimensions in the
// second case.
TEST(StovReportPictures, TheCalculationDrawsThePicturesTheModuleWritesBesideThePosition) {
    for (const int dimensions3D : {1, 0}) {
        SCOPED_TRACE(dimensions3D);
        TempDir dir;
        stov_test::Position p = stov_test::FullPosition();
        ASSERT_EQ(p.flights.size(), 2u);
        ASSERT_EQ(p.landings.size(), 2u);
        p.activePode = 1;
        for (stov_test::Record& f : p.flights) f.values["skizze3d"] = 1;
        p.landings[0].values["lagerungsart"] = 0;
        p.landings[1].values["lagerungsart"] = 1;
        p.landings[1].values["geom_laenge"] = 4.3;
        p.landings[1].values["geom_breite"] = 2.7;
        const Doc doc(stov_test::MakePosition(p, dir.file("haus.qvx")));
        ASSERT_NE(doc.handle, 0);
        CStovData data;
        data.m_hDoc = doc.handle;
        data.ReadData(doc.handle);
        data.m_steu.bemassung3d = dimensions3D;
        data.WriteReportPictures();
        data.WriteData(doc.handle);

        stovcalc::Position position;
        ASSERT_TRUE(stovcalc::ReadPosition(QVDOM_GetRootElement(doc.handle), position));
        ASSERT_EQ(position.activeLanding, 1);
        stovcalc::StovSketchPictures pictures(position);
        const auto drawn = [&dir](const std::string& name) { return dir.file("calc_" + name); };
        pictures.Flight(position.flights[0], drawn("lsL12D.emf"), drawn("lL13D.bmp"));
        pictures.Flight(position.flights[1], drawn("lsL22D.emf"), drawn("lL23D.bmp"));
        pictures.Landing(position.landings[0], drawn("pdP12D.emf"), drawn("pP13D.bmp"));
        pictures.Landing(position.landings[1], drawn("pdP22D.emf"), drawn("pP23D.bmp"));

        for (const char* name : {"lsL12D.emf", "lL13D.bmp", "lsL22D.emf", "lL23D.bmp", "pdP12D.emf", "pP13D.bmp",
                                 "pdP22D.emf", "pP23D.bmp"}) {
            SCOPED_TRACE(name);
            const std::string module = ReadFileBytes(dir.file(std::string("haus_") + name));
            ASSERT_FALSE(module.empty());
            EXPECT_TRUE(module == ReadFileBytes(drawn(name)));
        }
        // The larger active landing makes the flights' support blocks wider
        // than the first landing would: the pictures depend on it.
        position.activeLanding = 0;
        stovcalc::StovSketchPictures other(position);
        other.Flight(position.flights[0], drawn("other.emf"), "");
        EXPECT_FALSE(ReadFileBytes(drawn("other.emf")) == ReadFileBytes(drawn("lsL12D.emf")));
    }
}
