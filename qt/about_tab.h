// The tab "关于作者": the about page of the Kelmora project. A sunken panel
// that fills the tab holds a picture, two thin crossing lines, a white panel
// with the logo and a read-only text about the project.
#pragma once

#include <QFrame>
#include <QStringList>

namespace kelmora {

class AboutTab final : public QFrame {
  Q_OBJECT
 public:
  explicit AboutTab(QWidget* parent = nullptr);

  // The twelve lines of the text.
  static QStringList aboutLines();
};

}  // namespace kelmora
