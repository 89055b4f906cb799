/*
 * Reads a repeating symbol paint from its XML element and owns the drawing objects that make up
 * one cell. Construction puts defaults in place, then setUp() overwrites them from the attributes
 * and hands the child elements to addSymbol(), which builds the objects. A change to the symbol
 * list raises a recalculation flag, and getBounds() merges the symbols' bounds when it finds that
 * flag raised. Copying clones the symbols and carries the cached bounds and flags over, which has
 * to happen after the list is rebuilt.
 */
#include "zkPatternSymbol.h"

#include "zkObjGeo_ABC.h"
#include "zkObjGroup.h"
#include "zkObjImage.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// The defaults have to be in place before setUp(), which writes just the values whose attributes
// are present. With none present the gap is 1.0 and the origin 0.5 by 0.5, all in kUnitNumber.
// Both flags start raised, so bounds are computed on first request.
zkPatternSymbol::zkPatternSymbol(zkSettings const& settings, zkObjectCounter& counter,
                                 zkXMLNode const& node)
    : zkPaint_ABC(settings, counter, node), mAngle(kAngleDefault),
      mGap(kGapValueDefault, kGapTypeDefault), mOriginX(kOriginXValueDefault, kOriginXTypeDefault),
      mOriginY(kOriginYValueDefault, kOriginYTypeDefault), mStaggering(kStaggeringDefault),
      mPatternUnits(kPatternUnitsDefault), mPatternContentUnits(kPatternContentUnitsDefault),
      mDoRecalcBounds(true), mDoRecalcOutlineBounds(true)
{
    setUp(node);
}

zkPatternSymbol::zkPatternSymbol(zkPatternSymbol const& other)
    : zkPaint_ABC(other), mAngle(other.mAngle), mGap(other.mGap), mOriginX(other.mOriginX),
      mOriginY(other.mOriginY), mStaggering(other.mStaggering),
      mPatternUnits(other.mPatternUnits), mPatternContentUnits(other.mPatternContentUnits),
      mBounds(other.mBounds), mDoRecalcBounds(other.mDoRecalcBounds),
      mOutlineBounds(other.mOutlineBounds), mDoRecalcOutlineBounds(other.mDoRecalcOutlineBounds)
{
    copySymbols(other.mSymbols);
    // copySymbols() has just raised this flag, so the source's value is put back. A source with
    // up-to-date bounds thus gives a copy that need not merge them again. The outline flag is not
    // touched by copySymbols() and keeps its initial value.
    mDoRecalcBounds = other.mDoRecalcBounds;
}

zkPatternSymbol& zkPatternSymbol::operator=(zkPatternSymbol const& other)
{
    // Without this test a self-assignment would empty the list in deleteSymbols() and then have
    // nothing left to clone.
    if (this != &other) {
        zkPaint_ABC::operator=(other);
        mAngle = other.mAngle;
        mGap = other.mGap;
        mOriginX = other.mOriginX;
        mOriginY = other.mOriginY;
        mStaggering = other.mStaggering;
        mPatternUnits = other.mPatternUnits;
        mPatternContentUnits = other.mPatternContentUnits;
        deleteSymbols();
        copySymbols(other.mSymbols);
        mBounds = other.mBounds;
        // The flag comes after deleteSymbols() and copySymbols(), since both raise it; set
        // earlier, the bounds just taken over would be computed anew.
        mDoRecalcBounds = other.mDoRecalcBounds;
        mOutlineBounds = other.mOutlineBounds;
        mDoRecalcOutlineBounds = other.mDoRecalcOutlineBounds;
    }
    return *this;
}

// Defined here and not in the header, because destroying the unique_ptr list needs the complete
// zkObjGeo_ABC, which the header just declares.
zkPatternSymbol::~zkPatternSymbol() = default;

// The caller owns the returned object; its symbols are clones, so neither pattern depends on the
// lifetime of the other.
zkPatternSymbol* zkPatternSymbol::clone() const
{
    return new zkPatternSymbol(*this);
}

// Attributes that are absent leave the present values alone, while symbols are appended. A second
// call therefore adds its symbols to the earlier ones unless deleteSymbols() is called first.
void zkPatternSymbol::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstAngle:
            mAngle = attributes.getRealValue(i);
            break;
        case C::kAttrConstGap:
            mGap = attributes.getLength(i);
            break;
        case C::kAttrConstOriginX:
            mOriginX = attributes.getLength(i);
            break;
        case C::kAttrConstOriginY:
            mOriginY = attributes.getLength(i);
            break;
        case C::kAttrConstStaggering:
            mStaggering = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case C::kAttrConstPatternUnits:
            mPatternUnits = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        case C::kAttrConstPatternContentUnits:
            mPatternContentUnits = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i)
        if (node.getChildNode(i).getElementID() >= 0)
            addSymbol(node.getChildNode(i));
}

