/*
 * Settles how the raw texts of a chart are to be read, before the series are pulled out as
 * numbers. One step gives each role a data type, the other finds a date order that fits the date
 * roles and stores it in the raw input and the user's format settings. The types must come first,
 * because the date step looks only at roles already typed as dates.
 */
#include "zkDataManager.h"

#include "zkDataConstants.h"
#include "zkDataRawInput.h"
#include "zkError.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatSettings.h"
#include "zkUserSettings.h"

using zkGRAPH::zkDataConstants;

// One order text serves the whole chart: in the normal scan the first chart series whose
// role holds a number or date decides the role's type.
void zkDataManager::determineDataType(long numOfRoles)
{
    if (!mRawInput)
        return;
    std::wstring orderText = L"???";
    const long count = mRawInput->getNumOfChartSeries();
    for (long c = 0; c < count; ++c) {
        for (long j = 0; j < numOfRoles; ++j)
            mRawInput->determineDataType(c * numOfRoles + j, orderText);
    }
}

void zkDataManager::determineDateOrder(long numOfRoles)
{
    if (!mRawInput)
        return;
    bool hasDates = false;
    for (long j = 0; j < numOfRoles; ++j)
        hasDates = hasDates || mRawInput->getNthDataType(j) == zkDataConstants::kDateTime;
    if (!hasDates)
        return;
    std::wstring orderText = L"???";
    short formats[3] = {-1, -1, -1};
    const long count = mRawInput->getNumOfChartSeries();
    // A question mark stands for a place not yet known, and the scan ends once none is left.
    auto isOpen = [&orderText] { return orderText.find(L'?') != std::wstring::npos; };
    for (long c = 0; c < count && isOpen(); ++c) {
        for (long j = 0; j < numOfRoles && isOpen(); ++j) {
            if (mRawInput->getNthDataType(j) == zkDataConstants::kDateTime)
                mRawInput->determineDateOrder(c * numOfRoles + j, orderText, formats);
        }
    }
    zkFormatSettings* settings = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    if (isOpen()) {
        // Dots between the date parts decide for day first, ahead of the user's setting.
        if (formats[0] == zkFormatDateTime_OLD::kDateSeparatorDot) {
            orderText = L"DMY";
        } else if (!settings || !settings->isDateOrderDefined()) {
            orderText = L"MDY";
        } else {
            const std::wstring fallback =
                zkFormatDateTime_OLD::toDateOrder(settings->getDateOrderID());
            // Data with the year last cannot be read in an order that puts it elsewhere.
            if (orderText == L"??Y" && (fallback.empty() || fallback.back() != L'Y')) {
                setError(zkError::kInvalidChartData,
                         std::wstring(kClassName) + L"/determineDateTimeOrder/1");
                // The stored date order and the format settings stay untouched on this path.
                return;
            }
            orderText = fallback;
        }
    }
    const short id = zkFormatDateTime_OLD::toDateOrderID(orderText);
    mRawInput->setDateOrderID(id);
    if (settings) {
        settings->setDateOrderID(id);
        settings->setDateSeparatorID(formats[0]);
        settings->setTimeSeparatorID(formats[1]);
        settings->setYearFormatID(formats[2]);
    }
}
