#ifndef ZK_OBJ_TEXT_H
#define ZK_OBJ_TEXT_H

#include <vector>

#include "zkObjTextElement_ABC.h"

namespace zkGRAPH {

// A text object of the drawing: it owns its text elements in document order. Only the
// element list that the truncation rule walks is here so far; the markup construction and
// the geometry of the object come with the drawing objects.
class zkObjText {
public:
    zkObjText();
    zkObjText(zkObjText const&) = delete;
    zkObjText& operator=(zkObjText const&) = delete;
    virtual ~zkObjText();

    std::vector<zkObjTextElement_ABC*> const& getElements() const { return mElements; }

protected:
    // Takes ownership of the element.
    void appendElement(zkObjTextElement_ABC* element);

private:
    std::vector<zkObjTextElement_ABC*> mElements;
};

} // namespace zkGRAPH

#endif
