#include "win32/main_window.h"

#include <commctrl.h>

#include "pages/layouts.h"
#include "win32/about_tab.h"
#include "win32/application_fee_tab.h"
#include "win32/case_fee_tab.h"
#include "win32/dpi.h"
#include "win32/hearing_date_tab.h"
#include "win32/law_text_tab.h"
#include "win32/look.h"
#include "win32/text.h"

namespace kelmora::win32 {

namespace {

// The designed frame: a client area of 464 x 393 at 293, 192 on the screen;
// the header 57 pixels high, the status bar 19.
constexpr int kLeft = 293;
constexpr int kTop = 192;
constexpr int kClientWidth = 464;
constexpr int kClientHeight = 393;
constexpr int kHeaderHeight = 57;
constexpr int kStatusHeight = 19;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;

constexpr const char* kTabCaptions[] = {"案件受理费", "申请费", "公告开庭日", "新办法", "关于作者"};
constexpr const char* kStatusTexts[] = {"  科技服务审判", "采用07年4月1日新办法",
                                        "Kelmora 项目 2026年12月"};

}  // namespace

MainWindow::MainWindow(Desktop& desktop, Registry& registry, BaseAmountDialog& baseAmountDialog)
    : Window(desktop),
      desktop_(desktop),
      registry_(registry),
      baseAmountDialog_(baseAmountDialog),
      header_(desktop, headerLayout(), *this, {{"titleEdgeLabel", "titleLabel"}, true, false}) {
  dpi_ = systemDpi();
  const SIZE frame = frameSizeFor(scaled(kClientWidth, dpi_), scaled(kClientHeight, dpi_), kStyle,
                                  WS_EX_CONTROLPARENT, dpi_);
  create(L"KelmoraMainWindow", WS_EX_CONTROLPARENT, kStyle, L"通用正式版(第四版)", kLeft, kTop,
         frame.cx, frame.cy, nullptr);
  dpi_ = dpiOf(hwnd());
  const HINSTANCE instance = GetModuleHandleW(nullptr);

  // Tabbing runs through the tab control and its tabs first, then the header.
  tabControl_ =
      CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP,
                      0, 0, 0, 0, hwnd(), nullptr, instance, nullptr);
  for (int i = 0; i < 5; ++i) {
    const std::wstring caption = toWide(kTabCaptions[i]);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    SendMessageW(tabControl_, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  header_.createChild(hwnd(), 0, 0);
  statusBar_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd(),
                               nullptr, instance, nullptr);
  // The header was made for this DPI; the tab row's font decides where the
  // tabs lie.
  setOwnFonts();
  layOut();
  const POINT origin = tabOrigin();
  caseFeeTab_ = std::make_unique<CaseFeeTab>(desktop_, registry_, baseAmountDialog_, hwnd(),
                                             origin.x, origin.y);
  activation_ = std::make_unique<MainWindowActivation>(caseFeeTab_->page());
  layOut();
}

MainWindow::~MainWindow() = default;

POINT MainWindow::tabOrigin() const {
  // The tabs are made in their place from the start, in the layouts' unscaled
  // pixels, so that nothing is ever drawn where they are made first.
  const RECT place = tabPlace();
  return {MulDiv(place.left, 96, static_cast<int>(dpi_)),
          MulDiv(place.top, 96, static_cast<int>(dpi_))};
}

RECT MainWindow::tabPlace() const {
  RECT place;
  GetWindowRect(tabControl_, &place);
  MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&place), 2);
  SendMessageW(tabControl_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&place));
  return place;
}

HWND MainWindow::tabWindow(int index) const {
  switch (index) {
    case 0:
      return caseFeeTab_ ? caseFeeTab_->panel().hwnd() : nullptr;
    case 1:
      return applicationFeeTab_ ? applicationFeeTab_->panel().hwnd() : nullptr;
    case 2:
      return hearingDateTab_ ? hearingDateTab_->panel().hwnd() : nullptr;
    case 3:
      return lawTextTab_ ? lawTextTab_->hwnd() : nullptr;
    case 4:
      return aboutTab_ ? aboutTab_->panel().hwnd() : nullptr;
    default:
      return nullptr;
  }
}

void MainWindow::setOwnFonts() {
  SendMessageW(tabControl_, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor({"宋体", 15, true}, dpi_)),
               FALSE);
  SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor({"宋体", 11, false}, dpi_)),
               FALSE);
  const int parts[] = {scaled(100, dpi_), scaled(250, dpi_), -1};
  SendMessageW(statusBar_, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(parts));
  for (int i = 0; i < 3; ++i) {
    SendMessageW(statusBar_, SB_SETTEXTW, i,
                 reinterpret_cast<LPARAM>(toWide(kStatusTexts[i]).c_str()));
  }
}

