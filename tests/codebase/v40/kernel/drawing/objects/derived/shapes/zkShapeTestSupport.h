/*
 * Gives tests a drawing device that produces no output and instead keeps the ID of each shape or
 * marker handed to it, in call order. Calls to draw text, open views or fetch output leave no
 * trace, so names() tells which shapes and markers arrived and in what sequence.
 */
#ifndef ZK_SHAPE_TEST_SUPPORT_H
#define ZK_SHAPE_TEST_SUPPORT_H

#include <string>
#include <vector>

#include "zkDevice_ABC.h"
#include "zkObjMarker2D.h"
#include "zkObjShape_ABC.h"
#include "zkStreamBinary.h"

#include "../../zkObjectTestSupport.h"

namespace zkShapeTest {

using namespace zkGRAPH;

// A device that writes down the shapes it is asked to draw.
class zkRecordingDevice : public zkDevice_ABC {
public:
    zkRecordingDevice() : zkDevice_ABC(zkObjectTest::settings(), zkSize2D(100, 100), zkDictionary())
    {
    }
    long getClassID() const override { return 0; }
    void open() override {}
    void close() override {}
    void openView(zkObjView2D const*) override {}
    void closeView() override {}
    void drawShape(zkObjShape_ABC const* shape) override { drawn.push_back(shape->getID()); }
    void drawMarker(zkObjMarker2D const* marker) override { drawn.push_back(marker->getID()); }
    void drawText(zkObjText const*) override {}
    void drawText(zkObjTextFlow const*) override {}
    void drawText(zkObjTextPath const*) override {}
    void drawText(zkObjTextShape const*) override {}
    void getOutput(zkStreamBinary&) const override {}

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (zkString_v3 const& id : drawn)
            result.push_back(id.getStringSTL());
        return result;
    }

    // Holds IDs by value, so the list stays readable after the shapes are gone. Nothing here
    // clears it: a device used for two drawings lists both, one after the other.
    std::vector<zkString_v3> drawn;
};

} // namespace zkShapeTest

#endif
