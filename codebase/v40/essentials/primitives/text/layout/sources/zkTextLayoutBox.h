#ifndef ZK_TEXT_LAYOUT_BOX_H
#define ZK_TEXT_LAYOUT_BOX_H

#include <vector>

#include "zkTextBox.h"
#include "zkTextLayoutABC.h"

namespace zkGRAPH {

// A text laid into boxes in order: always adjusted, truncated when higher than all boxes.
class zkTextLayoutBox : public zkTextLayoutABC {
public:
    zkTextLayoutBox(zkTextBox const& box, double angle, zkTextTruncation const& truncation);
    zkTextLayoutBox(std::vector<zkTextBox> const& boxes, double angle,
                    zkTextTruncation const& truncation);
    zkTextLayoutBox(zkTextLayoutBox const& other);
    zkTextLayoutBox& operator=(zkTextLayoutBox const& other);
    ~zkTextLayoutBox() override;

    zkTextLayoutABC* clone() const override;
    long getClassID() const override;
    bool doAdjust() const override;
    bool doTruncate(double height) const override;

    unsigned long getNumOfTextBoxes() const { return mTextBoxes.size(); }
    // An index past the boxes throws kIndexOutOfRange.
    zkTextBox const& getTextBox(unsigned long index) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<zkTextBox> mTextBoxes;
};

} // namespace zkGRAPH

#endif
