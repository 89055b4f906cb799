#ifndef ZK_OBJ_TEXT_ELEMENT_ABC_H
#define ZK_OBJ_TEXT_ELEMENT_ABC_H

#include "zkLength.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The base of the text blocks and tables of a text object: its vertical spacing and the
// line interface through which owners and the truncation rule measure and cut its lines.
// Only the part the text model calls is here so far; the markup construction, fonts and
// geometry of the element come with the drawing objects.
class zkObjTextElement_ABC {
public:
    static constexpr double kSpaceYLengthDefault = 0.0;
    static constexpr long kSpaceYTypeDefault = zkLength::kUnitNumber;

    virtual ~zkObjTextElement_ABC();

    virtual double getHeight() const = 0;
    virtual double getLineHeightAt(unsigned long index) const = 0;
    virtual unsigned long getNumOfLines() const = 0;
    virtual void truncateLineHead(unsigned long index, zkString_v3 const& ellipsis) = 0;
    virtual void truncateLineTail(unsigned long index, zkString_v3 const& ellipsis) = 0;
    virtual void removeAllLines() = 0;

    // The spacing in points, a percentage resolved against the reference length.
    double getSpaceY() const;

protected:
    // Spacing 0 in the unit number, reference length 1.
    zkObjTextElement_ABC();
    zkObjTextElement_ABC(zkLength const& spaceY, double refLength);
    zkObjTextElement_ABC(zkObjTextElement_ABC const& other);
    zkObjTextElement_ABC& operator=(zkObjTextElement_ABC const& other);

private:
    zkLength mSpaceY;
    double mRefLength;
};

} // namespace zkGRAPH

#endif
