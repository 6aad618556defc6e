// The windows of the tabs and the dialog stand where the layout tables put
// them, in the fonts they name (at 96 DPI, as under Wine here).
#include <gtest/gtest.h>

#include <string>

#include "pages/layouts.h"
#include "tests/support/temporary_hive.h"
#include "tests/win32/win32_harness.h"
#include "win32/about_tab.h"
#include "win32/application_fee_tab.h"
#include "win32/base_amount_dialog_window.h"
#include "win32/case_fee_tab.h"
#include "win32/hearing_date_tab.h"

namespace kelmora::test {
namespace {

void expectFollows(const PageLayout& layout, win32::Panel& panel, int dpi = 96) {
  const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
  for (const ControlLayout& control : layout.controls) {
    SCOPED_TRACE(std::string(layout.name) + "." + std::string(control.name));
    const HWND window = panel.control(control.name);
    if (window == nullptr) continue;  // drawn by the panel
    RECT place;
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, panel.hwnd(), reinterpret_cast<POINT*>(&place), 2);
    int x = control.x;
    int y = control.y;
    if (!control.parent.empty()) {
      const ControlLayout* parent = findControl(layout, control.parent);
      x += parent->x;
      y += parent->y;
    }
    EXPECT_EQ(place.left, scaled(x));
    EXPECT_EQ(place.top, scaled(y));
    if (control.kind == ControlKind::Label) {
      // A label of one line is as wide as its text in the font at hand.
      EXPECT_GE(place.right - place.left, scaled(control.width));
      EXPECT_GE(place.bottom - place.top, scaled(control.height));
    } else if (control.kind != ControlKind::DropDownList) {
      EXPECT_EQ(place.right - place.left, scaled(control.width));
      EXPECT_EQ(place.bottom - place.top, scaled(control.height));
    }
    if (!control.font.family.empty()) {
      LOGFONTW font{};
      GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font,
                 &font);
      EXPECT_EQ(win32::toUtf8(font.lfFaceName), control.font.family);
      EXPECT_EQ(font.lfHeight, -scaled(control.font.pixels));
      EXPECT_EQ(font.lfWeight >= FW_BOLD, control.font.bold);
      EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
    }
  }
}

TEST(Win32LayoutsTest, EveryWindowStandsWhereItsTablePutsIt) {
  TemporaryHive hive;
  RecordingDesktop desktop;
  HostWindow host(desktop);
  win32::BaseAmountDialogWindow dialog(desktop, hive.registry(), host.hwnd());
  win32::CaseFeeTab caseFee(desktop, hive.registry(), dialog.dialog(), host.hwnd(), 0, 0);
  win32::ApplicationFeeTab applicationFee(desktop, host.hwnd(), 0, 0);
  win32::HearingDateTab hearingDate(desktop, host.hwnd(), 0, 0);
  win32::AboutTab about(desktop, host.hwnd(), 0, 0);
  expectFollows(caseFeeLayout(), caseFee.panel());
  expectFollows(applicationFeeLayout(), applicationFee.panel());
  expectFollows(hearingDateLayout(), hearingDate.panel());
  expectFollows(aboutLayout(), about.panel());
  expectFollows(baseAmountDialogLayout(), dialog);
}

// On a monitor of 150 %, every place, size and font is scaled from the
// layouts' 96 DPI; so are the buttons the panel draws.
TEST(Win32LayoutsTest, AnotherDpiScalesEverything) {
  TemporaryHive hive;
  RecordingDesktop desktop;
  HostWindow host(desktop);
  win32::BaseAmountDialogWindow dialog(desktop, hive.registry(), host.hwnd());
  win32::CaseFeeTab caseFee(desktop, hive.registry(), dialog.dialog(), host.hwnd(), 0, 0);
  caseFee.panel().applyDpi(144);
  expectFollows(caseFeeLayout(), caseFee.panel(), 144);
  const RECT button = caseFee.panel().buttonRect("propertyFeeButton");
  EXPECT_EQ(button.left, 171);                 // 114 × 1.5
  EXPECT_EQ(button.top, 180);                  // 120 × 1.5
  EXPECT_EQ(button.right - button.left, 452);  // 301 × 1.5, rounded
}

}  // namespace
}  // namespace kelmora::test
