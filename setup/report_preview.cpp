// The print preview window: opening on the first page as one thumbnail, the commands of its menus,
// toolbar, keys and mouse, and the refresh after each of them that builds the thumbnail grid or the
// zoomed page from page images painted on demand. Layer: setup/; a window procedure over the
// window runtime.
#include "setup/report_preview.h"

#include <QImage>
#include <algorithm>
#include <string>

#include "frame/procedure_request.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "resources/report_preview_window.h"
#include "setup/preview_dialogs.h"
#include "setup/preview_page_images.h"
#include "setup/preview_state.h"

namespace setup {

using ui::ControlKind;
using ui::Event;
using ui::Key;
using ui::Prop;

namespace {

// Controls made at run time: the zoomed page (also the page measured on opening), and per
// thumbnail k (from 0) a box 104 + k with its image 204 + k.
constexpr int kZoomedPage = 100;
constexpr int kFirstBox = 104;
constexpr int kFirstImage = 204;
constexpr int kMaxThumbnails = PreviewState::kMaxGrid * PreviewState::kMaxGrid;

// The page images' resolution at their natural size, and the most a zoomed page is painted at.
constexpr double kNaturalDpi = 96;
constexpr double kMostDpi = 600;

constexpr int kWhite = 0xFFFFFF;

// The zoom menu's items, in the order of PreviewZoom's numbers.
constexpr const char* kZoomItems[] = {"?ZOOMNOZOOM", "?ZOOMPAGEWIDTH", "?ZOOM50", "?ZOOM75",
                                      "?ZOOM100",    "?ZOOM200",       "?ZOOM300"};

class PreviewWindow {
 public:
  explicit PreviewWindow(report::PageSpool& pages)
      : images_(pages), state_(pages.pageCount()), window_(resources::reportPreviewWindow()) {}

  // Runs the window until it closes; true when Print closed it.
  bool run();

 private:
  bool measureFirstPage();
  void command(int field);
  void keyOrClick(int field, int keyCode);
  void spinChanged(int field);
  void chooseZoomFromPopup();

  void refresh();
  void showGrid();
  void showZoomedPage();
  void destroyGrid();
  void showPageState();
  // A page painted at a resolution; the first failure of a refresh is shown.
  QImage imageOf(int page, double dotsPerInch);

  int control(const char* use) const { return window_.control(use); }
  int windowWidth() const { return int(window_.property(0, Prop::Width).number()); }
  int windowHeight() const { return int(window_.property(0, Prop::Height).number()); }

