/*
 * Sweeps shear and steel-stress checks over four norm numbers, several heights and reinforcement
 * amounts, and prints each combination that is not ok. Only the material lookup is asserted, so
 * failing checks are counted but leave the test green.
 */
#include "stovcalc/StripDesign.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "kernel/CFlaeBemQuerschnitt.h"

using namespace stovcalc;

TEST(Debug, ShearSequence) {
    Material m;
    std::string msg;
    for (int norm : {30, 0, 1, 12}) {
    ASSERT_TRUE(FindMaterial(norm, "C25/30", norm == 1 ? "BSt 500 SB" : "B500B", m, msg)) << msg;
      int fs = 0, fr = 0, n = 0; 
      for (double h : {14.0, 18.0, 24.0})
      for (double au : {0.5, 1.0, 1.45, 2.0, 2.9, 4.0, 6.0, 10.0}) {
        // Upper reference for the moment sweep: au 1.0 with h 18 gives about 5.87, so mm grows
        // from 0.05 in 5 % steps and stops below 4.70.
        const double cap = au * 1e-4 * 435 * 0.9 * (h-3)/100 * 1000;
      for (double mm = 0.05; mm < 0.8 * cap; mm *= 1.05) {
        Shear s2 = CheckShear(m, h, h-3, 25, mm, au, 0.0);
        Shear s3 = CheckShear(m, h, h-3, 25, 0.0, au, 0.0);
        Shear s4 = CheckShear(m, h, h-3, 25, -mm, 0, au);
        CrackedStress c = SteelStress(m, h, h-3, mm, au, 1);
        ++n; if (!s2.ok || !s3.ok || !s4.ok) { ++fs; std::printf("S norm %d M %g au %g h %g\n", norm, mm, au, h); }
        if (!c.ok) { ++fr; std::printf("R norm %d M %g au %g h %g\n", norm, mm, au, h);}
      }}
      std::printf("norm %d fails shear %d crack %d of %d\n", norm, fs, fr, n);
    }
}
