import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// The providers this installation signs in with; nothing at all where it has none.
ColumnLayout {
    id: providers
    readonly property bool any: google.available || facebook.available || apple.available
    spacing: Theme.spacing
    visible: any

    ProviderButton {
        id: google
        objectName: "signInGoogle"
        loginType: LoginManager.ExternalCredentialType.GOOGLE
        mark: "G"
        text: qsTrId("LOGIN.WITH_GOOGLE")
    }
    ProviderButton {
        id: facebook
        objectName: "signInFacebook"
        loginType: LoginManager.ExternalCredentialType.FACEBOOK
        mark: "f"
        text: qsTrId("LOGIN.WITH_FACEBOOK")
    }
    ProviderButton {
        id: apple
        objectName: "signInApple"
        loginType: LoginManager.ExternalCredentialType.APPLE
        mark: "A"
        text: qsTrId("LOGIN.WITH_APPLE")
    }
}
