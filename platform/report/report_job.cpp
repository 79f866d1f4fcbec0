// Pagination: pages opened with their form and header, detail bands placed in the flow between
// header and footer, page breaks, bands kept together, page numbers, footers at the page's end.
// Layer: platform/report; produces display lists only, no painting.
#include "platform/report/report_job.h"

#include <algorithm>

#include "platform/picture/picture_format.h"

namespace report {

namespace {
constexpr double kEpsilon = 1e-6;
}

ReportJob::ReportJob(const Report& report, PageOutput* output)
    : report_(report),
      measurer_(Unit::Thous),
      layout_(report, measurer_),
      area_(report.detailArea()),
      output_(output) {}

bool ReportJob::fits(double height) const {
  return open_->cursor + height <= open_->bottom + kEpsilon;
}

double ReportJob::flowHeight(const Block& block) {
  return block.gap + block.height;
}

void ReportJob::append(const Block& block, double x, double y, std::vector<DrawItem>& into,
                       std::vector<std::pair<std::size_t, QString>>& pageNumbers) {
  const std::size_t base = into.size();
  for (const DrawItem& item : block.items) {
    DrawItem& placed = into.emplace_back(item);
    placed.rect.translate(x, y);
    placed.origin += QPointF(x, y);
  }
  for (const Block::PageNumber& p : block.pageNumbers)
    pageNumbers.emplace_back(base + p.item, p.picture);
}

double ReportJob::placeFixed(const Band& band, double x, double y, double defaultWidth) {
  const Block block = layout_.layout(band, defaultWidth);
  append(block, x, y, open_->fixed, open_->fixedPageNumbers);
  return block.height;
}

void ReportJob::openPage() {
  // Assigned rather than emplaced: Clang does not yet count the nested type as default-constructible
  // while the enclosing class is being read, and emplace() asks exactly that.
  open_ = OpenPage{};
  open_->number = ++lastNumber_;
  open_->top = area_.y;
  open_->bottom = area_.y + area_.height;
  if (const Band* form = report_.bandOfKind(BandKind::Form))
    placeFixed(*form, std::max(0.0, form->at.x), std::max(0.0, form->at.y), report_.pageWidth());
  if (const Band* header = report_.bandOfKind(BandKind::Header)) {
    const bool placedByArea = header->at.y < 0;
    const double x = header->at.x >= 0 ? header->at.x : area_.x;
    const double height = placeFixed(*header, x, placedByArea ? area_.y : header->at.y, area_.width);
    if (placedByArea) open_->top += height;  // a header without its own position takes the area's top
  }
  if (const Band* footer = report_.bandOfKind(BandKind::Footer); footer && footer->at.y < 0) {
    // The footer is printed when the page ends; its height now reserves the area's bottom.
    open_->bottom -= layout_.layout(*footer, area_.width).height;
  }
  open_->cursor = open_->top;
}

void ReportJob::closePage() {
  OpenPage& p = *open_;
  Page out;
  out.number = p.number;
  out.unit = Unit::Thous;  // the report keeps its geometry in thousandths
  out.width = report_.pageWidth();
  out.height = report_.pageHeight();
  std::optional<Block> footerBlock;
  if (const Band* footer = report_.bandOfKind(BandKind::Footer))
    footerBlock = layout_.layout(*footer, area_.width);
  // The page's list is sized once, to what it holds: no spare room is kept with a finished page.
  std::size_t count = p.fixed.size() + (footerBlock ? footerBlock->items.size() : 0);
  for (const auto& [y, block] : p.placed)
    count += block.items.size();
  std::vector<std::pair<std::size_t, QString>> pageNumbers = std::move(p.fixedPageNumbers);
  out.items = std::move(p.fixed);
  out.items.reserve(count);
  for (auto& [y, block] : p.placed)
    append(block, block.x, y, out.items, pageNumbers);
  if (footerBlock) {
    const Band& footer = *report_.bandOfKind(BandKind::Footer);
    const double x = footer.at.x >= 0 ? footer.at.x : area_.x;
    const double y = footer.at.y >= 0 ? footer.at.y : area_.y + area_.height - footerBlock->height;
    append(*footerBlock, x, y, out.items, pageNumbers);
  }
  for (const auto& [index, picture] : pageNumbers)
    layout_.setText(out.items[index], picture::formatPicture(picture, FieldValue::fromNumber(p.number)));
  open_.reset();
  if (output_)
    output_->addPage(out);
  else
    pages_.push_back(std::move(out));
}

// A band's gap is room above it wherever it lands, the top of a new page included: the band keeps
// its distance from what the designer shows above it, and a page's first band sits as low as it
// does on any other page.
void ReportJob::put(Block block) {
  const double y = open_->cursor + block.gap;
  open_->cursor = y + block.height;
  open_->placed.emplace_back(y, std::move(block));
}

// Ends the page before a band that does not fit. A band kept with the bands printed before it takes
// them to the new page, unless they are all the page holds (moving them would gain nothing).
void ReportJob::breakPage(int withPrior) {
  std::vector<Block> carried;
  const std::size_t n = static_cast<std::size_t>(withPrior);
  if (n > 0 && open_->placed.size() > n) {
    for (auto it = open_->placed.end() - static_cast<std::ptrdiff_t>(n); it != open_->placed.end(); ++it)
      carried.push_back(std::move(it->second));
    open_->placed.resize(open_->placed.size() - n);
  }
  closePage();
  openPage();
  for (Block& b : carried)
    put(std::move(b));
}

void ReportJob::place(Block block) {
  if (!open_) openPage();
  // A band that does not fit, its gap included, starts a new page (its gap is room again there, below
  // the detail area's top). A band taller than an empty page is printed on its own page all the same:
  // never an endless break.
  if (!fits(flowHeight(block)) && hasDetail()) breakPage(block.withPrior);
  const bool after = block.pageAfter;
  put(std::move(block));
  if (after) closePage();
}

void ReportJob::placeGroup(std::vector<Block> group) {
  if (group.empty()) return;
  if (!open_) openPage();
  double total = 0;
  for (const Block& b : group)
    total += flowHeight(b);
  if (group.size() > 1 && !fits(total) && hasDetail()) breakPage(group.front().withPrior);
  for (Block& b : group)
    place(std::move(b));
}

void ReportJob::flushPending() {
  std::vector<Block> group = std::move(pending_);
  pending_.clear();
  hold_ = 0;
  placeGroup(std::move(group));
}

bool ReportJob::print(int number) {
  const Band* band = report_.band(number);
  if (!band || band->kind != BandKind::Detail) return false;
  if (band->absolute) {
    if (!open_) openPage();
    placeFixed(*band, std::max(0.0, band->at.x), std::max(0.0, band->at.y), area_.width);
    return true;
  }
  if (band->pageBefore) {
    flushPending();
    if (hasDetail()) closePage();
  }
  Block block = layout_.layout(*band, area_.width);
  block.x = area_.x + std::max(0.0, band->at.x);
  block.gap = std::max(0.0, band->at.y);
  const bool holding = !pending_.empty();
  pending_.push_back(std::move(block));
  if (holding && hold_ > 0) --hold_;
  hold_ = std::max(hold_, band->withNext);
  if (hold_ == 0) flushPending();
  return true;
}

void ReportJob::endPage() {
  flushPending();
  if (open_) closePage();
}

std::vector<Page> ReportJob::finish() {
  endPage();
  std::vector<Page> out = std::move(pages_);
  pages_.clear();
  return out;
}

}  // namespace report
