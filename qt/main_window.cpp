#include "qt/main_window.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStatusBar>
#include <QTabWidget>

#include "pages/handler_guard.h"
#include "qt/about_tab.h"
#include "qt/application_fee_tab.h"
#include "qt/case_fee_tab.h"
#include "qt/hearing_date_tab.h"
#include "qt/law_text_tab.h"
#include "qt/widget_look.h"
#include "ui_main_window.h"

namespace kelmora {

namespace {

QLabel* addStatusPanel(QStatusBar& bar, const char* name, const QString& text, int width) {
  auto* panel = new QLabel(text, &bar);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setTextFormat(Qt::PlainText);
  if (width > 0) {
    panel->setFixedWidth(width);
    bar.addWidget(panel);
  } else {
    bar.addWidget(panel, 1);  // the last panel takes the rest of the bar
  }
  return panel;
}

void addTab(QWidget& sheet, QWidget* tab) { sheet.layout()->addWidget(tab); }

// Selects the first item of every option list in `tab`; selecting it
// evaluates nothing.
void selectFirstItems(QWidget& tab) {
  for (QComboBox* list : tab.findChildren<QComboBox*>()) list->setCurrentIndex(0);
}

// Puts `widget` after the last widget that tabbing reaches in its window.
void moveToEndOfFocusChain(QWidget& window, QWidget& widget) {
  QWidget* last = nullptr;
  for (QWidget* next = window.nextInFocusChain(); next != &window;
       next = next->nextInFocusChain()) {
    if (next != &widget && (next->focusPolicy() & Qt::TabFocus)) last = next;
  }
  if (last) QWidget::setTabOrder(last, &widget);
}

}  // namespace

MainWindow::MainWindow(Desktop& desktop, Registry& registry, BaseAmountDialog& baseAmountDialog,
                       QWidget* parent)
    : QWidget(parent), desktop_(desktop), ui_(std::make_unique<Ui::MainWindow>()) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  resize(464, 393);
  move(293, 192);
  applyFontsAndColours();
  buildStatusBar();

  caseFeeTab_ = new CaseFeeTab(desktop_, registry, baseAmountDialog, ui_->caseFeeSheet);
  addTab(*ui_->caseFeeSheet, caseFeeTab_);
  selectFirstItems(*caseFeeTab_);
  activation_ = std::make_unique<MainWindowActivation>(caseFeeTab_->page());
  // The other four tabs hold no state that start-up or the first tab needs,
  // so they are built when first selected, which keeps the start quick (the
  // calendar of the hearing date tab is the heaviest widget of all).
  connect(ui_->pageTabs, &QTabWidget::currentChanged, this,
          [this](int) { runGuarded(desktop_, [this] { buildSelectedTab(); }); });

  // Tabbing runs through the page control and its tabs first, then the header.
  moveToEndOfFocusChain(*this, *ui_->descriptionEdit);
  ui_->pageTabs->setCurrentWidget(ui_->caseFeeSheet);
  ui_->pageTabs->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

void MainWindow::applyFontsAndColours() {
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  // The description lays its text out at every change of size, so it takes
  // its own size before the window's and the header's reach it.
  setPixelSize(*ui_->descriptionEdit, 13);
  setPixelSize(*this, 11);

  setPixelSize(*ui_->header, 12);
  for (QLabel* title : {ui_->titleEdgeLabel, ui_->titleLabel}) setPixelSize(*title, 21);
  setPaletteColour(*ui_->titleEdgeLabel, QPalette::WindowText, kYellow);
  setPaletteColour(*ui_->titleLabel, QPalette::WindowText, kRed);
  ui_->titleLabel->raise();  // the red text lies over its yellow edge
  setPixelSize(*ui_->editionLabel, 13);
  setPaletteColour(*ui_->editionLabel, QPalette::WindowText, kGrey);
  setPixelSize(*ui_->seriesLabel, 12);
  setPaletteColour(*ui_->seriesLabel, QPalette::WindowText, kGrey);
  setPaletteColour(*ui_->descriptionEdit, QPalette::Text, kMaroon);
  setPaletteColour(*ui_->descriptionEdit, QPalette::Base, face.color(QPalette::Button));

  // The tab row is bold at 15 pixels. Its bold is set here with its size, not
  // in the form: there the form's first layout of the tab row, at the default
  // size, would load a bold face of a size that is never drawn.
  QFont tabRow = ui_->pageTabs->font();
  tabRow.setPixelSize(15);
  tabRow.setBold(true);
  ui_->pageTabs->setFont(tabRow);
  setPaletteColour(*ui_->pageTabs, QPalette::WindowText, kBlack);
  setPixelSize(*ui_->caseFeeSheet, 16);
}

void MainWindow::buildStatusBar() {
  QStatusBar& bar = *ui_->statusBar;
  addStatusPanel(bar, "serviceStatusPanel", QStringLiteral("  科技服务审判"), 100);
  addStatusPanel(bar, "measuresStatusPanel", QStringLiteral("采用07年4月1日新办法"), 150);
  addStatusPanel(bar, "makerStatusPanel", QStringLiteral("Kelmora 项目 2026年12月"), 0);
}

void MainWindow::buildSelectedTab() {
  QWidget* sheet = ui_->pageTabs->currentWidget();
  if (!sheet || sheet->layout()->count() > 0) return;
  QWidget* tab = nullptr;
  if (sheet == ui_->applicationFeeSheet) {
    buildApplicationFeeTab();
    return;
  }
  if (sheet == ui_->hearingDateSheet) {
    tab = new HearingDateTab(desktop_, sheet);
  } else if (sheet == ui_->lawTextSheet) {
    tab = new LawTextTab(sheet);
  } else if (sheet == ui_->aboutSheet) {
    tab = new AboutTab(sheet);
  } else {
    return;
  }
  addTab(*sheet, tab);
  tab->show();
  moveToEndOfFocusChain(*this, *ui_->descriptionEdit);
}

void MainWindow::buildApplicationFeeTab() {
  if (applicationFeeTab_) return;
  applicationFeeTab_ = new ApplicationFeeTab(desktop_, ui_->applicationFeeSheet);
  // Its list holds its first item from the start, as if it had been made
  // with the window.
  selectFirstItems(*applicationFeeTab_);
  addTab(*ui_->applicationFeeSheet, applicationFeeTab_);
  applicationFeeTab_->show();
  moveToEndOfFocusChain(*this, *ui_->descriptionEdit);
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  const bool activation = event->type() == QEvent::WindowActivate ||
                          (event->type() == QEvent::ActivationChange && isActiveWindow());
  if (activation) activation_->activated();
  return handled;
}

CaseFeeTab& MainWindow::caseFeeTab() { return *caseFeeTab_; }

ApplicationFeeTab& MainWindow::applicationFeeTab() {
  buildApplicationFeeTab();
  return *applicationFeeTab_;
}

QTabWidget& MainWindow::pageTabs() { return *ui_->pageTabs; }

}  // namespace kelmora
