#include "core/fee_schedules.h"
