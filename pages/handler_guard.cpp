#include "pages/handler_guard.h"

namespace kelmora {

std::string errorBoxText(std::string_view message) {
  std::string text(message);
  // Compared as bytes: every byte of a character beyond ASCII sorts after ".".
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace kelmora
