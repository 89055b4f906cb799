#ifndef ZKSERIESOVERLAYITEM_H
#define ZKSERIESOVERLAYITEM_H

#include "zkErrorHolder_OLD.h"

class zkAxisManager;
class zkDataManager;
class zkUserSettings;

// What the drop-line and the error-bar items share: the chart's settings and managers they
// draw with, the start of a copy and the taking over of a drawable part's error.
class zkSeriesOverlayItem : public zkErrorHolder_OLD {
public:
    ~zkSeriesOverlayItem() override;

    virtual void setDefaults() = 0;

protected:
    explicit zkSeriesOverlayItem(const zkUserSettings* settings);

    // The start of set(other): without another item the defaults come back; otherwise its
    // settings, managers and error are taken over. True when the caller goes on to copy its
    // own parts (another item, and no error).
    bool beginSet(const zkSeriesOverlayItem* other);

    // Takes over the error of a drawable part; true when there was one.
    template <class Part>
    bool takeObjectError(const Part* part)
    {
        if (part == nullptr || !part->isError())
            return false;
        setError(part->getError());
        return true;
    }

    const zkUserSettings* mUserSettings;
    const zkDataManager* mDataManager;
    const zkAxisManager* mAxisManager;
};

#endif
