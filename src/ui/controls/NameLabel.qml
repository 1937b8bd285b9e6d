import QtQuick
import Quorvalen.Ui

// A person's name on two lines at most, broken between words only: where its longest word is
// wider than the label, the whole name is set smaller (down to the caption size) rather than
// broken inside the word, and what still does not fit ends in an ellipsis.
Label {
    id: name
    // The size the name has when its words fit.
    property int pixelSize: Theme.fontBody
    // A line may also break after a hyphen.
    readonly property string longestWord: text.split(/[\s-]+/).reduce((a, b) => b.length > a.length ? b : a, "")
    TextMetrics {
        id: word
        font.family: name.font.family
        font.weight: name.font.weight
        font.pixelSize: name.pixelSize
        text: name.longestWord
    }
    font.pixelSize: name.width > 0 && word.advanceWidth > name.width
                    ? Math.max(Theme.fontCaption, Math.floor(name.pixelSize * name.width / word.advanceWidth))
                    : name.pixelSize
    wrapMode: Text.WordWrap
    maximumLineCount: 2
}
