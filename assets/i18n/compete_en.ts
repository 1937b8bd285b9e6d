<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="COMPETE.PAGE_MATCHES"><source>Matches</source><translation>Matches</translation></message>
    <message id="COMPETE.PAGE_TOURNAMENTS"><source>Tournaments</source><translation>Tournaments</translation></message>
    <message id="COMPETE.PAGE_STATS"><source>Stats</source><translation>Stats</translation></message>
    <message id="COMPETE.PAGE_RECORDS"><source>Records</source><translation>Records</translation></message>
    <message id="COMPETE.NEW_MATCH"><source>New match</source><translation>New match</translation></message>
    <message id="COMPETE.NEW_MATCH_TITLE"><source>Name your match</source><translation>Name your match</translation></message>
    <message id="COMPETE.MATCH_NAME"><source>Match name</source><translation>Match name</translation></message>
    <message id="COMPETE.MATCH_TEMPLATES"><source>Your matches</source><translation>Your matches</translation></message>
    <message id="COMPETE.EDITOR_NEW"><source>New match</source><translation>New match</translation></message>
    <message id="COMPETE.EDITOR_EDIT"><source>Edit match</source><translation>Edit match</translation></message>
    <message id="COMPETE.OPPONENT"><source>Opponent</source><translation>Opponent</translation></message>
    <message id="COMPETE.YOUR_FIREARM"><source>Your firearm</source><translation>Your firearm</translation></message>
    <message id="COMPETE.OPPONENT_FIREARM"><source>Opponent's firearm</source><translation>Opponent's firearm</translation></message>
    <message id="COMPETE.FIREARM_OF"><source>%1's firearm</source><translation>%1's firearm</translation></message>
    <message id="COMPETE.NO_OPPONENT"><source>Choose an opponent</source><translation>Choose an opponent</translation></message>
    <message id="COMPETE.ADD_PLAYER"><source>Add a player…</source><translation>Add a player…</translation></message>
    <message id="COMPETE.ADD_PLAYER_TITLE"><source>Who is shooting against you?</source><translation>Who is shooting against you?</translation></message>
    <message id="COMPETE.ADD_PLAYER_PLACEHOLDER"><source>Player name</source><translation>Player name</translation></message>
    <message id="COMPETE.SELECTION_TITLE"><source>Players</source><translation>Players</translation></message>
    <message id="COMPETE.SELECTION_HINT"><source>Choose the opponent and a firearm for each player to start.</source><translation>Choose the opponent and a firearm for each player to start.</translation></message>
    <message id="COMPETE.START_MATCH"><source>Start</source><translation>Start</translation></message>
    <message id="COMPETE.LEFT_OUT"><source>Left out, now on another target: {0}</source><translation>Left out, now on another target: {0}</translation></message>
    <message id="COMPETE.NO_MATCHES_TITLE"><source>Nothing to shoot</source><translation>Nothing to shoot</translation></message>
    <message id="COMPETE.NO_MATCHES_MESSAGE"><source>None of this tournament's matches exists any more. Edit it and pick new ones.</source><translation>None of this tournament's matches exists any more. Edit it and pick new ones.</translation></message>
    <message id="COMPETE.PREFS_TITLE"><source>Compete preferences</source><translation>Compete preferences</translation></message>
    <message id="COMPETE.PREFS_WAITS"><source>Countdowns and breaks</source><translation>Countdowns and breaks</translation></message>
    <message id="COMPETE.PREFS_COUNTDOWN"><source>Countdown before a match</source><translation>Countdown before a match</translation></message>
    <message id="COMPETE.PREFS_COUNTDOWN_HINT"><source>Time to take position once the target is found.</source><translation>Time to take position once the target is found.</translation></message>
    <message id="COMPETE.PREFS_TURN_BREAK"><source>Break between turns</source><translation>Break between turns</translation></message>
    <message id="COMPETE.PREFS_TURN_BREAK_HINT"><source>On one target, the time to hand over to the other player.</source><translation>On one target, the time to hand over to the other player.</translation></message>
    <message id="COMPETE.PREFS_MATCH_BREAK"><source>Break between matches</source><translation>Break between matches</translation></message>
    <message id="COMPETE.PREFS_MATCH_BREAK_HINT"><source>In a tournament, the rest before the next match.</source><translation>In a tournament, the rest before the next match.</translation></message>
    <message id="COMPETE.STATS.LAST_MATCH"><source>Latest match</source><translation>Latest match</translation></message>
    <message id="COMPETE.STATS.LAST_TOURNAMENT"><source>Latest tournament</source><translation>Latest tournament</translation></message>
    <message id="COMPETE.STATS.BY_MATCH"><source>By match</source><translation>By match</translation></message>
    <message id="COMPETE.STATS.BY_TOURNAMENT"><source>By tournament</source><translation>By tournament</translation></message>
    <message id="COMPETE.STATS.WINS"><source>Wins</source><translation>Wins</translation></message>
    <message id="COMPETE.STATS.EMPTY_TITLE"><source>No results yet</source><translation>No results yet</translation></message>
    <message id="COMPETE.STATS.EMPTY_MESSAGE"><source>Play a match and the standings of every match and tournament show here.</source><translation>Play a match and the standings of every match and tournament show here.</translation></message>
    <message id="COMPETE.RECORDS.TENS"><source>Most tens in a row</source><translation>Most tens in a row</translation></message>
    <message id="COMPETE.RECORDS.FASTEST"><source>Fastest shots</source><translation>Fastest shots</translation></message>
    <message id="COMPETE.RECORDS.TENS_FORMAT"><source>{0} in a row</source><translation>{0} in a row</translation></message>
    <message id="COMPETE.RECORDS.FASTEST_FORMAT"><source>{0} s</source><translation>{0} s</translation></message>
    <message id="COMPETE.RECORDS.NONE"><source>No records yet.</source><translation>No records yet.</translation></message>
    <message id="TOURNAMENT.NEW"><source>New tournament</source><translation>New tournament</translation></message>
    <message id="TOURNAMENT.NEW_TITLE"><source>Name your tournament</source><translation>Name your tournament</translation></message>
    <message id="TOURNAMENT.NAME_PLACEHOLDER"><source>Tournament name</source><translation>Tournament name</translation></message>
    <message id="TOURNAMENT.LIST"><source>Your tournaments</source><translation>Your tournaments</translation></message>
    <message id="TOURNAMENT.EMPTY_TITLE"><source>No tournaments yet</source><translation>No tournaments yet</translation></message>
    <message id="TOURNAMENT.EMPTY_MESSAGE"><source>Chain up to six of your matches and shoot them in a row.</source><translation>Chain up to six of your matches and shoot them in a row.</translation></message>
    <message id="TOURNAMENT.EMPTY_NO_MATCHES"><source>Make a match first: a tournament chains up to six of them.</source><translation>Make a match first: a tournament chains up to six of them.</translation></message>
    <message id="TOURNAMENT.NO_MATCHES"><source>None of its matches exists any more</source><translation>None of its matches exists any more</translation></message>
    <message id="TOURNAMENT.MATCHES"><source>Matches</source><translation>Matches</translation></message>
    <message id="TOURNAMENT.COUNT"><source>{0} of {1} matches</source><translation>{0} of {1} matches</translation></message>
    <message id="TOURNAMENT.SAVE"><source>Save</source><translation>Save</translation></message>
    <message id="TOURNAMENT.REMOVE"><source>Remove</source><translation>Remove</translation></message>
    <message id="TOURNAMENT.DROP_TO_REMOVE"><source>Drop here to remove</source><translation>Drop here to remove</translation></message>
    <message id="TOURNAMENT.PICK_HINT"><source>Pick matches below; drag them into order.</source><translation>Pick matches below; drag them into order.</translation></message>
    <message id="TOURNAMENT.PICK_TITLE"><source>Tap a match to add it</source><translation>Tap a match to add it</translation></message>
    <message id="TOURNAMENT.FULL"><source>Six matches: the tournament is full</source><translation>Six matches: the tournament is full</translation></message>
    <message id="TOURNAMENT.RENAME_TITLE"><source>Rename tournament</source><translation>Rename tournament</translation></message>
    <message id="TOURNAMENT.DUPLICATE_TITLE"><source>Duplicate tournament</source><translation>Duplicate tournament</translation></message>
    <message id="TOURNAMENT.DELETE_TITLE"><source>Delete this tournament?</source><translation>Delete this tournament?</translation></message>
    <message id="TOURNAMENT.DELETE_MESSAGE"><source>Its matches stay in your library.</source><translation>Its matches stay in your library.</translation></message>
    <message id="TOURNAMENT.UNSAVED_TITLE"><source>You have unsaved changes!</source><translation>You have unsaved changes!</translation></message>
    <message id="TOURNAMENT.UNSAVED_MESSAGE"><source>Are you sure you want to discard them?</source><translation>Are you sure you want to discard them?</translation></message>
    <message id="TOURNAMENT.UNSAVED_YES"><source>Yes</source><translation>Yes</translation></message>
    <message id="TOURNAMENT.UNSAVED_NO"><source>Go back</source><translation>Go back</translation></message>
</context>
</TS>
