#include "store/registry_session.h"

#include <string>

namespace kelmora {

namespace {

std::string Quoted(std::string_view name) {
  std::string text = "'";
  text.append(name);
  text += '\'';
  return text;
}

}  // namespace

RegistrySession::RegistrySession(Registry& registry) : registry_(registry) {}

RegistrySession::~RegistrySession() = default;

bool RegistrySession::OpenKey(std::string_view path, bool canCreate) {
  CloseKey();
  key_ = canCreate ? registry_.OpenOrCreateKey(path) : registry_.OpenKey(path);
  return key_ != nullptr;
}

void RegistrySession::CreateKey(std::string_view path) {
  if (!registry_.CreateKey(path)) {
    throw RegistryError("Failed to create key " + std::string(path));
  }
}

std::int32_t RegistrySession::ReadInteger(std::string_view name) {
  std::optional<RegistryIntegerData> data;
  if (key_) data = key_->ReadInteger(name);
  if (!data) throw RegistryError("Failed to get data for " + Quoted(name));
  if (data->Type != RegistryValueType::Dword) {
    throw RegistryError("Invalid data type for " + Quoted(name));
  }
  return data->Value;
}

void RegistrySession::WriteInteger(std::string_view name, std::int32_t value) {
  if (!key_ || !key_->WriteDword(name, value)) {
    throw RegistryError("Failed to set data for " + Quoted(name));
  }
}

void RegistrySession::CloseKey() { key_.reset(); }

}  // namespace kelmora
