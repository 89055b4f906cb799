/*
 * Runs the toolkit's event loop around one current Application, and decides which menu items are
 * enabled and what a chosen one does. A focus change re-evaluates the menus: the automatic state
 * first, then the application's own event, then the front window's. A chosen item goes to its
 * installed handler, then to quitting, then to the editing of the focused text field. gApplication
 * links the toolkit's callbacks to the program's object and is null while there is none.
 */
#include "zkplatform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTranslator>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "zkplatform/menubar.h"
#include "zkplatform/window.h"
#include "fonts.h"
#include "toolkit_start.h"

namespace zkplatform {

namespace {

Application* gApplication = nullptr;
// Held here because installing a translator does not pass its ownership to the toolkit.
std::unique_ptr<QTranslator> gToolkitTranslator;

// An exception thrown by an event handler must not unwind through the toolkit's C frames:
// it is reported and the event counts as handled.
class GuardedApplication : public QApplication {
public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "zkReference: unhandled exception: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "zkReference: unhandled exception\n");
    }
    return true;
  }
};

// The edit commands act on the focused text field through the toolkit's own editing; an item
// of another name is no edit command (returns false).
bool editCommandApplies(const std::string& name, bool run) {
  // With no focused widget both casts below give null, and the function returns false at the
  // second test. With `run` false this only answers whether the command would apply; with `run`
  // true it also carries it out.
  QWidget* focus = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    const bool editable = !line->isReadOnly(), selected = line->hasSelectedText();
    // A null slot marks EditClear, which has no slot to invoke by name. In a read-only field with
    // a selection, EditCopy applies while EditCut and EditClear do not.
    struct { const char* name; bool applies; const char* slot; } table[] = {
        {"EditUndo", editable && line->isUndoAvailable(), "undo"},
        {"EditCut", editable && selected, "cut"},
        {"EditCopy", selected, "copy"},
        {"EditPaste", editable, "paste"},
        {"EditClear", editable && selected, nullptr},
        {"EditSelectAll", !line->text().isEmpty(), "selectAll"}};
    for (auto& row : table)
      if (name == row.name) {
        // del() removes just the selection here, since the row applies only when text is selected.
        if (run && row.applies) row.slot ? (void)QMetaObject::invokeMethod(line, row.slot) : line->del();
        return row.applies;
      }
    return false;
  }
  auto* text = qobject_cast<QTextEdit*>(focus);
  auto* plain = qobject_cast<QPlainTextEdit*>(focus);
  if (!text && !plain) return false;
  const bool editable = !(text ? text->isReadOnly() : plain->isReadOnly());
  QTextCursor cursor = text ? text->textCursor() : plain->textCursor();
  const bool selected = cursor.hasSelection();
  const bool empty = text ? text->document()->isEmpty() : plain->document()->isEmpty();
  const bool canUndo = text ? text->document()->isUndoAvailable() : plain->document()->isUndoAvailable();
  struct { const char* name; bool applies; const char* slot; } table[] = {
      {"EditUndo", editable && canUndo, "undo"},
      {"EditCut", editable && selected, "cut"},
      {"EditCopy", selected, "copy"},
      {"EditPaste", editable, "paste"},
      {"EditClear", editable && selected, nullptr},
      {"EditSelectAll", !empty, "selectAll"}};
  for (auto& row : table)
    if (name == row.name) {
      if (run && row.applies) {
        if (row.slot)
          QMetaObject::invokeMethod(focus, row.slot);
        else {
          // textCursor() gave a copy, so after the removal it is set back to make the field's own
          // cursor agree with it.
          cursor.removeSelectedText();
          text ? text->setTextCursor(cursor) : plain->setTextCursor(cursor);
        }
      }
      return row.applies;
    }
  return false;
}

