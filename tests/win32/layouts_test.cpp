// The one Windows host draws every screen's table: the windows stand where
// their table puts them, in the fonts it names, with its limits, first items
// and starting states (at 96 DPI, as under Wine here, and at 150 %); what the
// host draws lies at its table's place.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pages/layouts.h"
#include "pages/main_window_layout.h"
#include "tests/win32/win32_harness.h"
#include "win32/page_host.h"

namespace kelmora::test {
namespace {

RECT placeInHost(const win32::PageHost& host, HWND window) {
  RECT place;
  GetWindowRect(window, &place);
  MapWindowPoints(nullptr, host.hwnd(), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

void expectFollows(const PageLayout& layout, win32::PageHost& host, int dpi = 96) {
  const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
  for (const ControlLayout& control : layout.controls) {
    SCOPED_TRACE(std::string(layout.name) + "." + std::string(control.name));
    int x = control.x;
    int y = control.y;
    if (!control.parent.empty()) {
      const ControlLayout* parent = findControl(layout, control.parent);
      x += parent->x;
      y += parent->y;
    }
    const HWND window = host.control(control.name);
    if (window == nullptr) {
      // Drawn by the host, at its designed place.
      const RECT place = host.controlRect(control.name);
      EXPECT_EQ(place.left, scaled(x));
      EXPECT_EQ(place.top, scaled(y));
      EXPECT_EQ(place.right - place.left, scaled(control.width));
      EXPECT_EQ(host.isVisible(control.name), !control.hidden);
      continue;
    }
    const RECT place = placeInHost(host, window);
    if (!control.fillsPage) {
      EXPECT_EQ(place.left, scaled(x));
      EXPECT_EQ(place.top, scaled(y));
    }
    if (control.kind == ControlKind::Label) {
      // A label of one line is as wide as its text in the font at hand.
      EXPECT_GE(place.right - place.left, scaled(control.width));
      EXPECT_GE(place.bottom - place.top, scaled(control.height));
    } else if (control.kind != ControlKind::DropDownList && !control.fillsPage) {
      EXPECT_EQ(place.right - place.left, scaled(control.width));
      EXPECT_EQ(place.bottom - place.top, scaled(control.height));
    }
    EXPECT_EQ(IsWindowVisible(window) != FALSE, !control.hidden);
    EXPECT_EQ(IsWindowEnabled(window) == FALSE, control.disabled);
    if (control.kind == ControlKind::Edit && control.maxLength > 0) {
      EXPECT_EQ(SendMessageW(window, EM_GETLIMITTEXT, 0, 0), control.maxLength);
    }
    if (control.kind == ControlKind::DropDownList) {
      EXPECT_EQ(SendMessageW(window, CB_GETCURSEL, 0, 0), control.firstItem);
      EXPECT_EQ(host.selectedIndex(control.name), control.firstItem);
    }
    if (control.kind == ControlKind::Document) continue;  // a rich text has no one font
    const LayoutFont& font = fontOf(layout, control);
    LOGFONTW logFont{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof logFont,
               &logFont);
    EXPECT_EQ(win32::toUtf8(logFont.lfFaceName), font.family);
    EXPECT_EQ(logFont.lfHeight, -scaled(font.pixels));
    EXPECT_EQ(logFont.lfWeight >= FW_BOLD, font.bold);
    EXPECT_EQ(logFont.lfCharSet, GB2312_CHARSET);
  }
}

struct Screen {
  const char* name;
  const PageLayout& (*layout)();
};

class Win32LayoutsTest : public ::testing::TestWithParam<Screen> {};

TEST_P(Win32LayoutsTest, EveryControlStandsWhereItsTablePutsIt) {
  RecordingDesktop desktop;
  HostWindow window(desktop);
  win32::PageHost host(GetParam().layout(), desktop);
  host.create(window.hwnd(), RECT{0, 0, host.layout().width, host.layout().height});
  expectFollows(host.layout(), host);
}

// Only the labels that caption an input are windows, each just before its
// input, which screen readers name the input by; the host draws the rest.
TEST_P(Win32LayoutsTest, ACaptionIsTheWindowJustBeforeItsInput) {
  RecordingDesktop desktop;
  HostWindow window(desktop);
  win32::PageHost host(GetParam().layout(), desktop);
  host.create(window.hwnd(), RECT{0, 0, host.layout().width, host.layout().height});
  for (const ControlLayout& control : host.layout().controls) {
    if (control.kind != ControlKind::Label) continue;
    SCOPED_TRACE(std::string(control.name));
    if (control.labelFor.empty()) {
      EXPECT_EQ(host.control(control.name), nullptr);
      continue;
    }
    const HWND label = host.control(control.name);
    ASSERT_NE(label, nullptr);
    const HWND input = host.control(control.labelFor);  // a list made in its stand-in's place
    EXPECT_EQ(GetWindow(label, GW_HWNDNEXT), input);
  }
}

// What a host reports to its page.
class RecordingEvents final : public ScreenEvents {
 public:
  void screenEvent(ScreenEvent, std::string_view role) override { roles.emplace_back(role); }
  std::vector<std::string> roles;
};

// A field is made with its table's text (given once it has its font), also
// when its page already listens, as a dialog's page does when the dialog's
// window is made: the page hears of no change for it.
TEST_P(Win32LayoutsTest, AFieldIsMadeWithItsTextAndReportsNoChange) {
  RecordingDesktop desktop;
  HostWindow window(desktop);
  win32::PageHost host(GetParam().layout(), desktop);
  RecordingEvents events;
  host.setEvents(&events);
  host.create(window.hwnd(), RECT{0, 0, host.layout().width, host.layout().height});
  pumpMessages();
  for (const ControlLayout& control : host.layout().controls) {
    switch (control.kind) {
      case ControlKind::Edit:
      case ControlKind::ReadOnlyEdit:
      case ControlKind::TextEdit:
      case ControlKind::TextView:
        EXPECT_EQ(host.text(control.name), control.text) << control.name;
        break;
      default:
        break;
    }
  }
  EXPECT_TRUE(events.roles.empty()) << events.roles.front();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Win32LayoutsTest,
    ::testing::Values(Screen{"CaseFees", &caseFeeLayout},
                      Screen{"ApplicationFees", &applicationFeeLayout},
                      Screen{"HearingDate", &hearingDateLayout},
                      Screen{"OtherCharges", &otherChargesLayout},
                      Screen{"Periods", &periodsLayout}, Screen{"Execution", &executionLayout},
                      Screen{"LawText", &lawTextLayout}, Screen{"About", &aboutLayout},
                      Screen{"Dialog", &baseAmountDialogLayout},
                      Screen{"NoticeDialog", &noticeImportDialogLayout},
                      Screen{"LprDialog", &lprDialogLayout}, Screen{"Header", &headerLayout}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

// On a monitor of 150 %, every place, size and font is scaled from the
// layouts' 96 DPI; so are the buttons the host draws.
TEST(Win32DpiTest, AnotherDpiScalesEverything) {
  RecordingDesktop desktop;
  HostWindow window(desktop);
  win32::PageHost host(caseFeeLayout(), desktop);
  host.create(window.hwnd(), RECT{0, 0, 456, 288});
  host.applyDpi(144);
  expectFollows(caseFeeLayout(), host, 144);
  const RECT button = host.controlRect("propertyFeeButton");
  EXPECT_EQ(button.left, 171);                 // 114 × 1.5
  EXPECT_EQ(button.top, 180);                  // 120 × 1.5
  EXPECT_EQ(button.right - button.left, 452);  // 301 × 1.5, rounded
}

// A list's stand-in lies exactly where the closed list made in its place
// will be, also at 150 %, where the control does not scale its own borders.
TEST(Win32DpiTest, AListsStandInCoversTheClosedListMadeInItsPlace) {
  for (const UINT dpi : {96u, 144u}) {
    SCOPED_TRACE(dpi);
    RecordingDesktop desktop;
    HostWindow window(desktop);
    win32::PageHost host(caseFeeLayout(), desktop);
    host.create(window.hwnd(), RECT{0, 0, 684, 432});
    host.applyDpi(dpi);
    ASSERT_FALSE(standIns(host.hwnd()).empty());
    RECT standIn;
    GetWindowRect(standIns(host.hwnd()).front(), &standIn);
    RECT list;
    GetWindowRect(host.control("feeModeList"), &list);
    EXPECT_EQ(list.left, standIn.left);
    EXPECT_EQ(list.top, standIn.top);
    EXPECT_EQ(list.right, standIn.right);
    EXPECT_EQ(list.bottom, standIn.bottom);
  }
}

}  // namespace
}  // namespace kelmora::test
