/*
 * Builds, copies and dumps the settings record, which joins a reference number, an ID and four
 * option parts. When it is read from markup, the counter supplies the number and a default ID
 * first, and setUp then lets the element's own ID replace the default. The dump nests the dumps of
 * the parts between this class's opening and closing text.
 */
#include "zkSettings.h"

#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

constexpr char const* kSettingsSourceName = "zkSettings";

} // namespace

zkSettings::zkSettings()
    : mRefID(0), mGraphicsSettings(zkSettingsGraphics::kPrioritizeDefault)
{
}

// Members are initialised in declaration order, so the number is drawn before the default ID is
// requested. setUp has to run after both, or the default would overwrite the ID from the element.
zkSettings::zkSettings(zkObjectCounter& counter, zkXMLNode const& node)
    : mRefID(static_cast<int32_t>(counter.getNewRefID())), mID(counter.getDefaultID(node)),
      mGraphicsSettings(zkSettingsGraphics::kPrioritizeDefault)
{
    setUp(node);
}

zkSettings::zkSettings(zkSettings const& other) = default;

zkSettings& zkSettings::operator=(zkSettings const& other)
{
    if (this != &other) {
        // The number and ID travel with the parts, so a copy carries the same identity as its
        // source.
        mRefID = other.mRefID;
        mID = other.mID;
        mSourceSettings = other.mSourceSettings;
        mLocaleSettings = other.mLocaleSettings;
        mGraphicsSettings = other.mGraphicsSettings;
        mTextSettings = other.mTextSettings;
    }
    return *this;
}

zkSettings::~zkSettings() = default;

void zkSettings::setSourceSettings(zkXMLNode const&) {}

void zkSettings::setLocaleSettings(zkXMLNode const&) {}

void zkSettings::setGraphicsSettings(zkXMLNode const&) {}

void zkSettings::setTextSettings(zkXMLNode const&) {}

void zkSettings::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // An element without the attribute leaves mID as it was, which after construction from a node
    // is the counter's default.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
    // The part elements ("settings_source", "settings_locale", "settings_graphics",
    // "settings_text", "settings_animation") are passed over: no part reads options yet.
}

zkString_v3 zkSettings::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    // Each nesting step passes on levels - 1: with 1 the graphics, source and text parts get 0 and
    // return nothing, while a negative value never counts down to 0 and so sets no limit.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSettingsSourceName);
    if (writer.doAddVariables()) {
        zkString_v3 const childPath = writer.getNewPath(path, kSettingsSourceName);
        out << mSourceSettings.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mLocaleSettings.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mGraphicsSettings.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mTextSettings.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
