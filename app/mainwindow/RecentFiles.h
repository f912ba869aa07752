#pragma once

#include "platform/base/Profile.h"

#include <QMenu>

/// The last four files opened, newest first, at the foot of the File menu.
class TRecentFiles : public QObject {
    Q_OBJECT

public:
    TRecentFiles(QMenu& fileMenu, const TProfile& settings);

    void Add(const TPath& path);
    void Save(TProfile& settings) const;

signals:
    void Chosen(const TPath& path);

private:
    void ShowEntries();

    QMenu& FMenu;
    QAction* FSeparator = nullptr;
    QList<QAction*> FEntries;
    TStrings FPaths;
};
