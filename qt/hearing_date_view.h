// The tab "公告开庭日": the hearing date after service by public notice. The
// notice date plus the notice period, the evidence period and the chosen day
// after it gives the hearing date, its weekday and a reminder when that day
// falls on a weekend or in the May Day or National Day week. Every change of
// the four inputs computes again; there is no other state.
#pragma once

#include <memory>

#include <QFrame>

namespace Ui {
class HearingDatePageForm;
}

namespace kelmora {

class MessageBoxes;

// The page's root widget is Panel1, which fills TabSheet2.
class HearingDatePage : public QFrame {
  Q_OBJECT
 public:
  explicit HearingDatePage(MessageBoxes& boxes, QWidget* parent = nullptr);
  ~HearingDatePage() override;

  // The hearing date computation. On bad input or a date beyond the calendar
  // it shows the message and puts the three period fields back to "60", "30"
  // and "3"; each reset that changes a field computes again at once.
  void SpeedButton1Click();

 private:
  // Runs SpeedButton1Click inside the handler guard; every input's change
  // signal and the hidden button's click come here.
  void InputChanged();
  bool ComputeHearingDate();
  void RestoreDefaultPeriods();

  MessageBoxes& boxes_;
  std::unique_ptr<Ui::HearingDatePageForm> ui_;
};

}  // namespace kelmora