  PreviewPageImages images_;
  PreviewState state_;
  ui::Window window_;
  int pageWidth_ = 0;  // the first page at its natural size, in window units
  int pageHeight_ = 0;
  double pageRatio_ = 1;  // height / width
  int gridAcross_ = 0;    // the size the thumbnails were made for; 0: none made
  int gridDown_ = 0;
  bool zoomedShown_ = false;
  bool printChosen_ = false;
  bool failureShown_ = false;  // during a refresh: a page that could not be shown was reported
};

bool PreviewWindow::run() {
  window_.open();
  window_.setProperty(0, Prop::MinWidth, 315);
  if (!measureFirstPage()) {
    ui::message("The report's pages cannot be shown: " + images_.error(), "Report Preview", ui::Icon::Stop);
    return false;
  }
  if (state_.total() == 1) {
    for (const char* spin : {"?CURRENTPAGE", "?PAGESACROSS", "?PAGESDOWN"})
      window_.setProperty(control(spin), Prop::Disable, 1);
    window_.setProperty(control("?VIEWMENU"), Prop::Disable, 1);
  } else {
    window_.setProperty(control("?CURRENTPAGE"), Prop::RangeHigh, state_.total());
    window_.setProperty(control("?CURRENTPAGE"), Prop::Msg,
                        "Enter a page number from 1 to " + std::to_string(state_.total()));
  }
  refresh();
  while (window_.accept()) {
    switch (window_.event()) {
      case Event::Accepted:
        command(window_.field());
        break;
      case Event::NewSelection:
        spinChanged(window_.field());
        break;
      case Event::AlertKey:
        keyOrClick(window_.field(), window_.keyCode());
        break;
      case Event::Sized:
      case Event::Maximize:
        refresh();
        break;
      default:
        break;
    }
  }
  return printChosen_;
}

bool PreviewWindow::measureFirstPage() {
  const QImage first = images_.imageOf(0, kNaturalDpi);
  if (first.isNull()) return false;
  window_.create(kZoomedPage, ControlKind::Image);
  window_.setProperty(kZoomedPage, Prop::Hide, 1);
  window_.setImage(kZoomedPage, first);
  pageWidth_ = int(window_.property(kZoomedPage, Prop::Width).number());
  pageHeight_ = int(window_.property(kZoomedPage, Prop::Height).number());
  window_.destroy(kZoomedPage);
  if (pageWidth_ <= 0 || pageHeight_ <= 0) return false;
  pageRatio_ = double(pageHeight_) / pageWidth_;
  return true;
}

void PreviewWindow::command(int field) {
  if (field == control("?PRINT") || field == control("?PRINTBUTTON")) {
    printChosen_ = true;
    window_.close();
    return;
  }
  if (field == control("?EXIT") || field == control("?EXITBUTTON")) {
    window_.close();
    return;
  }
  if (field == control("?NEXT")) {
    state_.next();
  } else if (field == control("?PREVIOUS")) {
    state_.previous();
  } else if (field == control("?JUMP")) {
    state_.showPage(JumpToPreviewPage(state_.current(), state_.total()));
  } else if (field == control("?CHANGEDISPLAY")) {
    int across = state_.across(), down = state_.down();
    ChangePreviewDisplay(across, down);
    state_.setGrid(across, down);
  } else if (field == control("?ZOOMBUTTON")) {
    chooseZoomFromPopup();
  } else if (field == control("?CURRENTPAGE") || field == control("?PAGESACROSS") ||
             field == control("?PAGESDOWN")) {
    spinChanged(field);
    return;
  } else {
    auto item = std::find_if(std::begin(kZoomItems), std::end(kZoomItems),
                             [&](const char* use) { return control(use) == field; });
    if (item == std::end(kZoomItems)) return;
    state_.setZoom(PreviewZoom(int(item - std::begin(kZoomItems)) + 1));
  }
  refresh();
}

void PreviewWindow::spinChanged(int field) {
  const long value = window_.property(field, Prop::Text).number();
  if (field == control("?CURRENTPAGE")) {
    state_.showPage(int(std::clamp<long>(value, 1, state_.total())));
  } else if (field == control("?PAGESACROSS") || field == control("?PAGESDOWN")) {
    const bool across = field == control("?PAGESACROSS");
    const int grid = int(std::clamp<long>(value, 1, PreviewState::kMaxGrid));
    // Leaving a spin accepts it again: only a new value goes back to the grid.
    if (grid == (across ? state_.across() : state_.down())) {
      window_.setProperty(field, Prop::Text, grid);
      return;
    }
    state_.setGrid(across ? grid : state_.across(), across ? state_.down() : grid);
    state_.setZoom(PreviewZoom::NoZoom);
  } else {
    return;
  }
  refresh();
}

void PreviewWindow::keyOrClick(int field, int keyCode) {
  if (keyCode == Key::PageDown) {
    state_.next();
  } else if (keyCode == Key::PageUp) {
    state_.previous();
  } else if (keyCode == Key::LeftButton && field == kZoomedPage) {
    state_.setZoom(PreviewZoom::NoZoom);
  } else if (keyCode == Key::LeftButton && field >= kFirstImage && field < kFirstImage + kMaxThumbnails) {
    state_.openThumbnail(field - kFirstImage);
  } else {
    return;
  }
  refresh();
}

void PreviewWindow::chooseZoomFromPopup() {
  // The current mode's item carries the check mark.
  const char* items[] = {"No Zoom", "-", "Page Width", "50%", "75%", "100%", "200%", "300%"};
  std::string menu;
  int mode = 1;
  for (const char* item : items) {
    if (!menu.empty()) menu += '|';
    if (std::string_view(item) == "-") {
      menu += item;
      continue;
    }
    menu += int(state_.zoom()) == mode++ ? '+' : '-';
    menu += item;
  }
  if (const int chosen = ui::popup(menu); chosen > 0) state_.setZoom(PreviewZoom(chosen));
}

QImage PreviewWindow::imageOf(int page, double dotsPerInch) {
  QImage image = images_.imageOf(page - 1, std::clamp(dotsPerInch, 1.0, kMostDpi));
  if (image.isNull() && !failureShown_) {
    failureShown_ = true;
    ui::message("Page " + std::to_string(page) + " cannot be shown: " + images_.error(), "Report Preview",
                ui::Icon::Stop);
  }
  return image;
}

void PreviewWindow::refresh() {
  failureShown_ = false;
  if (state_.isZoomed())
    showZoomedPage();
  else
    showGrid();
  images_.keepShown();  // the pages painted for what is shown stay, the others go
  for (int mode = 1; mode <= int(std::size(kZoomItems)); ++mode)
    window_.setProperty(control(kZoomItems[mode - 1]), Prop::Checked, int(state_.zoom()) == mode ? 1 : 0);
  window_.setProperty(control("?CURRENTPAGE"), Prop::Text, state_.current());
  window_.setProperty(control("?PAGESACROSS"), Prop::Text, state_.across());
  window_.setProperty(control("?PAGESDOWN"), Prop::Text, state_.down());
}

void PreviewWindow::showGrid() {
  if (zoomedShown_) {
    window_.destroy(kZoomedPage);
    zoomedShown_ = false;
  }
  const int thumbnails = state_.thumbnails();
  if (state_.across() != gridAcross_ || state_.down() != gridDown_) {
    destroyGrid();
    for (int k = 0; k < thumbnails; ++k) {
      window_.create(kFirstBox + k, ControlKind::Box);
      window_.setProperty(kFirstBox + k, Prop::Color, 0);
      window_.setProperty(kFirstBox + k, Prop::Fill, kWhite);
      window_.create(kFirstImage + k, ControlKind::Image);
      window_.setProperty(kFirstImage + k, Prop::Cursor, int(ui::Cursor::Cross));
      window_.alert(kFirstImage + k, Key::LeftButton);
    }
    gridAcross_ = state_.across();
    gridDown_ = state_.down();
  }
  const std::vector<PreviewCell> cells =
      layoutThumbnails(windowWidth(), windowHeight(), state_.across(), state_.down(), pageRatio_);
  for (int k = 0; k < thumbnails; ++k) {
    const PreviewCell& cell = cells[std::size_t(k)];
    const int page = state_.current() + k;
    const bool hidden = page > state_.total();
    for (int number : {kFirstBox + k, kFirstImage + k}) {
      window_.setProperty(number, Prop::Xpos, cell.x);
      window_.setProperty(number, Prop::Ypos, cell.y);
      window_.setProperty(number, Prop::Width, cell.width);
      window_.setProperty(number, Prop::Height, cell.height);
      if (window_.property(number, Prop::Hide).number() != (hidden ? 1 : 0))
        window_.setProperty(number, Prop::Hide, hidden ? 1 : 0);
    }
    if (hidden) continue;
    // Painted at the size the cell shows it, so the thumbnail is drawn pixel for pixel.
    window_.setImage(kFirstImage + k, imageOf(page, kNaturalDpi * cell.width / pageWidth_));
  }
  showPageState();
  window_.setProperty(0, Prop::StatusText, std::string(zoomText(state_.zoom())), 3);
}

void PreviewWindow::showZoomedPage() {
  destroyGrid();
  if (!zoomedShown_) {
    window_.create(kZoomedPage, ControlKind::Image);
    window_.setProperty(kZoomedPage, Prop::Color, kWhite);
    window_.setProperty(kZoomedPage, Prop::VScroll, 1);
    window_.setProperty(kZoomedPage, Prop::Cursor, int(ui::Cursor::Cross));
    window_.alert(kZoomedPage, Key::LeftButton);
    zoomedShown_ = true;
  }
  // The page width fits the window: no horizontal scroll bar then.
  window_.setProperty(kZoomedPage, Prop::HScroll, state_.zoom() == PreviewZoom::PageWidth ? 0 : 1);
  window_.setProperty(kZoomedPage, Prop::Xpos, 0);
  window_.setProperty(kZoomedPage, Prop::Ypos, 0);
  window_.setProperty(kZoomedPage, Prop::Width, windowWidth());
  window_.setProperty(kZoomedPage, Prop::Height, windowHeight());
  const double factor = zoomFactor(state_.zoom(), windowWidth(), pageWidth_);
  window_.setImage(kZoomedPage, imageOf(state_.current(), kNaturalDpi * factor));
  showPageState();
  window_.setProperty(0, Prop::StatusText, std::string(zoomText(state_.zoom())), 3);
}

void PreviewWindow::destroyGrid() {
  for (int k = 0; k < gridAcross_ * gridDown_; ++k) {
    window_.destroy(kFirstImage + k);
    window_.destroy(kFirstBox + k);
  }
  gridAcross_ = gridDown_ = 0;
}

void PreviewWindow::showPageState() {
  window_.setProperty(0, Prop::StatusText, state_.pageText(), 2);
  if (state_.total() > 1) {
    window_.setProperty(control("?PREVIOUS"), Prop::Disable, state_.canGoBack() ? 0 : 1);
    window_.setProperty(control("?NEXT"), Prop::Disable, state_.canGoOn() ? 0 : 1);
  }
}

}  // namespace

void ReportPreview(report::PageSpool& pages) {
  frame::ProcedureRequest request;
  if (pages.pageCount() <= 0) return;  // nothing to show, nothing to measure the grid by
  PreviewWindow preview(pages);
  if (preview.run()) request.response = frame::RequestCompleted;
}

}  // namespace setup
