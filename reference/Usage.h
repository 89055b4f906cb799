#pragma once
// The browser's command line told in the edition's language: what `--help` prints, in lines of
// at most 80 columns, and the synopsis that follows a refused command line.
#include <string>

std::string commandLineSynopsis();
std::string commandLineUsage();
