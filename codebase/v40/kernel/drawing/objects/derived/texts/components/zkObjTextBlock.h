#ifndef ZK_OBJ_TEXT_BLOCK_H
#define ZK_OBJ_TEXT_BLOCK_H

#include <cstdint>
#include <vector>

#include "zkAlignment2D.h"
#include "zkLength.h"
#include "zkObjTextElement_ABC.h"
#include "zkObjTextSpan.h"

namespace zkGRAPH {

// A paragraph: spans to be broken into lines of one width, with an alignment, an indent
// and a line height. Every child node it is given becomes a span, character data one with
// that text. No line layout fills its lines yet, so it has none, and no height or size.
class zkObjTextBlock : public zkObjTextElement_ABC {
public:
    static constexpr int32_t kAlignDefault = zkAlignment2D::cLeft();
    static constexpr double kIndentLengthDefault = 0.0;
    static constexpr long kIndentTypeDefault = zkLength::kUnitNumber;
    static constexpr double kLineHeightLengthDefault = 1.0;
    static constexpr long kLineHeightTypeDefault = zkLength::kUnitPercent;

    zkObjTextBlock(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                   zkXMLNode const& node);
    // A block without an element, filled by its owner through attach.
    zkObjTextBlock(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter);
    // Copies hold copies of the spans, parented to the copy.
    zkObjTextBlock(zkObjTextBlock const& other);
    zkObjTextBlock& operator=(zkObjTextBlock const& other);
    ~zkObjTextBlock() override;

    zkObjTextBlock* clone() const override;
    long getClassID() const override { return kTextBlock; }

    double getHeight() const override { return mHeight; }
    // kIndexOutOfRange past the last line.
    double getLineHeightAt(unsigned long index) const override;
    unsigned long getNumOfLines() const override { return mLineHeights.size(); }
    void attach(zkXMLNode const& node) override;
    // Runs the line layout over the spans; it makes no lines, so none remain.
    void breakLines(double width) override;
    // No lines to cut: these leave the block as it is.
    void truncateLineHead(unsigned long index, zkString_v3 const& ellipsis) override;
    void truncateLineTail(unsigned long index, zkString_v3 const& ellipsis) override;
    void removeAllLines() override;
    // Leaves the size as it is.
    void calculateSize(zkSize2D& size, double maxWidth) const override;

    // "align", "indent" and "line_height", then every child attached.
    void setUp(zkXMLNode const& node);

    long getAlign() const { return mAlign; }
    // An owner that reads an alignment of its own hands it to the block it fills.
    void setAlign(long align) { mAlign = static_cast<int32_t>(align); }
    std::vector<zkObjTextSpan> const& getSpans() const { return mSpans; }
    // Points; a percentage of the reference length.
    double getIndent() const { return mIndent.getLength(getRefLength()); }
    zkLength const& getLineHeight() const { return mLineHeight; }
    bool getDoHyphenate() const { return mDoHyphenate; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mAlign;
    zkLength mIndent;
    zkLength mLineHeight;
    std::vector<zkObjTextSpan> mSpans;
    double mHeight;
    std::vector<double> mLineHeights;
    bool mDoHyphenate;
};

} // namespace zkGRAPH

#endif
