// The cost of one keystroke on each fee tab and on "其他费用" (a property
// case, and its costs paragraph with three fees and two defendants): the
// change of the amount text, the whole evaluation (on "案件受理费" with its
// read of the base amounts from the hive) and the updates of the labels and
// result buttons; then the same with the repaint of the page that follows.
// On "公告开庭日", a keystroke in the evidence period: the plain sum, the
// counted date and its chain in a year the notices do not cover. On
// "期限计算", a typed date: the count over the official calendar and every
// text of the result. Prints the median and the 90th percentile of many
// single keystrokes; the goal is a median under 100 µs.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "pages/application_fee_page.h"
#include "pages/base_amount_dialog.h"
#include "pages/case_fee_page.h"
#include "pages/hearing_date_page.h"
#include "pages/other_charges_page.h"
#include "pages/periods_page.h"
#include "qt/dialog_host.h"
#include "qt/page_host.h"
#include "qt/qt_desktop.h"
#include "store/base_amount_store.h"
#include "store/hive_registry.h"

namespace {

using Clock = std::chrono::steady_clock;

class SilentDesktop final : public kelmora::QtDesktop {
 public:
  void showMessage(std::string_view) override {}
  void showError(std::string_view text) override {
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
  }
};

struct Figures {
  double median, p90;
};

Figures Measure(const std::function<void(int)>& keystroke, int warmUp, int samples) {
  for (int i = 0; i < warmUp; ++i) keystroke(i);
  std::vector<double> micros(static_cast<std::size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    const auto start = Clock::now();
    keystroke(i);
    micros[static_cast<std::size_t>(i)] =
        std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  }
  std::sort(micros.begin(), micros.end());
  return {micros[micros.size() / 2], micros[micros.size() * 9 / 10]};
}

// Alternates between two texts with different results (amounts in different
// fee bands, dates of which one ends in a holiday), so every keystroke
// changes the text and every result.
void Bench(const char* tab, QLineEdit& field, QWidget& page, const QString (&texts)[2]) {
  const auto type = [&](int i) { field.setText(texts[i % 2]); };
  const auto typeAndPaint = [&](int i) {
    type(i);
    page.repaint();
  };
  const Figures evaluation = Measure(type, 500, 20000);
  const Figures painted = Measure(typeAndPaint, 200, 5000);
  std::printf(
      "%-12s evaluation: median %7.1f us, p90 %7.1f us | with repaint: median %7.1f us, p90 %7.1f "
      "us\n",
      tab, evaluation.median, evaluation.p90, painted.median, painted.p90);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  QTemporaryDir dir;
  kelmora::HiveRegistry registry(
      std::filesystem::path(dir.filePath(QStringLiteral("HKLM.reg")).toStdString()),
      std::filesystem::path(dir.filePath(QStringLiteral("user")).toStdString()));
  kelmora::WriteBaseAmounts(registry, {50, 100});
  SilentDesktop desktop;

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  kelmora::DialogHost dialogWindow(kelmora::baseAmountDialogWindow(), desktop);
  kelmora::BaseAmountDialog dialog(dialogWindow.host(), dialogWindow, desktop, registry);
  auto* caseFees = new kelmora::PageHost(kelmora::caseFeeLayout(), desktop, &window);
  kelmora::CaseFeePage caseFeePage(*caseFees, desktop, registry, dialog);
  caseFees->setEvents(&caseFeePage);
  auto* applicationFees = new kelmora::PageHost(kelmora::applicationFeeLayout(), desktop, &window);
  kelmora::ApplicationFeePage applicationFeePage(*applicationFees, desktop);
  applicationFees->setEvents(&applicationFeePage);
  auto* hearingDate = new kelmora::PageHost(kelmora::hearingDateLayout(), desktop, &window);
  kelmora::HearingDatePage hearingDatePage(*hearingDate, desktop);
  hearingDate->setEvents(&hearingDatePage);
  hearingDate->findChild<QDateTimeEdit*>(QStringLiteral("noticeDatePicker"))
      ->setDate(QDate(2026, 12, 7));
  auto* periods = new kelmora::PageHost(kelmora::periodsLayout(), desktop, &window);
  kelmora::PeriodsPage periodsPage(*periods, desktop);
  periods->setEvents(&periodsPage);
  auto* otherCharges = new kelmora::PageHost(kelmora::otherChargesLayout(), desktop, &window);
  kelmora::OtherChargesPage otherChargesPage(*otherCharges, desktop);
  otherCharges->setEvents(&otherChargesPage);
  layout->addWidget(caseFees);
  layout->addWidget(applicationFees);
  layout->addWidget(hearingDate);
  layout->addWidget(periods);
  layout->addWidget(otherCharges);
  window.resize(464, 2160);
  window.show();
  QApplication::processEvents();

  std::printf("one keystroke, offscreen platform\n");
  const QString amounts[] = {QStringLiteral("123456.78"), QStringLiteral("2500001")};
  Bench("案件受理费", *caseFees->findChild<QLineEdit*>(QStringLiteral("amountEdit")), *caseFees,
        amounts);
  Bench("申请费", *applicationFees->findChild<QLineEdit*>(QStringLiteral("amountEdit")),
        *applicationFees, amounts);
  {
    const QString evidencePeriods[] = {QStringLiteral("30"), QStringLiteral("15")};
    Bench("公告开庭日", *hearingDate->findChild<QLineEdit*>(QStringLiteral("evidencePeriodEdit")),
          *hearingDate, evidencePeriods);
  }
  {
    // The answer period: one date ends on a working day, the other in the
    // National Day week, moved with its steps and notes.
    const QString dates[] = {QStringLiteral("2026-03-02"), QStringLiteral("2026-09-16")};
    Bench("期限计算", *periods->findChild<QLineEdit*>(QStringLiteral("startDateEdit")), *periods,
          dates);
  }
  // A property case: its figure, basis and working.
  Bench("其他费用 财产案件",
        *otherCharges->findChild<QLineEdit*>(QStringLiteral("firstAmountEdit")), *otherCharges,
        amounts);
  // The costs paragraph: the item, a claim upheld in part, three fees, two
  // defendants sharing by a ratio, a counterclaim, the prepaid clause.
  const auto lines = kelmora::otherChargesList();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].item == kelmora::OtherFeeItem::Shares) {
      otherCharges->findChild<QComboBox*>(QStringLiteral("itemList"))
          ->setCurrentIndex(static_cast<int>(i));
    }
  }
  otherCharges->findChild<QComboBox*>(QStringLiteral("prepaidList"))->setCurrentIndex(1);
  otherCharges->findChild<QLineEdit*>(QStringLiteral("secondAmountEdit"))
      ->setText(QStringLiteral("100000"));
  otherCharges->findChild<QLineEdit*>(QStringLiteral("preservationFeeEdit"))
      ->setText(QStringLiteral("1520"));
  otherCharges->findChild<QLineEdit*>(QStringLiteral("noticeFeeEdit"))
      ->setText(QStringLiteral("600"));
  otherCharges->findChild<QLineEdit*>(QStringLiteral("defendantEdit"))
      ->setText(QStringLiteral("张三、李四"));
  otherCharges->findChild<QComboBox*>(QStringLiteral("splitList"))->setCurrentIndex(2);
  otherCharges->findChild<QLineEdit*>(QStringLiteral("splitEdit"))->setText(QStringLiteral("3:2"));
  otherCharges->findChild<QLineEdit*>(QStringLiteral("counterclaimEdit"))
      ->setText(QStringLiteral("50000"));
  otherCharges->findChild<QLineEdit*>(QStringLiteral("counterclaimUpheldEdit"))
      ->setText(QStringLiteral("10000"));
  Bench("其他费用 负担段落",
        *otherCharges->findChild<QLineEdit*>(QStringLiteral("firstAmountEdit")), *otherCharges,
        amounts);
  // The pages go before their hosts, which the window destroys.
  caseFees->setEvents(nullptr);
  applicationFees->setEvents(nullptr);
  hearingDate->setEvents(nullptr);
  periods->setEvents(nullptr);
  otherCharges->setEvents(nullptr);
  return 0;
}
