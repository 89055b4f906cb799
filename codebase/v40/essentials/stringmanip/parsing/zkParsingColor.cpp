/*
 * Reads a colour text during construction and keeps the resulting colour. Text without a function
 * name is taken as a hex code or a colour name; otherwise a table leads to the member function for
 * that name. Those functions collect their arguments in local variables and change the stored
 * colour only after every check has passed. Base colours inside lighten, darken and blend are read
 * by a nested parser of the same class, so such calls can contain one another.
 */
#include "zkParsingColor.h"

#include "zkCharUtils.h"
#include "zkErrorConstants.h"
#include "zkSerialize.h"
#include "zkSettingsSource.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// The factors of lighten and darken, and of blend, when the text gives none.
constexpr double kShadeFactorDefault = 0.3333;
constexpr double kBlendFactorDefault = 0.5;

} // namespace

// The status object is built on the tokenizer, so the tokenizer must stay declared before it. The
// settings are kept as a reference because nested parsers for base colours need them too.
zkParsingColor::zkParsingColor(zkSettingsSource const& settings, zkString_v3 const& text,
                               zkColor const& startColor)
    : mSettingsSource(settings), mTokenizer(text), mColor(startColor),
      mStatus(settings, mTokenizer)
{
    parse();
}

zkParsingColor::~zkParsingColor() = default;

// Looks at the first character only, so "#xyz" counts as a hex code here even though parsing
// rejects it. The test for empty text protects the access to character 0.
bool zkParsingColor::isHexCode() const
{
    zkString_v3 const& text = mTokenizer.getSource();
    return !text.isEmpty() && text.getChar(0) == static_cast<wchar_t>(zkColor::kHexCodeSpecifier);
}

void zkParsingColor::parse()
{
    // The table holds member function pointers and no object, so one static copy serves all
    // parsers; the object to call is passed along with the name.
    static zkParsingFunction<zkParsingColor> const kFunctions[] = {
        {"rgb", &zkParsingColor::parseRGB},         {"cmyk", &zkParsingColor::parseCMYK},
        {"hsb", &zkParsingColor::parseHSB},         {"gray", &zkParsingColor::parseGray},
        {"lighten", &zkParsingColor::parseLighten}, {"darken", &zkParsingColor::parseDarken},
        {"blend", &zkParsingColor::parseBlend},
    };
    if (mTokenizer.getSource().isEmpty())
        return;
    zkString_v3 const name = mTokenizer.getFunctionName();
    if (name.isEmpty()) {
        if (isHexCode())
            parseRGBHexCode();
        else
            parseColorName();
        return;
    }
    mStatus.callFunction(*this, name, kFunctions);
}

void zkParsingColor::parseColorName()
{
    zkString_v3 const& text = mTokenizer.getSource();
    long const index = zkColor::getIndex(text);
    if (index == zkColor::kUnknown) {
        mStatus.recordError(zkErrorConstants::kInvalidColorName, "argument", text);
        return;
    }
    // A name sets only the colour itself; the opacity of the starting colour is passed back in and
    // so survives.
    mColor.setRGBColor(index, mColor.getAlpha());
}

// The digits are tested before the length, so "#" alone fails like any other bad code.
void zkParsingColor::parseRGBHexCode()
{
    zkString_v3 const& text = mTokenizer.getSource();
    unsigned long const size = text.getSize();
    // The sizes include the "#": three or six digits without alpha, four or eight with it. "#12g"
    // has a valid size but fails at the "g".
    bool isValid = size == 4 || size == 5 || size == 7 || size == 9;
    for (unsigned long i = 1; i < size; ++i)
        isValid = isValid && zkCharUtils::isHexDigit(text.getChar(i));
    if (!isValid) {
        mStatus.recordError(zkErrorConstants::kInvalidHexColorCode, "argument", text);
        return;
    }
    // Saved before the colour is set from the text, because the short forms carry no alpha of
    // their own and must keep the starting one. With 5 or 9 characters the alpha of the code
    // stays.
    double const alpha = mColor.getAlpha();
    mColor.setRGBColor(text);
    if (size == 4 || size == 7)
        mColor.setAlpha(alpha);
}

void zkParsingColor::parseRGB()
{
    double rgb[3] = {0.0, 0.0, 0.0};
    if (!mStatus.hasNumOfArguments(3, 3) || !readFractions(3, 0.0, rgb))
        return;
    mColor.setRGBColor(rgb[0], rgb[1], rgb[2], mColor.getAlpha());
}

