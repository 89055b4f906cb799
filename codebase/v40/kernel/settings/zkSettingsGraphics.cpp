/*
 * Fills, changes and dumps the seven rendering options. A preset writes all seven at once, so a
 * single setter has to be called after set to have a lasting effect. The setters bring unknown
 * values back to a default, whereas the seven-value constructor stores what it is given. The dump
 * reads the same fields and prints them, and the constants they are drawn from, in aligned groups.
 */
#include "zkSettingsGraphics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kSettingsGraphicsSourceName = "zkSettingsGraphics";

// One line of the dump: a label and its number, widened from int32_t to long. The name is a
// borrowed pointer, here to string literals, so nothing has to be freed.
struct NamedValue {
    char const* name;
    long value;
};

// Names padded to the longest of their group, as the dump shows them.
void addPaddedGroup(zkSerialize const& writer, zkStreamStringOut& out, bool asConstants,
                    std::vector<NamedValue> const& group)
{
    // The width must be known before the first line is written, hence a separate pass over the
    // group. An empty group leaves it at 0 and writes nothing.
    std::size_t width = 0;
    for (NamedValue const& item : group)
        width = std::max(width, std::string(item.name).size());
    for (NamedValue const& item : group) {
        std::string name(item.name);
        // Since width is the longest size in the group, this only appends blanks and never cuts a
        // name. "kPrioritizeSpeed" has 16 characters and its group's longest has 18, so it gets
        // two.
        name.resize(width, ' ');
        if (asConstants)
            writer.addConstant(out, "tSInt", zkString_v3(name), item.value);
        else
            writer.addVariable(out, "tSInt", zkString_v3(name), item.value);
    }
}

} // namespace

// The fields have no initialisers of their own, so this relies on set assigning every one of them
// on both of its paths.
zkSettingsGraphics::zkSettingsGraphics(long priority)
{
    set(priority);
}

// Only narrows the values and does not check them: a dithering of 9 stays 9 here, while
// setDithering(9) stores 1. All parameters are long, so the compiler will not notice two arguments
// in the wrong order.
zkSettingsGraphics::zkSettingsGraphics(long compositingMode, long pixelInterpolation,
                                       long alphaInterpolation, long antialiasing,
                                       long colorSpaceType, long dithering,
                                       long fractionalMetrics)
    : mCompositingMode(static_cast<int32_t>(compositingMode)),
      mPixelInterpolation(static_cast<int32_t>(pixelInterpolation)),
      mAlphaInterpolation(static_cast<int32_t>(alphaInterpolation)),
      mAntialiasing(static_cast<int32_t>(antialiasing)),
      mColorSpaceType(static_cast<int32_t>(colorSpaceType)),
      mDithering(static_cast<int32_t>(dithering)),
      mFractionalMetrics(static_cast<int32_t>(fractionalMetrics))
{
}

zkSettingsGraphics::zkSettingsGraphics(zkSettingsGraphics const& other) = default;

zkSettingsGraphics& zkSettingsGraphics::operator=(zkSettingsGraphics const& other) = default;

zkSettingsGraphics::~zkSettingsGraphics() = default;

// Overwrites all seven options, including those changed earlier through single setters. The
// priority itself is not kept, so it cannot be asked for later.
void zkSettingsGraphics::set(long priority)
{
    // These two are the same in every preset and are therefore set before the branch.
    mCompositingMode = kCompositingSourceOver;
    mColorSpaceType = kColorSpaceRGBGeneric;
    // The speed preset fills the other five options itself and returns, so the assignments below
    // serve only the default and quality presets.
    if (priority == kPrioritizeSpeed) {
        mPixelInterpolation = kPixelInterpolationNearestNeighbor;
        mAlphaInterpolation = kAlphaInterpolationSpeed;
        mAntialiasing = kAntialiasingTextsOnly;
        mDithering = kDitheringOff;
        mFractionalMetrics = kFractionalMetricsOff;
        return;
    }
    // This is the only difference between quality and default: priority 2 gives bicubic (3), while
    // 0 or an unlisted value such as 7 gives bilinear (2).
    mPixelInterpolation = priority == kPrioritizeQuality ? kPixelInterpolationBicubic
                                                         : kPixelInterpolationBilinear;
    mAlphaInterpolation = kAlphaInterpolationQuality;
    mAntialiasing = kAntialiasingSmart;
    mDithering = kDitheringOn;
    mFractionalMetrics = kFractionalMetricsOn;
}

void zkSettingsGraphics::setCompositingMode(long compositingMode)
{
    // Only the value 2 selects source copy; 1 and everything unknown end as source over.
    mCompositingMode = compositingMode == kCompositingSourceCopy ? kCompositingSourceCopy
                                                                 : kCompositingSourceOver;
}

void zkSettingsGraphics::setPixelInterpolation(long pixelInterpolation)
{
    // Bilinear is missing from the test because it is also the fallback: 2 counts as unknown here
    // and still ends as 2, just as 0 or 8 does.
    bool const known = pixelInterpolation == kPixelInterpolationNearestNeighbor ||
                       pixelInterpolation == kPixelInterpolationBicubic;
    mPixelInterpolation =
        known ? static_cast<int32_t>(pixelInterpolation) : kPixelInterpolationBilinear;
}

