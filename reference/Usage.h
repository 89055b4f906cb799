#pragma once
// The browser's command line told in the edition's language: what `--help` prints.
#include <string>

std::string commandLineUsage();
