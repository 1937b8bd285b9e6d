import Quorvalen.Ui

ButtonBase {
    fill: "transparent"
    outline: Theme.line
}
