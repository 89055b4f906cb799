/*
 * Builds a text table from its markup node and keeps it copyable and dumpable. The constructor
 * runs setUp, which sorts the child nodes into tab stops and, through attach, spans; later calls
 * of attach add to the same spans. Spans belong to the table that holds them, so copying and
 * assigning both call adoptSpans once the new spans are in place. The dump goes through the tab
 * stops, the spans and then the base class, each with one level less to go.
 */
#include "zkObjTextTable.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkObjTextTable::zkObjTextTable(zkObj_ABC const* parent, zkSettings const& settings,
                               zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjTextElement_ABC(parent, settings, counter, node),
      mLineHeight(kLineHeightLengthDefault, kLineHeightTypeDefault), mHeight(0.0)
{
    setUp(node);
}

zkObjTextTable::zkObjTextTable(zkObjTextTable const& other)
    : zkObjTextElement_ABC(other), mLineHeight(other.mLineHeight), mTabs(other.mTabs),
      mSpans(other.mSpans), mHeight(other.mHeight), mLineHeights(other.mLineHeights)
{
    // Has to come after mSpans is filled: these spans were copied from another table's and now
    // belong to this one.
    adoptSpans(mSpans);
}

zkObjTextTable& zkObjTextTable::operator=(zkObjTextTable const& other)
{
    if (this != &other) {
        // Both lists are copied before anything in this table changes, so a throw while copying
        // them leaves the table as it was.
        std::vector<zkTextTableTab> tabs(other.mTabs);
        std::vector<zkObjTextSpan> spans(other.mSpans);
        zkObjTextElement_ABC::operator=(other);
        mLineHeight = other.mLineHeight;
        mTabs.swap(tabs);
        // The former spans move into the local vector and are destroyed at the end of this block.
        mSpans.swap(spans);
        adoptSpans(mSpans);
        mHeight = other.mHeight;
        mLineHeights = other.mLineHeights;
    }
    return *this;
}

zkObjTextTable::~zkObjTextTable() = default;

zkObjTextTable* zkObjTextTable::clone() const
{
    return new zkObjTextTable(*this);
}

// Tab stops and spans are appended, so a second call adds to what the first one read, while a
// later line height replaces the earlier.
void zkObjTextTable::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstLineHeight)
            mLineHeight = attributes.getLength(i);
    // Tab stops keep their order among themselves, but where they stood between the other children
    // is not recorded.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kTextTableTab)
            mTabs.emplace_back(getSettings(), getCounter(), child);
        else
            attach(child);
    }
}

double zkObjTextTable::getLineHeightAt(unsigned long index) const
{
    return lineHeightAt(mLineHeights, index, __FILE__);
}

void zkObjTextTable::attach(zkXMLNode const& node)
{
    attachSpan(mSpans, node);
}

void zkObjTextTable::breakLines(double) {}

void zkObjTextTable::truncateLineHead(unsigned long, zkString_v3 const&) {}

void zkObjTextTable::truncateLineTail(unsigned long, zkString_v3 const&) {}

void zkObjTextTable::removeAllLines() {}

void zkObjTextTable::calculateSize(zkSize2D&, double) const {}

zkString_v3 zkObjTextTable::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    // Only exactly 0 ends the dump. With levels 1 the table writes its own line height and passes
    // 0 on; a negative count moves away from 0 at each step and so sets no limit.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kLineHeightLengthDefault", kLineHeightLengthDefault);
        writer.addConstant(out, "tSInt", "kLineHeightTypeDefault  ", kLineHeightTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkLength", "mLineHeight", mLineHeight);
        for (zkTextTableTab const& tab : mTabs)
            out << tab.serialize(target, what, levels - 1, indent + 1, childPath);
        for (zkObjTextSpan const& span : mSpans)
            out << span.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    // Stands outside both tests above, so the base part is dumped even when neither constants nor
    // variables are asked for.
    out << zkObjTextElement_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
