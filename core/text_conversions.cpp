#include "core/text_conversions.h"
