// Where the files of the platform's own that a program or plug-in takes along (the layers'
// modules, the PDF picture worker) are looked for.
#pragma once

#include <string>
#include <vector>

namespace zkplatform {

// The places of `fileName`, in turn: beside the program or plug-in the platform is linked into,
// however its path was written, then in the folder the build put it in.
std::vector<std::string> platformModulePaths(std::string const& fileName);

}  // namespace zkplatform
