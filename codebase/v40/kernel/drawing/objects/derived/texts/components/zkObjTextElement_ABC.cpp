#include "zkObjTextElement_ABC.h"

namespace zkGRAPH {

zkObjTextElement_ABC::zkObjTextElement_ABC()
    : zkObjTextElement_ABC(zkLength(0.0, zkLength::kUnitNumber), 1.0)
{
}

zkObjTextElement_ABC::zkObjTextElement_ABC(zkLength const& spaceY, double refLength)
    : mSpaceY(spaceY), mRefLength(refLength)
{
}

zkObjTextElement_ABC::zkObjTextElement_ABC(zkObjTextElement_ABC const& other) = default;

zkObjTextElement_ABC& zkObjTextElement_ABC::operator=(zkObjTextElement_ABC const& other) = default;

zkObjTextElement_ABC::~zkObjTextElement_ABC() = default;

double zkObjTextElement_ABC::getSpaceY() const
{
    return mSpaceY.getLength(mRefLength);
}

} // namespace zkGRAPH
