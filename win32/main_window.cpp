#include "win32/main_window.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

#include "win32/dpi.h"
#include "win32/look.h"
#include "win32/text.h"

namespace kelmora::win32 {

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
// The tab control's own padding above and below a caption, which it does not
// scale with the DPI.
constexpr int kTabVerticalPadding = 3;

}  // namespace

MainWindow::MainWindow(Desktop& desktop, Registry& registry, MainWindowDialogs dialogs)
    : Window(desktop),
      desktop_(desktop),
      pages_(desktop, registry, dialogs),
      layout_(mainWindowLayout()),
      header_(layout_.header, desktop),
      tabs_(layout_.tabs.size()) {
  dpi_ = systemDpi();
  const SIZE frame = frameSizeFor(scaled(layout_.width, dpi_), scaled(layout_.height, dpi_), kStyle,
                                  WS_EX_CONTROLPARENT, dpi_);
  RECT workArea{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  const ScreenPoint place =
      placeWithin({layout_.x, layout_.y}, frame.cx, frame.cy,
                  {workArea.left, workArea.top, workArea.right, workArea.bottom});
  create(L"KelmoraMainWindow", WS_EX_CONTROLPARENT, kStyle, toWide(layout_.title).c_str(), place.x,
         place.y, frame.cx, frame.cy, nullptr);
  dpi_ = dpiOf(hwnd());
  const HINSTANCE instance = GetModuleHandleW(nullptr);

  tabControl_ =
      CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP,
                      0, 0, 0, 0, hwnd(), nullptr, instance, nullptr);
  RECT client;
  GetClientRect(hwnd(), &client);
  header_.create(hwnd(), RECT{0, 0, client.right, scaled(layout_.header.height, dpi_)});
  statusBar_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd(),
                               nullptr, instance, nullptr);
  // The tab row's font decides where the tabs lie. It comes before the
  // captions: the control measures every caption again at each one added, in
  // the font it has at that moment.
  setOwnFonts();
  for (std::size_t i = 0; i < layout_.tabs.size(); ++i) {
    std::wstring caption = toWide(layout_.tabs[i].caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageW(tabControl_, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  layOut();
  // Laid out once more as it is added (build), which places the first tab
  // over the tab control.
  build(0);
  pages_.setGuideWindow([this]() -> GuideWindow& { return guideWindow(); });
}

MainWindow::~MainWindow() = default;

GuideWindow& MainWindow::guideWindow() {
  if (!guide_) {
    guideHost_ = std::make_unique<DialogHost>(kelmora::guideWindow(), desktop_);
    guide_ = std::make_unique<GuideWindow>(guideHost_->host(), *guideHost_);
    guideHost_->setEvents(guide_.get());
    guideHost_->setOwner(hwnd());
  }
  return *guide_;
}

void MainWindow::openGuide() {
  const int selected = static_cast<int>(SendMessageW(tabControl_, TCM_GETCURSEL, 0, 0));
  if (selected < 0 || static_cast<std::size_t>(selected) >= layout_.tabs.size()) return;
  pages_.openGuide(layout_.tabs[static_cast<std::size_t>(selected)].screen);
}

RECT MainWindow::tabPlace() const {
  RECT place;
  GetWindowRect(tabControl_, &place);
  MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&place), 2);
  SendMessageW(tabControl_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&place));
  return place;
}

PageHost& MainWindow::build(std::size_t tab) {
  if (!tabs_[tab]) {
    const TabLayout& layout = layout_.tabs[tab];
    auto host = std::make_unique<PageHost>(layoutOf(layout.screen), desktop_);
    // Made in its place from the start, so nothing is ever drawn where it is
    // made first.
    host->create(hwnd(), tabPlace());
    host->setEvents(&pages_.attach(layout.screen, *host));
    tabs_[tab] = std::move(host);
    layOut();
  }
  return *tabs_[tab];
}

PageHost& MainWindow::host(ScreenId screen) {
  for (std::size_t i = 0; i < layout_.tabs.size(); ++i) {
    if (layout_.tabs[i].screen == screen) return build(i);
  }
  throw std::logic_error("no tab holds the screen");
}

