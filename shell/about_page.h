// The tab "关于作者": the about page.
#pragma once

#include <QWidget>

namespace kelmora {

// The page's root widget is Panel4, which fills TabSheet3.
class AboutPage : public QWidget {
  Q_OBJECT
 public:
  explicit AboutPage(QWidget* parent = nullptr);
};

}  // namespace kelmora
