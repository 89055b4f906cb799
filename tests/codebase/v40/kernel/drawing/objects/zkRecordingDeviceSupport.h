#ifndef ZK_RECORDING_DEVICE_SUPPORT_H
#define ZK_RECORDING_DEVICE_SUPPORT_H

#include <string>
#include <vector>

#include "zkDevice_ABC.h"
#include "zkObjShape_ABC.h"
#include "zkTaskObjOutput.h"

#include "zkObjectTestSupport.h"

// A device that writes down every call it is asked to make, in order, so that a test can
// compare what an object tree sends it with what it should.
namespace zkObjectTest {

class RecordingDevice : public zkGRAPH::zkDevice_ABC {
public:
    RecordingDevice()
        : zkGRAPH::zkDevice_ABC(settings(), zkGRAPH::zkSize2D(100, 100), zkGRAPH::zkDictionary())
    {
    }
    long getClassID() const override { return 0; }
    void open() override { calls.push_back("open"); }
    void close() override { calls.push_back("close"); }
    void openView(zkGRAPH::zkObjView2D const*) override { calls.push_back("openView"); }
    void closeView() override { calls.push_back("closeView"); }
    void drawShape(zkGRAPH::zkObjShape_ABC const* shape) override
    {
        calls.push_back("shape " + shape->getID().getStringSTL());
    }
    void drawMarker(zkGRAPH::zkObjMarker2D const*) override { calls.push_back("marker"); }
    void drawText(zkGRAPH::zkObjText const*) override { calls.push_back("text"); }
    void drawText(zkGRAPH::zkObjTextFlow const*) override { calls.push_back("text"); }
    void drawText(zkGRAPH::zkObjTextPath const*) override { calls.push_back("text"); }
    void drawText(zkGRAPH::zkObjTextShape const*) override { calls.push_back("text"); }
    void getOutput(zkGRAPH::zkStreamBinary&) const override {}

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// What an object sends a device, within the update rectangle when one is given.
inline Calls outputOf(zkGRAPH::zkObjGeo_ABC const& object,
                      zkGRAPH::zkRect2D const* updateRect = nullptr)
{
    RecordingDevice device;
    zkGRAPH::zkTaskObjOutput task(device, zkGRAPH::zkDictionary());
    if (updateRect)
        task.addUpdateRect(*updateRect);
    object.output(task);
    return device.calls;
}

} // namespace zkObjectTest

#endif
