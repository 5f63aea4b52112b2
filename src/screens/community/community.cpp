#include "screens/community/community.h"
