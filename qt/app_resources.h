// The files built into the program: the text of the Measures, the about page's
// picture and logo, and the application icon.
#pragma once

#include <QIcon>
#include <QString>

namespace kelmora {

inline constexpr char kMeasuresTextPath[] = ":/kelmora/measures.txt";
inline constexpr char kPhotoPath[] = ":/kelmora/photo.jpg";
inline constexpr char kLogoPath[] = ":/kelmora/logo.jpg";

// Registers the resources with Qt. They live in a static library, whose
// automatic registration the linker may drop, so every reader calls this
// first. Calling it again is harmless.
void registerResources();

// The text of the Measures, one line per line of the resource; the final line
// break of the file is not part of the text.
QString measuresText();

// The application icon in every size the resource holds (16 to 256 pixels),
// its files decoded when a picture of it is first asked for.
QIcon applicationIcon();

}  // namespace kelmora
