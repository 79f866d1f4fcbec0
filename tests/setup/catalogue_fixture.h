// The catalogue windows on a fresh design database, in test mode: every catalogue table created
// empty, the English texts loaded, a window procedure started on a thread of its own, records
// written and read back, and what a window's lists show. Test support only.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/design_database.h"
#include "frame/designer_texts.h"
#include "frame/request_response.h"
#include "frame/tables_in_use.h"
#include "platform/ui/events.h"
#include "platform/ui/test_runtime.h"
#include "platform/ui/window.h"
#include "tests/frame/design_fixture.h"

class CatalogueFixture : public DesignFixture {
 protected:
  void SetUp() override {
    DesignFixture::SetUp();
    createEmpty(R_Types);
    createEmpty(R_Fields);
    createEmpty(R_FonT);
    createEmpty(R_BonTypes);
    createEmpty(R_Pformats);
    createEmpty(R_Design);
    createEmpty(R_Content);
    createEmpty(R_StdDes);
    frame::DesignerTexts.load(path("qosimes.ini"));  // no such file: every text its English default
  }

  // Starts procedure on a logical thread of its own with request, as the frame starts a browse;
  // response_ is what it leaves in Glo:Response when it ends, -1 until then.
  int startWindow(void (*procedure)(), std::int32_t request = 0) {
    response_ = -1;
    return rt_.start([this, procedure, request] {
      *Glo_Request = request;
      procedure();
      response_ = *Glo_Response;
    });
  }

  ui::Window& top(int thread) { return *rt_.window(thread); }
  std::string caption(int thread) { return top(thread).property(0, ui::Prop::Text).text(); }
  void press(int thread, const char* use) { rt_.post(ui::Event::Accepted, use, thread); }
  void type(int thread, const char* use, const std::string& text) {
    top(thread).setProperty(use, ui::Prop::Text, text);
  }
  void pressKey(int thread, const char* use, int key) { rt_.pressKey(thread, top(thread).control(use), key); }
  void clickRow(int thread, const char* use, int row, int key = ui::Key::LeftButton) {
    rt_.clickRow(thread, top(thread).control(use), row, key);
  }

  // A column of what a list shows, and the text of its highlighted row in that column ("" none).
  std::vector<std::string> shown(int thread, const char* list, std::size_t column = 0) {
    std::vector<std::string> cells;
    for (const auto& row : rt_.shownRows(thread, top(thread).control(list)))
      cells.push_back(row.size() > column ? row[column] : "");
    return cells;
  }
  std::string highlighted(int thread, const char* list, std::size_t column = 0) {
    const int row = rt_.shownHighlight(thread, top(thread).control(list));
    return row == 0 ? "" : shown(thread, list, column).at(static_cast<std::size_t>(row - 1));
  }

  // Writes one record through a table held for the call.
  template <class T, class Fill>
  static void add(const ui::PerThread<T>& table, Fill fill) {
    TablesInUse held{table};
    table->clear();
    fill(table->record());
    ASSERT_TRUE(table->add()) << table->declaration().label << ": " << ERRORCODE();
  }
  // Every record of a table in a key's order, each as line() makes it from the buffer.
  template <class T>
  static std::vector<std::string> lines(const ui::PerThread<T>& table, const store::Key& key,
                                        const std::function<std::string()>& line) {
    TablesInUse held{table};
    std::vector<std::string> all;
    table->set(key);
    while (table->next())
      all.push_back(line());
    return all;
  }

  int response_ = -1;
};
