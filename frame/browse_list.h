// The browse list pattern: a list over one table (or a table joined to a second one) that holds
// one page of rows read through a store view, with scrolling, a letter locator, a scroll-bar
// thumb, a right-button menu and buttons that call an update form. Every list window configures
// one BrowseList per list through BrowseSetup. Layer: frame; reads the tables through
// platform/store views and reaches its window only through BrowseListHost.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/procedure_request.h"
#include "frame/scroll_steps.h"
#include "platform/expr/bindings.h"
#include "platform/store/view.h"

namespace frame {

enum class ThumbKind {
  None,         // the scroll bar stays as the window declares it; dragging does nothing
  Step,         // 100 steps between the lowest and highest value of a text key
  Approximate,  // the thumb only says top, middle or bottom
};

enum class LocatorKind { None, Text, Number };

// The right-button menu of a list.
enum class BrowseMenu {
  None,           // an empty menu
  WithSelect,     // New, Change, Delete, a line, Select
  WithoutSelect,  // New, Change, Delete
  SelectOnly,     // Select alone
};

enum class BrowseButton { New, Change, Delete, Select };

enum class LoadMode { OnPosition, OnQueue, OnTop, OnBottom, OnCurrent };
enum class FindMode { OnValue, OnEdit, OnPosition };

// A ranged sort order: the list shows the records whose link field equals the parent field's
// value at the list's last reset (the range value).
struct BrowseRange {
  std::string linkField;                      // field of the primary table ("TYPENUMBER")
  std::string parentName;                     // the parent field's label ("R_T:TypeNumber")
  std::function<std::int32_t()> parentValue;  // the parent field's current value
};

struct BrowseOrder {
  std::optional<store::Key> key;  // nullopt: the table's record order
  std::string filter;             // the order's filter expression; empty for none
  std::optional<BrowseRange> range;
  ThumbKind thumb = ThumbKind::None;
  std::string thumbField;  // Step: the key's text field the steps are made of
  LocatorKind locator = LocatorKind::None;
  std::string locatorField;  // a field of the primary table
};

// A field of the page queue: the columns first, then the fields that rebuild the record buffer
// and its key from a row.
struct BrowseField {
  store::Table* table;  // the primary or the joined table
  std::string name;     // without prefix ("TYPENAME")
};

struct BrowseColumn {
  int field;                  // index in BrowseSetup::fields
  std::function<int()> icon;  // the icon number drawn before the text, read while the row's record is
                              // in the buffers; empty for a column without icon
};

struct BrowseJoin {
  store::Table* table;
  store::Key key;                          // read by GET on this key of the joined table
  std::vector<std::string> primaryFields;  // the primary fields that give the key's fields
};

// The parameters a list window states for one list.
struct BrowseSetup {
  std::string prefix;   // the list's prefix in bound names ("BRW9")
  store::Table* table;  // the primary table
  std::string label;    // the table's label in messages ("R_Types")
  std::optional<BrowseJoin> join;
  std::vector<BrowseField> fields;
  std::vector<BrowseColumn> columns;
  std::vector<BrowseOrder> orders;   // sort orders 1..n
  std::function<int()> chooseOrder;  // the active order (1..n); empty: always 1
  std::function<bool()> recordTest;  // false passes the record in the buffers over; empty: none
  std::function<void()> updateForm;  // the form RunUpdateForm calls; empty: none
  BrowseMenu menu = BrowseMenu::None;
  bool updateKeys = true;  // double click, Insert, Delete and Ctrl+Enter press the buttons
};

// One row of the page queue.
struct BrowseRow {
  std::vector<std::string> fields;  // each page field's bytes as the record holds them
  std::vector<int> icons;           // per column; 0 where the column has no icon
  store::Position position;         // finds the row's record again
};

// What a BrowseList asks of the window that shows it.
class BrowseListHost {
 public:
  virtual ~BrowseListHost() = default;
  virtual int itemCount() const = 0;  // rows the list shows at once
  virtual int choice() const = 0;     // the list's highlighted row, 1-based; 0 none
  // The page as it stands, with the highlighted row (0 none).
  virtual void showPage(const std::deque<BrowseRow>& rows, int highlighted) = 0;
  virtual void setScrollBar(bool shown) = 0;
  virtual void setThumb(int position) = 0;            // 0..100
  virtual void postToList(int event) = 0;             // NewSelection, ScrollTop, ScrollBottom
  virtual void pressButton(BrowseButton button) = 0;  // posts the button's Accepted event
  virtual void enableChangeAndDelete(bool enabled) = 0;
  virtual void focusList() = 0;
  virtual void closeWindow() = 0;           // posts the window's close event
  virtual void redisplay() = 0;             // DISPLAY of the window
  virtual bool isAcceptingAll() const = 0;  // the window accepts each of its controls in turn
  virtual void refreshBrowse() = 0;         // the window's RefreshBrowse over all its lists
  virtual void setWaitCursor(bool waiting) = 0;
  virtual int popup(const std::string& items) = 0;  // the chosen item's number, 0 none
};

class BrowseList {
 public:
  // Binds the fields of the list's tables and each ranged order's range value into names().
  BrowseList(BrowseSetup setup, ProcedureRequest& request, BrowseListHost& host);
  BrowseList(const BrowseList&) = delete;
  BrowseList& operator=(const BrowseList&) = delete;

