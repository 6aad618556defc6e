// The tab "新办法": the text of the Measures, read-only.
#pragma once

#include <QWidget>

namespace kelmora {

class LawTextPage : public QWidget {
  Q_OBJECT
 public:
  explicit LawTextPage(QWidget* parent = nullptr);
};

}  // namespace kelmora
