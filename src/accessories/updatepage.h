#pragma once
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace platform {
class Dialogs;
}

namespace accessories {

// The address the update page links to.
inline const QString makerSite = QStringLiteral("https://www.zelmora.example/");

// "Connetti a Zelmora": the update page travels inside the program. Each use
// writes it out, with the two pictures it takes from the install, into a
// folder of this run and hands it to the desktop's browser.
class UpdatePage
{
public:
    explicit UpdatePage(platform::Dialogs &dialogs);
    ~UpdatePage();

    // How the page is opened; the desktop's browser unless a test says otherwise.
    std::function<bool(const QString &hostPath)> open;

    void connetti_Click();
    // The page last written, empty before the first use.
    QString pagePath() const { return m_page; }

private:
    bool write();

    platform::Dialogs &m_dialogs;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_page;
};

} // namespace accessories
