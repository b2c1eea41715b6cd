#pragma once
#include "accessories/pageoutput.h"

namespace accessories {

// The machine's own default printer, through Qt Print Support.
class QtPrinters : public Printers
{
public:
    bool hasDefaultPrinter() override;
    bool printOnDefault(const Form7 &page) override;
};

} // namespace accessories
