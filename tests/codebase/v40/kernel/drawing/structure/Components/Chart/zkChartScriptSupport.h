#ifndef ZKCHARTSCRIPTSUPPORT_H
#define ZKCHARTSCRIPTSUPPORT_H

// Whole chart scripts for the overlay tests: a chart over a 400 x 300 drawing runs through the
// scene, and its layers are looked up by type and drawn on a recording device.
// Include it from the test folders below Components/Chart by a relative path.

#include "../../../../devices/base/zkRecordingDevice_OLD.h"
#include "zkDrawingOLD.h"
#include "zkError.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLocalization.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct zkChartScript : ::testing::Test {
    zkUserSettings settings;
    std::unique_ptr<zkDrawingOLD> drawing;

    // A new drawing: the data, the chart command, then the statements.
    void runChart(const std::wstring& data, const std::wstring& statements,
                  const std::wstring& kind = L"BarChart()")
    {
        drawing = std::make_unique<zkDrawingOLD>(&settings);
        drawing->run(L"OpenDrawing(400;300)\nOpenChart(0;0;400;300)\nChartData(" + data +
                     L")\n" + kind + L"\n" + statements + L"\nCloseChart()\nCloseDrawing()");
    }
    std::wstring message() const
    {
        return drawing->getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
    }
    const zkLayerManager* layers() const { return drawing->getLayerManager(); }
    std::vector<long> indicesOf(long type) const
    {
        std::vector<long> found;
        for (long i = 0; i < layers()->getNumOfLayers(); ++i)
            if (layers()->getTypeID(i) == type)
                found.push_back(i);
        return found;
    }
    // The device calls of that name when the layer draws.
    std::vector<zkRecordingDevice_OLD::Call> draw(long layer, const char* name) const
    {
        zkRecordingDevice_OLD device;
        const_cast<zkLayer_OLD*>(layers()->getLayer(layer))->draw(&device);
        std::vector<zkRecordingDevice_OLD::Call> calls;
        for (const auto& call : device.calls)
            if (call.name == name)
                calls.push_back(call);
        return calls;
    }
};

#endif
