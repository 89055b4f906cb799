#ifndef ZK_SETTINGS_H
#define ZK_SETTINGS_H

#include "zkSettingsLocale.h"
#include "zkSettingsSource.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The settings record of the v40 kernel; readers keep a const reference and hand it on.
class zkSettings {
public:
    zkSettings() = default;

    zkSettingsSource const& getSourceSettings() const { return mSourceSettings; }
    zkSettingsLocale const& getLocaleSettings() const { return mLocaleSettings; }

    // Replace one part as a whole, for callers that need other options than the defaults.
    void setSourceSettings(zkSettingsSource const& source) { mSourceSettings = source; }
    void setLocaleSettings(zkSettingsLocale const& locale) { mLocaleSettings = locale; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettingsSource mSourceSettings;
    zkSettingsLocale mLocaleSettings;
};

} // namespace zkGRAPH

#endif
