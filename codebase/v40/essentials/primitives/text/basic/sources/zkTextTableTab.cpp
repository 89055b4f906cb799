#include "zkTextTableTab.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

std::unique_ptr<zkString_v3> copyOf(std::unique_ptr<zkString_v3> const& text)
{
    return text ? std::make_unique<zkString_v3>(*text) : nullptr;
}

} // namespace

zkTextTableTab::zkTextTableTab(zkSettings const& settings, zkObjectCounter& counter,
                               zkXMLNode const& node)
    : mIdentity(settings, counter, node), mPosition(kPositionLengthDefault, kPositionTypeDefault),
      mAlign(kAlignDefault), mRefLength(1.0)
{
    setUp(node);
}

zkTextTableTab::zkTextTableTab(zkTextTableTab const& other)
    : mIdentity(other.mIdentity), mPosition(other.mPosition), mAlign(other.mAlign),
      mAlignGlyph(copyOf(other.mAlignGlyph)), mFillGlyph(copyOf(other.mFillGlyph)),
      mRefLength(other.mRefLength)
{
}

zkTextTableTab& zkTextTableTab::operator=(zkTextTableTab const& other)
{
    if (this != &other) {
        mIdentity = other.mIdentity;
        mPosition = other.mPosition;
        mAlign = other.mAlign;
        mAlignGlyph = copyOf(other.mAlignGlyph);
        mFillGlyph = copyOf(other.mFillGlyph);
        mRefLength = other.mRefLength;
    }
    return *this;
}

zkTextTableTab::~zkTextTableTab() = default;

void zkTextTableTab::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstPosition:
            mPosition = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstAlign:
            // The reader leaves a text for a glyph and a number for an alignment name.
            if (attributes.hasString(i)) {
                mAlign = kAlignLeft;
                mAlignGlyph = std::make_unique<zkString_v3>(attributes.getString(i));
            } else {
                mAlign = static_cast<int32_t>(attributes.getSIntValue(i));
                mAlignGlyph.reset();
            }
            break;
        case zkXMLConstants::kAttrConstFillGlyph:
            mFillGlyph = std::make_unique<zkString_v3>(attributes.getString(i));
            break;
        default:
            break;
        }
    }
}

zkString_v3 zkTextTableTab::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kPositionLengthDefault", kPositionLengthDefault);
        writer.addConstant(out, "tSInt", "kPositionTypeDefault  ", kPositionTypeDefault);
        writer.addConstant(out, "tSInt", "kAlignDefault         ",
                           static_cast<long>(kAlignDefault));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "zkLength", "mPosition ", mPosition);
        writer.addVariable(out, "tSInt", "mAlign    ", static_cast<long>(mAlign));
        writer.addVariable(out, "tBool", "mFillGlyph", hasFillGlyph());
        writer.addVariable(out, "tReal", "mRefLength", mRefLength);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
