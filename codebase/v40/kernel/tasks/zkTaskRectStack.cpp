#include "zkTaskRectStack.h"

#include <new>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"

namespace zkGRAPH {

void zkTaskRectStack::push(zkRect2D const& rect, char const* function)
{
    try {
        mRects.push_back(rect);
    } catch (std::bad_alloc const&) {
        throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, function, __FILE__,
                          zkDictionary());
    }
}

zkRect2D const& zkTaskRectStack::top(char const* function) const
{
    if (mRects.empty())
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, function, __FILE__,
                          zkDictionary());
    return mRects.back();
}

void zkTaskRectStack::pop()
{
    if (!mRects.empty())
        mRects.pop_back();
}

void zkTaskRectStack::addTo(zkSerialize const& writer, zkStreamStringOut& out,
                            char const* name) const
{
    writer.addVariable(out, "std::vector<zkRect2D>", name, mRects);
}

} // namespace zkGRAPH
