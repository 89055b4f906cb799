#include "zkParsingStatus.h"

#include "zkSerialize.h"
#include "zkSettingsSource.h"
#include "zkStreamStringOut.h"
#include "zkTokenizer.h"

namespace zkGRAPH {

zkParsingStatus::zkParsingStatus(zkSettingsSource const& settings, zkTokenizer& tokenizer)
    : mTokenizer(tokenizer), mErrorInfo(),
      mDoAllowSilentFallbacks(settings.getDoAllowSilentFallbacks())
{
}

zkParsingStatus::~zkParsingStatus() = default;

void zkParsingStatus::recordError(long errorCode)
{
    if (!mDoAllowSilentFallbacks)
        recordErrorAlways(errorCode);
}

void zkParsingStatus::recordError(long errorCode, char const* detailName,
                                  zkString_v3 const& detail)
{
    if (!mDoAllowSilentFallbacks)
        recordErrorAlways(errorCode, detailName, detail);
}

void zkParsingStatus::takeErrorInfo(zkDictionary const& info)
{
    if (!mDoAllowSilentFallbacks)
        mErrorInfo = info;
}

void zkParsingStatus::recordErrorAlways(long errorCode)
{
    mErrorInfo.addProperty(zkString_v3("errorCode"), errorCode);
}

void zkParsingStatus::recordErrorAlways(long errorCode, char const* detailName,
                                        zkString_v3 const& detail)
{
    recordErrorAlways(errorCode);
    mErrorInfo.addProperty(zkString_v3(detailName), detail);
}

bool zkParsingStatus::hasNumOfArguments(unsigned long minimum, unsigned long maximum)
{
    unsigned long const count = mTokenizer.getNumOfArguments();
    if (count < minimum)
        recordError(zkErrorConstants::kTooFewArguments);
    else if (count > maximum)
        recordError(zkErrorConstants::kTooManyArguments);
    return count >= minimum && count <= maximum;
}

bool zkParsingStatus::isArgumentOkay()
{
    if (mTokenizer.isStatusOkay())
        return true;
    takeErrorInfo(mTokenizer.getErrorInfo());
    return false;
}

bool zkParsingStatus::isRestOkay()
{
    if (mDoAllowSilentFallbacks)
        return true;
    if (!isArgumentOkay())
        return false;
    zkString_v3 const rest = mTokenizer.getTextBehindArguments();
    if (rest.isEmpty())
        return true;
    recordError(zkErrorConstants::kSyntaxError, "value", rest);
    return false;
}

void zkParsingStatus::addVariables(zkSerialize const& writer, zkStreamStringOut& out) const
{
    writer.addVariable(out, "zkDictionary", "mErrorInfo", mErrorInfo.toString());
    writer.addVariable(out, "tBool", "mDoAllowSilentFallbacks", mDoAllowSilentFallbacks);
}

} // namespace zkGRAPH
