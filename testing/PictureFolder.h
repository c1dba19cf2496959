#pragma once
// Where tests put the pictures they draw: a folder under the build tree
// (<build>/pictures/<test suite>/), kept after the run so that a person can
// look at every PNG and SVG the tests made.
#include <string>

namespace kostra::testing {

// <build>/pictures/<suite of the running test>/<name>; the folder is created.
std::string PicturePath(const std::string& name);

}  // namespace kostra::testing
