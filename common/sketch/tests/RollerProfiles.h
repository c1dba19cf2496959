#pragma once
// A small profile database for the rollers and wheels of the body tests,
// added to the program's profile library for the fixture's lifetime.
//   "Rollen": "LR 200" 200 x 250 mm (flanges), "LR 200 rolle" 150 x 200 mm (tread)
//   "Spurkranz": "SK 400" 130 x 450 mm, "SK 400 rolle" 100 x 400 mm
#include "TempDir.h"

class RollerProfiles {
public:
    RollerProfiles();
    ~RollerProfiles();
    RollerProfiles(const RollerProfiles&) = delete;
    RollerProfiles& operator=(const RollerProfiles&) = delete;

private:
    kostra::testing::TempDir m_dir;
    int m_handle = -1;
};
