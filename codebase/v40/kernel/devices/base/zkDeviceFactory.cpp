/*
 * Picks the device a fetch draws on: the maker held in one process-wide slot, or a zkDeviceQuartz
 * while that slot is empty.
 */
#include "zkDeviceFactory.h"

#include <utility>

#include "zkDeviceQuartz.h"

namespace zkGRAPH {

namespace {

zkDeviceFactory::zkMaker& fetchDeviceMaker()
{
    // Constructed on first use, so a maker set by another unit's static initializer is kept.
    static zkDeviceFactory::zkMaker maker;
    return maker;
}

} // namespace

std::unique_ptr<zkDevice_ABC> zkDeviceFactory::createFetchDevice(zkSettings const& settings,
                                                                 zkSize2D const& size,
                                                                 zkDictionary const& metadata)
{
    zkMaker const& maker = fetchDeviceMaker();
    if (!maker)
        return std::make_unique<zkDeviceQuartz>(settings, size, metadata);
    return maker(settings, size, metadata);
}

void zkDeviceFactory::setFetchDeviceMaker(zkMaker maker)
{
    fetchDeviceMaker() = std::move(maker);
}

} // namespace zkGRAPH
