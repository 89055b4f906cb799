#ifndef ZK_FETCH_DEVICE_SUPPORT_H
#define ZK_FETCH_DEVICE_SUPPORT_H

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zkDeviceFactory.h"
#include "zkImageProperties.h"
#include "zkStreamBinary.h"

#include "drawing/objects/zkRecordingDeviceSupport.h"

// The device a fetch draws on, put in the factory for as long as a test runs: a recording
// device of the drawing's size whose output lists its calls, one a line, so the fetched
// stream shows what the drawing sent it.
namespace zkFetchTest {

class ListingDevice : public zkObjectTest::RecordingDevice {
public:
    explicit ListingDevice(zkGRAPH::zkSize2D const& size)
    {
        mDrawingSize = size;
        setReferenceSize(size);
    }

    void getOutput(zkGRAPH::zkStreamBinary& stream) const override
    {
        std::string text;
        for (std::string const& call : calls)
            text += call + "\n";
        fillOutput(stream, zkGRAPH::zkImageProperties::kImageFormatRaw,
                   std::vector<unsigned char>(text.begin(), text.end()));
    }
};

// Puts a maker in the factory and takes it out again.
class FetchDevice {
public:
    explicit FetchDevice(zkGRAPH::zkDeviceFactory::zkMaker maker)
    {
        zkGRAPH::zkDeviceFactory::setFetchDeviceMaker(std::move(maker));
    }
    FetchDevice()
        : FetchDevice([](zkGRAPH::zkSettings const&, zkGRAPH::zkSize2D const& size,
                         zkGRAPH::zkDictionary const&) {
              return std::make_unique<ListingDevice>(size);
          })
    {
    }
    FetchDevice(FetchDevice const&) = delete;
    FetchDevice& operator=(FetchDevice const&) = delete;
    ~FetchDevice() { zkGRAPH::zkDeviceFactory::setFetchDeviceMaker(nullptr); }
};

// The calls a fetched stream lists.
inline std::vector<std::string> callsIn(zkGRAPH::zkStreamBinary const& stream)
{
    std::vector<std::string> calls;
    std::string line;
    for (unsigned char const c : stream.getData()) {
        if (c == '\n') {
            calls.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    return calls;
}

} // namespace zkFetchTest

#endif
