#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The app's log: a rotating file in the data folder. The terminal shows errors, or everything with
// verbose on. Observers (a journey) see every line as it is written.
namespace Log {

void Install(const QString& directory, bool verbose);
void Uninstall();
QString FilePath();

using Observer = std::function<void(QtMsgType, const QString&)>;
int AddObserver(Observer observer);
void RemoveObserver(int id);

} // namespace Log
