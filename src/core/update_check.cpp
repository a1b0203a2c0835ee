#include "update_check.h"
