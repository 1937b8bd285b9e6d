<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="COMPETE.PAGE_MATCHES"><source>Matches</source><translation>Duelos</translation></message>
    <message id="COMPETE.PAGE_TOURNAMENTS"><source>Tournaments</source><translation>Torneos</translation></message>
    <message id="COMPETE.PAGE_STATS"><source>Stats</source><translation>Cifras</translation></message>
    <message id="COMPETE.PAGE_RECORDS"><source>Records</source><translation>Récords</translation></message>
    <message id="COMPETE.NEW_MATCH"><source>New match</source><translation>Nuevo duelo</translation></message>
    <message id="COMPETE.NEW_MATCH_TITLE"><source>Name your match</source><translation>Pon nombre a tu duelo</translation></message>
    <message id="COMPETE.MATCH_NAME"><source>Match name</source><translation>Nombre del duelo</translation></message>
    <message id="COMPETE.MATCH_TEMPLATES"><source>Your matches</source><translation>Tus duelos</translation></message>
    <message id="COMPETE.EDITOR_NEW"><source>New match</source><translation>Nuevo duelo</translation></message>
    <message id="COMPETE.EDITOR_EDIT"><source>Edit match</source><translation>Editar duelo</translation></message>
    <message id="COMPETE.OPPONENT"><source>Opponent</source><translation>Rival</translation></message>
    <message id="COMPETE.YOUR_FIREARM"><source>Your firearm</source><translation>Tu arma</translation></message>
    <message id="COMPETE.OPPONENT_FIREARM"><source>Opponent's firearm</source><translation>Arma del rival</translation></message>
    <message id="COMPETE.FIREARM_OF"><source>%1's firearm</source><translation>Arma de %1</translation></message>
    <message id="COMPETE.NO_OPPONENT"><source>Choose an opponent</source><translation>Elige un rival</translation></message>
    <message id="COMPETE.ADD_PLAYER"><source>Add a player…</source><translation>Añadir un jugador…</translation></message>
    <message id="COMPETE.ADD_PLAYER_TITLE"><source>Who is shooting against you?</source><translation>¿Quién tira contra ti?</translation></message>
    <message id="COMPETE.ADD_PLAYER_PLACEHOLDER"><source>Player name</source><translation>Nombre del jugador</translation></message>
    <message id="COMPETE.SELECTION_TITLE"><source>Players</source><translation>Jugadores</translation></message>
    <message id="COMPETE.SELECTION_HINT"><source>Choose the opponent and a firearm for each player to start.</source><translation>Elige el rival y un arma para cada jugador para empezar.</translation></message>
    <message id="COMPETE.START_MATCH"><source>Start</source><translation>Empezar</translation></message>
    <message id="COMPETE.LEFT_OUT"><source>Left out, now on another target: {0}</source><translation>Fuera, ahora en otro blanco: {0}</translation></message>
    <message id="COMPETE.NO_MATCHES_TITLE"><source>Nothing to shoot</source><translation>Nada que tirar</translation></message>
    <message id="COMPETE.NO_MATCHES_MESSAGE"><source>None of this tournament's matches exists any more. Edit it and pick new ones.</source><translation>Ya no existe ningún duelo de este torneo. Edítalo y elige otros.</translation></message>
    <message id="COMPETE.PREFS_TITLE"><source>Compete preferences</source><translation>Preferencias de competición</translation></message>
    <message id="COMPETE.PREFS_WAITS"><source>Countdowns and breaks</source><translation>Cuentas atrás y descansos</translation></message>
    <message id="COMPETE.PREFS_COUNTDOWN"><source>Countdown before a match</source><translation>Cuenta atrás antes de un duelo</translation></message>
    <message id="COMPETE.PREFS_COUNTDOWN_HINT"><source>Time to take position once the target is found.</source><translation>Tiempo para colocarse una vez encontrado el blanco.</translation></message>
    <message id="COMPETE.PREFS_TURN_BREAK"><source>Break between turns</source><translation>Descanso entre turnos</translation></message>
    <message id="COMPETE.PREFS_TURN_BREAK_HINT"><source>On one target, the time to hand over to the other player.</source><translation>En un solo blanco, el tiempo para pasar el turno al otro jugador.</translation></message>
    <message id="COMPETE.PREFS_MATCH_BREAK"><source>Break between matches</source><translation>Descanso entre duelos</translation></message>
    <message id="COMPETE.PREFS_MATCH_BREAK_HINT"><source>In a tournament, the rest before the next match.</source><translation>En un torneo, el descanso antes del siguiente duelo.</translation></message>
    <message id="COMPETE.STATS.LAST_MATCH"><source>Latest match</source><translation>Último duelo</translation></message>
    <message id="COMPETE.STATS.LAST_TOURNAMENT"><source>Latest tournament</source><translation>Último torneo</translation></message>
    <message id="COMPETE.STATS.BY_MATCH"><source>By match</source><translation>Por duelo</translation></message>
    <message id="COMPETE.STATS.BY_TOURNAMENT"><source>By tournament</source><translation>Por torneo</translation></message>
    <message id="COMPETE.STATS.WINS"><source>Wins</source><translation>Victorias</translation></message>
    <message id="COMPETE.STATS.EMPTY_TITLE"><source>No results yet</source><translation>Aún no hay resultados</translation></message>
    <message id="COMPETE.STATS.EMPTY_MESSAGE"><source>Play a match and the standings of every match and tournament show here.</source><translation>Juega un duelo y aquí verás la clasificación de cada duelo y torneo.</translation></message>
    <message id="COMPETE.RECORDS.TENS"><source>Most tens in a row</source><translation>Más dieces seguidos</translation></message>
    <message id="COMPETE.RECORDS.FASTEST"><source>Fastest shots</source><translation>Tiros más rápidos</translation></message>
    <message id="COMPETE.RECORDS.TENS_FORMAT"><source>{0} in a row</source><translation>racha de {0}</translation></message>
    <message id="COMPETE.RECORDS.FASTEST_FORMAT"><source>{0} s</source><translation>{0} s</translation></message>
    <message id="COMPETE.RECORDS.NONE"><source>No records yet.</source><translation>Aún no hay récords.</translation></message>
    <message id="TOURNAMENT.NEW"><source>New tournament</source><translation>Nuevo torneo</translation></message>
    <message id="TOURNAMENT.NEW_TITLE"><source>Name your tournament</source><translation>Pon nombre a tu torneo</translation></message>
    <message id="TOURNAMENT.NAME_PLACEHOLDER"><source>Tournament name</source><translation>Nombre del torneo</translation></message>
    <message id="TOURNAMENT.LIST"><source>Your tournaments</source><translation>Tus torneos</translation></message>
    <message id="TOURNAMENT.EMPTY_TITLE"><source>No tournaments yet</source><translation>Aún no hay torneos</translation></message>
    <message id="TOURNAMENT.EMPTY_MESSAGE"><source>Chain up to six of your matches and shoot them in a row.</source><translation>Encadena hasta seis de tus duelos y tíralos seguidos.</translation></message>
    <message id="TOURNAMENT.EMPTY_NO_MATCHES"><source>Make a match first: a tournament chains up to six of them.</source><translation>Crea antes un duelo: un torneo encadena hasta seis.</translation></message>
    <message id="TOURNAMENT.NO_MATCHES"><source>None of its matches exists any more</source><translation>Ya no existe ninguno de sus duelos</translation></message>
    <message id="TOURNAMENT.MATCHES"><source>Matches</source><translation>Duelos</translation></message>
    <message id="TOURNAMENT.COUNT"><source>{0} of {1} matches</source><translation>{0} de {1} duelos</translation></message>
    <message id="TOURNAMENT.SAVE"><source>Save</source><translation>Guardar</translation></message>
    <message id="TOURNAMENT.REMOVE"><source>Remove</source><translation>Quitar</translation></message>
    <message id="TOURNAMENT.DROP_TO_REMOVE"><source>Drop here to remove</source><translation>Suelta aquí para quitar</translation></message>
    <message id="TOURNAMENT.PICK_HINT"><source>Pick matches below; drag them into order.</source><translation>Elige duelos abajo; arrástralos para ordenarlos.</translation></message>
    <message id="TOURNAMENT.PICK_TITLE"><source>Tap a match to add it</source><translation>Toca un duelo para añadirlo</translation></message>
    <message id="TOURNAMENT.FULL"><source>Six matches: the tournament is full</source><translation>Seis duelos: el torneo está completo</translation></message>
    <message id="TOURNAMENT.RENAME_TITLE"><source>Rename tournament</source><translation>Cambiar nombre del torneo</translation></message>
    <message id="TOURNAMENT.DUPLICATE_TITLE"><source>Duplicate tournament</source><translation>Duplicar torneo</translation></message>
    <message id="TOURNAMENT.DELETE_TITLE"><source>Delete this tournament?</source><translation>¿Eliminar este torneo?</translation></message>
    <message id="TOURNAMENT.DELETE_MESSAGE"><source>Its matches stay in your library.</source><translation>Sus duelos se quedan en tu biblioteca.</translation></message>
    <message id="TOURNAMENT.UNSAVED_TITLE"><source>You have unsaved changes!</source><translation>¡Tienes cambios sin guardar!</translation></message>
    <message id="TOURNAMENT.UNSAVED_MESSAGE"><source>Are you sure you want to discard them?</source><translation>¿Seguro que quieres descartarlos?</translation></message>
    <message id="TOURNAMENT.UNSAVED_YES"><source>Yes</source><translation>Sí</translation></message>
    <message id="TOURNAMENT.UNSAVED_NO"><source>Go back</source><translation>Volver</translation></message>
</context>
</TS>
