// The screen and the desktop of a page without a toolkit, for the tests of
// the pages' rules. The fake view follows the toolkit's rule for edits: a set
// that changes an edit's text calls the edit's change handler before it
// returns; a set to the text already there calls nothing. Everything the page
// does is written, in order, to a journal shared with the fake desktop; what
// a nested change handler does is indented under the set that fired it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ole_dates.h"
#include "pages/desktop.h"
#include "pages/view.h"

namespace kelmora::test {

class Journal {
 public:
  void write(const std::string& entry) { entries_.push_back(std::string(2 * depth_, ' ') + entry); }
  // Runs a nested handler, its entries indented one step.
  void nested(const std::function<void()>& handler) {
    ++depth_;
    handler();
    --depth_;
  }
  const std::vector<std::string>& entries() const { return entries_; }
  void clear() { entries_.clear(); }

 private:
  std::vector<std::string> entries_;
  int depth_ = 0;
};

class FakeDesktop : public Desktop {
 public:
  explicit FakeDesktop(Journal& journal) : journal_(journal) {}

  void showMessage(std::string_view text) override {
    journal_.write("message " + std::string(text));
    messages.emplace_back(text);
    if (whileMessageShown) whileMessageShown();
  }
  void showError(std::string_view text) override {
    journal_.write("error " + std::string(text));
    errors.emplace_back(text);
  }
  void copyToClipboard(std::string_view text) override {
    journal_.write("copy " + std::string(text));
    clipboard = text;
  }
  std::string decimalSymbol() const override { return decimal; }
  std::string weekdayName(const CivilDate& date) const override {
    // 30 December 1899, day 0, was a Saturday.
    static const char* const kChinese[] = {"星期六", "星期日", "星期一", "星期二",
                                           "星期三", "星期四", "星期五"};
    static const char* const kEnglish[] = {"Saturday",  "Sunday",   "Monday", "Tuesday",
                                           "Wednesday", "Thursday", "Friday"};
    const std::int64_t day = ((dayNumberOf(date) % 7) + 7) % 7;
    return (chineseWeekdays ? kChinese : kEnglish)[day];
  }

  std::vector<std::string> messages;
  std::vector<std::string> errors;  // as the error box shows them
  std::string clipboard = "(what the clipboard held)";
  std::string decimal = ".";
  bool chineseWeekdays = true;
  // Runs while a message box is up, as if the user looked before pressing OK.
  std::function<void()> whileMessageShown;

 private:
  Journal& journal_;
};

template <typename Control>
class FakeView : public virtual View<Control> {
 public:
  explicit FakeView(Journal& journal) : journal_(journal) {}

  // --- what the page sees
  std::string text(Control control) const override {
    const auto found = texts_.find(control);
    return found == texts_.end() ? std::string() : found->second;
  }
  void setText(Control control, std::string_view text) override {
    const auto handler = changeHandlers_.find(control);
    if (handler == changeHandlers_.end()) {
      journal_.write(name(control) + " = " + std::string(text));
      texts_[control] = text;
      return;
    }
    if (texts_[control] == text) return;  // an equal text fires nothing
    journal_.write(name(control) + " := " + std::string(text));
    texts_[control] = text;
    journal_.nested(handler->second);
  }
  int selectedIndex(Control control) const override {
    const auto found = selected_.find(control);
    return found == selected_.end() ? 0 : found->second;
  }
  void setVisible(Control control, bool visible) override {
    journal_.write((visible ? "show " : "hide ") + name(control));
    visible_[control] = visible;
  }
  void setFocus(Control control) override {
    journal_.write("focus " + name(control));
    focus_ = control;
    hasFocus_ = true;
  }
  void setTextColour(Control control, TextColour colour) override {
    journal_.write((colour == TextColour::Red ? "red " : "black ") + name(control));
    colours_[control] = colour;
  }

  // --- what the test arranges and does, as the user would
  // The control's text as the form stores it, before any handler is attached.
  void design(Control control, std::string_view text) { texts_[control] = text; }
  void onChange(Control control, std::function<void()> handler) {
    changeHandlers_[control] = std::move(handler);
  }
  void onListClosed(std::function<void()> handler) { listClosed_ = std::move(handler); }
  // The user changes an edit's text: the change handler runs when the text
  // really changes.
  void type(Control control, std::string_view text) {
    if (texts_[control] == text) return;
    texts_[control] = text;
    if (const auto handler = changeHandlers_.find(control); handler != changeHandlers_.end()) {
      handler->second();
    }
  }
  // A control that holds no text (a date picker) reports a change.
  void changed(Control control) { changeHandlers_.at(control)(); }
  // Arrow keys on a closed list: the selection changes, no event.
  void select(Control list, int index) { selected_[list] = index; }
  // The list is opened, an item picked, and the list closed.
  void choose(Control list, int index) {
    selected_[list] = index;
    listClosed_();
  }

  // --- what the test reads back
  bool visible(Control control) const {
    const auto found = visible_.find(control);
    return found != visible_.end() && found->second;
  }
  TextColour colour(Control control) const {
    const auto found = colours_.find(control);
    return found == colours_.end() ? TextColour::Black : found->second;
  }
  bool hasFocus(Control control) const { return hasFocus_ && focus_ == control; }
  void clearFocus() { hasFocus_ = false; }

 protected:
  Journal& journal() { return journal_; }

 private:
  static std::string name(Control control) { return std::string(controlName(control)); }

  Journal& journal_;
  std::map<Control, std::string> texts_;
  std::map<Control, int> selected_;
  std::map<Control, bool> visible_;
  std::map<Control, TextColour> colours_;
  std::map<Control, std::function<void()>> changeHandlers_;
  std::function<void()> listClosed_;
  Control focus_{};
  bool hasFocus_ = false;
};

}  // namespace kelmora::test
