pragma Singleton
import QtQuick

// Every colour, size and duration of the app's look. A precise instrument: near-black ground,
// raised cards, one laser-red accent, green only for success.
QtObject {
    readonly property color ground: "#0B0D10"
    readonly property color surface: "#14171C"
    readonly property color raised: "#1C2027"
    readonly property color raisedHover: "#232833"
    readonly property color raisedPressed: "#2A303C"
    readonly property color line: "#2C323D"
    readonly property color text: "#F2F4F7"
    readonly property color textMuted: "#A3ABB9"
    readonly property color textDisabled: "#5F6775"
    readonly property color accent: "#E5383B"
    readonly property color accentHover: "#F0484B"
    readonly property color accentPressed: "#C42B2E"
    readonly property color accentInk: "#FFFFFF"
    readonly property color success: "#35C47C"
    readonly property color warning: "#F2B33D"
    readonly property color danger: "#FF6B6B"
    readonly property color focus: "#7FB2FF"
    readonly property color scrim: "#B3000000"
    // Medals of a first, second and third place; each also carries its place as a mark.
    // The two players of a match: each keeps one colour for the whole run, always beside a
    // "P1" or "P2" mark and the name, so that the colour is never the only cue.
    readonly property color playerOne: "#3FB8F0"
    readonly property color playerTwo: "#C39BFF"
    readonly property color playerInk: "#0B0D10"
    function playerColor(index) { return index === 1 ? playerTwo : playerOne }

    readonly property color medalGold: "#E3B54A"
    readonly property color medalSilver: "#BFC6D1"
    readonly property color medalBronze: "#C98A55"

    readonly property string fontFamily: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property int fontCaption: 12
    readonly property int fontBody: 15
    readonly property int fontLabel: 14
    readonly property int fontTitle: 20
    readonly property int fontHeadline: 28
    readonly property int fontDisplay: 96

    readonly property int spacing: 8
    readonly property int gap: 16
    readonly property int margin: 20
    readonly property int radius: 12
    readonly property int radiusSmall: 8
    readonly property int touch: 48
    readonly property int iconSize: 24
    readonly property int barHeight: 64
    readonly property int listHeight: 320
    readonly property int dot: 8
    readonly property int badge: 20
    readonly property int codeBox: 44

    readonly property int fast: 100
    readonly property int normal: 180
}
