// The tab "新办法": the text of the Measures in a read-only view that fills
// the tab.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace kelmora {

class LawTextTab final : public QWidget {
  Q_OBJECT
 public:
  explicit LawTextTab(QWidget* parent = nullptr);

  QPlainTextEdit& lawTextView() { return *lawTextView_; }

 private:
  QPlainTextEdit* lawTextView_;
};

}  // namespace kelmora
