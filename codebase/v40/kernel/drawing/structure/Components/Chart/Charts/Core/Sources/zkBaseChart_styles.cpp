// The per-series styles of the base chart. The style manager counts series and items from
// 1, the chart from 0: every forwarder adds 1. The composed getters read through this
// chart's own virtual style getters, so a kind that changes one changes all built on it.
#include "zkBaseChart.h"

#include "zkArrowStyle.h"
#include "zkBarStyle.h"
#include "zkBorderStyle.h"
#include "zkFillStyle.h"
#include "zkLineStyle.h"
#include "zkShadowStyle.h"
#include "zkShadow_OLD.h"
#include "zkStyleManager.h"
#include "zkSymbol.h"
#include "zkSymbolStyle.h"

#include <algorithm>

namespace {

// A getter of a style that may be missing: null without it.
template <class Style, class Getter>
auto ofStyle(const Style* style, Getter getter) -> decltype((style->*getter)())
{
    // The trailing return type takes over the getter's own result, which has to accept nullptr.
    // Getters that return a float therefore cannot use this helper and test the style themselves.
    return style ? (style->*getter)() : nullptr;
}

// A style of the manager, which counts from 1; null without a manager.
template <class Style>
Style* seriesStyle(const zkStyleManager* styles, Style* (zkStyleManager::*get)(long) const,
                   long s)
{
    // The type of get selects the one-index overload, which is what lets callers write
    // &zkStyleManager::getBarStyle although the manager has two methods of that name.
    return styles ? (styles->*get)(s + 1) : nullptr;
}

// The counterpart of seriesStyle for single items: the two-index type of get selects the other
// overload. Both indices are shifted, so series 0 and item 2 are asked for as (1, 3).
template <class Style>
Style* itemStyle(const zkStyleManager* styles, Style* (zkStyleManager::*get)(long, long) const,
                 long s, long i)
{
    return styles ? (styles->*get)(s + 1, i + 1) : nullptr;
}

} // namespace

zkBarStyle* zkBaseChart::getBarStyle(long s) const
{
    return seriesStyle(mStyleManager, &zkStyleManager::getBarStyle, s);
}

zkBarStyle* zkBaseChart::getBarStyle(long s, long i) const
{
    return itemStyle(mStyleManager, &zkStyleManager::getBarStyle, s, i);
}

bool zkBaseChart::hasSymbols(long s) const
{
    // getHasSymbol is a switch for the whole chart and is tested first: when it is false, no
    // series has symbols, whatever the manager holds. Lines, borders, fills and arrows have no
    // such switch.
    return getHasSymbol() && mStyleManager && mStyleManager->hasSymbols(s + 1);
}

zkSymbolStyle* zkBaseChart::getSymbolStyle(long s) const
{
    return seriesStyle(mStyleManager, &zkStyleManager::getSymbolStyle, s);
}

// Symbol styles have no item level.
zkSymbolStyle* zkBaseChart::getSymbolStyle(long s, long) const { return getSymbolStyle(s); }

zkSymbol* zkBaseChart::getSymbol(long s) const
{
    return ofStyle(getSymbolStyle(s), &zkSymbolStyle::getSymbol);
}

zkSymbol* zkBaseChart::getSymbol(long s, long i) const
{
    // Goes through the two-index getSymbolStyle, which drops the item here, so the result is the
    // series symbol until a kind overrides that getter.
    return ofStyle(getSymbolStyle(s, i), &zkSymbolStyle::getSymbol);
}

float zkBaseChart::getSymbolWidth(long s) const
{
    // The size follows getSymbol, so a kind that swaps the symbol also changes how far
    // fineTuneLabelPosition moves labels. Without a symbol the size is 0 and labels stay put.
    zkSymbol* symbol = getSymbol(s);
    return symbol ? symbol->getWidth() : 0.0f;
}

float zkBaseChart::getSymbolHeight(long s) const
{
    zkSymbol* symbol = getSymbol(s);
    return symbol ? symbol->getHeight() : 0.0f;
}

float zkBaseChart::getMaxSymbolSize() const
{
    return mStyleManager ? mStyleManager->getMaxSymbolSize() : 0.0f;
}

bool zkBaseChart::hasLines(long s) const
{
    return mStyleManager && mStyleManager->hasLines(s + 1);
}

zkLineStyle* zkBaseChart::getLineStyle(long s) const
{
    return seriesStyle(mStyleManager, &zkStyleManager::getLineStyle, s);
}

zkLineStyle* zkBaseChart::getLineStyle(long s, long i) const
{
    return itemStyle(mStyleManager, &zkStyleManager::getLineStyle, s, i);
}

