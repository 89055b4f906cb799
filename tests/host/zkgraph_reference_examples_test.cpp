// Every example statement of the reference browser's catalogue, in both editions, drawn by the
// plug-in in a drawing that gives it what it works on (data, a chart to style, an open view).
// A statement draws, or stops only because its statement is not built here; the lines that
// name folders this machine does not have ("C:/...", "Macintosh HD/...") stop with the file
// layer's error for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Examples.h"
#include "ReferenceScripts.h"
#include "zkPictureChecks.h"

namespace {

using namespace reference_scripts;

class ReferenceExamples : public ReferenceScripts {
protected:
  void drawEvery(const catalogue::ExampleTable& table) {
    for (const catalogue::ExampleEntry& entry : table) {
      const std::string f = entry.function;
      // A statement over several lines, or an option with the statement it affects, is one unit.
      std::vector<std::string> units;
      if (f == "AddPath" || f == "ChartDataOptions")
        units.push_back(catalogue::joinedExamples(entry, "\n"));
      else
        units.assign(entry.lines.begin(), entry.lines.end());
      for (const std::string& unit : units) {
        SCOPED_TRACE(unit);
        const auto [status, message] = draw(scriptFor(f, unit));
        if (status == kExitOk) continue;
        const bool foreignFolder = unit.find("\"C:/") != std::string::npos || unit.find("\"Macintosh HD/") != std::string::npos;
        const bool notBuilt = message.find("is not available in this version.") != std::string::npos;
        // The catalogue's first legend line asks for marker type 15, beyond the seven there are.
        const bool markerBeyondRange = unit == "LegendOptions(bottomRight;on;;;1;15;15)" &&
                                       message.find("Value out of range.") != std::string::npos;
        EXPECT_TRUE(notBuilt || markerBeyondRange || (foreignFolder && isMissingFolderError(message)))
            << "status " << status << ": " << message;
      }
    }
  }

};

TEST_F(ReferenceExamples, EveryEnglishExampleDraws) { drawEvery(catalogue::englishExamples); }

TEST_F(ReferenceExamples, EveryGermanExampleDraws) { drawEvery(catalogue::germanExamples); }

// The lists of ErrorBarData serve error bars of the value-list kind; each example of either
// edition draws bars on a bar chart, whose errors are the y axis's.
TEST_F(ReferenceExamples, ErrorBarDataExamplesDrawErrorBarsOnABarChart) {
  auto picture = [&](const std::string& statement) {
    const auto [status, message] = draw(std::string("OpenDrawing(400;300)\n") + kData +
                                        "\nBarChart()\nErrorBars(1;y;both;valueList)\n" + statement +
                                        "\nSaveAsPNGFile(\"bars.png\";replace)\nCloseDrawing()\n");
    EXPECT_EQ(status, kExitOk) << message;
    return decoded(mFolder / "bars.png");
  };
  const zkplatform::RgbaImage without = picture("");
  for (const catalogue::ExampleTable* table : {&catalogue::englishExamples, &catalogue::germanExamples}) {
    const catalogue::ExampleEntry* entry = catalogue::findExamples(*table, "ErrorBarData");
    ASSERT_NE(entry, nullptr);
    for (const char* line : entry->lines) {
      SCOPED_TRACE(line);
      const zkplatform::RgbaImage with = picture(line);
      ASSERT_EQ(with.pixels.size(), without.pixels.size());
      std::size_t changed = 0;
      for (std::size_t i = 0; i < with.pixels.size(); i += 4)
        changed += with.pixels[i] != without.pixels[i] || with.pixels[i + 1] != without.pixels[i + 1] ||
                   with.pixels[i + 2] != without.pixels[i + 2];
      // Five bars of a few points each, with their caps.
      EXPECT_GT(changed, 100u);
    }
  }
}

}  // namespace
