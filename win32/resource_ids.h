// The resources built into the Windows program (kelmora_resources.rc).
#pragma once

#define KELMORA_ICON 1
#define KELMORA_MEASURES_TEXT 101
#define KELMORA_PHOTO 102
#define KELMORA_LOGO 103
