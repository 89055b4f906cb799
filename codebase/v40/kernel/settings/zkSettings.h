#ifndef ZK_SETTINGS_H
#define ZK_SETTINGS_H

#include <cstdint>

#include "zkSettingsGraphics.h"
#include "zkSettingsLocale.h"
#include "zkSettingsSource.h"
#include "zkSettingsText.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkXMLNode;

// The settings record of the v40 kernel; readers keep a const reference and hand it on.
class zkSettings {
public:
    zkSettings();
    // Numbered by the document's counter, then read from a "settings" element.
    zkSettings(zkObjectCounter& counter, zkXMLNode const& node);
    zkSettings(zkSettings const& other);
    zkSettings& operator=(zkSettings const& other);
    ~zkSettings();

    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }

    zkSettingsSource const& getSourceSettings() const { return mSourceSettings; }
    zkSettingsLocale const& getLocaleSettings() const { return mLocaleSettings; }
    zkSettingsGraphics const& getGraphicsSettings() const { return mGraphicsSettings; }
    zkSettingsText const& getTextSettings() const { return mTextSettings; }

    // Replace one part as a whole, for callers that need other options than the defaults.
    void setSourceSettings(zkSettingsSource const& source) { mSourceSettings = source; }
    void setLocaleSettings(zkSettingsLocale const& locale) { mLocaleSettings = locale; }

    // The part elements of the markup carry no options that are read yet: these leave
    // their part as it is.
    void setSourceSettings(zkXMLNode const& node);
    void setLocaleSettings(zkXMLNode const& node);
    void setGraphicsSettings(zkXMLNode const& node);
    void setTextSettings(zkXMLNode const& node);

    // Reads the "id" attribute of a "settings" element (the last one wins).
    void setUp(zkXMLNode const& node);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mRefID;
    zkString_v3 mID;
    zkSettingsSource mSourceSettings;
    zkSettingsLocale mLocaleSettings;
    zkSettingsGraphics mGraphicsSettings;
    zkSettingsText mTextSettings;
};

} // namespace zkGRAPH

#endif
