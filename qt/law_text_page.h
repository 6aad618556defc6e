// The tab "新办法": the text of the Measures in the read-only RichEdit1, which
// fills the tab.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace kelmora {

class LawTextPage : public QWidget {
  Q_OBJECT
 public:
  explicit LawTextPage(QWidget* parent = nullptr);

  QPlainTextEdit& RichEdit1() { return *richEdit1_; }

 private:
  QPlainTextEdit* richEdit1_;
};

}  // namespace kelmora
