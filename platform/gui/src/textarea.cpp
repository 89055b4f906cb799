#include "zkplatform/textarea.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace zkplatform {

TextArea::TextArea(QWidget* parent, std::string name)
    : Control(std::move(name)), mEdit(std::make_unique<QTextEdit>(parent)) {
  attach(mEdit.get());
  mEdit->setAcceptRichText(false);
  mEdit->setTabChangesFocus(true);
  mEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mEdit->setLineWrapMode(QTextEdit::WidgetWidth);
}

TextArea::~TextArea() = default;

// Qt breaks paragraphs at line feeds: a carriage return, alone or before a line feed, becomes
// one.
void TextArea::setText(const std::string& text) {
  mText = text;
  QString shown = QString::fromStdString(text);
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  mEdit->setPlainText(shown);
}

std::string TextArea::shownText() const { return mEdit->toPlainText().toStdString(); }

void TextArea::setReadOnly(bool on) {
  mEdit->setReadOnly(on);
  mEdit->setTextInteractionFlags(on ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                    : Qt::TextEditorInteraction);
}

void TextArea::setVerticalScrollBar(bool on) {
  mEdit->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int TextArea::ScrollPosition() const {
  return mEdit->cursorForPosition(QPoint(0, 0)).block().blockNumber();
}

void TextArea::setScrollPosition(int line) {
  const QTextBlock block = mEdit->document()->findBlockByNumber(line > 0 ? line : 0);
  if (line <= 0 || !block.isValid()) {
    mEdit->verticalScrollBar()->setValue(0);
    return;
  }
  mEdit->verticalScrollBar()->setValue(static_cast<int>(mEdit->document()->documentLayout()->blockBoundingRect(block).top()));
}

}  // namespace zkplatform
