#include "settings/base_amount_store.h"