void MainWindow::applyDpi(UINT dpi) {
  dpi_ = dpi;
  setOwnFonts();
  header_.applyDpi(dpi_);
  for (Panel* panel : {caseFeeTab_ ? &caseFeeTab_->panel() : nullptr,
                       applicationFeeTab_ ? &applicationFeeTab_->panel() : nullptr,
                       hearingDateTab_ ? &hearingDateTab_->panel() : nullptr,
                       aboutTab_ ? &aboutTab_->panel() : nullptr}) {
    if (panel != nullptr) panel->applyDpi(dpi_);
  }
  layOut();
}

void MainWindow::layOut() {
  RECT client;
  GetClientRect(hwnd(), &client);
  const int headerHeight = scaled(kHeaderHeight, dpi_);
  const int statusHeight = scaled(kStatusHeight, dpi_);
  SetWindowPos(header_.hwnd(), nullptr, 0, 0, client.right, headerHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(statusBar_, nullptr, 0, client.bottom - statusHeight, client.right, statusHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(tabControl_, HWND_BOTTOM, 0, headerHeight, client.right,
               client.bottom - headerHeight - statusHeight, SWP_NOACTIVATE);
  const RECT place = tabPlace();
  for (int i = 0; i < 5; ++i) {
    if (const HWND tab = tabWindow(i)) {
      SetWindowPos(tab, HWND_TOP, place.left, place.top, place.right - place.left,
                   place.bottom - place.top, SWP_NOACTIVATE);
    }
  }
}

ApplicationFeeTab& MainWindow::applicationFeeTab() {
  if (!applicationFeeTab_) {
    const POINT origin = tabOrigin();
    applicationFeeTab_ = std::make_unique<ApplicationFeeTab>(desktop_, hwnd(), origin.x, origin.y);
    layOut();
  }
  return *applicationFeeTab_;
}

HearingDateTab& MainWindow::hearingDateTab() {
  if (!hearingDateTab_) {
    const POINT origin = tabOrigin();
    hearingDateTab_ = std::make_unique<HearingDateTab>(desktop_, hwnd(), origin.x, origin.y);
    layOut();
  }
  return *hearingDateTab_;
}

LawTextTab& MainWindow::lawTextTab() {
  if (!lawTextTab_) {
    lawTextTab_ = std::make_unique<LawTextTab>(desktop_, hwnd(), tabPlace());
    layOut();
  }
  return *lawTextTab_;
}

AboutTab& MainWindow::aboutTab() {
  if (!aboutTab_) {
    const POINT origin = tabOrigin();
    aboutTab_ = std::make_unique<AboutTab>(desktop_, hwnd(), origin.x, origin.y);
    layOut();
  }
  return *aboutTab_;
}

void MainWindow::selectTab(int index) {
  SendMessageW(tabControl_, TCM_SETCURSEL, index, 0);
  showSelectedTab();
}

void MainWindow::showSelectedTab() {
  const int selected = static_cast<int>(SendMessageW(tabControl_, TCM_GETCURSEL, 0, 0));
  // The other four tabs hold nothing start-up or the first tab needs, so
  // they are built when first selected, which keeps the start quick.
  switch (selected) {
    case 1:
      applicationFeeTab();
      break;
    case 2:
      hearingDateTab();
      break;
    case 3:
      lawTextTab();
      break;
    case 4:
      aboutTab();
      break;
    default:
      break;
  }
  for (int i = 0; i < 5; ++i) {
    if (const HWND tab = tabWindow(i)) ShowWindow(tab, i == selected ? SW_SHOW : SW_HIDE);
  }
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (tabControl_ != nullptr) layOut();
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (header.hwndFrom == tabControl_ && header.code == TCN_SELCHANGE) showSelectedTab();
      return 0;
    }
    case WM_ACTIVATE:
      // Only the first activation of the run counts (MainWindowActivation).
      if (LOWORD(wParam) != WA_INACTIVE && activation_) activation_->activated();
      return Window::handle(message, wParam, lParam);
    case WM_DPICHANGED: {
      moveToSuggestedPlace(hwnd(), lParam);
      applyDpi(HIWORD(wParam));
      return 0;
    }
    case WM_CLOSE:
      DestroyWindow(hwnd());
      return 0;
    case WM_DESTROY:
      if (quitOnDestroy_) PostQuitMessage(0);
      return 0;
    default:
      return Window::handle(message, wParam, lParam);
  }
}

}  // namespace kelmora::win32
