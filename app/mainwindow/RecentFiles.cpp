/*
 * Keeps the paths in FPaths and mirrors them in menu actions, action i standing for path i. The
 * constructor and Add fill the list and then call ShowEntries, which creates actions only where
 * there are too few.
 */
#include "app/mainwindow/RecentFiles.h"

#include "platform/desktop/Strings.h"

namespace {

constexpr std::string_view Section = "Recent Files";
constexpr size_t MostEntries = 4;

} // namespace

TRecentFiles::TRecentFiles(QMenu& fileMenu, const TProfile& settings) : QObject(&fileMenu), FMenu(fileMenu)
{
    for (size_t number = 1; number <= MostEntries; ++number) {
        if (std::string path = settings.ReadString(Section, std::to_string(number)); !path.empty())
            FPaths.push_back(std::move(path));
    }
    if (!settings.ReadString(Section, "1").empty())
        FSeparator = FMenu.addSeparator();
    ShowEntries();
}

void TRecentFiles::Add(const TPath& path)
{
    FPaths.insert(FPaths.begin(), path.string());
    FPaths.resize(std::min(FPaths.size(), MostEntries));
    // Without entries value(0) is null, which puts the separator at the end of the menu, ahead of
    // the actions appended next.
    if (!FSeparator)
        FSeparator = FMenu.insertSeparator(FEntries.value(0));
    ShowEntries();
}

void TRecentFiles::Save(TProfile& settings) const
{
    settings.EraseSection(Section);
    for (size_t i = 0; i < FPaths.size(); ++i)
        settings.WriteString(Section, std::to_string(i + 1), FPaths[i]);
}

void TRecentFiles::ShowEntries()
{
    for (qsizetype i = 0; i < std::ssize(FPaths); ++i) {
        // The action remembers a position and looks up its path when chosen, so a changed list
        // needs only new captions.
        if (i == FEntries.size())
            FEntries << FMenu.addAction(QString(), this, [this, i] { emit Chosen(FPaths[i]); });
        FEntries[i]->setText(ToCaption(FPaths[i]));
    }
}