void zkParsingColor::parseCMYK()
{
    double cmyk[4] = {1.0, 1.0, 1.0, 1.0};
    if (!mStatus.hasNumOfArguments(4, 4) || !readFractions(4, 1.0, cmyk))
        return;
    mColor.setCMYKColor(cmyk[0], cmyk[1], cmyk[2], cmyk[3], mColor.getAlpha());
}

void zkParsingColor::parseHSB()
{
    if (!mStatus.hasNumOfArguments(3, 3))
        return;
    // The hue is a plain number read without limits, unlike the two fractions after it, so it
    // cannot go through the shared reader. In hsb(210, 50%, 1) the hue is 210 and the fractions
    // are 0.5 and 1. It must be read first, since the reader ends by checking the rest of the
    // text.
    double const hue = mTokenizer.getNextArgAsReal(0.0);
    double sb[2] = {0.0, 0.0};
    if (!mStatus.isArgumentOkay() || !readFractions(2, 0.0, sb))
        return;
    mColor.setHSBColor(hue, sb[0], sb[1], mColor.getAlpha());
}

void zkParsingColor::parseGray()
{
    double gray = 1.0;
    if (!mStatus.hasNumOfArguments(1, 1) || !readFractions(1, 1.0, &gray))
        return;
    mColor.setGrayValue(gray, mColor.getAlpha());
}

void zkParsingColor::parseLighten()
{
    zkColor base;
    double factor = kShadeFactorDefault;
    if (!readShadedBase(base, factor))
        return;
    // Replaces the whole colour, alpha included, so nothing of the starting colour remains, unlike
    // in rgb or gray.
    mColor = base;
    mColor.lighten(factor);
}

void zkParsingColor::parseDarken()
{
    zkColor base;
    double factor = kShadeFactorDefault;
    if (!readShadedBase(base, factor))
        return;
    mColor = base;
    mColor.darken(factor);
}

void zkParsingColor::parseBlend()
{
    zkColor first;
    zkColor second;
    double factor = kBlendFactorDefault;
    if (!mStatus.hasNumOfArguments(2, 3) || !readBaseColor(first) || !readBaseColor(second))
        return;
    // The factor is optional: with two arguments 0.5 stays in force, with three the last one is
    // read and must lie between 0 and 1.
    if (mTokenizer.getNumOfArguments() == 3) {
        factor = mTokenizer.getNextArgAsReal(kBlendFactorDefault, 0.0, 1.0);
        if (!mStatus.isArgumentOkay())
            return;
    }
    if (!mStatus.isRestOkay())
        return;
    mColor = first;
    mColor.blend(second, factor);
}

// Both outputs may be changed although the result is false, so callers pass local variables. For
// lighten(red) the factor keeps the caller's 0.3333; for lighten(red, 0.5) it becomes 0.5.
bool zkParsingColor::readShadedBase(zkColor& color, double& factor)
{
    if (!mStatus.hasNumOfArguments(1, 2) || !readBaseColor(color))
        return false;
    if (mTokenizer.getNumOfArguments() == 2) {
        factor = mTokenizer.getNextArgAsReal(kShadeFactorDefault, 0.0, 1.0);
        if (!mStatus.isArgumentOkay())
            return false;
    }
    return mStatus.isRestOkay();
}

// With silent fallbacks the nested parser records nothing, so an unreadable base counts as
// the colour it started from.
bool zkParsingColor::readBaseColor(zkColor& color)
{
    // The nested parser starts from a default colour, not from the colour held here, so the
    // starting colour has no influence on a base.
    zkParsingColor const base(mSettingsSource, mTokenizer.getNextArg(), zkColor());
    if (!base.isStatusOkay()) {
        // Hands the nested failure on to this parser, so the caller of the outermost one sees why
        // an inner colour failed.
        mStatus.takeErrorInfo(base.getErrorInfo());
        return false;
    }
    color = base.getColor();
    return true;
}

// Stops at the first bad argument, leaving the later values untouched. As the rest of the text is
// checked at the end, this must be the last read of a call.
bool zkParsingColor::readFractions(unsigned long count, double defaultValue, double* values)
{
    for (unsigned long i = 0; i < count; ++i) {
        values[i] = mTokenizer.getNextArgAsPercent(defaultValue, 0.0, 1.0);
        if (!mStatus.isArgumentOkay())
            return false;
    }
    return mStatus.isRestOkay();
}

zkString_v3 zkParsingColor::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    return mStatus.serialize(target, what, levels, indent, path, __FILE__, false,
                             [this](zkSerialize const& writer, zkStreamStringOut& out) {
                                 writer.addVariable(out, "zkColor", "mColor", mColor);
                             });
}

} // namespace zkGRAPH
