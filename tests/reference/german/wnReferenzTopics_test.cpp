// zkReferenz with its own description texts: choosing a German subtopic row shows its German
// topic text in the topic area.
#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "Descriptions.h"
#include "Edition.h"
#include "Startup.h"

namespace {

TEST(GermanBrowserTopics, EverySubtopicRowShowsItsGermanText) {
  // The edition is set before the browser starts, and put back at the end because it outlives this
  // test's window.
  setEdition(Edition::German);
  Browser browser = startBrowser();
  wnReference& w = *browser.window;
  QTest::qWait(0);
  w.ppDispatcher.setListIndex(4);  // the topic list, as the German list popup offers it
  // Rows 0, 4, 7 and 10 are left out. "Definition" and "Beispiele" each occur more than once, so
  // the row number, not the name, decides which text is expected.
  const struct {
    int row;
    const char* subtopic;
    std::string (*text)();
    const char* firstLine;
  } rows[] = {
      {1, "Funktionen", Descriptions::getDescSyntaxFunctions, "Funktionen:"},
      {2, "Argumente", Descriptions::getDescSyntaxArguments, "Argumente:"},
      {3, "Diverses", Descriptions::getDescSyntaxMiscellaneous, "Diverses:"},
      {5, "Definition", Descriptions::getDescNumberFormatDefinition, "Allgemeine Struktur:"},
      {6, "Beispiele", Descriptions::getDescNumberFormatExamples, "Beispiele:"},
      {8, "Definition", Descriptions::getDescDateTimeFormatDefinition, "Allgemeine Struktur:"},
      {9, "Beispiele", Descriptions::getDescDateTimeFormatExamples, "Beispiele:"},
      {11, "Definition", Descriptions::getDescErrorGeneral, "zkGRAPH unterscheidet intern zwei Fehlergruppen."},
      {12, "Codes", Descriptions::getDescErrorCodes, "\tFehlercodes:"},
  };
  ASSERT_EQ(w.lsMiscellaneous.ListCount(), 13);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.subtopic);
    // A shifted list has to stop the test here, before a text is compared with that of another
    // row.
    ASSERT_EQ(w.lsMiscellaneous.Cell(r.row, 0), r.subtopic);
    w.lsMiscellaneous.setListIndex(r.row);
    const std::string shown = w.txMiscellaneous.Text();
    EXPECT_EQ(shown, r.text());
    // rfind from position 0 can match only at the start, so 0 means that the text begins with this
    // line. The equality above would hold in either language as long as pane and function agreed;
    // this line pins the German.
    EXPECT_EQ(shown.rfind(r.firstLine, 0), 0u);
  }
  setEdition(Edition::English);
}

}  // namespace
