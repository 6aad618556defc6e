// The tab "公告开庭日": the hearing date after service by public notice.
#pragma once

#include <QWidget>

namespace kelmora {

class MessageBoxes;

// The page's root widget is Panel1, which fills TabSheet2.
class HearingDatePage : public QWidget {
  Q_OBJECT
 public:
  explicit HearingDatePage(MessageBoxes& boxes, QWidget* parent = nullptr);

 private:
  MessageBoxes& boxes_;
};

}  // namespace kelmora
