#pragma once
// One chart script drawn through the script path (the engine's facade, as the module's drawing
// call runs it) in a benchmark's own fresh process.
#include <filesystem>
#include <string>

// Runs the script with its files in `folder`, prints "seconds S" (the time inside the call) or
// "error MESSAGE", and ends the process: status 0 when the script ran, 1 when it failed.
[[noreturn]] void benchDrawScript(std::filesystem::path const& folder, std::string const& script);
