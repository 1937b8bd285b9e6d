<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="NOTIFICATIONS.TITLE"><source>Notifications</source><translation>Notificaciones</translation></message>
    <message id="NOTIFICATIONS.OPEN"><source>Notifications</source><translation>Notificaciones</translation></message>
    <message id="NOTIFICATIONS.EMPTY_TITLE"><source>Nothing new</source><translation>Nada nuevo</translation></message>
    <message id="NOTIFICATIONS.EMPTY_MESSAGE"><source>Follow requests and comments on your posts show up here.</source><translation>Aquí aparecen las solicitudes de seguimiento y los comentarios en tus publicaciones.</translation></message>
    <message id="NOTIFICATIONS.UNREAD"><source>Unread</source><translation>Sin leer</translation></message>
    <message id="NOTIFICATIONS.TODAY"><source>Today</source><translation>Hoy</translation></message>
    <message id="NOTIFICATIONS.DATE_AT"><source>{0} at {1}</source><translation>{0} a las {1}</translation></message>
    <message id="NOTIFICATIONS.GO_TO_POST"><source>Go to Post</source><translation>Ver publicación</translation></message>
    <message id="NOTIFICATIONS.ACCEPT"><source>Accept</source><translation>Aceptar</translation></message>
    <message id="NOTIFICATIONS.ACCEPTED"><source>Accepted!</source><translation>¡Aceptada!</translation></message>
    <message id="NOTIFICATIONS.FOLLOW_REQUEST_SENT"><source>{0} has sent a follow request</source><translation>{0} te ha enviado una solicitud de seguimiento</translation></message>
    <message id="NOTIFICATIONS.FOLLOW_REQUEST_ACCEPTED"><source>{0} accepted your follow request!</source><translation>¡{0} ha aceptado tu solicitud de seguimiento!</translation></message>
    <message id="NOTIFICATIONS.COMMENT_RECEIVED"><source>{0} has commented on your post!</source><translation>¡{0} ha comentado tu publicación!</translation></message>
</context>
</TS>
