/*
 * Writes the numeric limits to the log as one indented block under a class header.
 */
#include "zkLimits.h"

#include "zkLogFile.h"
#include "zkString_v3.h"

void zkLimits::dump()
{
    // Paired with decreaseIndent() at the end; a return added in between would leave later log
    // output indented too far.
    zkLogFile::increaseIndent();
    zkLogFile::writeClassHeader(zkLogFile::getNewPath(L"", "zkLimits"), L"");
    // The labels are typed by hand, padding included, so a constant that is renamed or changes its
    // type must be changed here as well.
    zkLogFile::write(L"static const short kMinShortValue:   ", kMinShortValue);
    zkLogFile::write(L"static const short kMaxShortValue:   ", kMaxShortValue);
    zkLogFile::write(L"static const long kMinLongValue:     ", kMinLongValue);
    zkLogFile::write(L"static const long kMaxLongValue:     ", kMaxLongValue);
    zkLogFile::write(L"static const float kMinFloatValue:   ", kMinFloatValue);
    zkLogFile::write(L"static const float kMaxFloatValue:   ", kMaxFloatValue);
    zkLogFile::write(L"static const float kFloatEpsilon:    ", kFloatEpsilon);
    zkLogFile::write(L"static const double kMinDoubleValue: ", kMinDoubleValue);
    zkLogFile::write(L"static const double kMaxDoubleValue: ", kMaxDoubleValue);
    zkLogFile::write(L"static const double kDoubleEpsilon:  ", kDoubleEpsilon);
    zkLogFile::write(L"static const long kUnlimited:        ", kUnlimited);
    zkLogFile::write(L"static const long kMaxNumOfObjects:  ", kMaxNumOfObjects);
    zkLogFile::write(L"static const long kMaxNumOfStyles:   ", kMaxNumOfStyles);
    zkLogFile::decreaseIndent();
}