  // The names the list's filters are compiled against; a window may bind more.
  expr::Bindings& names() { return names_; }

  // Events on the list, as the window delivers them.
  void takeScroll(int event, int thumbPosition = 0);  // ScrollUp .. ScrollBottom, ScrollDrag
  void takeNewSelection(int keyCode);
  void takeAlertKey(int keyCode);
  void takeCharacter(char typed);
  void takeButton(BrowseButton button);

  // The pattern's steps, for windows that call them themselves.
  void RecordToRow(BrowseRow& row);
  void RowToRecord(const BrowseRow& row);
  void RestartView();
  void ReadRows(int rows, bool forward, bool add = true);
  void LoadPage(LoadMode mode);
  void FindRow(FindMode mode);
  void StepByRow(bool down);
  void StepByPage(bool down);
  void JumpToEnd(bool bottom);
  void PrepareThumbSteps();
  // False when the highlighted row's record is gone (then the buffers hold the row's fields).
  bool FetchHighlighted();
  void RunUpdateForm(std::int32_t request);
  void PickSortOrder();
  void EmptyPage();
  void PostNewSelection();

  // What the list shows.
  const std::deque<BrowseRow>& rows() const { return rows_; }
  int currentRow() const { return currentRow_; }
  int sortOrder() const { return sortOrder_; }
  int thumbPosition() const { return thumbPosition_; }
  bool isScrollBarShown() const { return scrollBarShown_; }
  std::string menuText() const;
  // A column's value in a row (a number or the text as stored), for the list control.
  expr::Value cell(const BrowseRow& row, int column) const;
  int icon(const BrowseRow& row, int column) const;
  const BrowseSetup& setup() const { return setup_; }
  BrowseListHost& host() const { return host_; }
  // The 100 step texts of the active order (Step thumb), each of the key field's length.
  const std::array<std::string, 100>& steps() const;
  // A read failed other than at the end: the window is closing.
  bool isClosing() const { return closing_; }

  // Called by the window's refresh (RefreshBrowse) after PickSortOrder.
  void giveThumbToScrollBar();

 private:
  struct Order {
    BrowseOrder spec;
    const store::FieldDeclaration* link = nullptr;
    const store::FieldDeclaration* thumbField = nullptr;
    const store::FieldDeclaration* locatorField = nullptr;
    std::unique_ptr<std::int32_t> rangeValue;  // bound by name; a stable address
    std::array<std::string, 100> steps;
    StepStrings stepState;
  };
  struct ResolvedField {
    store::Table* table;
    const store::FieldDeclaration* field;
  };

  Order& active();
  const Order& active() const;
  bool hasRows() const { return !rows_.empty(); }
  void configureView(const Order& order);
  void show();
  void setThumbAfterScroll(int event);
  void setScrollBarForSelection();
  void putRangeIntoLinkField();
  std::vector<unsigned char> saveBuffers() const;
  void restoreBuffers(const std::vector<unsigned char>& saved);
  void actOnButton(BrowseButton button);
  void afterForm();
  void removeHighlightedRow();

  BrowseSetup setup_;
  ProcedureRequest& request_;
  BrowseListHost& host_;
  expr::Bindings names_;
  store::View view_;
  std::vector<ResolvedField> fields_;
  std::vector<Order> orders_;

  std::deque<BrowseRow> rows_;  // the page queue
  int currentRow_ = 0;          // 1-based; 0 when the page is empty
  int rowsToRead_ = 0;          // what the last read still had to fetch
  bool readForward_ = true;     // the direction of the last read
  int sortOrder_ = 0;           // 1..n; 0 before the first refresh
  int lastSortOrder_ = 0;
  bool rangeChanged_ = false;
  store::Position highlightedPosition_;
  int thumbPosition_ = 0;  // 0..100
  bool scrollBarShown_ = false;
  bool selectionPosted_ = false;
  bool closing_ = false;
};

// RefreshBrowse of a window: nothing while the window accepts all its controls; else each list
// picks its sort order (and re-reads when it must), gives its scroll bar its thumb, the window is
// redisplayed and the force-refresh flag cleared.
void RefreshBrowse(ProcedureRequest& request, const std::vector<BrowseList*>& lists);

}  // namespace frame
