// Kelmora: litigation fees and the hearing date after service by public notice.
#include <QApplication>

#include "qt/app_resources.h"
#include "qt/qt_desktop.h"
#include "qt/startup.h"
#include "store/hive_registry.h"
#include "store/machine_official_holidays.h"
#include "version_info.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationVersion(QString::fromUtf8(kelmora::kFileVersion));
  QApplication::setDesktopFileName(QString::fromUtf8(kelmora::kDesktopFileName));
  QApplication::setWindowIcon(kelmora::applicationIcon());
  kelmora::QtDesktop desktop;
  return kelmora::runStartUp(desktop, [&desktop] {
    kelmora::prepareApplication();
    // The official calendar of the run: the built-in years and the machine's
    // holiday file, read once here.
    kelmora::loadMachineOfficialCalendar();
    kelmora::HiveRegistry registry = kelmora::HiveRegistry::forThisUser();
    kelmora::runMainWindow(desktop, registry);
  });
}
