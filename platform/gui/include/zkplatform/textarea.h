#pragma once
// Text areas: read-only or editable, multi-line, in one font. Lines of the text the program
// sets end with EndOfLine (a carriage return, the Mac's line end); Text() gives back exactly the
// text last set, whatever the toolkit keeps of it on screen. ScrollPosition is the number of
// the first line shown. A field without the keyboard shows no selection; with automatic
// deactivation off, the field that has the keyboard keeps its selection shown while its window
// is inactive.
#include <memory>
#include <string>

#include "zkplatform/control.h"

class QTextEdit;
class QWidget;

namespace zkplatform {

class TextArea : public Control {
public:
  explicit TextArea(QWidget* parent = nullptr, std::string name = "");
  ~TextArea() override;

  void setText(const std::string& text);
  const std::string& Text() const { return mText; }
  // The text as the area shows it, lines ending in line feeds.
  std::string shownText() const;

  void setReadOnly(bool on);
  void setVerticalScrollBar(bool on);

  int ScrollPosition() const;
  void setScrollPosition(int line);

  void setAutoDeactivate(bool on) override;

private:
  class Edit;
  std::unique_ptr<Edit> mEdit;
  std::string mText;
};

}  // namespace zkplatform
