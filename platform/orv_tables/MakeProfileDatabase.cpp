// Writes the standard profile database "profil.yxw" from the dimension
// tables:  orv_make_profiles <output file>
#include <cstdio>

#include "orv_tables/ProfileTables.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <profil.yxw>\n", argv[0]);
        return 2;
    }
    if (orv::tables::WriteStandardDatabase(argv[1]) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
