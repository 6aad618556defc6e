# Cross build for 64-bit ARM Linux with Debian's aarch64-linux-gnu compilers
# and the arm64 libraries of a multiarch system (dpkg --add-architecture
# arm64); Qt's moc and rcc are the build machine's own. Test programs run
# under qemu's user mode emulation, started explicitly (no binfmt), with the
# arm64 libraries found below /.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
find_program(KELMORA_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KELMORA_QEMU_AARCH64} -L /)
