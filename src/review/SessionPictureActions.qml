import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review

// Save and share buttons for one result's picture: the picture is fetched for them, and saving
// says in a toast where it went or that it failed.
RowLayout {
    id: root
    property var result
    spacing: Theme.spacing

    onResultChanged: {
        fetch.Configure(result);
        save.Configure(result);
        share.Configure(result);
    }

    SessionTextureFetch { id: fetch }
    SessionTextureSave {
        id: save
        onSaveSuccess: fileName => savedToast.ShowToastWithVariable(fileName)
        onSaveFailure: failedToast.ShowConfiguredToast()
    }
    SessionTextureShare { id: share }
    ShowToast { id: savedToast; toastFormat: qsTrId("REVIEW.SAVED") }
    ShowToast { id: failedToast; toastFormat: qsTrId("REVIEW.SAVE_FAILED") }

    SecondaryButton {
        objectName: "saveToGallery"
        iconName: "download"
        text: qsTrId("REVIEW.SAVE")
        enabled: save.hasTexture && !save.saving
        Layout.fillWidth: true
        onClicked: save.SaveTexture()
    }
    SecondaryButton {
        objectName: "sharePicture"
        iconName: "share"
        text: qsTrId("REVIEW.SHARE")
        enabled: share.imageUrl !== ""
        Layout.fillWidth: true
        onClicked: share.ShareImage()
    }
}