zkLineShape_OLD* zkBaseChart::getLineShape(long s) const
{
    // Null has two causes that the caller cannot tell apart here: no style for the series, or a
    // style whose own shape is null.
    return ofStyle(getLineStyle(s), &zkLineStyle::getShape);
}

zkStroke_OLD* zkBaseChart::getLineStroke(long s) const
{
    return ofStyle(getLineStyle(s), &zkLineStyle::getStroke);
}

zkPaint_OLD* zkBaseChart::getLinePaint(long s) const
{
    return ofStyle(getLineStyle(s), &zkLineStyle::getPaint);
}

float zkBaseChart::getLineWidth(long s) const
{
    const zkLineStyle* style = getLineStyle(s);
    // The fallback is a number and not a null pointer, so ofStyle does not fit here.
    return style ? style->getLineWidth() : 0.0f;
}

float zkBaseChart::getMaxLineWidth() const
{
    return mStyleManager ? mStyleManager->getMaxLineWidth() : 0.0f;
}

bool zkBaseChart::hasBorders(long s) const
{
    return mStyleManager && mStyleManager->hasBorders(s + 1);
}

zkBorderStyle* zkBaseChart::getBorderStyle(long s) const
{
    return seriesStyle(mStyleManager, &zkStyleManager::getBorderStyle, s);
}

zkBorderStyle* zkBaseChart::getBorderStyle(long s, long i) const
{
    return itemStyle(mStyleManager, &zkStyleManager::getBorderStyle, s, i);
}

zkLineShape_OLD* zkBaseChart::getBorderShape(long s) const
{
    // A border style converts to zkLineStyle, so borders use the same shape, stroke, paint and
    // width getters as lines.
    const zkLineStyle* style = getBorderStyle(s);
    return ofStyle(style, &zkLineStyle::getShape);
}

zkStroke_OLD* zkBaseChart::getBorderStroke(long s) const
{
    const zkLineStyle* style = getBorderStyle(s);
    return ofStyle(style, &zkLineStyle::getStroke);
}

zkStroke_OLD* zkBaseChart::getBorderStroke(long s, long i) const
{
    // Reads the style of the single item. If getBorderStyle(s, i) gives null, so does this method;
    // it does not turn to the series stroke itself.
    const zkLineStyle* style = getBorderStyle(s, i);
    return ofStyle(style, &zkLineStyle::getStroke);
}

zkPaint_OLD* zkBaseChart::getBorderPaint(long s) const
{
    const zkLineStyle* style = getBorderStyle(s);
    return ofStyle(style, &zkLineStyle::getPaint);
}

zkPaint_OLD* zkBaseChart::getBorderPaint(long s, long i) const
{
    const zkLineStyle* style = getBorderStyle(s, i);
    return ofStyle(style, &zkLineStyle::getPaint);
}

float zkBaseChart::getBorderWidth(long s) const
{
    // Starts from the chart's own getBorderStyle, so a kind that replaces the border style gets
    // the matching width as well. getMaxBorderWidth asks the manager directly and does not see
    // such a change.
    const zkLineStyle* style = getBorderStyle(s);
    return style ? style->getLineWidth() : 0.0f;
}

float zkBaseChart::getMaxBorderWidth() const
{
    return mStyleManager ? mStyleManager->getMaxBorderWidth() : 0.0f;
}

bool zkBaseChart::hasFills(long s) const
{
    return mStyleManager && mStyleManager->hasFills(s + 1);
}

zkFillStyle* zkBaseChart::getFillStyle(long s) const
{
    return seriesStyle(mStyleManager, &zkStyleManager::getFillStyle, s);
}

zkFillStyle* zkBaseChart::getFillStyle(long s, long i) const
{
    return itemStyle(mStyleManager, &zkStyleManager::getFillStyle, s, i);
}

zkPaint_OLD* zkBaseChart::getFillPaint(long s) const
{
    return ofStyle(getFillStyle(s), &zkFillStyle::getPaint);
}

zkPaint_OLD* zkBaseChart::getFillPaint(long s, long i) const
{
    // No fallback to the series paint is made at this level: a null item style gives a null paint.
    return ofStyle(getFillStyle(s, i), &zkFillStyle::getPaint);
}

bool zkBaseChart::hasArrows(long s) const
{
    return mStyleManager && mStyleManager->hasArrows(s + 1);
}

zkArrowStyle* zkBaseChart::getArrowStyle(long s) const
{
    return seriesStyle(mStyleManager, &zkStyleManager::getArrowStyle, s);
}

