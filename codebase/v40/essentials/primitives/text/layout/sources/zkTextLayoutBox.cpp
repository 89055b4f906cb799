#include "zkTextLayoutBox.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextListIndex.h"

namespace zkGRAPH {

zkTextLayoutBox::zkTextLayoutBox(zkTextBox const& box, double angle,
                                 zkTextTruncation const& truncation)
    : zkTextLayoutBox(std::vector<zkTextBox>{box}, angle, truncation)
{
}

zkTextLayoutBox::zkTextLayoutBox(std::vector<zkTextBox> const& boxes, double angle,
                                 zkTextTruncation const& truncation)
    : zkTextLayoutABC(zkTextRotation(angle), truncation), mTextBoxes(boxes)
{
}

zkTextLayoutBox::zkTextLayoutBox(zkTextLayoutBox const& other) = default;

zkTextLayoutBox& zkTextLayoutBox::operator=(zkTextLayoutBox const& other) = default;

zkTextLayoutBox::~zkTextLayoutBox() = default;

zkTextLayoutABC* zkTextLayoutBox::clone() const
{
    return new zkTextLayoutBox(*this);
}

long zkTextLayoutBox::getClassID() const
{
    return kTextLayoutBox;
}

bool zkTextLayoutBox::doAdjust() const
{
    return true;
}

bool zkTextLayoutBox::doTruncate(double height) const
{
    double boxes = 0.0;
    for (zkTextBox const& box : mTextBoxes)
        boxes += box.getHeight();
    return height > boxes;
}

zkTextBox const& zkTextLayoutBox::getTextBox(unsigned long index) const
{
    return zkTextListIndex::at(mTextBoxes, index, "mTextBoxes.size()", "index", __LINE__,
                               "getTextBox", __FILE__);
}

zkString_v3 zkTextLayoutBox::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables())
        for (zkTextBox const& box : mTextBoxes)
            out << box.serialize(target, what, levels - 1, indent + 1, subPath);
    out << zkTextLayoutABC::serialize(target, what, levels - 1, indent + 1, subPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
