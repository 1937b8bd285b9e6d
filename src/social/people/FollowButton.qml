import QtQuick
import Quorvalen.Ui
import Quorvalen.Social

// The follow control of one user: follow, pending, following, or the way to one's own profile.
ButtonBase {
    id: button
    property FollowRelation control
    readonly property int look: control ? control.look : FollowRelation.Hidden
    objectName: "followButton"
    visible: look !== FollowRelation.Hidden
    enabled: control !== null && control.clickable
    fill: look === FollowRelation.Follow ? Theme.accent : "transparent"
    fillHover: look === FollowRelation.Follow ? Theme.accentHover : Theme.raisedHover
    fillPressed: look === FollowRelation.Follow ? Theme.accentPressed : Theme.raisedPressed
    ink: look === FollowRelation.Follow ? Theme.accentInk : Theme.text
    outline: look === FollowRelation.Follow ? "transparent" : Theme.line
    iconName: look === FollowRelation.Follow ? "person_add"
            : look === FollowRelation.Pending ? "schedule"
            : look === FollowRelation.Following ? "check"
            : look === FollowRelation.Profile ? "person" : ""
    text: look === FollowRelation.Follow ? qsTrId("PEOPLE.FOLLOW")
        : look === FollowRelation.Pending ? qsTrId("PEOPLE.FOLLOW_PENDING")
        : look === FollowRelation.Following ? qsTrId("PEOPLE.FOLLOWING")
        : look === FollowRelation.Profile ? qsTrId("PEOPLE.YOUR_PROFILE") : ""
    onClicked: control.Click()

    Rectangle {
        anchors.fill: parent
        visible: button.look === FollowRelation.Loading
        radius: Theme.radius
        color: Theme.raised
        Spinner { anchors.centerIn: parent; size: Theme.iconSize }
    }
}
