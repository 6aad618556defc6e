# The one source of the version: the project's version (and the facts beside
# it here) fill in the version header, the desktop entry, the AppStream
# metainfo, the Windows version resource, and the facts for the scripts.
set(KELMORA_PRODUCT_NAME "Kelmora")
set(KELMORA_PRODUCT_VERSION "第四版（正式版）")
set(KELMORA_MAKER "Kelmora 项目")
set(KELMORA_RELEASE_DATE "2026-12-15")
set(KELMORA_APP_ID local.kelmora.Kelmora)

set(KELMORA_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/resources/version_info.h.in
               ${KELMORA_GENERATED_DIR}/version_info.h @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/${KELMORA_APP_ID}.desktop.in
               ${KELMORA_GENERATED_DIR}/${KELMORA_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/${KELMORA_APP_ID}.metainfo.xml.in
               ${KELMORA_GENERATED_DIR}/${KELMORA_APP_ID}.metainfo.xml @ONLY)
set(KELMORA_ICO ${PROJECT_SOURCE_DIR}/resources/kelmora.ico)
set(KELMORA_RESOURCES_DIR ${PROJECT_SOURCE_DIR}/resources)
set(KELMORA_MANIFEST ${KELMORA_GENERATED_DIR}/kelmora.manifest)
configure_file(${PROJECT_SOURCE_DIR}/resources/kelmora.manifest.in ${KELMORA_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/kelmora.rc.in
               ${KELMORA_GENERATED_DIR}/kelmora.rc @ONLY)
# The same facts for the scripts that check the packages
# (scripts/package-test-windows), one name=value a line.
file(CONFIGURE OUTPUT ${KELMORA_GENERATED_DIR}/version_facts.txt CONTENT "\
product_name=@KELMORA_PRODUCT_NAME@
version=@PROJECT_VERSION@
description=@PROJECT_DESCRIPTION@
maker=@KELMORA_MAKER@
" @ONLY)

# The generated version header, for the front ends.
add_library(kelmora_version INTERFACE)
target_include_directories(kelmora_version INTERFACE ${KELMORA_GENERATED_DIR})
