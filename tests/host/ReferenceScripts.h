#pragma once
// Drawing the reference browser's example statements with the plug-in: a drawing around each
// statement that gives it what it works on (data, a chart to style, an open view), in a folder
// holding the files, pictures and clipboard the examples name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zkgraph.h"
#include "zkplatform/imageio.h"

namespace reference_scripts {

namespace fs = std::filesystem;


inline const char* const kData = "ChartData(12 56 34 67 22; 23 45 12 8 30; 5 15 25 35 45)";
inline const char* const kHighLowData = "ChartData(50 60 55 70 65; 30 35 40 45 50; 40 50 45 60 55; 35 45 50 55 60)";
inline const char* const kHighLow2DData = "ChartData(1 2 3 4 5; 50 60 55 70 65; 30 35 40 45 50; 40 50 45 60 55; 35 45 50 55 60)";

inline bool startsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

// The chart that a chart option, a style or a series statement of the function applies to.
inline std::string chartFor(const std::string& f) {
  static const struct { const char* start; const char* chart; } kCharts[] = {
      {"PieChart", "PieChart()"},       {"Polar", "PolarChart()"},     {"Radar", "RadarChart()"},
      {"HighLow", "HighLowChart()"},    {"Candlestick", "CandlestickChart()"}, {"Histogram", "Histogram()"},
      {"BoxPlot", "BoxPlot()"},         {"Bubble", "BubbleChart()"},   {"Area", "AreaChart()"},
      {"Scatter", "ScatterChart()"},    {"Gantt", "GanttChart()"},     {"ErrorBar", "LineChart()"},
      {"CurveFitting", "LineChart()"},  {"MovingAverage", "LineChart()"}, {"DropLine", "LineChart()"},
      {"LineChart", "LineChart()"},     {"Scaling", "LineChart()"}};
  for (const auto& c : kCharts)
    if (startsWith(f, c.start)) return c.chart;
  return "BarChart()";
}

inline bool isChart(const std::string& f) {
  static const char* const kCharts[] = {"ScatterChart", "ScatterChart2D", "LineChart", "LineChart2D", "AreaChart",
                                        "AreaChart2D", "BarChart", "BarChart2D", "GanttChart", "BubbleChart",
                                        "BubbleChart2D", "PieChart", "PolarChart", "RadarChart", "HighLowChart",
                                        "HighLowChart2D", "CandlestickChart", "CandlestickChart2D", "Histogram", "BoxPlot"};
  for (const char* chart : kCharts)
    if (f == chart) return true;
  return false;
}

inline std::string dataFor(const std::string& f) {
  if (f == "HighLowChart2D" || f == "CandlestickChart2D") return kHighLow2DData;
  if (startsWith(f, "HighLow") || startsWith(f, "Candlestick")) return kHighLowData;
  if (startsWith(f, "MovingAverage")) {  // enough values for twenty intervals
    std::string data = "ChartData(";
    for (int i = 0; i < 30; ++i) data += (i ? " " : "") + std::to_string(10 + (i * 7) % 23);
    return data + ")";
  }
  return kData;
}

inline std::string scriptFor(const std::string& f, const std::string& body) {
  const std::string data = dataFor(f);
  if (f == "OpenDrawing") return body + "\n" + data + "\nBarChart()\nCloseDrawing()\n";
  if (f == "CloseDrawing") return "OpenDrawing(300;200)\n" + body + "\n";
  if (f == "OpenView") return "OpenDrawing(400;300)\n" + body + "\n" + data + "\nBarChart()\nCloseView()\nCloseDrawing()\n";
  if (f == "CloseView")
    return "OpenDrawing(400;300)\nOpenView(20;20;360;260)\n" + data + "\nBarChart()\n" + body + "\nCloseDrawing()\n";
  if (f == "OpenChart") return "OpenDrawing(400;300)\n" + body + "\n" + data + "\nBarChart()\nCloseChart()\nCloseDrawing()\n";
  if (f == "CloseChart")
    return "OpenDrawing(400;300)\nOpenChart(40;40;320;220)\n" + data + "\nBarChart()\n" + body + "\nCloseDrawing()\n";
  if (f == "ChartData" || f == "ChartDataOptions" || f == "ChartDataRead")
    return "OpenDrawing(400;300)\n" + body + "\nBarChart()\nCloseDrawing()\n";
  if (isChart(f)) return "OpenDrawing(400;300)\n" + data + "\n" + body + "\nCloseDrawing()\n";
  return "OpenDrawing(400;300)\n" + data + "\n" + chartFor(f) + "\n" + body + "\nCloseDrawing()\n";
}

// The file layer's answers for a name whose folder this machine lacks.
inline bool isMissingFolderError(const std::string& message) {
  for (const char* error : {"File name error.", "Directory not found.", "File not found."})
    if (message.find(error) != std::string::npos) return true;
  return false;
}

class ReferenceScripts : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/zkgraph_examples_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    mFolder = pattern;
    // What the examples read and where their relative names lead, in both languages.
    for (const char* folder : {"Graphs", "Grafiken", "Data", "Daten", "Pictures", "Bilder", "clipboard"})
      fs::create_directories(mFolder / folder);
    for (const char* file : {"plotdata.txt", "Data/plotdata.txt", "daten.txt", "Daten/daten.txt"})
      std::ofstream(mFolder / file) << "1 2 3\n4 5 6\n";
    zkplatform::RgbaImage picture{8, 6, std::vector<uint8_t>(8 * 6 * 4, 200)};
    for (const char* file : {"Pictures/Pict_01.png", "Pictures/Pict_02.png", "Bilder/Bild_01.png", "Bilder/Bild_02.png"})
      ASSERT_EQ(zkplatform::encodeImageFile(picture, zkplatform::kTypePNG, (mFolder / file).string()), zkplatform::kImageOk);
    // A private clipboard holding a chart, as the plug-in puts one there.
    ::setenv("ZKGRAPH_PASTEBOARD", (mFolder / "clipboard").c_str(), 1);
    const auto [status, message] = draw(std::string("OpenDrawing(100;80)\n") + kData + "\nBarChart()\nSendToClipboard()\nCloseDrawing()\n");
    ASSERT_EQ(status, kExitOk) << message;
  }
  void TearDown() override {
    ::unsetenv("ZKGRAPH_PASTEBOARD");
    fs::remove_all(mFolder);
  }

  // The script's exit status and its message, drawn from the folder.
  std::pair<int, std::string> draw(const std::string& script) {
    std::ofstream(mFolder / "example.zkg") << script;
    std::ostringstream out, err;
    const int status = zkgraphMain({"--plugin", ZK_PLUGIN_MODULE, (mFolder / "example.zkg").string()},
                                   ZK_HOST_EXECUTABLE, out, err);
    return {status, err.str() + out.str()};
  }

  fs::path mFolder;
};

}  // namespace reference_scripts
