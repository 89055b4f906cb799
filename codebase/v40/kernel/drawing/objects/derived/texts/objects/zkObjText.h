#ifndef ZK_OBJ_TEXT_H
#define ZK_OBJ_TEXT_H

#include <vector>

#include "zkAlignment2D.h"
#include "zkLength.h"
#include "zkObjTextElement_ABC.h"

namespace zkGRAPH {

// A text object of the drawing: it owns its text elements in document order. Only the
// element list that the truncation rule walks is here so far; the markup construction and
// the geometry of the object come with the drawing objects.
class zkObjText {
public:
    static constexpr double kXLengthDefault = 0.0;
    static constexpr long kXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kYLengthDefault = 0.0;
    static constexpr long kYTypeDefault = zkLength::kUnitNumber;
    // Automatic: as wide as the text.
    static constexpr double kWidthLengthDefault = -1.0;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 14400.0;
    static constexpr long kWidthTypeDefault = zkLength::kAutomatic;
    static constexpr double kHeightLengthDefault = 1.0;
    static constexpr double kHeightLengthMin = 0.0;
    static constexpr double kHeightLengthMax = 14400.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitPercent;
    static constexpr int32_t kAlignXDefault = zkAlignment2D::cLeft();
    static constexpr int32_t kAlignYDefault = zkAlignment2D::cTop();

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
