import QtQuick
import Quorvalen.Ui

// A post's comments, over the screen that opened it.
SocialOverlay {
    objectName: "commentScreen"
    property var post
}
