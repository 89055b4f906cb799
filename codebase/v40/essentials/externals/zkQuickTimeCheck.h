#ifndef ZKQUICKTIMECHECK_H
#define ZKQUICKTIMECHECK_H

// The media toolkit checks that every exporter and importer makes before it runs.

#include <string>

class zkExternal;

namespace zkQuickTimeCheck {

// True when the system reports a media toolkit above version 6.4 (0x06407FFF).
bool isVersion64orHigher();

// The exporters' codec quality for a compression quality of 0 to 100 (-1 asks for
// lossless output).
short codecQuality(short compressionQuality);

// Records on the object, with className + "/verifyQuickTimeComponents/1" or "/2", a
// missing media toolkit (kQuickTimeNotAvailable) or image compressor
// (kImageCompNotAvailable), the system's status as sub-code.
void verifyComponents(zkExternal& object, std::wstring const& className);

}  // namespace zkQuickTimeCheck

#endif
