// The help window: a QTextBrowser over the program's HTML pages, one window for the whole program.
// Layer: platform/ui.
#include "platform/ui/help_window.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "internal/qt_values.h"

namespace ui {

namespace {

QPointer<QTextBrowser> helpWindow;

HelpHandler& helpHandler() {
  static HelpHandler handler;
  return handler;
}

// A built-in file (":/x") as the URL a browser reads it by ("qrc:/x"); other paths as local files.
QUrl urlOf(const QString& page) {
  if (page.startsWith(":/")) return QUrl("qrc" + page);
  QUrl url = QUrl::fromLocalFile(page.section('#', 0, 0));
  if (page.contains('#')) url.setFragment(page.section('#', 1));
  return url;
}

QString pageOf(const QUrl& url) {
  if (url.scheme() == "qrc") return ":" + url.toString(QUrl::RemoveScheme);
  QString page = url.toLocalFile();
  if (url.hasFragment()) page += "#" + url.fragment();
  return page;
}

}  // namespace

void setHelpHandler(HelpHandler handler) {
  helpHandler() = std::move(handler);
}

void requestHelp(std::string_view key, std::string_view window) {
  if (helpHandler()) helpHandler()(key, window);
}

bool showHelp(std::string_view page, std::string_view caption) {
  if (!qApp) return false;
  const QString wanted = toQt(page);
  const QUrl url = urlOf(wanted);
  const QString file = url.scheme() == "qrc" ? ":" + url.path() : url.toLocalFile();
  if (!QFile::exists(file)) return false;
  if (!helpWindow) {
    helpWindow = new QTextBrowser;
    helpWindow->setAttribute(Qt::WA_DeleteOnClose);
    helpWindow->setOpenExternalLinks(true);
    helpWindow->resize(640, 520);
  }
  helpWindow->setWindowTitle(toQt(caption));
  helpWindow->setSource(url);
  helpWindow->show();
  helpWindow->raise();
  helpWindow->activateWindow();
  return true;
}

std::string shownHelpPage() {
  if (!helpWindow || !helpWindow->isVisible()) return {};
  return fromQt(pageOf(helpWindow->source()));
}

void closeHelp() {
  if (helpWindow) helpWindow->close();
}

}  // namespace ui
