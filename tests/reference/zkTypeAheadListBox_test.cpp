/*
 * Sends synthetic key presses to a type-ahead list box and checks which row they select and which
 * keys go on to the surrounding window. The fixture makes its own counter the tick clock's source,
 * so the time between two keys is exactly what a test says. One list serves a whole test, so
 * selection and typed text carry over from step to step unless a step resets them. Tests without
 * the fixture build their own list and leave the clock source alone.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <zkplatform/keyboard.h>

#include "zkTypeAheadListBox.h"

namespace {

// Deliberately unsorted, as the list's rows need not be.
const char* const kFunctions[] = {"SetTitle()", "AddArc()", "DrawChart()", "abs()", "Erase()", "AddBox()", "  Indent()"};

struct Key {
  int32_t tick;
  char text;      // 0: use qtKey
  Qt::Key qtKey;  // used when text is 0
  Qt::KeyboardModifiers modifiers;
};

Key typed(int32_t tick, char c, Qt::KeyboardModifiers m = Qt::NoModifier) { return {tick, c, Qt::Key_unknown, m}; }
Key pressed(int32_t tick, Qt::Key k) { return {tick, 0, k, Qt::NoModifier}; }

class TypeAheadTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The source captures this fixture, so TearDown must replace it before the fixture is
    // destroyed.
    zkplatform::TickClock::setSource([this] { return mNow; });
    for (const char* text : kFunctions) mList.AddRow(text);
    mList.widget()->resize(200, 300);
  }
  void TearDown() override { zkplatform::TickClock::setSource(nullptr); }

  void send(const Key& key) {
    // The clock moves first because keyClick delivers the key before it returns.
    mNow = key.tick;
    if (key.text)
      QTest::keyClick(mList.widget(), key.text, key.modifiers);
    else
      QTest::keyClick(mList.widget(), key.qtKey, key.modifiers);
  }
  std::string selected() const { return mList.ListIndex() < 0 ? "" : mList.Cell(mList.ListIndex(), 0); }

  int32_t mNow = 1000;
  zkTypeAheadListBox mList;
};

// The search goes by sorted order, not row order: "c" picks "DrawChart()", the nearest text after
// it, although "SetTitle()" is the first row. The 30-tick limit counts from the previous key, so
// gaps of 20, 25 and 25 still spell "addb".
TEST_F(TypeAheadTest, SelectsTheFirstRowWhoseStartMatchesOrSortsAfterTheTypedText) {
  const struct {
    const char* name;
    std::vector<Key> keys;
    const char* expected;
  } cases[] = {
      {"two letters within half a second", {typed(1000, 'a'), typed(1029, 'd')}, "AddArc()"},
      {"case is disregarded", {typed(1000, 'A'), typed(1010, 'B')}, "abs()"},
      {"a pause of 30 ticks starts again", {typed(1000, 'a'), typed(1030, 'd')}, "DrawChart()"},
      {"no row begins with the letter", {typed(1000, 'c')}, "DrawChart()"},
      {"the sequence goes on tick by tick", {typed(1000, 'a'), typed(1020, 'd'), typed(1045, 'd'), typed(1070, 'b')}, "AddBox()"},
      {"space is a typing key", {typed(1000, ' ')}, "  Indent()"},
      // An arrow key ends the sequence and leaves nothing of its own in it.
      {"a letter right after an arrow key", {typed(1000, 'a'), pressed(1005, Qt::Key_Down), typed(1010, 'e')}, "Erase()"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mList.setListIndex(-1);
    // Table ticks begin at 1000, so a case's first key comes 2000 ticks after the last key of the
    // case before, and no typed text leaks between cases.
    const int32_t start = mNow + 1000;
    for (Key key : c.keys) {
      key.tick += start;
      send(key);
    }
    EXPECT_EQ(selected(), c.expected);
  }
  // The list still moves with the arrow keys.
  mList.setListIndex(2);
  send(pressed(mNow + 100, Qt::Key_Down));
  EXPECT_EQ(mList.ListIndex(), 3);
}

TEST_F(TypeAheadTest, TextAfterEveryRowLeavesTheSelectionAndIsStillConsumed) {
  mList.setListIndex(2);
  EXPECT_TRUE(mList.Event_KeyDown("z"));
  EXPECT_EQ(mList.ListIndex(), 2);
}

// Records the keys that the list passes on to the window around it.
class KeyRecorder : public QWidget {
public:
  std::vector<int> keys;
  // The base class is not called, so a recorded key goes no further.
  void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

TEST(TypeAheadKeys, KeysThatAreNotTypingSearchNothingAndReachTheWindow) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {
      {"letter with Command", Qt::Key_W, Qt::ControlModifier},
      {"letter with Option", Qt::Key_A, Qt::AltModifier},
      {"letter with Control", Qt::Key_A, Qt::MetaModifier},
      {"key without text", Qt::Key_F5, Qt::NoModifier},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeyRecorder window;
    auto* list = new zkTypeAheadListBox(&window);
    for (const char* text : kFunctions) list->AddRow(text);
    list->setListIndex(2);
    QTest::keyClick(list->widget(), c.key, c.modifiers);
    EXPECT_EQ(list->ListIndex(), 2);
    // The modifier keys themselves come first.
    ASSERT_FALSE(window.keys.empty());
    EXPECT_EQ(window.keys.back(), c.key);
    delete list;
  }
}

TEST_F(TypeAheadTest, AKeyTheOwnerConsumesIsHandledOnceAndEndsTheSequence) {
  int offered = 0;
  mList.KeyDown = [&](const std::string& key) {
    ++offered;
    return key == "\x1F";
  };
  mList.setListIndex(1);
  send(typed(mNow, 'd'));
  EXPECT_EQ(selected(), "DrawChart()");
  send(pressed(mNow + 1, Qt::Key_Down));  // consumed by the owner: the list must not move
  EXPECT_EQ(selected(), "DrawChart()");
  // One tick after the last key, only the consumed arrow can have ended the sequence; "dr" would
  // have stayed on "DrawChart()".
  send(typed(mNow + 2, 'r'));  // a new sequence: "r", not "dr"
  EXPECT_EQ(selected(), "SetTitle()");
  EXPECT_EQ(offered, 3);
}

TEST_F(TypeAheadTest, MatchesTheChosenColumnAndFollowsRowsAddedLater) {
  // Row 4 is "Erase()" in column 0, where "a" would select "abs()" in row 3, so index 4 proves
  // that column 1 was searched.
  for (int row = 0; row < mList.ListCount(); ++row) mList.setCell(row, 1, row == 4 ? "alpha" : "zulu");
  mList.TypeSelectColumn = 1;
  send(typed(mNow, 'a'));
  EXPECT_EQ(mList.ListIndex(), 4);
  mList.TypeSelectColumn = 0;
  mList.AddRow("Cube()");
  // The 100 ticks end the earlier sequence, which would otherwise make this "ac".
  send(typed(mNow + 100, 'c'));
  EXPECT_EQ(selected(), "Cube()");
}

TEST(TypeAheadEmpty, AnEmptyListSelectsNothingAndConsumesTheKey) {
  zkTypeAheadListBox list;
  EXPECT_TRUE(list.Event_KeyDown("a"));
  EXPECT_EQ(list.ListIndex(), -1);
}

}  // namespace
