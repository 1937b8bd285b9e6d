import QtQuick
import Quorvalen.Ui

// Another user's profile, over the screen that opened it.
SocialOverlay {
    objectName: "profileScreen"
    property string userID
}
