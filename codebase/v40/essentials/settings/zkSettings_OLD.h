#ifndef ZK_SETTINGS_OLD_H
#define ZK_SETTINGS_OLD_H

namespace zkGRAPH {

// The old-generation settings aggregate. Its readers only keep a reference to it; the
// parts it bundles arrive with the settings family that owns them.
class zkSettings_OLD {
public:
    zkSettings_OLD() = default;
};

} // namespace zkGRAPH

#endif
