<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="FEED.FOLLOWING"><source>Following</source><translation>Siguiendo</translation></message>
    <message id="FEED.MY_POSTS"><source>My posts</source><translation>Mis publicaciones</translation></message>
    <message id="FEED.FIND_FRIENDS"><source>Find friends</source><translation>Buscar amigos</translation></message>
    <message id="FEED.NOTIFICATIONS"><source>Notifications</source><translation>Notificaciones</translation></message>
    <message id="FEED.FOLLOWING_EMPTY_MESSAGE"><source>Follow other shooters and their runs will show up here.</source><translation>Sigue a otros tiradores y aquí aparecerán sus sesiones.</translation></message>
    <message id="FEED.MY_POSTS_EMPTY_TITLE"><source>No posts yet</source><translation>Aún no hay publicaciones</translation></message>
    <message id="FEED.MY_POSTS_EMPTY_MESSAGE"><source>Share a run from its summary and it will show up here.</source><translation>Comparte una sesión desde su resumen y aparecerá aquí.</translation></message>
    <message id="FEED.GUEST_TITLE"><source>Shoot together</source><translation>Tirad juntos</translation></message>
    <message id="FEED.GUEST_MESSAGE"><source>With an account you can share your runs, follow other shooters, and like and comment on their posts.</source><translation>Con una cuenta puedes compartir tus sesiones, seguir a otros tiradores y dar me gusta y comentar sus publicaciones.</translation></message>
    <message id="FEED.GUEST_SIGN_UP"><source>Create an account</source><translation>Crear una cuenta</translation></message>
    <message id="FEED.DATE"><source>{0} at {1}</source><translation>{0} a las {1}</translation></message>
    <message id="SOCIAL.SHOT.TIME"><source>{0} s</source><translation>{0} s</translation></message>
    <message id="FEED.COMMENT_ONE"><source>1 comment</source><translation>1 comentario</translation></message>
    <message id="FEED.COMMENT_COUNT"><source>{0} comments</source><translation>{0} comentarios</translation></message>
    <message id="FEED.LIKE_COUNT"><source>{0}</source><translation>{0}</translation></message>
    <message id="FEED.LIKE"><source>Like</source><translation>Me gusta</translation></message>
    <message id="FEED.SHARE"><source>Share</source><translation>Compartir</translation></message>
    <message id="FEED.DISTANCE"><source>Distance</source><translation>Distancia</translation></message>
    <message id="FEED.AVERAGE_SCORE"><source>Avg. score</source><translation>Puntuación media</translation></message>
    <message id="FEED.SHOT_TIME"><source>Shot time</source><translation>Tiempo de tiro</translation></message>
    <message id="FEED.UNAVAILABLE_USER"><source>Unavailable user</source><translation>Usuario no disponible</translation></message>
    <message id="FEED.UNAVAILABLE_POST"><source>This post is no longer available</source><translation>Esta publicación ya no está disponible</translation></message>
    <message id="FEED.COMMENTS_TITLE"><source>Comments</source><translation>Comentarios</translation></message>
    <message id="FEED.NO_COMMENTS"><source>No comments yet. Be the first to say something.</source><translation>Aún no hay comentarios. Sé el primero en decir algo.</translation></message>
    <message id="FEED.COMMENT_PLACEHOLDER"><source>Write a comment</source><translation>Escribe un comentario</translation></message>
    <message id="FEED.SEND"><source>Send</source><translation>Enviar</translation></message>
    <message id="FEED.COMMENT_FAILED"><source>Your comment could not be stored. Try again.</source><translation>No se pudo guardar tu comentario. Inténtalo de nuevo.</translation></message>
    <message id="FEED.DAY_FORMAT"><source>MMM d, yyyy</source><translation>d MMM yyyy</translation></message>
</context>
</TS>
