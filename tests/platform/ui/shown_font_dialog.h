// The platform's font dialog as a person sees and works it: the face, style and size it shows, the
// styles it offers, a row of its lists chosen, OK. Test helper of tests/ (needs a QApplication and
// the dialog shown, as with TestRuntime::showRealDialogs).
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/dialogs.h"

namespace ui {

inline void PrintTo(const FontChoice& font, std::ostream* out) {
  *out << "{\"" << font.name << "\", size " << font.size << ", colour " << font.color << ", style "
       << font.style << "}";
}

}  // namespace ui

namespace ui::test {

class ShownFontDialog {
 public:
  // The font dialog shown now; isShown() false when there is none.
  ShownFontDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<QFontDialog*>(widget); found && found->isVisible()) dialog_ = found;
    if (!dialog_) return;
    // The dialog lays out an entry over a list for the face, the style and the size, in that order.
    edits_ = dialog_->findChildren<QLineEdit*>();
    lists_ = dialog_->findChildren<QListView*>();
    if (edits_.size() < 3 || lists_.size() < 3) dialog_ = nullptr;
  }
  bool isShown() const { return dialog_ != nullptr; }

  enum Part { Face, Style, Size };
  // What the entry over a list shows.
  std::string shown(Part part) const { return edits_[part]->text().toStdString(); }
  // The rows a list offers.
  std::vector<std::string> offered(Part part) const {
    std::vector<std::string> rows;
    QAbstractItemModel* model = lists_[part]->model();
    for (int row = 0; row < model->rowCount(); ++row)
      rows.push_back(model->index(row, 0).data().toString().toStdString());
    return rows;
  }
  // The row of a list that reads text chosen, as a click on it does; false when there is none.
  bool choose(Part part, const std::string& text) const {
    QAbstractItemModel* model = lists_[part]->model();
    for (int row = 0; row < model->rowCount(); ++row)
      if (model->index(row, 0).data().toString().toStdString() == text) {
        lists_[part]->setCurrentIndex(model->index(row, 0));
        return true;
      }
    return false;
  }
  void clickOk() const { dialog_->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }

 private:
  QFontDialog* dialog_ = nullptr;
  QList<QLineEdit*> edits_;
  QList<QListView*> lists_;
};

}  // namespace ui::test
