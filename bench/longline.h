#pragma once
#include <QString>

// 254 random signs: the split takes one word after another off its front.
QString longLine();
