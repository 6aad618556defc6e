// The version facts of the program: the same values stand in the Windows
// version resource, the desktop entry, the AppStream metainfo and the Debian
// package, and the main program gives them to QApplication.
#pragma once

namespace kelmora {

inline constexpr char kProductName[] = "Kelmora";
inline constexpr char kFileVersion[] = "40.0.0.0";
inline constexpr char kFileDescription[] = "诉讼费、公告开庭日计算";
inline constexpr char kProductVersion[] = "第四版（正式版）";
inline constexpr char kMakerNotice[] = "Kelmora 项目";
// The name of the installed desktop entry, without ".desktop".
inline constexpr char kDesktopFileName[] = "local.kelmora.Kelmora";

}  // namespace kelmora
