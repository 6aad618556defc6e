#include "qt/case_fee_tab.h"

#include <QLineEdit>
#include <QToolButton>

#include "qt/compact_combo_style.h"
#include "qt/result_buttons.h"
#include "qt/widget_look.h"
#include "ui_case_fee_tab.h"

namespace kelmora {

CaseFeeTab::CaseFeeTab(Desktop& desktop, Registry& registry, BaseAmountDialog& baseAmountDialog,
                       QWidget* parent)
    : QFrame(parent),
      ui_(std::make_unique<Ui::CaseFeeTab>()),
      page_(*this, desktop, registry, baseAmountDialog) {
  ui_->setupUi(this);
  bindControls(*this, CaseFeeControl::PersonalityCaseNoteLabel);
  ui_->halvedMark->hide();
  // The watermark lies beneath the results, the frame beneath everything.
  ui_->halvedMark->lower();
  ui_->resultFrame->lower();
  ui_->baseAmountsButton->setAutoRaise(true);
  ui_->baseAmountsButton->setFocusPolicy(Qt::NoFocus);
  ui_->baseAmountsButton->setToolTip(QString::fromUtf8(kBaseAmountsHint));
  applyLook();

  ResultButtons<CaseFeeControl>& results = page_.resultButtons();
  bindResultButton(*ui_->propertyFeeButton, results, CaseFeeControl::PropertyFeeButton);
  bindResultButton(*ui_->divorceFeeButton, results, CaseFeeControl::DivorceFeeButton);
  bindResultButton(*ui_->personalityFeeButton, results, CaseFeeControl::PersonalityFeeButton);

  // textChanged fires for texts the page sets itself too (a different text
  // only), which the reset of a bad amount relies on.
  const auto evaluate = [this] { page_.evaluate(); };
  connect(ui_->amountEdit, &QLineEdit::textChanged, this, evaluate);
  connect(ui_->feeModeList, &CloseUpComboBox::closedUp, this, evaluate);
  connect(ui_->renderingList, &CloseUpComboBox::closedUp, this, evaluate);
  connect(ui_->baseAmountsButton, &QToolButton::clicked, this,
          [this] { page_.baseAmountsClicked(); });
}

CaseFeeTab::~CaseFeeTab() = default;

void CaseFeeTab::applyLook() {
  const QString song = QStringLiteral("宋体");
  const QString hei = QStringLiteral("黑体");
  setPixelFont(*this, song, 16);
  setWidgetTextColour(*this, kBlack);

  setPixelFont(*ui_->amountPromptLabel, song, 15, Weight::Bold);
  setWidgetTextColour(*ui_->amountPromptLabel, kNavy);
  setPixelFont(*ui_->amountEdit, song, 17, Weight::Bold);
  setPixelFont(*ui_->amountUnitLabel, hei, 16);
  setWidgetTextColour(*ui_->amountUnitLabel, kNavy);
  setPixelFont(*ui_->amountInWordsLabel, song, 15);
  setPixelFont(*ui_->optionsLabel, song, 13);
  setWidgetTextColour(*ui_->optionsLabel, kNavy);
  for (QComboBox* list :
       {static_cast<QComboBox*>(ui_->feeModeList), static_cast<QComboBox*>(ui_->renderingList)}) {
    setPixelFont(*list, song, 13);
    setListBackground(*list, infoBackground());
    useCompactArrow(*list);
  }
  setPixelFont(*ui_->baseAmountsLabel, song, 13);
  setWidgetTextColour(*ui_->baseAmountsLabel, kNavy);
  setPixelFont(*ui_->baseAmountsButton, song, 13);
  setPixelFont(*ui_->halvedMark, song, 133);
  setWidgetTextColour(*ui_->halvedMark, infoBackground());
  ui_->halvedMark->setAttribute(Qt::WA_TransparentForMouseEvents);
  ui_->halvedMark->setTextFormat(Qt::PlainText);
  for (QLabel* name : {ui_->propertyCaseLabel, ui_->divorceCaseLabel, ui_->personalityCaseLabel,
                       ui_->personalityCaseNoteLabel}) {
    setPixelFont(*name, song, 15);
  }
  setPixelFont(*ui_->divorceCaseNoteLabel, song, 13);
}

}  // namespace kelmora
