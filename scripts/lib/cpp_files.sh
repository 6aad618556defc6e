# The list of the project's C++ files, sourced by scripts/check-format and
# scripts/check-layers (run from the project's root):
#   kelmora_cpp_files     prints every .cpp and .h file that git tracks, one a
#                         line; outside a git checkout, every one under the
#                         source folders
kelmora_cpp_files() {
  git ls-files '*.cpp' '*.h' 2>/dev/null ||
    find core store pages qt win32 bench tests \( -name '*.cpp' -o -name '*.h' \)
}
