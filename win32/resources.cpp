#include "win32/resources.h"

#include <cstring>

#include "win32/resource_ids.h"
#include "win32/text.h"

namespace kelmora::win32 {

namespace {

// The numbers of the named resources in kelmora.rc.
int resourceIdOf(std::string_view name) {
  if (name == "measures.txt") return KELMORA_MEASURES_TEXT;
  if (name == "photo.jpg") return KELMORA_PHOTO;
  if (name == "logo.jpg") return KELMORA_LOGO;
  return 0;
}

}  // namespace

std::string_view resourceBytes(std::string_view name) {
  const int id = resourceIdOf(name);
  if (id == 0) return {};
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));
  if (found == nullptr) return {};
  const HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return {};
  return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found)};
}

std::wstring resourceText(std::string_view name) {
  std::string_view text = resourceBytes(name);
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  std::wstring lines;
  for (const wchar_t c : toWide(text)) {
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}

void ensureOle() {
  static const HRESULT started = OleInitialize(nullptr);
  (void)started;
}

IPicture* loadPicture(std::string_view name) {
  ensureOle();
  const std::string_view bytes = resourceBytes(name);
  if (bytes.empty()) return nullptr;
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (memory == nullptr) return nullptr;
  std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  if (CreateStreamOnHGlobal(memory, TRUE, &stream) != S_OK) {
    GlobalFree(memory);
    return nullptr;
  }
  IPicture* picture = nullptr;
  // OLE Automation's library is loaded with the first picture, not at start.
  static const auto loadPictureFromStream = reinterpret_cast<decltype(&OleLoadPicture)>(
      reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"oleaut32.dll"), "OleLoadPicture")));
  if (loadPictureFromStream == nullptr) {
    stream->Release();
    return nullptr;
  }
  loadPictureFromStream(stream, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                        reinterpret_cast<void**>(&picture));
  stream->Release();
  return picture;
}

}  // namespace kelmora::win32
