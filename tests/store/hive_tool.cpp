// A small program over the base amount store, run by the tests as a separate
// process: as another user, under a file size limit, or twice at once.
//
//   hive_tool [--fsize-limit BYTES] MACHINE_HIVE USER_DIRECTORY COMMAND [ARGS]
//     ensure              prints "created D P" on a first run, "stored D P" otherwise
//     read                prints "divorce personality"
//     write D P           stores the pair
//     write-many D P N    stores the pair N times
//     write-values P N    stores REG_DWORDs P0 .. P(N-1) one store operation
//                         each, in the base amount key
// A registry failure prints "error: <message>" and exits with 2.
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "store/base_amount_store.h"
#include "store/hive_registry.h"
#include "store/registry_session.h"

namespace {

int usage() {
  std::fputs("usage: hive_tool [--fsize-limit BYTES] MACHINE_HIVE USER_DIRECTORY COMMAND [ARGS]\n",
             stderr);
  return 64;
}

std::int32_t number(const char* text) {
  return static_cast<std::int32_t>(std::strtol(text, nullptr, 10));
}

int run(kelmora::HiveRegistry& registry, const std::string& command, int argc, char** argv) {
  using namespace kelmora;
  if (command == "ensure" && argc == 0) {
    const EnsuredBaseAmounts ensured = EnsureBaseAmounts(registry);
    std::printf("%s %d %d\n", ensured.created ? "created" : "stored", ensured.amounts.Divorce,
                ensured.amounts.Personality);
  } else if (command == "read" && argc == 0) {
    const BaseAmounts amounts = ReadBaseAmounts(registry);
    std::printf("%d %d\n", amounts.Divorce, amounts.Personality);
  } else if (command == "write" && argc == 2) {
    WriteBaseAmounts(registry, {number(argv[0]), number(argv[1])});
  } else if (command == "write-many" && argc == 3) {
    for (std::int32_t i = 0; i < number(argv[2]); ++i)
      WriteBaseAmounts(registry, {number(argv[0]), number(argv[1])});
  } else if (command == "write-values" && argc == 2) {
    for (std::int32_t i = 0; i < number(argv[1]); ++i) {
      RegistrySession session(registry);
      session.openKey(kBaseAmountKeyPath, true);
      session.writeInteger(std::string(argv[0]) + std::to_string(i), i);
    }
  } else {
    return usage();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--fsize-limit") == 0) {
    // A write past the limit then fails with EFBIG, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{std::strtoul(argv[2], nullptr, 10), std::strtoul(argv[2], nullptr, 10)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 70;
    first = 3;
  }
  if (argc - first < 3) return usage();
  kelmora::HiveRegistry registry(argv[first], argv[first + 1]);
  try {
    return run(registry, argv[first + 2], argc - first - 3, argv + first + 3);
  } catch (const kelmora::RegistryError& error) {
    std::printf("error: %s\n", error.what());
    return 2;
  }
}
