#pragma once
// How much of the browser's texts its panes and columns show, measured with the font each
// control draws in.
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "wnReference.h"

namespace panemeasures {

// The functions of the name list, without their "()".
inline std::vector<std::string> functionNames(const wnReference& w) {
  std::vector<std::string> names;
  for (int row = 0; row < w.lsFunctionsByName.ListCount(); ++row) {
    const std::string text = w.lsFunctionsByName.Cell(row, 0);
    names.push_back(text.substr(0, text.size() - 2));
  }
  return names;
}

// The lines that the area shows on more than one line of its own, or wider than its text
// width; none when every line fits.
inline std::vector<std::string> brokenLines(const zkplatform::TextArea& area) {
  auto* edit = static_cast<QTextEdit*>(area.widget());
  QCoreApplication::processEvents();
  QTextDocument* document = edit->document();
  document->documentLayout()->documentSize();  // lays the whole text out
  std::vector<std::string> broken;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() != 1 || layout->lineAt(0).naturalTextWidth() > document->textWidth() - 2 * document->documentMargin())
      broken.push_back(area.name() + ": " + block.text().toStdString());
  }
  return broken;
}

// The pixels of a text area's view in the colour of an active selection.
inline int selectedPixels(const zkplatform::TextArea& area) {
  auto* edit = static_cast<QTextEdit*>(area.widget());
  const QRgb selection = edit->palette().color(QPalette::Active, QPalette::Highlight).rgb();
  const QImage picture = edit->viewport()->grab().toImage();
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += (picture.pixel(x, y) & 0xffffff) == (selection & 0xffffff);
  return count;
}

// A text taller than the area's view has the scroll bar to reach its end.
inline bool longerThanItsPane(const zkplatform::TextArea& area) {
  auto* edit = static_cast<QTextEdit*>(area.widget());
  return edit->document()->documentLayout()->documentSize().height() > edit->viewport()->height();
}

inline bool scrolls(const zkplatform::TextArea& area) {
  auto* edit = static_cast<QTextEdit*>(area.widget());
  return edit->verticalScrollBar()->maximum() > 0 && edit->verticalScrollBar()->isVisibleTo(edit->window());
}

// The cells whose text, in the cell's font and between the style's text margins, is wider than
// the part of its column the list shows.
inline std::vector<std::string> cutCells(const zkplatform::Listbox& list) {
  auto* view = static_cast<QTreeWidget*>(list.widget());
  view->doItemsLayout();
  QCoreApplication::processEvents();
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  const int shownRight = view->viewport()->width();
  std::vector<std::string> cut;
  for (int row = 0; row < view->topLevelItemCount(); ++row)
    for (int column = 0; column < list.ColumnCount(); ++column) {
      const QTreeWidgetItem* item = view->topLevelItem(row);
      if (item->text(column).isEmpty()) continue;
      const QRect cell = view->visualRect(view->model()->index(row, column));
      const int width = std::min(cell.right() + 1, shownRight) - std::max(cell.left(), 0);
      const QFont font = item->font(column).resolve(view->font());
      if (QFontMetricsF(font).horizontalAdvance(item->text(column)) + 2 * margin > width)
        cut.push_back("row " + std::to_string(row) + " column " + std::to_string(column) + ": " +
                      item->text(column).toStdString());
    }
  return cut;
}

// Each view of the popup with its list.
struct ListOfView {
  int view;
  zkplatform::Listbox* list;
};
inline std::vector<ListOfView> listsOfEveryView(wnReference& w) {
  return {{wnReference::kViewByGroup, &w.lsFunctionsByGroup},
          {wnReference::kViewByName, &w.lsFunctionsByName},
          {wnReference::kViewConstants, &w.lsConstants},
          {wnReference::kViewMiscellaneous, &w.lsMiscellaneous}};
}

// Chooses the view and opens every folder of its list, from the bottom up.
inline zkplatform::Listbox& showOpened(wnReference& w, const ListOfView& shown) {
  w.ppDispatcher.setListIndex(shown.view);
  zkplatform::Listbox& list = *shown.list;
  for (int row = list.ListCount() - 1; row >= 0; --row) list.setExpanded(row, true);
  return list;
}

// Lays the list out as it is drawn next: its scroll bar shown where its rows need one.
inline QTreeWidget* laidOut(const zkplatform::Listbox& list) {
  auto* view = static_cast<QTreeWidget*>(list.widget());
  view->doItemsLayout();
  QCoreApplication::processEvents();
  return view;
}

// Where a row's text ends in the list's viewport: after the row's triangle or blank and the
// style's text margin, the text's advance in the row's font. The row is laid out by the list's
// own style, with the options its view draws the row with.
inline qreal rowTextEnd(const zkplatform::Listbox& list, int row) {
  struct Options : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
  } options;
  auto* view = static_cast<QTreeWidget*>(list.widget());
  const QModelIndex index = view->model()->index(row, 0);
  QStyleOptionViewItem option;
  option.initFrom(view->viewport());
  option.font = view->font();
  option.rect = view->visualRect(index);
  option.decorationSize = view->iconSize();
  option.decorationPosition = QStyleOptionViewItem::Left;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  option.textElideMode = view->textElideMode();
  options.initStyleOption(&option, index);
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  const QRect text = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
  return text.left() + margin + QFontMetricsF(option.font).horizontalAdvance(option.text);
}

// The rows whose text, with the style's text margin after it, ends right of what the list
// shows left of its scroll bar.
inline std::vector<std::string> cutRows(const zkplatform::Listbox& list) {
  QTreeWidget* view = laidOut(list);
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  std::vector<std::string> cut;
  for (int row = 0; row < view->topLevelItemCount(); ++row) {
    const qreal end = rowTextEnd(list, row) + margin;
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    if (end > std::min(cell.right() + 1, view->viewport()->width()))
      cut.push_back(list.Cell(row, 0) + " (" + std::to_string(int(std::ceil(end))) + " of " +
                    std::to_string(view->viewport()->width()) + ")");
  }
  return cut;
}

inline bool labelShowsWhole(const zkplatform::StaticText& label) {
  auto* qlabel = static_cast<QLabel*>(label.widget());
  return QFontMetricsF(qlabel->font()).horizontalAdvance(qlabel->text()) <= qlabel->contentsRect().width();
}

}  // namespace panemeasures
