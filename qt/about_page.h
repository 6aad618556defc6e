// The tab "关于作者": the about page of the Kelmora project. Its root is the
// panel Panel4, which fills TabSheet3; on it a picture (Image1), two thin lines
// (Shape1, Shape2), the white panel Panel6 with the logo (Image2) and the
// read-only text Memo1.
#pragma once

#include <QFrame>
#include <QStringList>

namespace kelmora {

class AboutPage : public QFrame {
  Q_OBJECT
 public:
  explicit AboutPage(QWidget* parent = nullptr);

  // The twelve lines of Memo1.
  static QStringList MemoLines();
};

}  // namespace kelmora
