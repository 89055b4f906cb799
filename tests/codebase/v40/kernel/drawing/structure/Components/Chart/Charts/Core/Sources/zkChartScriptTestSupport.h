#ifndef ZKCHARTSCRIPTTESTSUPPORT_H
#define ZKCHARTSCRIPTTESTSUPPORT_H

// A whole script run through a drawing, and what it left: its error in English and German,
// or the series layers of its chart and the texts of its labels.

#include "zkDrawingOLD.h"
#include "zkError.h"
#include "zkLabel_OLD.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLocalization.h"
#include "zkText_OLD.h"
#include "zkUserSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

struct zkDrawnScript {
    short code = 0;
    std::wstring english;
    std::wstring german;
    // Type and sub id of the series layers and of the overlays on them, in draw order.
    std::vector<std::pair<long, long>> series;
    // The texts of the labels of every label layer, in draw order.
    std::vector<std::vector<std::wstring>> labels;
};

// The statements between "OpenDrawing(400;300)" and "CloseDrawing()".
inline zkDrawnScript zkRunScript(const std::wstring& statements)
{
    zkUserSettings settings;
    zkDrawingOLD drawing(&settings);
    drawing.run(L"OpenDrawing(400;300)\n" + statements + L"\nCloseDrawing()");
    zkDrawnScript d;
    if (drawing.isError()) {
        d.code = drawing.getError()->getErrorCode();
        d.english = drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDEnglishUS, L"13");
        d.german = drawing.getError()->getErrorMessage(zkLocalization::kLanguageIDGerman, L"13");
        return d;
    }
    const zkLayerManager* layers = drawing.getLayerManager();
    for (long i = 0; layers && i < layers->getNumOfLayers(); ++i) {
        long const type = layers->getTypeID(i);
        bool const overlay = type >= zkLayer_OLD::kSeriesDropLines && type <= zkLayer_OLD::kSeriesMovingAverages;
        if (type > zkLayer_OLD::kSeriesLabels && !overlay)
            continue;
        d.series.push_back({type, layers->getSubTypeID(i)});
        if (type != zkLayer_OLD::kSeriesLabels)
            continue;
        std::vector<std::wstring> texts;
        const zkLayer_OLD* layer = layers->getLayer(i);
        for (long k = 0; k < layer->getNumOfShapes(); ++k)
            if (const auto* label = dynamic_cast<const zkLabel_OLD*>(layer->getShape(k)))
                texts.push_back(label->getText()->getOutputString());
        d.labels.push_back(texts);
    }
    return d;
}

// The descriptions, in English and in German, of the errors that stop chart statements.
inline std::pair<std::wstring, std::wstring> zkDescriptionOf(short code)
{
    switch (code) {
    case zkError::kTooManyArguments:
        return {L"Too many arguments.", L"Zu viele Argumente."};
    case zkError::kOutOfRange:
        return {L"Value out of range.", L"Wert ausserhalb des gueltigen Bereichs."};
    case zkError::kNotEnoughData:
        return {L"Not enough data.", L"Zu wenig Diagrammdaten."};
    case zkError::kNoChartDefined:
        return {L"No chart function defined.", L"Keine Chartfunktion definiert."};
    default:
        return {};
    }
}

// Each script stops with its error, described in both languages.
inline void zkExpectScriptErrors(const std::vector<std::pair<std::wstring, short>>& cases)
{
    for (const auto& [statements, code] : cases) {
        zkDrawnScript const d = zkRunScript(statements);
        EXPECT_EQ(d.code, code) << statements;
        auto const [english, german] = zkDescriptionOf(code);
        EXPECT_NE(d.english.find(english), std::wstring::npos) << d.english;
        EXPECT_NE(d.german.find(german), std::wstring::npos) << d.german;
    }
}

#endif
