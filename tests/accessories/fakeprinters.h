#pragma once
#include "accessories/pageoutput.h"
#include "accessories/printpage.h"

#include <QList>

// A machine with or without a default printer that notes every page it
// prints and can fail.
struct FakePrinters : accessories::Printers
{
    bool present = true;
    bool works = true;
    QList<accessories::Form7> printed;

    bool hasDefaultPrinter() override { return present; }
    bool printOnDefault(const accessories::Form7 &page) override
    {
        printed << page;
        return works;
    }
};
