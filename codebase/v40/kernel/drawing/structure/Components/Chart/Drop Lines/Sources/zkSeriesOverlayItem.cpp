/*
 * Carries out the start of a copy between overlay items: settings, managers and error are taken
 * over, and the result tells the derived class whether to copy its own parts.
 */
#include "zkSeriesOverlayItem.h"

zkSeriesOverlayItem::zkSeriesOverlayItem(const zkUserSettings* settings)
    : mUserSettings(settings), mDataManager(nullptr), mAxisManager(nullptr)
{
}

zkSeriesOverlayItem::~zkSeriesOverlayItem() = default;

bool zkSeriesOverlayItem::beginSet(const zkSeriesOverlayItem* other)
{
    if (other == nullptr) {
        setDefaults();
        return false;
    }
    // Copying an item onto itself stops here, so a caller that deletes its parts before copying
    // keeps them.
    if (other == this)
        return false;
    mUserSettings = other->mUserSettings;
    mDataManager = other->mDataManager;
    mAxisManager = other->mAxisManager;
    setError(other->getError());
    return !isError();
}
