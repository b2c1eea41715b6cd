#pragma once
#include "accessories/windows/form2.h"
#include "ui/singlewindow.h"

namespace accessories {

class NameWriter;

// The one Form2: "&Alfabeto" loads it, or only brings it up while it is open;
// closing it unloads it.
class NameWriterWindow
{
public:
    explicit NameWriterWindow(NameWriter &writer)
        : m_form2([&writer] { return new Form2(writer); })
    {
    }

    void ins_Click() { m_form2.show(); }
    Form2 *form2() const { return m_form2.ifLoaded(); }

private:
    ui::SingleWindow<Form2> m_form2;
};

} // namespace accessories
