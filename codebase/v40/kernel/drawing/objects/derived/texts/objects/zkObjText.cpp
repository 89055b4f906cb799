#include "zkObjText.h"

#include <memory>

namespace zkGRAPH {

zkObjText::zkObjText() = default;

zkObjText::~zkObjText()
{
    for (zkObjTextElement_ABC* element : mElements)
        delete element;
}

void zkObjText::appendElement(zkObjTextElement_ABC* element)
{
    std::unique_ptr<zkObjTextElement_ABC> owned(element);
    mElements.push_back(owned.get());
    owned.release();
}

} // namespace zkGRAPH
