#include "qt/main_window.h"

#include <string>

#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "qt/about_page.h"
#include "qt/application_fee_view.h"
#include "qt/case_fee_view.h"
#include "qt/handler_guard.h"
#include "qt/hearing_date_view.h"
#include "qt/law_text_page.h"
#include "qt/message_boxes.h"
#include "qt/widget_look.h"
#include "store/base_amount_store.h"
#include "ui_main_window.h"

namespace kelmora {

namespace {

QLabel* AddStatusPanel(QStatusBar& bar, const char* name, const QString& text, int width) {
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

void AddPage(QWidget& tabSheet, QWidget* page) { tabSheet.layout()->addWidget(page); }

// Selects the first item of every option list in `page`.
void SelectFirstItems(QWidget& page) {
  for (QComboBox* list : page.findChildren<QComboBox*>()) list->setCurrentIndex(0);
}

// Puts `widget` after the last widget that tabbing reaches in its window.
void MoveToEndOfFocusChain(QWidget& window, QWidget& widget) {
  QWidget* last = nullptr;
  for (QWidget* next = window.nextInFocusChain(); next != &window;
       next = next->nextInFocusChain()) {
    if (next != &widget && (next->focusPolicy() & Qt::TabFocus)) last = next;
  }
  if (last) QWidget::setTabOrder(last, &widget);
}

}  // namespace

MainWindow::MainWindow(Registry& registry, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent),
      registry_(registry),
      boxes_(boxes),
      ui_(std::make_unique<Ui::MainWindowForm>()) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  resize(464, 393);
  move(293, 192);
  ApplyFontsAndColours();
  ui_->Edit1->hide();
  BuildStatusBar();
  BuildPages();

  // The first item of each option list of the first tab is selected when the
  // window is made; selecting it evaluates nothing.
  SelectFirstItems(*ui_->TabSheet1);

  // Tabbing runs through the page control and its tabs first, then the header.
  MoveToEndOfFocusChain(*this, *ui_->Edit6);
  ui_->PageControl1->setCurrentWidget(ui_->TabSheet1);
  ui_->PageControl1->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

void MainWindow::ApplyFontsAndColours() {
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  // Edit6 lays its text out at every change of size, so it takes its own size
  // before the window's and the header's reach it.
  SetPixelSize(*ui_->Edit6, 13);
  SetPixelSize(*this, 11);

  SetPixelSize(*ui_->Panel3, 12);
  for (QLabel* title : {ui_->Label16, ui_->Label15}) SetPixelSize(*title, 21);
  SetPaletteColour(*ui_->Label16, QPalette::WindowText, kYellow);
  SetPaletteColour(*ui_->Label15, QPalette::WindowText, kRed);
  ui_->Label15->raise();  // the red text lies over its yellow edge
  SetPixelSize(*ui_->Label17, 13);
  SetPaletteColour(*ui_->Label17, QPalette::WindowText, kGrey);
  SetPixelSize(*ui_->Label23, 12);
  SetPaletteColour(*ui_->Label23, QPalette::WindowText, kGrey);
  SetPaletteColour(*ui_->Edit6, QPalette::Text, kMaroon);
  SetPaletteColour(*ui_->Edit6, QPalette::Base, face.color(QPalette::Button));

  // The tab row is bold at 15 pixels. Its bold is set here with its size, not
  // in the form: there the form's first layout of the tab row, at the default
  // size, would load a bold face of a size that is never drawn.
  QFont tabRow = ui_->PageControl1->font();
  tabRow.setPixelSize(15);
  tabRow.setBold(true);
  ui_->PageControl1->setFont(tabRow);
  SetPaletteColour(*ui_->PageControl1, QPalette::WindowText, kBlack);
  SetPixelSize(*ui_->TabSheet1, 16);
}

void MainWindow::BuildStatusBar() {
  QStatusBar& bar = *ui_->StatusBar1;
  AddStatusPanel(bar, "StatusBar1Panel1", QStringLiteral("  科技服务审判"), 100);
  AddStatusPanel(bar, "StatusBar1Panel2", QStringLiteral("采用07年4月1日新办法"), 150);
  AddStatusPanel(bar, "StatusBar1Panel3", QStringLiteral("Kelmora 项目 2026年12月"), 0);
}

void MainWindow::BuildPages() {
  caseFees_ = new CaseFeePage(registry_, boxes_, *ui_->Edit1, ui_->TabSheet1);
  AddPage(*ui_->TabSheet1, caseFees_);
  // The other four tabs hold no state that start-up or the first tab needs, so
  // they are built when first selected, which keeps the start quick (the
  // calendar of the hearing date tab is the heaviest widget of all).
  connect(ui_->PageControl1, &QTabWidget::currentChanged, this,
          [this](int) { RunGuarded(boxes_, [this] { BuildSelectedPage(); }); });
}

void MainWindow::BuildSelectedPage() {
  QWidget* tabSheet = ui_->PageControl1->currentWidget();
  if (!tabSheet || tabSheet->layout()->count() > 0) return;
  QWidget* page = nullptr;
  if (tabSheet == ui_->TabSheet5) {
    BuildApplicationFeePage();
    return;
  }
  if (tabSheet == ui_->TabSheet2) {
    page = new HearingDatePage(boxes_, tabSheet);
  } else if (tabSheet == ui_->TabSheet8) {
    page = new LawTextPage(tabSheet);
  } else if (tabSheet == ui_->TabSheet3) {
    page = new AboutPage(tabSheet);
  } else {
    return;
  }
  AddPage(*tabSheet, page);
  page->show();
  MoveToEndOfFocusChain(*this, *ui_->Edit6);
}

void MainWindow::BuildApplicationFeePage() {
  if (applicationFees_) return;
  applicationFees_ = new ApplicationFeePage(boxes_, *ui_->Edit1, ui_->TabSheet5);
  // ComboBox3 holds its first item from the start, as if it had been made
  // with the window.
  SelectFirstItems(*applicationFees_);
  AddPage(*ui_->TabSheet5, applicationFees_);
  applicationFees_->show();
  MoveToEndOfFocusChain(*this, *ui_->Edit6);
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  const bool activation = event->type() == QEvent::WindowActivate ||
                          (event->type() == QEvent::ActivationChange && isActiveWindow());
  if (activation && !activated_) {
    // Marked first: the error box that a failure raises takes the activation
    // away and gives it back, which must not run the handler again.
    activated_ = true;
    RunGuarded(boxes_, [this] { FormActivate(); });
  }
  return handled;
}

void MainWindow::FormActivate() {
  const std::string caption = EnsureBaseAmounts(registry_);
  BaseButton().setText(QString::fromStdString(caption));
}

CaseFeePage& MainWindow::CaseFees() { return *caseFees_; }
ApplicationFeePage& MainWindow::ApplicationFees() {
  BuildApplicationFeePage();
  return *applicationFees_;
}
QToolButton& MainWindow::BaseButton() { return caseFees_->BaseButton(); }
QLineEdit& MainWindow::ClipboardEdit() { return *ui_->Edit1; }
QTabWidget& MainWindow::PageControl() { return *ui_->PageControl1; }

}  // namespace kelmora
