import Quorvalen.Ui

ButtonBase {
    fill: Theme.accent
    fillHover: Theme.accentHover
    fillPressed: Theme.accentPressed
    ink: Theme.accentInk
}
