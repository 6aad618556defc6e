// The files built into the program: the text of the Measures, the about page's
// picture and logo, and the application icon.
#pragma once

#include <string_view>

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kelmora {

// The path of a file built into the program, by the name the layouts give it
// ("measures.txt", "photo.jpg").
QString resourcePath(std::string_view name);

// Registers the resources with Qt. They live in a static library, whose
// automatic registration the linker may drop, so every reader calls this
// first. Calling it again is harmless.
void registerResources();

// A text file of the resources, one line per line of the file; the final line
// break of the file is not part of the text.
QString resourceText(std::string_view name);
// A picture of the resources.
QPixmap resourcePixmap(std::string_view name);

// The application icon in every size the resource holds (16 to 256 pixels),
// its files decoded when a picture of it is first asked for.
QIcon applicationIcon();

}  // namespace kelmora
