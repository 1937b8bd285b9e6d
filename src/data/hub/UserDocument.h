#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// All of the user's data as one JSON document, which the developer tools copy to the clipboard
// and bring back: the profile, the runs, their results, the compete history, the templates and
// the firearms of the data hub.
namespace UserDocument {

// The six members of the document, in their order.
const QStringList& Members();

// The document of the hub's current values.
QString Export();
// Writes the document's six values over the user's data; nothing when it does not parse or
// lacks a member, and then the term of the reason.
std::optional<QString> Import(const QString& text);

} // namespace UserDocument
