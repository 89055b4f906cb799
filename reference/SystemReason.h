#pragma once
// Why a call of the system failed, in the system's own words and in the edition's language:
// the system's translation where a locale of that language is installed (the C library's
// messages come with its locale data), whatever languages LANGUAGE names, else the system's
// English, which it always has.
#include <string>

std::string systemReason(int error);