// Without a parent: a symbol takes neither fill nor stroke nor transformations from anything
// but itself, and its lengths resolve against the default reference size.
void zkPatternSymbol::addSymbol(zkXMLNode const& symbolNode)
{
    std::unique_ptr<zkObjGeo_ABC> symbol;
    // Images are built directly; other elements go to createShape(), whose null result means there
    // is no symbol to add.
    if (symbolNode.getElementID() == zkXMLElement::kImage)
        symbol = std::make_unique<zkObjImage>(nullptr, getSettings(), getCounter(), symbolNode);
    else
        symbol = zkObjGroup::createShape(nullptr, getSettings(), getCounter(), symbolNode);
    // Testing first keeps null entries out of the list and leaves valid bounds valid when nothing
    // was added.
    if (symbol) {
        mSymbols.push_back(std::move(symbol));
        mDoRecalcBounds = true;
    }
}

void zkPatternSymbol::deleteSymbols()
{
    mSymbols.clear();
    mDoRecalcBounds = true;
}

void zkPatternSymbol::copySymbols(zkSymbols const& symbols)
{
    // A null entry is copied as null, so positions in both lists correspond. The given list must
    // not be this pattern's own, because appending while walking it can invalidate the iteration.
    for (auto const& symbol : symbols)
        mSymbols.emplace_back(symbol ? symbol->clone() : nullptr);
    mDoRecalcBounds = true;
}

zkRect2D const& zkPatternSymbol::getBounds() const
{
    // The flag follows changes to the list, not to the symbols in it. After altering a symbol
    // through getSymbols(), call calculateBounds() to refresh the result. As this const method may
    // write the cache, threads sharing a pattern need their own locking.
    if (mDoRecalcBounds)
        calculateBounds();
    return mBounds;
}

void zkPatternSymbol::calculateBounds() const
{
    // The old union has to go first, since merging can widen a rectangle but would not drop the
    // area of a symbol that was removed.
    mBounds.reset();
    for (auto const& symbol : mSymbols)
        if (symbol)
            mBounds.merge(symbol->getBounds());
    mDoRecalcBounds = false;
}

zkRect2D const& zkPatternSymbol::getOutlineBounds() const
{
    if (mDoRecalcOutlineBounds)
        calculateOutlineBounds();
    return mOutlineBounds;
}

void zkPatternSymbol::calculateOutlineBounds() const
{
    mOutlineBounds.reset();
    // List changes do not raise this flag again, which makes no difference as the result does not
    // depend on the symbols.
    mDoRecalcOutlineBounds = false;
}

zkString_v3 zkPatternSymbol::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    // The level count limits nesting: it is reduced by one for the base class part below, and zero
    // writes nothing. A negative count does not stop here.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kGapValueMin", kGapValueMin);
        writer.addConstant(out, "tReal", "kGapValueMax", kGapValueMax);
        writer.addConstant(out, "tReal", "kGapValueDefault", kGapValueDefault);
        writer.addConstant(out, "tSInt", "kGapTypeDefault", kGapTypeDefault);
        writer.addConstant(out, "tReal", "kAngleDefault", kAngleDefault);
        writer.addConstant(out, "tReal", "kOriginXValueMin", kOriginXValueMin);
        writer.addConstant(out, "tReal", "kOriginXValueMax", kOriginXValueMax);
        writer.addConstant(out, "tReal", "kOriginXValueDefault", kOriginXValueDefault);
        writer.addConstant(out, "tSInt", "kOriginXTypeDefault", kOriginXTypeDefault);
        writer.addConstant(out, "tReal", "kOriginYValueMin", kOriginYValueMin);
        writer.addConstant(out, "tReal", "kOriginYValueMax", kOriginYValueMax);
        writer.addConstant(out, "tReal", "kOriginYValueDefault", kOriginYValueDefault);
        writer.addConstant(out, "tSInt", "kOriginYTypeDefault", kOriginYTypeDefault);
        writer.addConstant(out, "tSInt", "kStaggeringNone", static_cast<long>(kStaggeringNone));
        writer.addConstant(out, "tSInt", "kStaggeringHalfX", static_cast<long>(kStaggeringHalfX));
        writer.addConstant(out, "tSInt", "kStaggeringHalfY", static_cast<long>(kStaggeringHalfY));
        writer.addConstant(out, "tUInt", "kNumOfStaggeringConst",
                           static_cast<unsigned long>(kNumOfStaggeringConst));
        writer.addConstant(out, "tChar", "kStaggeringNames", kNumOfStaggeringConst,
                           kStaggeringNames);
        writer.addConstant(out, "tSInt", "kStaggeringDefault",
                           static_cast<long>(kStaggeringDefault));
        writer.addEmptyLine(out, 1);
    }
    // Lengths are written as stored, not resolved against the reference size. The symbols and the
    // cached bounds are left out, so writing a pattern never triggers a bounds calculation.
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mAngle", mAngle);
        writer.addVariable(out, "zkLength", "mGap", mGap);
        writer.addVariable(out, "zkLength", "mOriginX", mOriginX);
        writer.addVariable(out, "zkLength", "mOriginY", mOriginY);
        writer.addVariable(out, "tSInt", "mStaggering", static_cast<long>(mStaggering));
        writer.addVariable(out, "tSInt", "mPatternUnits", static_cast<long>(mPatternUnits));
        writer.addVariable(out, "tSInt", "mPatternContentUnits",
                           static_cast<long>(mPatternContentUnits));
    }
    // The base class part goes in before the class is closed, so it is nested one indent deeper
    // with a path extended by this class.
    out << zkPaint_ABC::serialize(target, what, levels - 1, indent + 1,
                                  writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
