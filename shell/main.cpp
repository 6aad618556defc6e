// Kelmora: litigation fees and the hearing date after service by public notice.
#include <QApplication>

#include "pages/message_boxes.h"
#include "settings/hive_registry.h"
#include "shell/app_resources.h"
#include "shell/startup.h"
#include "shell/version_info.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationVersion(QString::fromUtf8(kelmora::kFileVersion));
  QApplication::setDesktopFileName(QString::fromUtf8(kelmora::kDesktopFileName));
  QApplication::setWindowIcon(kelmora::ApplicationIcon());
  kelmora::ModalMessageBoxes boxes;
  return kelmora::RunStartUp(boxes, [&boxes] {
    kelmora::PrepareApplication();
    kelmora::HiveRegistry registry = kelmora::HiveRegistry::ForThisUser();
    kelmora::RunMainWindow(registry, boxes);
  });
}
