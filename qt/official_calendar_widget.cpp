#include "qt/official_calendar_widget.h"

#include <QFont>
#include <QPainter>
#include <QTextCharFormat>

#include "core/official_holidays.h"
#include "qt/widget_look.h"

namespace kelmora {

namespace {

OfficialDay officialDayOf(QDate date) {
  return officialDay(CivilDate{date.year(), date.month(), date.day()});
}

}  // namespace

OfficialCalendarWidget::OfficialCalendarWidget(QWidget* parent) : QCalendarWidget(parent) {
  connect(this, &QCalendarWidget::currentPageChanged, this, [this](int, int) { markShownPage(); });
  markShownPage();
}

void OfficialCalendarWidget::markShownPage() {
  // The page shows six weeks around the month: from the week before its first
  // day to the weeks after its last.
  const QDate first(yearShown(), monthShown(), 1);
  for (QDate date = first.addDays(-7); date <= first.addDays(6 * 7 + 7); date = date.addDays(1)) {
    const OfficialDay day = officialDayOf(date);
    QTextCharFormat format;
    switch (day.kind) {
      case OfficialDayKind::Holiday:
        format.setForeground(kRed);
        format.setToolTip(QString::fromUtf8(day.holiday.data(), day.holiday.size()));
        break;
      case OfficialDayKind::WorkingDay:
        // A working Saturday or Sunday is black, not in the weekend's red.
        format.setForeground(kBlack);
        format.setToolTip(QString::fromUtf8(day.holiday.data(), day.holiday.size()) +
                          QStringLiteral("调休上班"));
        break;
      case OfficialDayKind::Ordinary:
        break;
    }
    setDateTextFormat(date, format);
  }
}

void OfficialCalendarWidget::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
  QCalendarWidget::paintCell(painter, rect, date);
  const OfficialDay day = officialDayOf(date);
  if (day.kind == OfficialDayKind::Ordinary) return;
  painter->save();
  QFont small = font();
  small.setBold(false);
  small.setPixelSize(9);
  painter->setFont(small);
  const bool holiday = day.kind == OfficialDayKind::Holiday;
  painter->setPen(holiday ? kRed : kGrey);
  painter->drawText(rect.adjusted(0, 0, -1, 0), Qt::AlignRight | Qt::AlignTop,
                    holiday ? QStringLiteral("休") : QStringLiteral("班"));
  painter->restore();
}

}  // namespace kelmora
