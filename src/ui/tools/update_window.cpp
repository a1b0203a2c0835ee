#include "update_window.h"
