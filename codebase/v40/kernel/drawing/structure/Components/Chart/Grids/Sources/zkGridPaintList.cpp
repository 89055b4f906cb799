/*
 * Keeps the paints and patterns that a grid item cycles through by index. The two lists are filled
 * separately, from defaults, from a colour or pattern statement or from another list, and meet in
 * getPaint, which picks one entry of each and joins them. A completed setDefaults, assignColors or
 * assignPatterns leaves at least one entry in the lists it writes.
 */
#include "zkGridPaintList.h"

#include "zkAssign.h"
#include "zkBasicPaint.h"
#include "zkGObjectAppearance_OLD.h"
#include "zkLinearGradient.h"
#include "zkLogFile.h"
#include "zkPaint_OLD.h"
#include "zkRadialGradient.h"
#include "zkString_v3.h"

namespace {

constexpr long kMinGradientItems = 5;
constexpr short kLinearGradientKind = 1;
constexpr short kRadialGradientKind = 2;

} // namespace

zkGridPaintList::zkGridPaintList() = default;

zkGridPaintList::~zkGridPaintList() = default;

std::unique_ptr<zkPaint_OLD> zkGridPaintList::createDefaultPaint(const short* defaultColor)
{
    return std::make_unique<zkBasicPaint>(4, defaultColor);
}

// The argument at the statement's offset decides the kind: a list of 3 items makes a plain colour,
// while 6 items starting with 2 make a radial gradient. The constructors that read the statement
// get no index, so its offset must still stand at this argument.
std::unique_ptr<zkPaint_OLD> zkGridPaintList::createPaint(zkAssign* statement,
                                                          const short* defaultColor)
{
    const long k = statement->getArgumentOffset();
    const long n = statement->getNumOfItems(k);
    if (n == 0)
        return createDefaultPaint(defaultColor);
    if (n < kMinGradientItems)
        return std::make_unique<zkBasicPaint>(statement);
    switch (statement->getNthShort(k, 0)) {
    case kLinearGradientKind:
        return std::make_unique<zkLinearGradient>(statement);
    case kRadialGradientKind:
        return std::make_unique<zkRadialGradient>(statement);
    default:
        return createDefaultPaint(defaultColor);
    }
}

void zkGridPaintList::setDefaults(const short* defaultColor, short defaultPattern)
{
    mPaints.clear();
    mPatterns.clear();
    mPaints.push_back(createDefaultPaint(defaultColor));
    mPatterns.push_back(defaultPattern);
}

void zkGridPaintList::assignColors(zkAssign* statement, const short* defaultColor)
{
    mPaints.clear();
    while (statement->getArgumentOffset() < statement->getNumOfArguments()) {
        mPaints.push_back(createPaint(statement, defaultColor));
        // This step ends the loop and puts the next argument where createPaint reads it.
        statement->moveArgumentOffset(1);
    }
    if (mPaints.empty())
        mPaints.push_back(createDefaultPaint(defaultColor));
}

void zkGridPaintList::assignPatterns(zkAssign* statement, short defaultPattern)
{
    mPatterns.clear();
    for (long k = statement->getArgumentOffset(); k < statement->getNumOfArguments(); ++k)
        mPatterns.push_back(statement->getShort(k, defaultPattern));
    if (mPatterns.empty())
        mPatterns.push_back(defaultPattern);
}

// The paints are cleared before the copying starts, so other must be a different object.
void zkGridPaintList::set(const zkGridPaintList& other)
{
    mPaints.clear();
    for (const auto& paint : other.mPaints)
        mPaints.push_back(zkGObjectAppearance_OLD::copyPaint(paint.get()));
    mPatterns = other.mPatterns;
}

zkPaint_OLD* zkGridPaintList::getPaint(long i) const
{
    // Guards the modulo below against a zero divisor.
    if (mPaints.empty())
        return nullptr;
    const auto u = static_cast<unsigned long>(i);
    // With 2 paints and 3 patterns, i = 4 takes paint 0 (4 % 2) and pattern 1 (4 % 3).
    zkPaint_OLD* paint = mPaints[u % mPaints.size()].get();
    const short pattern = mPatterns.empty() ? zkBasicPaint::kNoPattern : mPatterns[u % mPatterns.size()];
    if (pattern != zkBasicPaint::kNoPattern && paint->getID() == zkPaint_OLD::kBasic)
        static_cast<zkBasicPaint*>(paint)->setPatternIndex(pattern);
    return paint;
}

void zkGridPaintList::dump(short level, const std::wstring& path, const wchar_t* paintsLabel,
                           const wchar_t* patternsLabel) const
{
    zkLogFile::write(paintsLabel, getNumOfPaints());
    for (const auto& paint : mPaints)
        paint->dump(level, path);
    zkLogFile::write(patternsLabel, mPatterns);
}
