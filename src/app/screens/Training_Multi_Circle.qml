import QtQuick

// A match on the circle board.
BoardMatchScreen { circles: true }
