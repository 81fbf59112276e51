#pragma once

#include <QObject>
#include <QStringList>

#include <vector>

class QAction;
class QMenu;

// The File menu's list of the last scenes opened or saved, most recent
// first, kept in the settings. While it is empty the menu shows a greyed
// "Recent File" entry in its place.
class CRecentFileList : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxEntries = 4;

    // The entries go into the menu before `before`.
    CRecentFileList(QMenu* menu, QAction* before, QObject* parent);

    const QStringList& Files() const { return Paths; }
    void Add(const QString& path);
    void Remove(const QString& path);

signals:
    void OpenRequested(const QString& path);

private:
    void Load();
    void Save() const;
    void UpdateMenu();

    QStringList Paths;
    QAction* Placeholder;
    std::vector<QAction*> Entries;
};
