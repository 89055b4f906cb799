#pragma once
// Why a call of the system failed, in the system's own words, for a message in English or in
// German. English is the C library's own, whatever the user's locale. German is the C library's
// translation as its German message catalogue holds it: read from the catalogue itself, so that
// it is there wherever the catalogue is installed, also where no German locale is (a container,
// a minimal installation), and whatever languages LANGUAGE names first. Where nothing is in the
// German catalogue's place, a German locale's own messages; else (and where what is there is no
// catalogue within its bound) the English.
#include <string>

namespace zkplatform {

enum class ReasonLanguage { English, German };

std::string systemReason(int error, ReasonLanguage language);

// Why a save was refused, from what the files layer answered (a status of files.h, and the
// system's error number of the call that failed, 0 for none): the system's reason where a call
// failed; for a pipe, a socket or a device in the file's place, which no call refused, that it
// is not a regular file. Empty where neither tells why.
std::string refusedSaveReason(int status, int systemError, ReasonLanguage language);

}  // namespace zkplatform
