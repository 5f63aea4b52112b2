#include "screens/collection/collection.h"
