// The colour evaluator: palette entries, red-green-blue(-alpha) lists, hexadecimal codes,
// colour keywords and gradients, all stored as one list of numbers whose count tells the
// receivers which form it is.

#include "zkScript_OLD.h"

#include <vector>

#include "zkAssign.h"
#include "zkColorPalette_OLD.h"
#include "zkColor_OLD.h"
#include "zkError.h"
#include "zkFloatArray.h"
#include "zkGradientPaint.h"
#include "zkMath.h"
#include "zkStyleSettings.h"

namespace {

// The palette check of entry n (counted from 1) against the palette that is current now.
// Entries are compared as written, so a huge number never wraps into the palette.
short verifyPaletteEntry(zkStyleSettings const* style, double n)
{
    long const kFarOutside = -1L;
    long index = kFarOutside;
    if (n >= 1.0 && n <= 1.0e6)
        index = static_cast<long>(n) - 1;
    if (style != nullptr && style->hasUserDefinedColors())
        return zkColorPalette_OLD::verifyRange(index, style->getUserDefinedColors());
    short const palette = style != nullptr ? style->getColorPaletteID() : zkColorPalette_OLD::kClassic;
    return zkColorPalette_OLD::verifyRange(index, palette);
}

} // namespace

void zkScript_OLD::evaluateColor()
{
    if (handleEmptyArgument())
        return;
    std::wstring const& text = currentArgument();
    zkFloatArray values;
    long out[2] = {zkError::kNoError, -1};

    if (zkCharacter::isLetter(text[0])) {
        std::wstring valueText;
        if (!lookUpKeyword(text, valueText))
            return;
        if (!values.addValues(valueText, kElementSeparator, out)) {
            setElementError(static_cast<short>(out[0]), out[1]);
            return;
        }
        appendNumberList(values);
        return;
    }

    if (zkColor_OLD::isHexCode(text)) {
        if (zkColor_OLD::verifyHexCode(text) != zkError::kNoError) {
            setArgumentError(zkError::kValueError);
            return;
        }
        short components[4] = {0, 0, 0, 0};
        short const count = zkColor_OLD::hexCodeToComponents(text, components);
        for (short i = 0; i < count; ++i)
            values.addValue(static_cast<float>(components[i]));
        appendNumberList(values);
        return;
    }

    if (!readNumberList(values))
        return;
    long const count = values.getNumOfItems();
    switch (count) {
    case 1: {
        if (!values.isNthInteger(0)) {
            setArgumentError(zkError::kValueError);
            return;
        }
        short const code = verifyPaletteEntry(mStyleSettings, values.toDoubleNth(0));
        if (code != zkError::kNoError) {
            setArgumentError(code);
            return;
        }
        break;
    }
    case 2:
        setArgumentError(zkError::kInvalidNumOfElements);
        return;
    case 3:
    case 4:
        for (long i = 0; i < count; ++i) {
            if (!values.isNthInteger(i)) {
                setElementError(zkError::kValueError, i);
                return;
            }
        }
        // Compared as the numbers written: 65536 must not pass as a short that wrapped to 0.
        for (long i = 0; i < count; ++i) {
            double const component = values.toDoubleNth(i);
            if (component < 0.0 || component > 255.0) {
                setElementError(zkError::kOutOfRange, i);
                return;
            }
        }
        break;
    default:
        if (!zkGradientPaint::verifyArray(values, out)) {
            setElementError(static_cast<short>(out[0]), out[1]);
            return;
        }
        break;
    }
    appendNumberList(values);
}
