#include "store/registry_session.h"

#include <string>

namespace kelmora {

namespace {

std::string quoted(std::string_view name) {
  std::string text = "'";
  text.append(name);
  text += '\'';
  return text;
}

}  // namespace

RegistrySession::RegistrySession(Registry& registry) : registry_(registry) {}

RegistrySession::~RegistrySession() = default;

bool RegistrySession::openKey(std::string_view path, bool canCreate) {
  closeKey();
  key_ = canCreate ? registry_.openOrCreateKey(path) : registry_.openKey(path);
  return key_ != nullptr;
}

void RegistrySession::createKey(std::string_view path) {
  if (!registry_.createKey(path)) {
    throw RegistryError("Failed to create key " + std::string(path));
  }
}

std::int32_t RegistrySession::readInteger(std::string_view name) {
  std::optional<RegistryIntegerData> data;
  if (key_) data = key_->readInteger(name);
  if (!data) throw RegistryError("Failed to get data for " + quoted(name));
  if (data->type != RegistryValueType::Dword) {
    throw RegistryError("Invalid data type for " + quoted(name));
  }
  return data->value;
}

void RegistrySession::writeInteger(std::string_view name, std::int32_t value) {
  if (!key_ || !key_->writeDword(name, value)) {
    throw RegistryError("Failed to set data for " + quoted(name));
  }
}

void RegistrySession::closeKey() { key_.reset(); }

}  // namespace kelmora
