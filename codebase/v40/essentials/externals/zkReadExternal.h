#ifndef ZKREADEXTERNAL_H
#define ZKREADEXTERNAL_H

// The base of every source of pictures and data: the info text (a path or a name), the
// picture's size once known, and the layout of a picture as a grid of copies over a
// destination.
//
// Rectangles are four floats left, top, right, bottom in device coordinates, y pointing
// down. The destination is the area to cover; the anchor is one copy at its size and place.

#include "zkExternal.h"

class zkReadExternal : public zkExternal {
public:
    static constexpr wchar_t kClassName[] = L"zkReadExternal";

    zkReadExternal();
    ~zkReadExternal() override;

    void setDefaults() override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual short getSourceID() const = 0;
    virtual long getWidth();
    virtual long getHeight();
    virtual void getDimension(long* dimension);
    virtual std::wstring getInfo() const;
    virtual void setDimension(long width, long height);
    virtual void setInfo(std::wstring const& info);
    // origin: the first copy's left and top; counts: rows, then columns (0, 0 for nothing).
    virtual void prepareMapping(float const* destination, float const* anchor, float* origin,
                                long* counts) const;
    // The grid itself, for devices that lay tiles without a source at hand.
    static void mapTiles(float const* destination, float const* anchor, float* origin,
                         long* counts);

protected:
    // The size for the getters of the measuring sources: a size still unknown is calculated
    // first; after an error the size is unknown (-1, -1).
    template <class Calculate>
    void getMeasuredDimension(long* dimension, Calculate calculate)
    {
        if (mWidth == kUnknownSize || mHeight == kUnknownSize)
            calculate();
        dimension[0] = isError() ? kUnknownSize : mWidth;
        dimension[1] = isError() ? kUnknownSize : mHeight;
    }

private:
    static constexpr long kUnknownSize = -1;

    std::wstring mClassName;
    std::wstring mInfo;
    long mWidth;
    long mHeight;
};

#endif
