#pragma once
// Why a file the browser writes could not be written, in the edition's language, as the files
// layer tells it (zkplatform/system_reason.h): empty where nothing tells why.
#include <string>

std::string refusedSaveReason(int status, int systemError);
