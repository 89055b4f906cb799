#ifndef ZK_OBJ_TEXT_TABLE_H
#define ZK_OBJ_TEXT_TABLE_H

#include <vector>

#include "zkLength.h"
#include "zkObjTextElement_ABC.h"
#include "zkObjTextSpan.h"
#include "zkTextTableTab.h"

namespace zkGRAPH {

// Text set in columns: spans to be aligned on tab stops; the line height follows the font
// unless given. The tab stops and spans are kept, copied and dumped; nothing lays them out
// yet, so a table has no lines, no height and no size, and its line operations change nothing.
class zkObjTextTable : public zkObjTextElement_ABC {
public:
    static constexpr double kLineHeightLengthDefault = 0.0;
    static constexpr long kLineHeightTypeDefault = zkLength::kAutomatic;

    zkObjTextTable(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                   zkXMLNode const& node);
    // Copies hold copies of the tab stops and spans, the spans parented to the copy.
    zkObjTextTable(zkObjTextTable const& other);
    zkObjTextTable& operator=(zkObjTextTable const& other);
    ~zkObjTextTable() override;

    zkObjTextTable* clone() const override;
    long getClassID() const override { return kTextTable; }

    double getHeight() const override { return mHeight; }
    // kIndexOutOfRange past the last line.
    double getLineHeightAt(unsigned long index) const override;
    unsigned long getNumOfLines() const override { return mLineHeights.size(); }
    void attach(zkXMLNode const& node) override;
    void breakLines(double width) override;
    void truncateLineHead(unsigned long index, zkString_v3 const& ellipsis) override;
    void truncateLineTail(unsigned long index, zkString_v3 const& ellipsis) override;
    void removeAllLines() override;
    void calculateSize(zkSize2D& size, double maxWidth) const override;

    // "line_height"; then each "text_table_tab" child a tab stop, every other child attached.
    void setUp(zkXMLNode const& node);

    std::vector<zkTextTableTab> const& getTabs() const { return mTabs; }
    std::vector<zkObjTextSpan> const& getSpans() const { return mSpans; }
    zkLength const& getLineHeight() const { return mLineHeight; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkLength mLineHeight;
    std::vector<zkTextTableTab> mTabs;
    std::vector<zkObjTextSpan> mSpans;
    double mHeight;
    std::vector<double> mLineHeights;
};

} // namespace zkGRAPH

#endif
