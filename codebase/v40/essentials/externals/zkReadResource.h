#ifndef ZKREADRESOURCE_H
#define ZKREADRESOURCE_H

// Built-in pictures addressed by number: pictures 1 to 42 are the predefined gradients
// (resource ids 23001 to 23042), colour patterns 65 to 128 the ids 23501 to 23564.

#include <vector>

#include "zkReadExternal.h"

class zkReadResource : public zkReadExternal {
public:
    static constexpr wchar_t kClassName[] = L"zkReadResource";

    static constexpr short kUndefined = 0;
    static constexpr short kPictureResourceID = 23000;
    static constexpr short kBWPatternResourceID = 23300;
    static constexpr short kColorPatternResourceID = 23500;
    static constexpr short kNumOfPictures = 42;

    zkReadResource();
    ~zkReadResource() override;

    short getSourceID() const override;
    void setDefaults() override;
    void setInfo(std::wstring const& text) override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual short getResourceID();
    virtual void setResourceID(short id);

    void calculateResourceID(std::wstring const& text);

    static bool verifyPictureIndex(short index);
    static bool verifyPatternIndex(short index);
    static short pictureIndexToResourceID(short index);
    static short patternIndexToResourceID(short index);
    static short resourceIDToPictureIndex(short id);
    static short resourceIDToPatternIndex(short id);
    // The paint kind of a predefined gradient (zkPaint_OLD::kLinearGradient or
    // kRadialGradient) with its parameters appended; kUnknown and nothing appended for ids
    // other than 23001 to 23042. Linear: angle, then the stops as offset, red, green, blue,
    // alpha; radial: centre x, centre y, radius, focal x, focal y, then the stops.
    static short resourceToGradient(long id, std::vector<double>& parameters);

private:
    std::wstring mClassName;
    short mResourceID;
};

#endif
