#pragma once
// Inside the layer: the mark of the control that has its window's keys. Every control that takes
// the keys shows it, whatever it holds (a list without a selection, a pane without a cursor),
// as a ring in the selection colour along its edges, drawn over the control and its frame.
class QWidget;

namespace zkplatform {

// Whether the widget is the one its window's keys go to, the window in front or not.
bool hasWindowKeys(const QWidget* widget);

// Gives the control's widget the mark; it shows while the widget has the keys and takes them
// (its focus policy), and goes with the widget.
void markFocusOf(QWidget* control);

}  // namespace zkplatform