void zkSettingsGraphics::setAlphaInterpolation(long alphaInterpolation)
{
    // Speed has to be asked for exactly; any other value gives quality.
    mAlphaInterpolation = alphaInterpolation == kAlphaInterpolationSpeed
                              ? kAlphaInterpolationSpeed
                              : kAlphaInterpolationQuality;
}

void zkSettingsGraphics::setAntialiasing(long antialiasing)
{
    // The test needs the values from off to all to be contiguous, 0 to 3. Smart is -1 and fails
    // it, but the fallback gives the same value back; 4 also becomes -1. A constant added past
    // kAntialiasingAll would need a new upper bound.
    bool const known = antialiasing >= kAntialiasingOff && antialiasing <= kAntialiasingAll;
    mAntialiasing = known ? static_cast<int32_t>(antialiasing) : kAntialiasingSmart;
}

void zkSettingsGraphics::setColorSpaceType(long colorSpaceType)
{
    // Accepts the contiguous range 1 to 5, so 4 is stored as 4, while 0 and 6 both become generic
    // RGB (2).
    bool const known =
        colorSpaceType >= kColorSpaceGrayGeneric && colorSpaceType <= kColorSpaceCMYKGeneric;
    mColorSpaceType = known ? static_cast<int32_t>(colorSpaceType) : kColorSpaceRGBGeneric;
}

void zkSettingsGraphics::setDithering(long dithering)
{
    // Not a plain boolean conversion of known values only: 0 turns dithering off, and every other
    // number, negative ones included, is stored as 1.
    mDithering = dithering == kDitheringOff ? kDitheringOff : kDitheringOn;
}

void zkSettingsGraphics::setFractionalMetrics(long fractionalMetrics)
{
    // Follows the same rule as dithering, so the field holds 0 or 1 after this call.
    mFractionalMetrics =
        fractionalMetrics == kFractionalMetricsOff ? kFractionalMetricsOff : kFractionalMetricsOn;
}

zkString_v3 zkSettingsGraphics::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    // This part has no nested objects, so levels matters only as zero or not zero. Zero returns
    // before a writer is made, and the caller's stream receives an empty string.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSettingsGraphicsSourceName);
    // Each set of constants goes out in its own call so that it is padded to its own longest name.
    // A new constant must be added to its list here by hand to appear in the dump.
    if (writer.doAddConstants()) {
        addPaddedGroup(writer, out, true,
                       {{"kPrioritizeDefault", kPrioritizeDefault},
                        {"kPrioritizeSpeed", kPrioritizeSpeed},
                        {"kPrioritizeQuality", kPrioritizeQuality}});
        addPaddedGroup(writer, out, true,
                       {{"kCompositingSourceOver", kCompositingSourceOver},
                        {"kCompositingSourceCopy", kCompositingSourceCopy}});
        addPaddedGroup(writer, out, true,
                       {{"kPixelInterpolationNearestNeighbor", kPixelInterpolationNearestNeighbor},
                        {"kPixelInterpolationBilinear", kPixelInterpolationBilinear},
                        {"kPixelInterpolationBicubic", kPixelInterpolationBicubic}});
        addPaddedGroup(writer, out, true,
                       {{"kAlphaInterpolationSpeed", kAlphaInterpolationSpeed},
                        {"kAlphaInterpolationQuality", kAlphaInterpolationQuality}});
        addPaddedGroup(writer, out, true,
                       {{"kAntialiasingSmart", kAntialiasingSmart},
                        {"kAntialiasingOff", kAntialiasingOff},
                        {"kAntialiasingShapesOnly", kAntialiasingShapesOnly},
                        {"kAntialiasingTextsOnly", kAntialiasingTextsOnly},
                        {"kAntialiasingAll", kAntialiasingAll}});
        addPaddedGroup(writer, out, true,
                       {{"kColorSpaceGrayGeneric", kColorSpaceGrayGeneric},
                        {"kColorSpaceRGBGeneric", kColorSpaceRGBGeneric},
                        {"kColorSpaceRGBStandard", kColorSpaceRGBStandard},
                        {"kColorSpaceRGBLinear", kColorSpaceRGBLinear},
                        {"kColorSpaceCMYKGeneric", kColorSpaceCMYKGeneric}});
        addPaddedGroup(writer, out, true,
                       {{"kDitheringOff", kDitheringOff}, {"kDitheringOn", kDitheringOn}});
        addPaddedGroup(writer, out, true,
                       {{"kFractionalMetricsOff", kFractionalMetricsOff},
                        {"kFractionalMetricsOn", kFractionalMetricsOn}});
    }
    if (writer.doAddVariables()) {
        // All fields form one group, so their values line up at the width of
        // "mPixelInterpolation", 19 characters; "mDithering" gets nine blanks.
        addPaddedGroup(writer, out, false,
                       {{"mCompositingMode", mCompositingMode},
                        {"mPixelInterpolation", mPixelInterpolation},
                        {"mAlphaInterpolation", mAlphaInterpolation},
                        {"mAntialiasing", mAntialiasing},
                        {"mColorSpaceType", mColorSpaceType},
                        {"mDithering", mDithering},
                        {"mFractionalMetrics", mFractionalMetrics}});
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
