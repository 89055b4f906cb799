#ifndef ZK_DEVICE_FACTORY_H
#define ZK_DEVICE_FACTORY_H

#include <functional>
#include <memory>

namespace zkGRAPH {

class zkDevice_ABC;
class zkDictionary;
class zkSettings;
class zkSize2D;

// Where a drawing's fetch gets the device it draws on: one maker for the whole kernel, so
// the device that writes the fetched picture can be replaced in one place. Without a maker
// of its own the kernel draws on the CoreGraphics device; a maker that makes no device
// fails every fetch as a device fails that cannot give the output asked of it.
class zkDeviceFactory {
public:
    using zkMaker = std::function<std::unique_ptr<zkDevice_ABC>(
        zkSettings const& settings, zkSize2D const& size, zkDictionary const& metadata)>;

    zkDeviceFactory() = delete;

    // A new device of the drawing's size, owned by the caller.
    static std::unique_ptr<zkDevice_ABC> createFetchDevice(zkSettings const& settings,
                                                           zkSize2D const& size,
                                                           zkDictionary const& metadata);
    // An empty maker puts the default back.
    static void setFetchDeviceMaker(zkMaker maker);
};

} // namespace zkGRAPH

#endif
