// A window of the program's own classes: the object behind an HWND gets its
// messages through a virtual handler, every one of them inside the program's
// guard, so that a failure shows the error box and the program goes on.
#pragma once

#include <windows.h>

namespace kelmora {
class Desktop;
}

namespace kelmora::win32 {

class Window {
 public:
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND hwnd() const { return hwnd_; }

 protected:
  explicit Window(Desktop& desktop) : desktop_(desktop) {}

  // Creates the window of the class `className` (registered on first use)
  // with this object behind it.
  void create(const wchar_t* className, DWORD exStyle, DWORD style, const wchar_t* title, int x,
              int y, int width, int height, HWND parent, UINT classStyle = CS_HREDRAW | CS_VREDRAW);

  // The messages of the window; the default goes to DefWindowProc.
  virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

  Desktop& desktop() { return desktop_; }

 private:
  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  Desktop& desktop_;
  HWND hwnd_ = nullptr;
};

}  // namespace kelmora::win32