// The top-level item stays enabled so that its menu can be opened. A child needs autoEnable and
// one of three reasons: it quits, it has a handler, or it is an edit command that applies right
// now. A child without autoEnable ends up disabled even if it has a handler, until an
// Event_EnableMenuItems enables it.
void setAutomaticState(MenuItem& item, const Application& app) {
  item.setEnabled(true);
  for (std::size_t i = 0; i < item.count(); ++i) {
    MenuItem& child = item.item(i);
    if (child.isSeparator()) continue;
    child.setEnabled(child.autoEnable() &&
                     (child.kind() == MenuItemKind::Quit || app.hasMenuHandler(child.name()) ||
                      editCommandApplies(child.name(), false)));
  }
}

}  // namespace

GuiRuntime::GuiRuntime(int& argc, char** argv, const std::string& noScreenLine, int noScreenStatus)
    : mApp(startToolkit([&argc, argv] { return new GuardedApplication(argc, argv); }, noScreenLine, noScreenStatus)) {
  releaseHeldConnection();
  substituteMacFonts();
  QObject::connect(mApp.get(), &QApplication::focusChanged, [] {
    // Focus can change before an Application exists or after it is gone.
    if (gApplication) gApplication->enableMenuItems();
  });
}

// This body runs while mApp still exists, as members are destroyed after it; the global translator
// would otherwise outlive the toolkit's application object.
GuiRuntime::~GuiRuntime() {
  if (gToolkitTranslator) QCoreApplication::removeTranslator(gToolkitTranslator.get());
  gToolkitTranslator.reset();
}

// "de" selects German for Germany, any other text English for the United States. English needs no
// translator because the toolkit's built-in texts are English. When the German texts cannot be
// loaded the result is false, but the default locale is German already, so numbers and dates
// follow it.
bool GuiRuntime::setLanguage(const std::string& language) {
  const bool german = language == "de";
  if (gToolkitTranslator) QCoreApplication::removeTranslator(gToolkitTranslator.get());
  gToolkitTranslator.reset();
  QLocale::setDefault(QLocale(german ? QLocale::German : QLocale::English, german ? QLocale::Germany : QLocale::UnitedStates));
  if (!german) return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::German), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(translator.get());
  gToolkitTranslator = std::move(translator);
  return true;
}

int GuiRuntime::run() {
  // The toolkit ignores a quit asked for before its loop runs, so the recorded request is checked
  // here; otherwise the loop would start and stay.
  if (gApplication && gApplication->quitRequested()) return 0;
  return mApp->exec();
}

Application::Application() { gApplication = this; }

Application::~Application() {
  // A later Application may have taken the place, which must then be left alone.
  if (gApplication == this) gApplication = nullptr;
}

Application* Application::current() { return gApplication; }

void Application::installMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  mHandlers[itemName] = std::move(handler);
}

bool Application::hasMenuHandler(const std::string& itemName) const { return mHandlers.count(itemName) != 0; }

// A handler that returns false declines the command, which then passes on to quitting or to the
// edit commands. The result tells whether anything took it.
bool Application::runMenuHandler(const std::string& itemName) {
  auto it = mHandlers.find(itemName);
  if (it != mHandlers.end() && it->second()) return true;
  if (mMenuBar) {
    MenuItem* item = mMenuBar->find(itemName);
    if (item && item->kind() == MenuItemKind::Quit) {
      quit();
      return true;
    }
  }
  return editCommandApplies(itemName, true);
}

void Application::open() {
  if (mOpened) return;
  // Set before the event, so that a nested open() does not raise it again.
  mOpened = true;
  Event_Open();
}

void Application::enableMenuItems() {
  if (!mMenuBar) return;
  // The automatic state comes first because it overwrites every child item; the two events after
  // it can then adjust the result, the front window having the last word.
  for (std::size_t i = 0; i < mMenuBar->count(); ++i) setAutomaticState(mMenuBar->menu(i), *this);
  Event_EnableMenuItems();
  if (mFrontWindow) mFrontWindow->Event_EnableMenuItems();
}

void Application::quit() {
  mQuitRequested = true;
  QCoreApplication::quit();
}

}  // namespace zkplatform