zkArrowStyle* zkBaseChart::getArrowStyle(long s, long i) const
{
    return itemStyle(mStyleManager, &zkStyleManager::getArrowStyle, s, i);
}

zkLine2D_OLD* zkBaseChart::getArrow(long s) const
{
    // Arrow, stroke and paint are each read from a fresh getArrowStyle call, so an override of
    // that getter has to return matching styles on repeated calls.
    return ofStyle(getArrowStyle(s), &zkArrowStyle::getArrow);
}

zkLine2D_OLD* zkBaseChart::getArrow(long s, long i) const
{
    return ofStyle(getArrowStyle(s, i), &zkArrowStyle::getArrow);
}

zkStroke_OLD* zkBaseChart::getArrowStroke(long s) const
{
    return ofStyle(getArrowStyle(s), &zkArrowStyle::getStroke);
}

zkStroke_OLD* zkBaseChart::getArrowStroke(long s, long i) const
{
    return ofStyle(getArrowStyle(s, i), &zkArrowStyle::getStroke);
}

zkPaint_OLD* zkBaseChart::getArrowPaint(long s) const
{
    return ofStyle(getArrowStyle(s), &zkArrowStyle::getPaint);
}

zkPaint_OLD* zkBaseChart::getArrowPaint(long s, long i) const
{
    return ofStyle(getArrowStyle(s, i), &zkArrowStyle::getPaint);
}

bool zkBaseChart::hasShadows(long s) const
{
    // getHasShadow is the switch for the whole chart. When it is false, the combined shadow tests
    // below are false for every series too.
    return getHasShadow() && mStyleManager && mStyleManager->hasShadows(s + 1);
}

// A part casts a shadow only if the series has both the shadow and the part. For symbols this
// means that both chart switches, getHasShadow and getHasSymbol, must be on.
bool zkBaseChart::hasSymbolShadows(long s) const { return hasShadows(s) && hasSymbols(s); }
bool zkBaseChart::hasLineShadows(long s) const { return hasShadows(s) && hasLines(s); }
bool zkBaseChart::hasBorderShadows(long s) const { return hasShadows(s) && hasBorders(s); }
bool zkBaseChart::hasFillShadows(long s) const { return hasShadows(s) && hasFills(s); }
bool zkBaseChart::hasArrowShadows(long s) const { return hasShadows(s) && hasArrows(s); }

void zkBaseChart::getShadowOffsets(long s, float* out) const
{
    // out needs room for two floats. Zero offsets stand for a series without a shadow, so a caller
    // can add them without a test.
    const zkShadow_OLD* shadow = getShadow(s);
    if (shadow)
        shadow->getOffsets(out);
    else
        std::fill(out, out + 2, 0.0f);
}

zkShadowStyle* zkBaseChart::getShadowStyle(long s) const
{
    return seriesStyle(mStyleManager, &zkStyleManager::getShadowStyle, s);
}

zkShadowStyle* zkBaseChart::getShadowStyle(long s, long i) const
{
    return itemStyle(mStyleManager, &zkStyleManager::getShadowStyle, s, i);
}

zkShadow_OLD* zkBaseChart::getShadow(long s) const
{
    // The shadow itself sits one level below its style; the offsets and the paint are read from
    // this object, not from the style.
    return ofStyle(getShadowStyle(s), &zkShadowStyle::getShadow);
}

zkShadow_OLD* zkBaseChart::getShadow(long s, long i) const
{
    return ofStyle(getShadowStyle(s, i), &zkShadowStyle::getShadow);
}

zkPaint_OLD* zkBaseChart::getShadowPaint(long s) const
{
    // Two steps that may each end in null: the style gives the shadow, and the shadow gives the
    // paint. ofStyle serves for the second step too, as it needs no more than a pointer and a
    // getter.
    return ofStyle(getShadow(s), &zkShadow_OLD::getPaint);
}

zkPaint_OLD* zkBaseChart::getShadowPaint(long s, long i) const
{
    // The item's shadow is used here, so the paint may differ from the series paint, while
    // getShadowOffsets knows the series level only.
    return ofStyle(getShadow(s, i), &zkShadow_OLD::getPaint);
}

void zkBaseChart::getMaxShadowOffsets(float* out) const
{
    // out needs room for four floats, twice what getShadowOffsets fills; the zeros written without
    // a manager would overrun a buffer of two.
    if (mStyleManager)
        mStyleManager->getMaxShadowOffsets(out);
    else
        std::fill(out, out + 4, 0.0f);
}
