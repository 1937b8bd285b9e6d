import QtQuick
import QtQuick.Layouts
import Quorvalen.Session
import Quorvalen.Review
import Quorvalen.Social
// Last, so that its Screen is the one meant.
import Quorvalen.Ui

// After a training: the run is already stored. Its picture, medals and settings; "repeat" by
// voice or button; then on to the result pages with or without a post.
Screen {
    id: screen

    CalibrationStarter { id: starter }
    TrainingHistoryManager {
        id: summary
        calibrationStarter: starter
        medalsController: medals.controller
        onShowResults: (session, results, charts) => {
            resultsView.visible = true
            resultsView.pager.Activate(session, results, charts)
        }
        onShowShotBreakdown: (result, index) => breakdown.screen.Activate(result, index)
        onUploadRefused: message => refused.ShowToastWithVariable(message)
        onStartListening: voice.StartListening()
        onStopListening: voice.StopListening()
        onPublishPost: (session, postName, pictureUrl, visibility) =>
            publisher.Publish(session, postName, pictureUrl, visibility)
    }
    PostPublisher { id: publisher }
    // Where voice cannot be used the summary keeps only its repeat button.
    TrainingRepeat {
        id: voice
        onSpeechResult: text => summary.OnSpeechResult(text)
        onPartialSpeechResult: text => summary.OnPartialSpeechResult(text)
        onSpeechUnavailable: summary.DisableListening()
    }
    ShowToast { id: refused }
    BackButtonHandler {
        onBack: {
            if (breakdown.visible)
                breakdown.screen.Close()
            else if (resultsView.visible)
                UIManager.LoadUIScreen("MenuInterface_TrainingTemplates", null, false)
            else
                summary.DiscardActivity()
        }
    }

    Flickable {
        id: flick
        objectName: "summaryScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.gap
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: Theme.gap
            y: Theme.gap
            width: flick.width - 2 * Theme.gap
            spacing: Theme.gap

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                Label {
                    objectName: "summaryTitle"
                    text: qsTrId("SUMMARY.TITLE")
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                    Layout.fillWidth: true
                }
                Label {
                    text: summary.templateLabel
                    color: Theme.textMuted
                    Layout.fillWidth: true
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: pictureColumn.implicitHeight + 2 * padding
                ColumnLayout {
                    id: pictureColumn
                    width: parent.width
                    spacing: Theme.spacing
                    PictureView {
                        objectName: "summaryPicture"
                        visible: summary.hasImage
                        picture: summary.sessionImage
                        Layout.fillWidth: true
                        Layout.preferredHeight: width * summary.imageAspect
                    }
                    Label {
                        visible: !summary.hasImage
                        text: qsTrId("SUMMARY.NO_PICTURE")
                        color: Theme.textMuted
                        Layout.fillWidth: true
                    }
                    PairRow {
                        Layout.fillWidth: true
                        SecondaryButton {
                            objectName: "shotBreakdown"
                            text: qsTrId("SUMMARY.BREAKDOWN")
                            iconName: "format_list_numbered"
                            Layout.fillWidth: true
                            onClicked: summary.ActivateShotBreakdownScreen()
                        }
                        SecondaryButton {
                            objectName: "replacePicture"
                            visible: !summary.guest
                            enabled: !summary.isUploading
                            text: qsTrId("SUMMARY.REPLACE_PICTURE")
                            iconName: "photo_library"
                            Layout.fillWidth: true
                            onClicked: summary.UploadReplacementImage()
                        }
                    }
                }
            }

            MedalsPanel { id: medals; Layout.fillWidth: true }

            Card {
                Layout.fillWidth: true
                implicitHeight: settings.implicitHeight + 2 * padding
                GridLayout {
                    id: settings
                    width: parent.width
                    columns: 2
                    rowSpacing: Theme.spacing
                    columnSpacing: Theme.gap
                    Repeater {
                        model: [
                            { title: qsTrId("SETUP.FIREARM"), value: summary.firearm },
                            { title: qsTrId("SETUP.DRILL"), value: summary.drill },
                            { title: qsTrId("SUMMARY.TARGET"), value: summary.target },
                            { title: qsTrId("SUMMARY.GAME_MODE"), value: summary.gameMode },
                            { title: qsTrId("SETUP.SHOT_TIMER"), value: summary.shotTimer },
                            { title: qsTrId("SUMMARY.RANGE"), value: summary.range },
                            { title: qsTrId("SUMMARY.LIGHTING"), value: summary.lighting },
                            { title: qsTrId("SUMMARY.TYPE"), value: summary.sessionType },
                            { title: qsTrId("SUMMARY.ROUNDS"), value: summary.session }
                        ]
                        delegate: ColumnLayout {
                            id: setting
                            required property var modelData
                            spacing: 0
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Label { text: setting.modelData.title; color: Theme.textMuted; font.pixelSize: Theme.fontCaption; Layout.fillWidth: true }
                            Label { text: setting.modelData.value === "" ? "–" : setting.modelData.value; Layout.fillWidth: true }
                        }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                implicitHeight: repeatRow.implicitHeight + 2 * padding
                RowLayout {
                    id: repeatRow
                    width: parent.width
                    spacing: Theme.gap
                    Icon {
                        objectName: "repeatMic"
                        visible: summary.listeningEnabled
                        name: summary.listening ? "mic" : "mic_none"
                        color: summary.listening ? Theme.accent : Theme.textMuted
                    }
                    Label {
                        objectName: "repeatHint"
                        text: !summary.listeningEnabled ? qsTrId("SUMMARY.REPEAT_BUTTON_HINT")
                            : summary.listening ? qsTrId("SUMMARY.LISTENING") : qsTrId("SUMMARY.REPEAT_HINT")
                        color: Theme.textMuted
                        Layout.fillWidth: true
                    }
                    SecondaryButton {
                        objectName: "repeatButton"
                        text: qsTrId("SUMMARY.REPEAT")
                        iconName: "replay"
                        Layout.minimumWidth: implicitWidth
                        onClicked: summary.RepeatTheTraining()
                    }
                }
            }

            ColumnLayout {
                visible: !summary.guest
                spacing: Theme.spacing
                Layout.fillWidth: true
                Label { text: qsTrId("SUMMARY.POST_TITLE"); font.weight: Font.DemiBold; Layout.fillWidth: true }
                InputField {
                    id: postName
                    objectName: "postName"
                    placeholderText: qsTrId("SUMMARY.POST_NAME")
                    text: summary.postName
                    Layout.fillWidth: true
                    onTextEdited: summary.ValidateName(text)
                    onEditingFinished: summary.EndEditName(text)
                }
                ToggleGroup { id: visibilityGroup }
                RowLayout {
                    spacing: Theme.spacing
                    Layout.fillWidth: true
                    Repeater {
                        model: summary.visibilityDropdownOptions
                        // The toggles read the screen's group and summary by id.
                        // qmllint disable unqualified
                        delegate: ChoiceToggle {
                            id: choice
                            required property string modelData
                            required property int index
                            objectName: "visibility_" + choice.index
                            group: visibilityGroup
                            text: qsTrId(choice.modelData)
                            toggle.isOn: summary.visibility === choice.index
                            onClicked: summary.visibility = choice.index
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                        // qmllint enable unqualified
                    }
                }
            }

            RowLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true
                SecondaryButton {
                    objectName: "discardPost"
                    text: summary.guest ? qsTrId("SUMMARY.SEE_RESULTS") : qsTrId("SUMMARY.NO_POST")
                    enabled: !summary.leaving
                    Layout.fillWidth: true
                    onClicked: summary.DiscardActivity()
                }
                PrimaryButton {
                    objectName: "savePost"
                    visible: !summary.guest
                    text: qsTrId("SUMMARY.POST")
                    enabled: summary.submitEnabled && !summary.leaving && !summary.isUploading
                    Layout.fillWidth: true
                    onClicked: summary.SaveActivity()
                }
            }
        }
    }

    ShotBreakdownPanel { id: breakdown; anchors.fill: parent; z: 5 }

    Rectangle {
        id: resultsView
        objectName: "summaryResults"
        readonly property MultiSessionPageView pager: pages.pager
        visible: false
        anchors.fill: parent
        color: Theme.ground
        z: 10
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.gap
                Label {
                    text: qsTrId("SUMMARY.RESULTS")
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                    Layout.fillWidth: true
                }
                PrimaryButton {
                    objectName: "backToTrain"
                    text: qsTrId("SUMMARY.BACK_TO_TRAIN")
                    Layout.minimumWidth: implicitWidth
                    onClicked: UIManager.LoadUIScreen("MenuInterface_TrainingTemplates", null, false)
                }
            }
            ResultPager { id: pages; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }
}
