/*
 * Builds argument definitions and writes their settings to the log; the default constructor
 * delegates to the full one, so both fill the fields in one place.
 */
#include "zkArgument.h"

#include "zkConstants.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

// An unset definition: void type, both bounds 0, one repeat, not required, no known keyword table.
zkArgument::zkArgument()
    : zkArgument(kVoid, 0.0, 0.0, 1, false, zkConstants::kUnknown)
{
}

zkArgument::zkArgument(short type, double minValue, double maxValue, long maxRepeat,
                       bool isRequired, short constantType)
    : mClassName(kClassName), mType(type), mMinValue(minValue), mMaxValue(maxValue),
      mMaxRepeat(maxRepeat), mIsRequired(isRequired), mConstantType(constantType)
{
}

zkArgument::~zkArgument() = default;

void zkArgument::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkArgument");
    // An inactive frame ends the dump before any field is written.
    if (!frame.isActive())
        return;
    // Labels are padded to one width so that the values line up.
    zkLogFile::write(L"short  type:         ", mType);
    zkLogFile::write(L"double minValue:     ", mMinValue);
    zkLogFile::write(L"double maxValue:     ", mMaxValue);
    zkLogFile::write(L"long   maxRepeat:    ", mMaxRepeat);
    zkLogFile::write(L"bool   isRequired:   ", mIsRequired);
    zkLogFile::write(L"short  constantType: ", mConstantType);
}
