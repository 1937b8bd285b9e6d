import QtQuick

// A match on the silhouette board.
BoardMatchScreen { circles: false }
