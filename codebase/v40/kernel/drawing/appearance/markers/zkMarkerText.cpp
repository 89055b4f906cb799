/*
 * Holds the text, font and orientation of a text marker, and writes them out. The constructor
 * takes the font from the text settings, and setUp then lets the XML attributes override parts of
 * it. The path queries return empty paths whatever they are given, so the stored values are
 * reached through the getters and through serialize.
 */
#include "zkMarkerText.h"

#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkMarkerText::zkMarkerText(zkSettings const& settings, zkObjectCounter& counter,
                           zkXMLNode const& node)
    : zkMarker_ABC(settings, counter, node),
      mFontFamily(settings.getTextSettings().getFamilies()),
      mFontSize(zkLength(settings.getTextSettings().getSize(), zkLength::kUnitNumber)),
      mFontStyle(settings.getTextSettings().getStyle()), mOrientation(kOrientationDefault)
{
    // Comes last so that attributes of the node take precedence over the text settings.
    setUp(node);
}

zkMarkerText::zkMarkerText(zkMarkerText const& other) = default;

zkMarkerText& zkMarkerText::operator=(zkMarkerText const& other)
{
    if (this != &other) {
        zkMarker_ABC::operator=(other);
        mText = other.mText;
        mFontFamily = other.mFontFamily;
        mFontSize = other.mFontSize;
        mFontStyle = other.mFontStyle;
        mOrientation = other.mOrientation;
    }
    return *this;
}

zkMarkerText::~zkMarkerText() = default;

zkMarkerText* zkMarkerText::clone() const
{
    return new zkMarkerText(*this);
}

// Changes the text, the font families, the style and the orientation. No branch touches mFontSize,
// which keeps the size from the settings.
void zkMarkerText::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        if (id == zkXMLConstants::kAttrConstText)
            mText = attributes.getString(i);
        else if (id == zkXMLConstants::kAttrConstFont)
            mFontFamily.setFamilies(attributes.getString(i));
        else if (id == zkXMLConstants::kAttrConstStyle)
            mFontStyle.setStyle(attributes.getString(i));
        else if (id == zkXMLConstants::kAttrConstOrientation)
            mOrientation = attributes.getOrientation(i);
    }
}

zkPath2D zkMarkerText::getStrokePath(zkLength const&, zkLength const&, zkLength const&) const
{
    return zkPath2D(zkPath2D::kFillRuleNonZero);
}

zkPath2D zkMarkerText::getFillPath(zkLength const&, zkLength const&, zkLength const&) const
{
    return zkPath2D(zkPath2D::kFillRuleNonZero);
}

zkString_v3 zkMarkerText::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kOrientationDefault", kOrientationDefault);
        writer.addEmptyLine(out, 1);
    }
    // Worked out before the test for variables, because the base part below needs it even when no
    // variables are written.
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mText", mText);
        writer.addVariable(out, "zkOrientation", "mOrientation", mOrientation);
        // The font parts are objects with a serialize of their own, so they are nested like the
        // base class: one level less and one indent deeper. With levels 1 they are handed 0.
        out << mFontFamily.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mFontSize.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mFontStyle.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    // Written whether or not variables were asked for, and before the class block is closed, so
    // that it lands inside it.
    out << zkMarker_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