void MainWindow::setOwnFonts() {
  SendMessageW(tabControl_, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(layout_.tabRowFont, dpi_)),
               FALSE);
  // The padding beside each caption, and the control's own above and below
  // it (3 pixels at every DPI), so the tab row keeps its height.
  SendMessageW(tabControl_, TCM_SETPADDING, 0,
               MAKELPARAM(scaled(layout_.tabRowPadding, dpi_), kTabVerticalPadding));
  SendMessageW(statusBar_, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(layout_.font, dpi_)),
               FALSE);
  std::vector<int> parts;
  int right = 0;
  for (const StatusPanelLayout& panel : layout_.statusPanels) {
    right += panel.width;
    parts.push_back(panel.width > 0 ? scaled(right, dpi_) : -1);
  }
  SendMessageW(statusBar_, SB_SETPARTS, parts.size(), reinterpret_cast<LPARAM>(parts.data()));
  for (std::size_t i = 0; i < layout_.statusPanels.size(); ++i) {
    SendMessageW(statusBar_, SB_SETTEXTW, i,
                 reinterpret_cast<LPARAM>(toWide(layout_.statusPanels[i].text).c_str()));
  }
}

void MainWindow::applyDpi(UINT dpi) {
  dpi_ = dpi;
  setOwnFonts();
  header_.applyDpi(dpi_);
  for (const auto& tab : tabs_) {
    if (tab) tab->applyDpi(dpi_);
  }
  layOut();
}

void MainWindow::layOut() {
  RECT client;
  GetClientRect(hwnd(), &client);
  laidOutSize_ = {client.right, client.bottom};
  const int headerHeight = scaled(layout_.header.height, dpi_);
  const int statusHeight = scaled(layout_.statusBarHeight, dpi_);
  SetWindowPos(header_.hwnd(), nullptr, 0, 0, client.right, headerHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(statusBar_, nullptr, 0, client.bottom - statusHeight, client.right, statusHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // The tab control lies beneath its tabs.
  SetWindowPos(tabControl_, HWND_BOTTOM, 0, headerHeight, client.right,
               client.bottom - headerHeight - statusHeight, SWP_NOACTIVATE);
  const RECT place = tabPlace();
  for (const auto& tab : tabs_) {
    if (tab) {
      SetWindowPos(tab->hwnd(), HWND_TOP, place.left, place.top, place.right - place.left,
                   place.bottom - place.top, SWP_NOACTIVATE);
    }
  }
}

void MainWindow::selectTab(int index) {
  SendMessageW(tabControl_, TCM_SETCURSEL, index, 0);
  showSelectedTab();
}

void MainWindow::showSelectedTab() {
  const int selected = static_cast<int>(SendMessageW(tabControl_, TCM_GETCURSEL, 0, 0));
  // The other tabs hold nothing start-up or the first tab needs, so they are
  // built when first selected, which keeps the start quick.
  if (selected >= 0 && static_cast<std::size_t>(selected) < tabs_.size()) {
    build(static_cast<std::size_t>(selected));
  }
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i]) {
      ShowWindow(tabs_[i]->hwnd(), static_cast<int>(i) == selected ? SW_SHOW : SW_HIDE);
    }
  }
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      // Showing the window sends the size it was laid out for; nothing moves.
      if (tabControl_ != nullptr &&
          (LOWORD(lParam) != laidOutSize_.cx || HIWORD(lParam) != laidOutSize_.cy)) {
        layOut();
      }
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (header.hwndFrom == tabControl_ && header.code == TCN_SELCHANGE) showSelectedTab();
      return 0;
    }
    case WM_ACTIVATE:
      // Only the first activation of the run counts.
      if (LOWORD(wParam) != WA_INACTIVE) pages_.activated();
      return Window::handle(message, wParam, lParam);
    case WM_HELP:
      // F1 anywhere in the window (the controls hand it up to here).
      openGuide();
      return TRUE;
    case WM_DPICHANGED:
      moveToSuggestedPlace(hwnd(), lParam);
      applyDpi(HIWORD(wParam));
      return 0;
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
