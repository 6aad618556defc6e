#include "core/amount_texts.h"
