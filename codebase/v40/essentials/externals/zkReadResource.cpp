/*
 * Turns the number text that names a built-in picture or pattern into a resource id, and turns
 * picture ids into gradient parameters. The text reaches the object through setInfo, which
 * calculates the id at once; getResourceID hands out the stored id and calculates it from the
 * stored text only while it is still kUndefined. The static converters hold the arithmetic between
 * indexes and ids and touch no object state. resourceToGradient is separate from the object too:
 * it looks a picture id up in a constant table and appends numbers to the caller's vector.
 */
#include "zkReadResource.h"

#include <cstdint>

#include "zkBasicPaint.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPaint_OLD.h"
#include "zkShort.h"
#include "zkString_v3.h"

namespace {

// Channels run from 0 to 255, the same scale as the alpha that appendStop adds.
struct Rgb {
    double red, green, blue;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrey{184, 184, 184};
constexpr Rgb kLightBlue{167, 232, 246};
constexpr Rgb kGreen{148, 213, 128};
constexpr Rgb kYellow{250, 250, 0};
constexpr Rgb kOrange{250, 100, 42};

// One table row for both paint kinds: angleOrRadius is an angle when radial is false and a radius
// when it is true. The colour first belongs to offset 0.0 and last to offset 1.0, so swapping the
// two reverses the gradient.
struct Gradient {
    bool radial;
    double angleOrRadius;
    Rgb first;
    Rgb last;
};

// Linear gradients use just these four angles, given as constants of zkMath.
constexpr double kUp = zkGRAPH::zkMath::kPi050;
constexpr double kRight = 0.0;
constexpr double kRising = zkGRAPH::zkMath::kPi025;
constexpr double kFalling = zkGRAPH::zkMath::kPi075;

// Pictures 1 to 42, in order.
constexpr Gradient kGradients[] = {
    {false, kUp, kWhite, kGrey},          {false, kUp, kGrey, kWhite},
    {false, kUp, kWhite, kLightBlue},     {false, kUp, kLightBlue, kWhite},
    {false, kUp, kWhite, kGreen},         {false, kUp, kGreen, kWhite},
    {false, kUp, kYellow, kGreen},        {false, kUp, kYellow, kOrange},
    {false, kRight, kWhite, kGrey},       {false, kRight, kGrey, kWhite},
    {false, kRight, kWhite, kLightBlue},  {false, kRight, kLightBlue, kWhite},
    {false, kRight, kGreen, kWhite},      {false, kRight, kWhite, kGreen},
    {false, kRight, kYellow, kGreen},     {false, kRight, kYellow, kOrange},
    {false, kRising, kWhite, kGrey},      {false, kRising, kGrey, kWhite},
    {false, kFalling, kWhite, kGrey},     {false, kFalling, kGrey, kWhite},
    {false, kRising, kWhite, kLightBlue}, {false, kRising, kLightBlue, kWhite},
    {false, kFalling, kWhite, kLightBlue}, {false, kFalling, kLightBlue, kWhite},
    {false, kRising, kWhite, kGreen},     {false, kRising, kGreen, kWhite},
    {false, kFalling, kWhite, kGreen},    {false, kFalling, kGreen, kWhite},
    {false, kRising, kYellow, kGreen},    {false, kFalling, kYellow, kGreen},
    {false, kRising, kYellow, kOrange},   {false, kFalling, kYellow, kOrange},
    {true, 1.0, kGrey, kWhite},           {true, 0.7, kWhite, kGrey},
    {true, 1.0, kLightBlue, kWhite},      {true, 0.7, kWhite, kLightBlue},
    {true, 1.0, kGreen, kWhite},          {true, 0.7, kWhite, kGreen},
    {true, 0.7, kYellow, kGreen},         {true, 0.7, kGreen, kYellow},
    {true, 0.7, kYellow, kOrange},        {true, 0.7, kOrange, kYellow},
};

// A stop takes five values, and alpha is fixed at 255. A linear gradient therefore appends 1 + 2 *
// 5 = 11 values and a radial one 5 + 2 * 5 = 15.
void appendStop(std::vector<double>& parameters, double offset, Rgb const& colour)
{
    parameters.insert(parameters.end(), {offset, colour.red, colour.green, colour.blue, 255.0});
}

}  // namespace

// kUndefined, which is 0, marks an id not yet calculated; getResourceID relies on it.
zkReadResource::zkReadResource() : mClassName(kClassName), mResourceID(kUndefined) {}

zkReadResource::~zkReadResource() = default;

short zkReadResource::getSourceID() const { return zkExternal::kResource; }

void zkReadResource::setDefaults()
{
    zkReadExternal::setDefaults();
    // Forgetting the id makes the next getResourceID calculate it afresh from the text held then.
    mResourceID = kUndefined;
}

void zkReadResource::setInfo(std::wstring const& text)
{
    // Works from the argument, since the base class has not stored the new text yet.
    calculateResourceID(text);
    zkReadExternal::setInfo(text);
}

// Picture numbers are tested first, so a number up to 42 means a picture here even though
// patternIndexToResourceID also accepts low numbers. For example, "7" gives 23007 and "65" gives
// 23501.
void zkReadResource::calculateResourceID(std::wstring const& text)
{
    // The syntax is checked before toValue converts the text; a failure records the error and
    // returns with mResourceID untouched.
    short const syntax = zkShort::verifySyntax(text);
    if (syntax != zkError::kNoError) {
        setError(syntax, mClassName + L"/calculateResourceID/1");
        return;
    }
    short const n = zkShort::toValue(text);
    if (n <= kNumOfPictures)
        mResourceID = pictureIndexToResourceID(n);
    else if (!zkBasicPaint::isBWPattern(n) &&
             n <= zkBasicPaint::kNumOfBWPatterns + zkBasicPaint::kNumOfColorPatterns)
        mResourceID = patternIndexToResourceID(n);
    else if (zkBasicPaint::isBWPattern(n))
        mResourceID = kBWPatternResourceID;
}

short zkReadResource::getResourceID()
{
    // A known id is returned without reading the text or looking at the error state, so an id
    // given to setResourceID takes precedence over the text.
    if (mResourceID != kUndefined)
        return mResourceID;
    calculateResourceID(getInfo());
    // An error on the object makes the answer kUndefined, which callers test for.
    return isError() ? kUndefined : mResourceID;
}

void zkReadResource::setResourceID(short id) { mResourceID = id; }

bool zkReadResource::verifyPictureIndex(short index)
{
    // Indexes count from 1, so 0 is refused and 42 is the last one accepted.
    return index >= 1 && index <= kNumOfPictures;
}

bool zkReadResource::verifyPatternIndex(short index)
{
    return index >= 1 && index <= zkBasicPaint::kNumOfColorPatterns + zkBasicPaint::kNumOfBWPatterns;
}

short zkReadResource::pictureIndexToResourceID(short index)
{
    // No range check is made: verifyPictureIndex is the test for that. Index 42 gives 23042.
    return static_cast<short>(index + kPictureResourceID);
}

short zkReadResource::patternIndexToResourceID(short index)
{
    // The black and white patterns all share one id, so their index cannot be recovered from it.
    if (zkBasicPaint::isBWPattern(index))
        return kBWPatternResourceID;
    // Colour patterns are numbered after the black and white ones: with 64 of those, index 65
    // gives 65 - 64 + 23500 = 23501.
    return static_cast<short>(index - zkBasicPaint::kNumOfBWPatterns + kColorPatternResourceID);
}

short zkReadResource::resourceIDToPictureIndex(short id)
{
    return static_cast<short>(id - kPictureResourceID);
}

short zkReadResource::resourceIDToPatternIndex(short id)
{
    // The result counts within the colour patterns from 1, so 23501 gives 1 and not the 65 that
    // patternIndexToResourceID takes. The CPAT file numbers use this count.
    if (id > kColorPatternResourceID &&
        id <= kColorPatternResourceID + zkBasicPaint::kNumOfColorPatterns)
        return static_cast<short>(id - kColorPatternResourceID);
    short const remainder = static_cast<short>(id % 200);
    if (zkBasicPaint::isBWPattern(remainder))
        return static_cast<short>(id - kBWPatternResourceID);
    return kUndefined;
}

short zkReadResource::resourceToGradient(long id, std::vector<double>& parameters)
{
    // Only the low 16 bits count, read as a signed number; 23001 + 65536 = 88537 is therefore
    // treated like 23001.
    int const lowId = static_cast<int16_t>(static_cast<uint16_t>(id & 0xFFFF));
    int const index = lowId - kPictureResourceID;
    if (index < 1 || index > kNumOfPictures)
        return zkPaint_OLD::kUnknown;
    // The range test above keeps this lookup inside the table, which must hold kNumOfPictures rows
    // in index order. Id 23007 gives index 7 and row 6: linear, kUp, yellow 250, 250, 0 at offset
    // 0 and green 148, 213, 128 at offset 1.
    Gradient const& gradient = kGradients[index - 1];
    // Centre and focal point coincide at 0.5, 0.5; the rows differ only in radius and colours.
    if (gradient.radial)
        parameters.insert(parameters.end(), {0.5, 0.5, gradient.angleOrRadius, 0.5, 0.5});
    else
        parameters.push_back(gradient.angleOrRadius);
    appendStop(parameters, 0.0, gradient.first);
    appendStop(parameters, 1.0, gradient.last);
    return gradient.radial ? zkPaint_OLD::kRadialGradient : zkPaint_OLD::kLinearGradient;
}

void zkReadResource::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkReadResource");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"short resourceID :"), mResourceID);
    zkReadExternal::dump(level, frame.getPath());
}
