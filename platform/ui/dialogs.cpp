// The file, font, colour and print dialogs as plain calls on the calling fiber. Layer: platform/ui:
// each shows a non-modal Qt dialog, disables only its own thread's windows, never nests an
// event loop; while a test runs its hooks answer instead.
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "internal/qt_values.h"
#include "internal/runtime.h"
#include "internal/scheduler.h"

namespace ui {

namespace {

using detail::Runtime;
using detail::Scheduler;

// Shows dialog modal to the caller's thread only and waits for it; true when accepted.
bool runDialog(QDialog* dialog) {
  Runtime& runtime = Runtime::instance();
  Scheduler& scheduler = Scheduler::instance();
  bool done = false;
  int result = QDialog::Rejected;
  QObject::connect(dialog, &QDialog::finished, [&](int code) {
    result = code;
    done = true;
  });
  auto blocked = runtime.blockThread(scheduler.currentThread());
  WindowHost* askedFrom = runtime.activeAmong(blocked);
  runtime.keepAbove(dialog, askedFrom, blocked);
  dialog->setWindowModality(Qt::NonModal);
  // Over the window it was asked from, as a message box opens, rather than where the window
  // system puts a new window.
  runtime.placeOver(dialog, askedFrom ? askedFrom : runtime.topWindow(scheduler.currentThread()));
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  struct Cleanup {
    QDialog* dialog;
    std::vector<WindowHost*> blocked;
    WindowHost* askedFrom;
    ~Cleanup() {
      QObject::disconnect(dialog, &QDialog::finished, nullptr, nullptr);
      dialog->hide();
      dialog->deleteLater();
      Runtime::instance().unblock(blocked);
      Runtime::instance().activateAgain(askedFrom);
    }
  } cleanup{dialog, blocked, askedFrom};
  scheduler.waitUntil(std::function<bool()>([&] { return done; }));
  return result == QDialog::Accepted;
}

// "Text files|*.txt|All files|*.*" as Qt's "Text files (*.txt);;All files (*.*)".
QString qtFilter(std::string_view filter) {
  QStringList parts = toQt(filter).split('|');
  QStringList result;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    result << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  return result.join(";;");
}

// The installed family a font name prints with, as the font dialog lists families: the name itself
// when it is listed, else the face that stands in for it ("Liberation Sans" for "Arial").
QString printedFamily(const QString& name) {
  if (QFontDatabase::families().contains(name, Qt::CaseInsensitive)) return name;
  return QFontInfo(QFont(name)).family();
}

}  // namespace

bool fileDialog(std::string_view caption, std::string& path, std::string_view filter, FileMode mode) {
  Runtime& runtime = Runtime::instance();
  if (auto* hooks = runtime.testHooks(); hooks && hooks->answersDialogs()) {
    auto answer = hooks->file(caption, filter);
    if (!answer) return false;
    path = *answer;
    return true;
  }
  if (!qApp) return false;
  runtime.prepareApplication();
  auto* dialog = new QFileDialog(nullptr, toQt(caption), toQt(path), qtFilter(filter));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  if (mode == FileMode::Save) {
    dialog->setAcceptMode(QFileDialog::AcceptSave);
  } else if (mode == FileMode::Directory) {
    dialog->setFileMode(QFileDialog::Directory);
  } else {
    dialog->setFileMode(QFileDialog::ExistingFile);
  }
  if (!runDialog(dialog) || dialog->selectedFiles().isEmpty()) return false;
  path = fromQt(dialog->selectedFiles().front());
  return true;
}

bool fontDialog(std::string_view caption, FontChoice& font) {
  Runtime& runtime = Runtime::instance();
  if (auto* hooks = runtime.testHooks(); hooks && hooks->answersDialogs()) {
    auto answer = hooks->font(caption);
    if (!answer) return false;
    font = *answer;
    return true;
  }
  if (!qApp) return false;
  runtime.prepareApplication();
  QFont start(printedFamily(toQt(font.name)));
  if (font.size > 0) start.setPointSize(font.size);
  int weight = font.style & 0xFFF;
  if (weight) start.setWeight(QFont::Weight(weight));
  start.setItalic(font.style & 0x1000);
  start.setUnderline(font.style & 0x2000);
  auto* dialog = new QFontDialog(start);
  dialog->setOption(QFontDialog::DontUseNativeDialog);
  dialog->setWindowTitle(toQt(caption));
  const QFont shown = dialog->currentFont();
  if (!runDialog(dialog)) return false;
  // Only what the user changed changes: the name stays the one the program holds (not the face
  // standing in for it), and a size or style left alone stays as it was, unset or not.
  const QFont chosen = dialog->selectedFont();
  if (chosen.family() != shown.family()) font.name = fromQt(chosen.family());
  if (chosen.pointSize() != shown.pointSize()) font.size = chosen.pointSize();
  if (chosen.weight() != shown.weight() || chosen.italic() != shown.italic() ||
      chosen.underline() != shown.underline())
    font.style = chosen.weight() + (chosen.italic() ? 0x1000 : 0) + (chosen.underline() ? 0x2000 : 0);
  return true;
}

bool colorDialog(std::string_view caption, long& color) {
  Runtime& runtime = Runtime::instance();
  if (auto* hooks = runtime.testHooks(); hooks && hooks->answersDialogs()) {
    auto answer = hooks->color(caption);
    if (!answer) return false;
    color = *answer;
    return true;
  }
  if (!qApp) return false;
  runtime.prepareApplication();
  auto* dialog = new QColorDialog(color >= 0 ? toQColor(color) : QColor(Qt::black));
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  dialog->setWindowTitle(toQt(caption));
  if (!runDialog(dialog)) return false;
  color = fromQColor(dialog->selectedColor());
  return true;
}

bool printDialog(std::string_view caption, PrintChoice& choice, int pageCount, PrintDialogKind kind) {
  Runtime& runtime = Runtime::instance();
  if (auto* hooks = runtime.testHooks(); hooks && hooks->answersDialogs()) {
    auto answer = hooks->print(caption, pageCount);
    if (!answer) return false;
    choice = *answer;
    return true;
  }
  if (!qApp) return false;
  runtime.prepareApplication();
  // The dialog keeps a pointer to its printer until it is deleted, later than this call returns.
  auto* printer = new QPrinter(QPrinter::HighResolution);
  if (!choice.printer.empty()) printer->setPrinterName(toQt(choice.printer));
  if (!choice.pdfFile.empty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(toQt(choice.pdfFile));
  }
  printer->setCopyCount(std::max(1, choice.copies));
  auto* dialog = new QPrintDialog(printer);
  QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
  dialog->setWindowTitle(toQt(caption));
  dialog->setMinMax(1, std::max(1, pageCount));
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 1);
  if (kind == PrintDialogKind::Setup)
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
      if (QPushButton* confirm = buttons->button(QDialogButtonBox::Ok)) confirm->setText("OK");
  if (!runDialog(dialog)) return false;
  const bool toFile = printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
  choice.pdfFile = toFile ? fromQt(printer->outputFileName()) : std::string();
  choice.printer = toFile ? std::string() : fromQt(printer->printerName());
  choice.copies = std::max(1, printer->copyCount());
  const bool range = printer->printRange() == QPrinter::PageRange;
  choice.fromPage = range ? printer->fromPage() : 0;
  choice.toPage = range ? printer->toPage() : 0;
  return true;
}

}  // namespace ui
