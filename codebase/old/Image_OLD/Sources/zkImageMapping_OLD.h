#ifndef ZKIMAGEMAPPING_OLD_H
#define ZKIMAGEMAPPING_OLD_H

#include <string>

#include "zkRect2D.h"

// How a picture of a known size is fitted into the frame it is drawn in: the destination
// rectangle where it is drawn and the anchor rectangle of one copy (the tile the tiling
// grid is aligned to; for every other adjustment the destination itself).
class zkImageMapping_OLD {
public:
    static inline const std::wstring kClassName = L"zkImageMapping_OLD";
    static constexpr short kCrop = 1;
    static constexpr short kReduce = 2;
    static constexpr short kEnlarge = 3;
    static constexpr short kReduceOrEnlarge = 4;
    static constexpr short kTile = 5;
    static constexpr long kUndefined = -1;

    zkImageMapping_OLD();
    explicit zkImageMapping_OLD(const zkImageMapping_OLD* other);

    void set(const zkImageMapping_OLD* other);
    void setDefaults();
    long getSourceWidth() const;
    long getSourceHeight() const;
    float getDestinationWidth() const;
    float getDestinationHeight() const;
    float getAnchorWidth() const;
    float getAnchorHeight() const;
    short getAdjustment() const;
    short getLocation() const;
    bool getIsProportional() const;
    bool isTiled() const;
    void setAdjustment(short adjustment);
    void setLocation(short location);
    void setIsProportional(bool flag);
    void setSourceWidth(long width);
    void setSourceHeight(long height);
    // left, top, right, bottom
    void getDestinationRect(float* ltrb) const;
    void getAnchorRect(float* ltrb) const;
    zkGRAPH::zkRect2D getDestinationRect() const;
    zkGRAPH::zkRect2D getAnchorRect() const;
    // frame and anchorBounds: left, top, right, bottom.
    void setUpDestinationRect(const float* frame);
    void setUpDestinationRect(const float* frame, const float* anchorBounds, short location);
    long getNumOfColumns() const;
    long getNumOfRows() const;
    void dump(short level, const std::wstring& parentPath) const;

private:
    struct Box {
        float left, top, width, height;
    };
    static Box rounded(const float* ltrb);
    static void place(short location, const Box& frame, float w, float h, float& left, float& top);

    std::wstring mClassName;
    float mDestLeft, mDestTop, mDestWidth, mDestHeight;
    float mAnchorLeft, mAnchorTop, mAnchorWidth, mAnchorHeight;
    long mSourceWidth, mSourceHeight;
    short mAdjustment;
    short mLocation;
    bool mIsProportional;
};

#endif
