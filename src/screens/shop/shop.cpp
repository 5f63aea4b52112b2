#include "screens/shop/shop.h"
