/*
 * Converts the popup's terms between their typed form and a map with one key for each term, one
 * function for each direction.
 */
#pragma once

#include "platform/text/Localisation.h"
#include "ui/popups/StringPopupController.h"

#include <QVariantMap>

// The text-entry popup's terms as a screen gives them: {title, placeholder, confirm}.
inline QVariantMap PopupTermsToMap(const StringPopupController::LocalizedConfig& config)
{
    // A term that is not set goes out as an empty string, so the map holds its three keys
    // whichever terms are set.
    return {{QStringLiteral("title"), config.title.value_or(QString())},
            {QStringLiteral("placeholder"), config.placeholder.value_or(QString())},
            {QStringLiteral("confirm"), config.confirm.value_or(QString())}};
}
inline StringPopupController::LocalizedConfig PopupTermsFromMap(const QVariantMap& map)
{
    return {PopupController::Text(map, "title"), PopupController::Text(map, "placeholder"),
            PopupController::Text(map, "confirm")};
}
