#ifndef ZKIMAGEFILTER_OLD_H
#define ZKIMAGEFILTER_OLD_H

#include "zkErrorHolder_OLD.h"

#include <string>

class zkBitmap_OLD;

// The base of the filters a picture's manipulation state can hold: an error record and
// the one operation a concrete filter would supply.
class zkImageFilter_OLD : public zkErrorHolder_OLD {
public:
    static inline const std::wstring kClassName = L"zkImageFilter_OLD";

    zkImageFilter_OLD();
    ~zkImageFilter_OLD() override;

    // Applies the filter to decoded pixels.
    virtual void filter(zkBitmap_OLD* bitmap) = 0;
    virtual void dump(short level, const std::wstring& parentPath) const;

protected:
    std::wstring mClassName;
};

#endif
