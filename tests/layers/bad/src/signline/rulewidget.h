#pragma once
#include "ui/picturebox.h"
