#include "zkplatform/textarea.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace zkplatform {

// An inactive field hides its selection, as the Mac does: the toolkit draws the selection of a
// field without the keyboard in the inactive colours, so those are the field's own ground and
// text. A field told to keep its look while its window is inactive shows its selection in the
// active colours when the keyboard left it with the window. A menu open over the field holds
// the keys only until it closes: the field keeps its selection shown meanwhile.
class TextArea::Edit : public QTextEdit {
public:
  explicit Edit(QWidget* parent) : QTextEdit(parent) { applyLook(); }

  void keepLookWhileWindowInactive(bool on) {
    mKeepLook = on;
    applyLook();
  }

protected:
  void focusInEvent(QFocusEvent* event) override {
    mLeftWithWindow = mLeftForMenu = false;
    QTextEdit::focusInEvent(event);
    applyLook();
  }
  void focusOutEvent(QFocusEvent* event) override {
    mLeftWithWindow = event->reason() == Qt::ActiveWindowFocusReason;
    mLeftForMenu = event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason;
    QTextEdit::focusOutEvent(event);
    applyLook();
  }

private:
  void applyLook() {
    const bool shown = (mKeepLook && mLeftWithWindow) || mLeftForMenu;
    QPalette look = palette();
    look.setColor(QPalette::Inactive, QPalette::Highlight,
                  look.color(shown ? QPalette::Active : QPalette::Inactive, shown ? QPalette::Highlight : QPalette::Base));
    look.setColor(QPalette::Inactive, QPalette::HighlightedText,
                  look.color(shown ? QPalette::Active : QPalette::Inactive, shown ? QPalette::HighlightedText : QPalette::Text));
    setPalette(look);
  }

  bool mKeepLook = false;
  bool mLeftWithWindow = false;
  bool mLeftForMenu = false;
};

TextArea::TextArea(QWidget* parent, std::string name)
    : Control(std::move(name)), mEdit(std::make_unique<Edit>(parent)) {
  attach(mEdit.get());
  mEdit->setAcceptRichText(false);
  mEdit->setTabChangesFocus(true);
  mEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mEdit->setLineWrapMode(QTextEdit::WidgetWidth);
}

TextArea::~TextArea() = default;

void TextArea::setAutoDeactivate(bool on) {
  Control::setAutoDeactivate(on);
  mEdit->keepLookWhileWindowInactive(!on);
}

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
