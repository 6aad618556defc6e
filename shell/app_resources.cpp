#include "shell/app_resources.h"

#include <QFile>

// Q_INIT_RESOURCE declares the registration function in the enclosing
// namespace, so it must be used outside namespace kelmora.
static void InitKelmoraResources() { Q_INIT_RESOURCE(kelmora); }

namespace kelmora {

void RegisterResources() {
  static const bool registered = [] {
    InitKelmoraResources();
    return true;
  }();
  (void)registered;
}

QString MeasuresText() {
  RegisterResources();
  QFile file(QString::fromLatin1(kMeasuresTextPath));
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  QString text = QString::fromUtf8(file.readAll());
  if (text.endsWith(QLatin1Char('\n'))) {
    text.chop(1);
  }
  return text;
}

QIcon ApplicationIcon() {
  RegisterResources();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/kelmora/icons/kelmora-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace kelmora
